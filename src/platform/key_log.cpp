/*
 * Keeps one recording or one replay in file-scope state. A recording turns what it is given into
 * lines that all go out through write_line. key_log_read turns such a file back into records by
 * way of parse_record, and key_log_replay makes them the list that next_record walks through,
 * forwards only. The key_log_next functions and key_log_value answer from that position, and take
 * throws key_log_finished when the record there is of another kind. Starting either mode resets
 * everything, so key_log_before_each_key must be set after key_log_replay.
 */
#include "platform/key_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr char HEADER[] = "vorda key log 1";

// Null whenever nothing is being recorded; write_line then drops its line, so the note functions
// may be called at any time.
std::FILE* recording;
bool replaying;
std::vector<key_log_record> replayed;
// Index of the first record not yet served. It moves only after a check against the size, so the
// count of records left never drops below zero.
std::size_t next_record;
int64_t last_time;
std::string replay_problem;

// Texts are written with every byte outside the printable ASCII range, and the backslash,
// as \xNN, so that a record is always one line.
std::string escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // The space is escaped too, since 33 is the first byte kept: "a b" becomes a\x20b.
        if (c >= 33 && c < 127 && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes escaped. On a broken escape it returns false and out holds only the part decoded so far.
bool unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // i + 3 is the place of the second hex digit: in a text of four bytes with i at 0 it is 3,
        // which still fits.
        if (i + 3 >= text.size() || text[i + 1] != 'x') return false;
        int high = hex_digit(text[i + 2]), low = hex_digit(text[i + 3]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        // Passes the x and both digits; the loop's own step passes the backslash.
        i += 3;
    }
    return true;
}

void write_line(const std::string& line) {
    if (recording == nullptr) return;
    std::fputs(line.c_str(), recording);
    std::fputc('\n', recording);
    std::fflush(recording);
}

// The whole text must be a number: "12a" fails because the conversion stops at the a. value is
// left alone on failure.
bool parse_number(const std::string& text, int64_t& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long long n = std::strtoll(text.c_str(), &end, 10);
    if (end == nullptr || *end != 0) return false;
    value = n;
    return true;
}

// "word rest": the first word and what follows the space after it.
void split(const std::string& line, std::string& word, std::string& rest) {
    // Without a space the whole line becomes the word. line is read again after word is assigned,
    // so the two must not be the same string.
    std::size_t space = line.find(' ');
    word = line.substr(0, space);
    rest = space == std::string::npos ? std::string() : line.substr(space + 1);
}

// Fills only the fields its kind uses, so r should come in fresh. After a false return it may be
// partly filled.
bool parse_record(const std::string& line, key_log_record& r) {
    std::string word, rest;
    split(line, word, rest);
    if (word == "key") {
        r.kind = key_log_record::KEY;
        std::string number, flag;
        split(rest, number, flag);
        if (!flag.empty() && flag != "shift") return false;
        r.shifted = flag == "shift";
        // End of input is -1 and has its own "end" record, so a negative key is refused here.
        return parse_number(number, r.number) && r.number >= 0 && r.number <= 0xFFFF;
    }
    if (word == "wait" && rest.empty()) return r.kind = key_log_record::WAITING, true;
    if (word == "break" && rest.empty()) return r.kind = key_log_record::BREAK, true;
    if (word == "end" && rest.empty()) return r.kind = key_log_record::END_OF_INPUT, true;
    if (word == "time") {
        r.kind = key_log_record::TIME;
        return parse_number(rest, r.number);
    }
    if (word == "value") {
        r.kind = key_log_record::VALUE;
        std::string number;
        split(rest, r.name, number);
        return !r.name.empty() && parse_number(number, r.number);
    }
    if (word == "arg") {
        r.kind = key_log_record::ARGUMENT;
        // An empty argument leaves nothing after "arg " and comes back as an empty text, which is
        // valid.
        return unescaped(rest, r.text);
    }
    if (word == "env") {
        r.kind = key_log_record::ENVIRONMENT;
        std::string value;
        split(rest, r.name, value);
        return !r.name.empty() && unescaped(value, r.text);
    }
    if (word == "file") {
        r.kind = key_log_record::FILE_CONTENT;
        std::string bytes;
        split(rest, r.name, bytes);
        // Each byte takes two hex digits, so an odd length means a cut line. No digits at all is
        // an empty file.
        if (r.name.empty() || bytes.size() % 2 != 0) return false;
        r.text.clear();
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            int high = hex_digit(bytes[i]), low = hex_digit(bytes[i + 1]);
            if (high < 0 || low < 0) return false;
            r.text += static_cast<char>(high * 16 + low);
        }
        return true;
    }
    return false;
}

// The next record while replaying, which must be of the kind the game asks for.
const key_log_record* take(key_log_record::kind_type kind, const char* wanted) {
    // Running out is not an error here: the caller gets nullptr and decides. A record of the wrong
    // kind is not used up before the throw. The pointer returned goes into replayed and lasts
    // until that list changes.
    if (next_record >= replayed.size()) return nullptr;
    const key_log_record& r = replayed[next_record];
    if (r.kind != kind) {
        // The first mismatch is the one kept.
        if (replay_problem.empty()) {
            char text[96];
            std::snprintf(text, sizeof text, "the game asked for %s where record %zu of the log is not one", wanted,
                          next_record + 1);
            replay_problem = text;
        }
        throw key_log_finished{};
    }
    ++next_record;
    return &r;
}

// Records before the first key that the platform does not serve (they set up the replay).
void skip_setup_records() {
    // Starts from the current position, so each function that serves a record calls it before
    // looking at next_record.
    while (next_record < replayed.size()) {
        auto kind = replayed[next_record].kind;
        if (kind != key_log_record::ARGUMENT && kind != key_log_record::ENVIRONMENT &&
            kind != key_log_record::FILE_CONTENT)
            return;
        ++next_record;
    }
}

} // namespace

