#include "persist/score_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/class_table.h"
#include "data/race_table.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "items/inventory.h"
#include "persist/whole_file.h"
#include "platform/platform.h"
#include "player/character_state.h"
#include "stores/store_stock.h"

int32_t best_points;

void reset_score_file_state() { best_points = 0; }

// --- the character's entry -------------------------------------------------------------

int32_t score_points() {
    // summed wide: a rich winner must not wrap round to a negative score
    int64_t points = int64_t{player.deepest_level} * 100 + player.max_experience + player.gold / 100 +
                     int64_t{dungeon.level} * 50;
    // what the shops would give for everything carried and worn
    for (const item_record& item : pack.slots)
        if (item.tval != TV_NOTHING) points += shop_worth(item);
    if (points > INT32_MAX) points = INT32_MAX;
    if (points < INT32_MIN) points = INT32_MIN;
    int32_t total = static_cast<int32_t>(points);
    return best_points > total ? best_points : total;
}

void stored_cause(const char* cause, char* out) {
    // only the article goes: "an Orc" is kept as "Orc", but "acid" and "ant" stay whole
    int article = 0;
    if (cause[0] == 'a' && cause[1] == ' ') {
        article = 1;
    } else if (cause[0] == 'a' && cause[1] == 'n' && cause[2] == ' ') {
        article = 2;
    }
    if (article > 0) {
        cause += article;
        while (*cause == ' ') ++cause;
    }
    std::memset(out, 0, SCORE_CAUSE_SIZE + 1);
    std::memcpy(out, cause, strnlen(cause, SCORE_CAUSE_SIZE));
}

score_record current_score_record() {
    score_record r{};
    r.points = score_points();
    r.birth_time = static_cast<uint32_t>(character.birth_time);
    r.user_number = 0;
    r.max_hit_points = player.max_hit_points;
    r.current_hit_points = player.current_hit_points;
    // the file keeps one byte of each: deeper than 255 or above level 255 wraps, as it always has
    r.dungeon_level = static_cast<uint8_t>(dungeon.level);
    r.level = static_cast<uint8_t>(player.level);
    r.deepest_level = static_cast<uint8_t>(player.deepest_level);
    r.sex = player.is_male ? 'M' : 'F';
    r.race_index = player.race_index;
    r.class_index = player.class_index;
    std::memcpy(r.name, player.character_name, strnlen(player.character_name, SCORE_NAME_SIZE - 1));
    stored_cause(character.death_cause, r.cause);
    return r;
}

bool provisional_cause(const char* stored) {
    // the causes of a game that was saved and goes on; a stored cause may be cut to its field
    static constexpr const char* provisional[] = {SAVED_CAUSE, END_OF_INPUT_SAVED_CAUSE, END_OF_INPUT_PANIC_CAUSE};
    for (const char* cause : provisional)
        if (std::strncmp(stored, cause, SCORE_CAUSE_SIZE) == 0) return true;
    return false;
}

bool same_character(const score_record& entry, const score_record& new_record) {
    return provisional_cause(entry.cause) && entry.birth_time == new_record.birth_time &&
           entry.user_number == new_record.user_number && entry.sex == new_record.sex &&
           entry.race_index == new_record.race_index && entry.class_index == new_record.class_index;
}

// --- the record's bytes ----------------------------------------------------------------
namespace {

// Offsets in a record.
enum : int {
    AT_POINTS = 1, AT_BIRTH_TIME = 5, AT_USER = 9, AT_MAX_HP = 11, AT_CURRENT_HP = 13,
    AT_DUNGEON_LEVEL = 15, AT_LEVEL = 16, AT_DEEPEST = 17, AT_SEX = 18, AT_RACE = 19, AT_CLASS = 20,
    AT_NAME = 21, AT_CAUSE = 48,
};
static_assert(AT_CAUSE + SCORE_CAUSE_SIZE == SCORE_RECORD_SIZE);
static_assert(AT_NAME + SCORE_NAME_SIZE == AT_CAUSE);

void put_u16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}
void put_u32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t get_u16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
uint32_t get_u32(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

} // namespace

