#pragma once
// The score file every game run from the same folder shares: three version bytes, then one
// 73-byte record per entry, best first. A saved character keeps one provisional entry,
// marked "(saved)", that its next save or its death replaces.
//
// Games end at the same moment and games are killed while writing, so a new entry is added
// under an exclusive lock held from the first read to the last write, and the new list is
// written beside the old one and renamed over it: a crash leaves the old list or the new one,
// never half of one. Reading trusts no byte: a damaged file is reported and left as it is.
#include <cstddef>
#include <cstdint>

inline constexpr int SCORE_HEADER_SIZE = 3;
inline constexpr uint8_t SCORE_VERSION[SCORE_HEADER_SIZE] = {5, 5, 2};
inline constexpr int SCORE_RECORD_SIZE = 73;
inline constexpr int SCORE_NAME_SIZE = 27;  // 26 characters and the terminator
inline constexpr int SCORE_CAUSE_SIZE = 25; // no terminator when the cause fills it
// A new entry is looked for a place among this many; below them it is not recorded.
inline constexpr int SCORE_RECORDS_SCANNED = 1000;
// Twenty entries to a page of the list.
inline constexpr int SCORES_PER_PAGE = 20;
// The causes of provisional entries: a save, and the saves made when input ended.
inline constexpr char SAVED_CAUSE[] = "(saved)";
inline constexpr char END_OF_INPUT_SAVED_CAUSE[] = "(end of input: saved)";
inline constexpr char END_OF_INPUT_PANIC_CAUSE[] = "(end of input: panic saved)";

// One entry, as it reads from the file.
struct score_record {
    int32_t points;
    uint32_t birth_time;
    uint16_t user_number; // always 0
    int16_t max_hit_points;
    int16_t current_hit_points;
    uint8_t dungeon_level; // depth at the end
    uint8_t level;
    uint8_t deepest_level;
    uint8_t sex; // 'M' or 'F'
    uint8_t race_index;
    uint8_t class_index;
    char name[SCORE_NAME_SIZE];
    char cause[SCORE_CAUSE_SIZE + 1]; // always terminated here, whatever the file held
};

// Highest total points the save file holds for the character; total points never fall below
// it. The save file stores and restores it.
extern int32_t best_points;

// The character's total points: depth, experience, gold, what the carried items are worth,
// and the depth of the end; best_points when that is more.
int32_t score_points();

// The record of the character as it stands now.
score_record current_score_record();
// The cause as a score entry stores it: a leading "a " or "an " (and the blanks after it)
// dropped, the rest cut to the field. out holds SCORE_CAUSE_SIZE + 1 bytes.
void stored_cause(const char* cause, char* out);
// Whether a stored cause marks a provisional entry: a game saved that goes on.
bool provisional_cause(const char* stored);
// Whether a record is the provisional entry of the same character as the new one.
bool same_character(const score_record& entry, const score_record& new_record);

// The 73 bytes of a record: a plain 0, then each byte chained to the one stored before it.
void encode_score_record(const score_record& record, uint8_t* bytes);
// Reads 73 bytes into the record; "" when they make a sound record, otherwise what is wrong.
// Nothing is read past a field.
const char* decode_score_record(const uint8_t* bytes, score_record& record);
// Whether a file of these three version bytes may be read and added to.
bool score_version_accepted(const uint8_t* header);

// What the whole file holds: "" when every byte is sound, otherwise what is wrong (the
// version, a record cut short, a damaged record). sound_records gets the number of records
// before the problem; a file shorter than its header counts as empty.
const char* score_file_problem(const uint8_t* bytes, size_t size, int& sound_records);

// The result of adding one record to the file.
enum class score_insert_result { recorded, not_recorded, wrong_version, damaged, cannot_open, cannot_write };
// Adds the record to the named file under the lock, replacing the same character's
// provisional entry; the file is created (0664 under the umask) when missing. problem gets a
// readable reason for the failures (at least 128 bytes).
score_insert_result insert_score_record(const char* file_name, const score_record& record, char* problem,
                                        size_t problem_size);

// Opens the named file for appending and reading, creating it (0664 under the umask) when
// missing, and closes it again: whether scores can be kept there.
bool score_file_opens(const char* file_name);

// Records the character at the end of the game, unless the game is barred from the list or
// was restored from a panic save; tells the player when the file cannot take the entry.
void record_score(const char* file_name);
// The score list, twenty to a page; escape ends it, any other key turns the page.
void show_scores(const char* file_name);

// The score list as plain lines on standard output, for a list read by a pager or kept in a
// file: the heading, then one line an entry. A file that cannot be read, or is of another
// version or damaged, is reported on standard error: false then.
bool write_score_list(const char* file_name);

void reset_score_file_state();
