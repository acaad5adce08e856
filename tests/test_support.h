#pragma once
// What every test fixture shares: a reset game, the headless terminal with the screen open,
// keys to type and the screen to read.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

// Resets every global, installs the headless backend and opens the screen.
struct game_test : ::testing::Test {
    void SetUp() override;
};

// Each byte of keys becomes one key press (so "\x1b" is escape, "\r" is Enter).
void type_keys(const std::string& keys);
void type_key(int key);
// An extended key: 0 followed by its scan code (SCAN_UP and the like).
void type_scan_code(int scan_code, bool shifted = false);
// Input ends at this point of the queue (an empty queue is end of input too).
void type_end_of_input();

// What the main window holds on that row (what the next flush shows): 0 cells as blanks,
// code points below 256 as the byte of that value, trailing blanks trimmed.
std::string screen_row(int row);
// All 24 rows joined with newlines.
std::string screen_text();
// The cursor of the main window.
int cursor_row();
int cursor_col();

// Runs the callable and returns the exit status it ended the program with; a callable that
// comes back without ending the program fails the test and gives -1.
template <class F>
int expect_exit(F&& f) {
    try {
        f();
    } catch (const platform_exit_event& e) {
        return e.status;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
}

// A fresh empty directory made the working directory for the object's life (files the game
// reads and writes by plain names land there); removed afterwards.
struct temp_directory {
    temp_directory();
    ~temp_directory();
    temp_directory(const temp_directory&) = delete;
    temp_directory& operator=(const temp_directory&) = delete;
    std::string path;
    std::string previous;
};

// Writes a text file (relative names are in the working directory).
void write_file(const std::string& name, const std::string& text);
// A whole file as it stands, "" when it can't be read.
std::string read_file(const std::string& name);

// Sets (or, with nullptr, unsets) an environment variable for the object's life.
struct scoped_env {
    scoped_env(const char* name, const char* value);
    ~scoped_env();
    scoped_env(const scoped_env&) = delete;
    scoped_env& operator=(const scoped_env&) = delete;
    std::string name;
    std::string old_value;
    bool had_value;
};
