#pragma once
// Recorded games. While recording, everything the game takes from outside that could differ
// from one run to the next goes into a text file, one record a line, flushed as it goes: the
// command line, the environment it reads, the files it starts from, the clock readings and
// every key (with whether a key was waiting, and the break key). Replaying feeds the same
// records back through the platform, so the same log plays the same game.
#include <cstdint>
#include <string>
#include <vector>

// One line of a log.
struct key_log_record {
    enum kind_type { KEY, WAITING, BREAK, END_OF_INPUT, TIME, VALUE, ARGUMENT, ENVIRONMENT, FILE_CONTENT } kind;
    int64_t number = 0;  // the key, the time or the value
    bool shifted = false; // a key read with shift held
    std::string name;     // of a value, a variable or a file
    std::string text;     // an argument, a variable's value or a file's bytes
};

// What reading a log found.
struct key_log {
    std::vector<key_log_record> records;
    std::string problem; // empty when the log was read whole
};

// Starts recording into the file; false (and nothing recorded) when it cannot be written.
bool key_log_start(const char* path, int argc, char** argv);
// Records the variable's value as the game starts (nothing when it is not set).
void key_log_environment(const char* name);
// Records a file the game starts from, by the name it will have in a replay's folder.
void key_log_file(const char* name, const char* path);
// A value the game derived from outside (a seed): recorded, or while replaying checked
// against the log (a different value means the log does not belong to this game).
void key_log_value(const char* name, int64_t value);
bool key_log_recording();

// Reads a whole log.
key_log key_log_read(const char* path);

// Replaying: the platform's keys, key checks, break key and clock come from the records, in
// order. When the game wants a key after the last record, key_log_finished is thrown.
void key_log_replay(const std::vector<key_log_record>& records);
bool key_log_replaying();
// The records not yet used, and what went wrong (the game asked for something the log holds
// at another place); empty while all is well.
int key_log_records_left();
const std::string& key_log_replay_problem();
struct key_log_finished {};
// While replaying, called before each key of the log is served; when it answers false the
// replay ends there, as at the end of the log. Unset, the keys are served at once.
extern bool (*key_log_before_each_key)();

// The platform's side: each answer it gives is recorded, or taken from the log.
enum class replayed_read { key, break_key };
// The next read from the log: a key (with its shift), or the break key to serve first.
replayed_read key_log_next_read(int& key, bool& shifted);
bool key_log_next_waiting();
int64_t key_log_next_time();
void key_log_note_key(int key, bool shifted);
void key_log_note_waiting();
void key_log_note_break();
void key_log_note_time(int64_t seconds);

// Stops recording or replaying.
void reset_key_log_state();
