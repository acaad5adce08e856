#pragma once
// A terminal that reads the bytes the game sends as an xterm or tmux would and keeps the
// screen they make: cursor addressing and the relative moves, clearing the screen and parts of
// lines, UTF-8 text, wrapping at the right margin and scrolling at the bottom. Modes, colours
// and the other screen's switch are read and have no effect. It lets a test see the picture
// the terminal ends up with, not the bytes that made it.
#include <string>
#include <vector>

struct emulated_terminal {
    int rows, columns;
    std::vector<std::u32string> screen;
    int row = 0, col = 0;
    bool wrap_pending = false; // a cell was written in the last column

    emulated_terminal(int r, int c);
    void resize(int r, int c);
    void feed(const std::string& bytes);
    // One row of the screen: code points below 128 as themselves, others as UTF-8.
    std::string text(int row) const;

private:
    std::string pending; // a sequence or a character cut off at the end of a feed
    void put(char32_t c);
    void line_feed();
    void control_sequence(const std::string& parameters, char final_byte);
    // the length of what starts at `at`: 0 when it is not complete yet
    std::size_t take(const std::string& bytes, std::size_t at);
};