bool key_log_start(const char* path, int argc, char** argv) {
    reset_key_log_state();
    recording = std::fopen(path, "w");
    if (recording == nullptr) return false;
    write_line(HEADER);
    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < argc; ++i) write_line("arg " + escaped(argv[i]));
    return true;
}

void key_log_environment(const char* name) {
    const char* value = std::getenv(name);
    if (recording == nullptr || value == nullptr) return;
    // The name is written unescaped and parse_record cuts at the first space, so it must not
    // contain one. A variable set to nothing is still recorded, with an empty value.
    write_line(std::string("env ") + name + " " + escaped(value));
}

void key_log_file(const char* name, const char* path) {
    if (recording == nullptr || path == nullptr || *path == 0) return;
    std::FILE* file = std::fopen(path, "rb");
    // A file that cannot be opened leaves no record, unlike an empty one, which gets a line
    // without digits.
    if (file == nullptr) return;
    std::string line = std::string("file ") + name + " ";
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", c);
        line += hex;
    }
    std::fclose(file);
    write_line(line);
}

void key_log_value(const char* name, int64_t value) {
    if (replaying) {
        skip_setup_records();
        const key_log_record* r = take(key_log_record::VALUE, name);
        // Past the end of the log there is nothing to compare with, so the value is accepted.
        if (r == nullptr) return;
        if (r->name != name || r->number != value) {
            replay_problem = std::string("the log's ") + r->name + " is not this game's " + name;
            throw key_log_finished{};
        }
        return;
    }
    write_line(std::string("value ") + name + " " + std::to_string(value));
}

bool key_log_recording() { return recording != nullptr; }

key_log key_log_read(const char* path) {
    key_log log;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        log.problem = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return log;
    }
    std::string line;
    int number = 0;
    bool header_seen = false;
    int c;
    // The second condition gives a last line without a newline one more turn after the end of the
    // file, so it is parsed like the others.
    while ((c = std::fgetc(file)) != EOF || !line.empty()) {
        if (c != '\n' && c != EOF) {
            line += static_cast<char>(c);
            continue;
        }
        ++number;
        if (!header_seen) {
            header_seen = true;
            if (line != HEADER) {
                log.problem = "not a vorda key log (no header line)";
                break;
            }
        } else {
            key_log_record r{};
            if (!parse_record(line, r)) {
                // Records read before the damaged line stay in the log, so callers must look at
                // problem, not at whether records is empty.
                log.problem = "damaged log: line " + std::to_string(number) + " is not a record";
                break;
            }
            log.records.push_back(r);
        }
        line.clear();
        if (c == EOF) break;
    }
    std::fclose(file);
    if (!header_seen && log.problem.empty()) log.problem = "not a vorda key log (empty file)";
    return log;
}

void key_log_replay(const std::vector<key_log_record>& records) {
    reset_key_log_state();
    replaying = true;
    replayed = records;
}

bool key_log_replaying() { return replaying; }

int key_log_records_left() { return static_cast<int>(replayed.size() - next_record); }

const std::string& key_log_replay_problem() { return replay_problem; }

bool (*key_log_before_each_key)();

replayed_read key_log_next_read(int& key, bool& shifted) {
    skip_setup_records();
    // The ordinary end of a replay: thrown with no problem noted.
    if (next_record >= replayed.size()) throw key_log_finished{};
    // A break is served without asking the hook; an end of input does ask it. A refusal leaves the
    // record unused.
    if (key_log_before_each_key != nullptr && replayed[next_record].kind != key_log_record::BREAK &&
        !key_log_before_each_key())
        throw key_log_finished{};
    const key_log_record& r = replayed[next_record];
    if (r.kind == key_log_record::BREAK) {
        ++next_record;
        return replayed_read::break_key;
    }
    if (r.kind == key_log_record::END_OF_INPUT) {
        ++next_record;
        key = PLATFORM_END_OF_INPUT;
        shifted = false;
        return replayed_read::key;
    }
    // Cannot be null, as the end of the log was ruled out above; any other kind throws.
    const key_log_record* k = take(key_log_record::KEY, "a key");
    key = static_cast<int>(k->number);
    shifted = k->shifted;
    return replayed_read::key;
}

bool key_log_next_waiting() {
    skip_setup_records();
    // Only a "yes" is ever logged, so any other record here means no key was waiting, and it stays
    // for the next read.
    if (next_record < replayed.size() && replayed[next_record].kind == key_log_record::WAITING) {
        ++next_record;
        return true;
    }
    return false;
}

int64_t key_log_next_time() {
    skip_setup_records();
    // the clock read after the last key (the date on a tombstone) stands still
    if (next_record >= replayed.size()) return last_time;
    last_time = take(key_log_record::TIME, "the time")->number;
    return last_time;
}

void key_log_note_key(int key, bool shifted) {
    // Written as its own word because parse_record would refuse "key -1".
    if (key == PLATFORM_END_OF_INPUT) {
        write_line("end");
        return;
    }
    write_line("key " + std::to_string(key) + (shifted ? " shift" : ""));
}

void key_log_note_waiting() { write_line("wait"); }
void key_log_note_break() { write_line("break"); }
void key_log_note_time(int64_t seconds) { write_line("time " + std::to_string(seconds)); }

void reset_key_log_state() {
    // Closing comes before the pointer is cleared, or the file would stay open.
    if (recording != nullptr) std::fclose(recording);
    recording = nullptr;
    replaying = false;
    key_log_before_each_key = nullptr;
    replayed.clear();
    next_record = 0;
    last_time = 0;
    replay_problem.clear();
}