void encode_score_record(const score_record& r, uint8_t* bytes) {
    uint8_t value[SCORE_RECORD_SIZE] = {};
    put_u32(value + AT_POINTS, static_cast<uint32_t>(r.points));
    put_u32(value + AT_BIRTH_TIME, r.birth_time);
    put_u16(value + AT_USER, r.user_number);
    put_u16(value + AT_MAX_HP, static_cast<uint16_t>(r.max_hit_points));
    put_u16(value + AT_CURRENT_HP, static_cast<uint16_t>(r.current_hit_points));
    value[AT_DUNGEON_LEVEL] = r.dungeon_level;
    value[AT_LEVEL] = r.level;
    value[AT_DEEPEST] = r.deepest_level;
    value[AT_SEX] = r.sex;
    value[AT_RACE] = r.race_index;
    value[AT_CLASS] = r.class_index;
    // the name keeps its terminator; the cause may fill its field
    std::memcpy(value + AT_NAME, r.name, strnlen(r.name, SCORE_NAME_SIZE - 1));
    std::memcpy(value + AT_CAUSE, r.cause, strnlen(r.cause, SCORE_CAUSE_SIZE));
    bytes[0] = 0;
    for (int i = 1; i < SCORE_RECORD_SIZE; ++i) bytes[i] = static_cast<uint8_t>(value[i] ^ bytes[i - 1]);
}

const char* decode_score_record(const uint8_t* bytes, score_record& r) {
    r = score_record{};
    if (bytes[0] != 0) return "a record begins wrongly";
    uint8_t value[SCORE_RECORD_SIZE];
    value[0] = 0;
    for (int i = 1; i < SCORE_RECORD_SIZE; ++i) value[i] = static_cast<uint8_t>(bytes[i] ^ bytes[i - 1]);
    r.points = static_cast<int32_t>(get_u32(value + AT_POINTS));
    r.birth_time = get_u32(value + AT_BIRTH_TIME);
    r.user_number = get_u16(value + AT_USER);
    r.max_hit_points = static_cast<int16_t>(get_u16(value + AT_MAX_HP));
    r.current_hit_points = static_cast<int16_t>(get_u16(value + AT_CURRENT_HP));
    r.dungeon_level = value[AT_DUNGEON_LEVEL];
    r.level = value[AT_LEVEL];
    r.deepest_level = value[AT_DEEPEST];
    r.sex = value[AT_SEX];
    r.race_index = value[AT_RACE];
    r.class_index = value[AT_CLASS];
    std::memcpy(r.cause, value + AT_CAUSE, SCORE_CAUSE_SIZE);
    r.cause[SCORE_CAUSE_SIZE] = 0;
    if (std::memchr(value + AT_NAME, 0, SCORE_NAME_SIZE) == nullptr) return "a name has no end";
    std::memcpy(r.name, value + AT_NAME, SCORE_NAME_SIZE);
    if (r.race_index >= RACE_COUNT || r.class_index >= CLASS_COUNT) return "a race or class is unknown";
    if (r.sex != 'M' && r.sex != 'F') return "a sex is neither M nor F";
    return "";
}

bool score_version_accepted(const uint8_t* header) {
    const int major = header[0], minor = header[1], patch = header[2];
    if (major != 5) return false;
    return (minor == 2 && patch >= 2) || minor == 3 || minor == 4 || (minor == 5 && patch <= 2);
}

const char* score_file_problem(const uint8_t* bytes, size_t size, int& sound_records) {
    sound_records = 0;
    if (size < SCORE_HEADER_SIZE) return "";
    if (!score_version_accepted(bytes)) return "it is from a different version";
    const size_t body = size - SCORE_HEADER_SIZE;
    const size_t whole = body / SCORE_RECORD_SIZE;
    score_record r;
    for (size_t i = 0; i < whole; ++i) {
        const char* problem = decode_score_record(bytes + SCORE_HEADER_SIZE + i * SCORE_RECORD_SIZE, r);
        if (*problem != 0) return problem;
        sound_records = static_cast<int>(i + 1);
    }
    if (body % SCORE_RECORD_SIZE != 0) return "the last record is cut short";
    return "";
}

// --- the file --------------------------------------------------------------------------
namespace {

constexpr mode_t SCORE_FILE_MODE = 0664; // other players of the group add their scores too

// Opens the score file for reading and writing (creating it when missing) and takes the
// exclusive lock. Another game may replace the file while this one waits for the lock; the
// lock is then on a list nobody reads any more, so the file is opened and locked again
// until the lock held is on the file of that name. -1 on failure, with errno.
int open_locked(const char* file_name) {
    for (;;) {
        int fd = open(file_name, O_RDWR | O_CREAT | O_CLOEXEC, SCORE_FILE_MODE);
        if (fd < 0) return -1;
        int locked;
        do locked = flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            int error = errno;
            close(fd);
            errno = error;
            return -1;
        }
        struct stat held {}, named {};
        if (fstat(fd, &held) == 0 && stat(file_name, &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        close(fd);
    }
}

// Writes the bytes to a new file beside the locked one, with its permissions and group, and
// renames the new file over the old. false with errno when anything failed; the old file is
// then as it was.
bool replace_locked_file(const char* file_name, int locked_fd, const std::vector<uint8_t>& bytes) {
    struct stat old {};
    if (fstat(locked_fd, &old) != 0) return false;
    // the group that shares the list keeps it; a player who may not give it that group still
    // records the score
    return replace_whole_file(file_name, bytes, old.st_mode & 07777, old.st_gid) == replace_result::replaced;
}

void say_reason(char* problem, size_t problem_size, const char* reason) {
    std::snprintf(problem, problem_size, "%s", reason);
}

// The record at index i of a file's bytes.
score_record record_at(const std::vector<uint8_t>& bytes, int i) {
    score_record r;
    decode_score_record(bytes.data() + SCORE_HEADER_SIZE + static_cast<size_t>(i) * SCORE_RECORD_SIZE, r);
    return r;
}

void append_record_bytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes, int i) {
    auto first = bytes.begin() + SCORE_HEADER_SIZE + static_cast<long>(i) * SCORE_RECORD_SIZE;
    out.insert(out.end(), first, first + SCORE_RECORD_SIZE);
}

} // namespace

score_insert_result insert_score_record(const char* file_name, const score_record& record, char* problem,
                                        size_t problem_size) {
    problem[0] = 0;
    int fd = open_locked(file_name);
    if (fd < 0) {
        say_reason(problem, problem_size, std::strerror(errno));
        return score_insert_result::cannot_open;
    }
    std::vector<uint8_t> bytes;
    if (!read_whole_file(fd, bytes, SIZE_MAX)) {
        say_reason(problem, problem_size, std::strerror(errno));
        close(fd);
        return score_insert_result::cannot_open;
    }
    const size_t size = bytes.size();
    if (size >= SCORE_HEADER_SIZE && !score_version_accepted(bytes.data())) {
        close(fd);
        return score_insert_result::wrong_version;
    }
    int count = 0;
    const char* damage = score_file_problem(bytes.data(), size, count);
    if (*damage != 0) {
        say_reason(problem, problem_size, damage);
        close(fd);
        return score_insert_result::damaged;
    }

    // Where the new entry goes: above the first entry it scores at least as much as. The
    // character's own provisional entry above that place already scores more.
    int place = -1;
    const int scanned = count < SCORE_RECORDS_SCANNED ? count : SCORE_RECORDS_SCANNED;
    for (int i = 0; i < scanned && place < 0; ++i) {
        score_record entry = record_at(bytes, i);
        if (record.points >= entry.points) {
            place = i;
        } else if (same_character(entry, record)) {
            close(fd);
            return score_insert_result::not_recorded;
        }
    }
    if (place < 0) {
        if (count >= SCORE_RECORDS_SCANNED) {
            close(fd);
            return score_insert_result::not_recorded;
        }
        place = count;
    }
    // The entries below move down one place, up to the character's provisional entry, which
    // the new one replaces.
    int replaced = -1;
    for (int i = place; i < count && replaced < 0; ++i) {
        if (same_character(record_at(bytes, i), record)) replaced = i;
    }

    std::vector<uint8_t> list;
    list.reserve(size + SCORE_RECORD_SIZE + SCORE_HEADER_SIZE);
    if (size < SCORE_HEADER_SIZE) {
        list.assign(SCORE_VERSION, SCORE_VERSION + SCORE_HEADER_SIZE);
    } else {
        list.assign(bytes.begin(), bytes.begin() + SCORE_HEADER_SIZE);
    }
    for (int i = 0; i < place; ++i) append_record_bytes(list, bytes, i);
    uint8_t encoded[SCORE_RECORD_SIZE];
    encode_score_record(record, encoded);
    list.insert(list.end(), encoded, encoded + SCORE_RECORD_SIZE);
    for (int i = place; i < count; ++i) {
        if (i != replaced) append_record_bytes(list, bytes, i);
    }

    bool replaced_file = replace_locked_file(file_name, fd, list);
    if (!replaced_file) say_reason(problem, problem_size, std::strerror(errno));
    close(fd); // lets the next game in, to the new list
    return replaced_file ? score_insert_result::recorded : score_insert_result::cannot_write;
}

bool score_file_opens(const char* file_name) {
    int fd = open(file_name, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, SCORE_FILE_MODE);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// --- what the player sees --------------------------------------------------------------
namespace {

// A message on row 0 that waits at "-more-" before anything else is shown.
void report(const char* text) {
    print_message(text);
    print_message(nullptr);
}

void report_cannot_open(const char* file_name) {
    char text[MESSAGE_LENGTH];
    std::snprintf(text, sizeof text, "Error opening score file \"%s\"\n", file_name);
    report(text);
}

// The file as it is now; false when it cannot be read.
bool read_score_file(const char* file_name, std::vector<uint8_t>& bytes) {
    int fd = open(file_name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool read = read_whole_file(fd, bytes, SIZE_MAX);
    close(fd);
    return read;
}

constexpr char SCORE_HEADING[] = "Rank  Points Name              Sex Race       Class  Lvl Killed By";

void format_score_line(const score_record& r, int rank, char* line, size_t line_size) {
    std::snprintf(line, line_size, "%-4d%8ld %-19.19s %c %-10.10s %-7.7s%3d %-22.22s", rank, long{r.points},
                  r.name, r.sex, race_table[r.race_index].name, class_table[r.class_index].name, r.level, r.cause);
}

void show_score_line(const score_record& r, int rank, int row) {
    char line[128];
    format_score_line(r, rank, line, sizeof line);
    put_buffer(line, row, 0);
}

// A name or cause as it goes to a plain stream: a control byte there would reach the
// terminal reading the stream.
void make_printable(char* line) {
    for (char* c = line; *c != 0; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) *c = ' ';
    }
}

} // namespace

void record_score(const char* file_name) {
    print_message(nullptr);
    clear_screen_all();
    if (character.score_barred != 0) return;
    if (character.saved_in_panic == 1) {
        print_message("Sorry, scores for games restored from panic save files \t\t\t\t  are not saved.");
        return;
    }
    char problem[128];
    char text[MESSAGE_LENGTH + 128];
    switch (insert_score_record(file_name, current_score_record(), problem, sizeof problem)) {
    case score_insert_result::recorded:
    case score_insert_result::not_recorded:
    case score_insert_result::wrong_version: // left untouched, and the list says why
        break;
    case score_insert_result::cannot_open:
        report_cannot_open(file_name);
        break;
    case score_insert_result::damaged:
        std::snprintf(text, sizeof text, "Score file \"%s\": %s; game not recorded.", file_name, problem);
        report(text);
        break;
    case score_insert_result::cannot_write:
        std::snprintf(text, sizeof text, "Can't write score file \"%s\": %s", file_name, problem);
        report(text);
        break;
    }
}

void show_scores(const char* file_name) {
    std::vector<uint8_t> bytes;
    if (!read_score_file(file_name, bytes)) {
        report_cannot_open(file_name);
        return;
    }
    if (bytes.size() >= SCORE_HEADER_SIZE && !score_version_accepted(bytes.data())) {
        report("Sorry. This scorefile is from a different version of \t\t\t\t  vorda.");
        return;
    }
    int count = 0;
    const char* damage = score_file_problem(bytes.data(), bytes.size(), count);
    // the sound entries above a damaged one are listed; an empty list still shows its heading
    int shown = 0;
    bool escaped = false;
    do {
        clear_screen_all();
        for (int row = 2; row < 2 + SCORES_PER_PAGE && shown < count; ++row, ++shown)
            show_score_line(record_at(bytes, shown), shown + 1, row);
        show_at(SCORE_HEADING, 0, 0);
        clear_line_from(1, 0);
        show_at("[Press any key to continue.]", 23, 23);
        escaped = read_key() == KEY_CODE_ESCAPE;
    } while (!escaped && shown < count);
    if (*damage != 0) {
        char text[MESSAGE_LENGTH + 128];
        std::snprintf(text, sizeof text, "Score file \"%s\": %s (after rank %d).", file_name,
                      damage, count);
        report(text);
    }
}

bool write_score_list(const char* file_name) {
    std::vector<uint8_t> bytes;
    char text[MESSAGE_LENGTH + 128];
    if (!read_score_file(file_name, bytes)) {
        std::snprintf(text, sizeof text, "Error opening score file \"%s\": %s\n", file_name, std::strerror(errno));
        platform_write_stderr(text);
        return false;
    }
    if (bytes.size() >= SCORE_HEADER_SIZE && !score_version_accepted(bytes.data())) {
        std::snprintf(text, sizeof text, "The score file \"%s\" is from a different version of vorda.\n", file_name);
        platform_write_stderr(text);
        return false;
    }
    int count = 0;
    const char* damage = score_file_problem(bytes.data(), bytes.size(), count);
    platform_write_stdout(SCORE_HEADING);
    platform_write_stdout("\n");
    for (int i = 0; i < count; ++i) {
        char line[128];
        format_score_line(record_at(bytes, i), i + 1, line, sizeof line);
        make_printable(line);
        // the blanks that fill the cause's column end nothing on a plain line
        for (size_t end = std::strlen(line); end > 0 && line[end - 1] == ' ';) line[--end] = 0;
        platform_write_stdout(line);
        platform_write_stdout("\n");
    }
    if (*damage == 0) return true;
    std::snprintf(text, sizeof text, "Score file \"%s\": %s (after rank %d).\n", file_name, damage, count);
    platform_write_stderr(text);
    return false;
}
