#include "platform/terminal_output.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <errno.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <string_view>

#include "platform/platform.h"

namespace {

constexpr int SCREEN_CELLS = SCREEN_ROWS * SCREEN_COLUMNS;
// A present sends a few dozen bytes, a full redraw a few hundred; a screen of the longest
// glyphs and a move before every cell still fits.
constexpr int OUTPUT_SIZE = 32768;
constexpr int GLYPH_BYTES = 4; // the longest encoding a cell is sent in
// No glyph is ever this: a cell of a picture that is not known, so that it is always sent.
constexpr wchar_t UNKNOWN_GLYPH = static_cast<wchar_t>(0x7FFFFFFF);
// The cost of a move the terminal cannot make.
constexpr int NO_WAY = 1 << 20;
constexpr uint8_t NOT_WORKED_OUT = 0;
constexpr uint8_t NOT_OFFERED = 255;

// A capability that takes numbers. Nearly every terminal writes its moves in the common form
// (ESC [, the numbers in decimal, counted from 1 where the description says %i, and a final
// letter); those are written here directly, the others through the terminfo interpreter.
struct numbered_capability {
    const char* text = nullptr;
    bool common_form = false;
    bool counts_from_one = false;
    int numbers = 1;
    char final_byte = 0;
};

// The terminal's capabilities the picture is drawn with; nullptr where the terminal lacks one.
struct drawing_capabilities {
    numbered_capability move_to;   // cup: row and column
    numbered_capability to_column; // hpa
    numbered_capability to_row;    // vpa
    numbered_capability right_by;  // cuf
    numbered_capability left_by;   // cub
    numbered_capability down_by;   // cud
    numbered_capability up_by;     // cuu
    const char* right = nullptr;          // cuf1
    const char* left = nullptr;           // cub1
    const char* line_start = nullptr;     // cr
    const char* down = nullptr;           // cud1
    const char* erase_line_end = nullptr; // el
    const char* erase_all = nullptr;      // clear: also homes the cursor
    // am without xenl: a cell written in the last column of the bottom row scrolls the screen
    bool last_cell_scrolls = false;
};

// How many bytes each move costs on this terminal, worked out the first time it is needed
// (NOT_WORKED_OUT until then, NOT_OFFERED where the terminal cannot).
struct move_costs {
    uint8_t move_to[SCREEN_ROWS][SCREEN_COLUMNS];
    uint8_t to_column[SCREEN_COLUMNS];
    uint8_t to_row[SCREEN_ROWS];
    uint8_t right_by[SCREEN_COLUMNS + 1];
    uint8_t left_by[SCREEN_COLUMNS + 1];
    uint8_t down_by[SCREEN_ROWS + 1];
    uint8_t up_by[SCREEN_ROWS + 1];
    int right = NO_WAY, left = NO_WAY, line_start = NO_WAY, down = NO_WAY, erase_line_end = NO_WAY;
};

// What the terminal shows: the game's cells as glyphs, and where its cursor stands (-1: not
// known, after a write into the last column or before anything was drawn).
struct terminal_picture {
    bool known = false;
    wchar_t shown[SCREEN_CELLS];
    int row = -1, col = -1;
};

struct output_state {
    int fd = -1;
    int rows = SCREEN_ROWS, columns = SCREEN_COLUMNS; // the terminal's own size
    drawing_capabilities can;
    move_costs costs;
    terminal_picture picture;
    // How each 8-bit cell is shown: as itself where the locale can print it, else as a blank;
    // and the bytes it is sent as in the locale's encoding.
    wchar_t byte_glyphs[256];
    char byte_encodings[256][GLYPH_BYTES];
    uint8_t byte_encoding_lengths[256];
    char bytes[OUTPUT_SIZE];
    int used = 0;
    long writes = 0;
    int counted = 0; // bytes a capability would send, while its cost is worked out
};

output_state out;

// --- the bytes ----------------------------------------------------------------------------

void flush_bytes() {
    const char* at = out.bytes;
    std::size_t left = static_cast<std::size_t>(out.used);
    out.used = 0;
    while (left > 0 && out.fd >= 0) {
        ++out.writes;
        ssize_t n = write(out.fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return; // the terminal is gone: nothing more can reach it
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

int add_byte(int c) {
    if (out.used == OUTPUT_SIZE) flush_bytes();
    out.bytes[out.used++] = static_cast<char>(c);
    return c;
}

int count_byte(int c) {
    ++out.counted;
    return c;
}

// A capability string as tputs sends it (padding worked out for the terminal).
void send(const char* text) {
    if (text != nullptr) tputs(text, 1, add_byte);
}

int sent_length(const char* text) {
    if (text == nullptr) return NO_WAY;
    out.counted = 0;
    tputs(text, 1, count_byte);
    return out.counted;
}

const char* capability(const char* name) {
    char* text = tigetstr(name);
    return text == nullptr || text == reinterpret_cast<char*>(-1) ? nullptr : text;
}

// --- glyphs ---------------------------------------------------------------------------------

bool shown_alone(wint_t c) { return iswprint(c) && wcwidth(static_cast<wchar_t>(c)) == 1; }

wchar_t glyph_of(uint16_t c) {
    if (c < 256) return out.byte_glyphs[c];
    return shown_alone(c) ? static_cast<wchar_t>(c) : L' ';
}

// The bytes of a glyph in the locale's encoding; 0 when it has none that fits.
int encode(wchar_t glyph, char* bytes) {
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    std::size_t n = std::wcrtomb(buffer, glyph, &state);
    if (n == static_cast<std::size_t>(-1) || n == 0 || n > GLYPH_BYTES) return 0;
    std::copy(buffer, buffer + n, bytes);
    return static_cast<int>(n);
}

void note_byte_glyphs() {
    for (int c = 0; c < 256; ++c) {
        if (c >= ' ' && c < 127) { // printable ASCII is itself in every locale
            out.byte_glyphs[c] = static_cast<wchar_t>(c);
            out.byte_encodings[c][0] = static_cast<char>(c);
            out.byte_encoding_lengths[c] = 1;
            continue;
        }
        wchar_t glyph = shown_alone(static_cast<wint_t>(c)) ? static_cast<wchar_t>(c) : L' ';
        int n = encode(glyph, out.byte_encodings[c]);
        if (n == 0) {
            glyph = L' ';
            n = encode(glyph, out.byte_encodings[c]);
        }
        out.byte_glyphs[c] = glyph;
        out.byte_encoding_lengths[c] = static_cast<uint8_t>(n);
    }
}

int glyph_length(wchar_t glyph) {
    if (glyph >= 0 && glyph < 256) return out.byte_encoding_lengths[glyph];
    char bytes[GLYPH_BYTES];
    return encode(glyph, bytes);
}

void send_glyph(wchar_t glyph) {
    if (glyph >= 0 && glyph < 256) {
        for (int i = 0; i < out.byte_encoding_lengths[glyph]; ++i) add_byte(out.byte_encodings[glyph][i]);
        return;
    }
    char bytes[GLYPH_BYTES];
    const int n = encode(glyph, bytes);
    for (int i = 0; i < n; ++i) add_byte(bytes[i]);
}

// --- what each move costs -------------------------------------------------------------------

int decimal_length(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

void send_decimal(int n) {
    if (n >= 10) send_decimal(n / 10);
    add_byte('0' + n % 10);
}

// The capability with these numbers, into the bytes to send; and how many bytes that is.
void send_numbered(const numbered_capability& cap, int first, int second = 0) {
    if (!cap.common_form) {
        send(tiparm(cap.text, first, second));
        return;
    }
    add_byte('\033');
    add_byte('[');
    send_decimal(first + cap.counts_from_one);
    if (cap.numbers == 2) {
        add_byte(';');
        send_decimal(second + cap.counts_from_one);
    }
    add_byte(cap.final_byte);
}

int numbered_length(const numbered_capability& cap, int first, int second = 0) {
    if (cap.text == nullptr) return NO_WAY;
    if (!cap.common_form) return sent_length(tiparm(cap.text, first, second));
    int n = 3 + decimal_length(first + cap.counts_from_one);
    if (cap.numbers == 2) n += 1 + decimal_length(second + cap.counts_from_one);
    return n;
}

int worked_out(uint8_t& slot, const numbered_capability& cap, int first, int second = 0) {
    if (slot == NOT_WORKED_OUT) {
        const int n = numbered_length(cap, first, second);
        slot = n >= NOT_OFFERED ? NOT_OFFERED : static_cast<uint8_t>(std::max(n, 1));
    }
    return slot == NOT_OFFERED ? NO_WAY : slot;
}

numbered_capability numbered(const char* name, int numbers, char final_byte) {
    numbered_capability cap;
    cap.text = capability(name);
    cap.numbers = numbers;
    cap.final_byte = final_byte;
    if (cap.text == nullptr) return cap;
    const std::string_view text = cap.text;
    for (bool from_one : {false, true}) {
        char common[32];
        std::snprintf(common, sizeof common, numbers == 2 ? "\033[%s%%p1%%d;%%p2%%d%c" : "\033[%s%%p1%%d%c", from_one ? "%i" : "", final_byte);
        if (text != common) continue;
        cap.common_form = true;
        cap.counts_from_one = from_one;
    }
    return cap;
}

// --- moving the cursor ----------------------------------------------------------------------

enum class across { stay, resend, right, right_by, to_column, left, left_by };
enum class vertical { stay, move_to, to_row, down_by, up_by, next_line, line_start };

struct sideways {
    int cost = 0;
    across how = across::stay;
};

struct move_plan {
    int cost = NO_WAY;
    vertical first = vertical::move_to;
    sideways then;
};

// Whether the cells of the row from `from` up to `to` can be sent again as they are shown:
// none of them is unknown, and none is the cell that would scroll the screen.
bool resendable(int row, int from, int to) {
    for (int col = from; col < to; ++col)
        if (out.picture.shown[row * SCREEN_COLUMNS + col] == UNKNOWN_GLYPH) return false;
    return !(out.can.last_cell_scrolls && row == out.rows - 1 && to >= out.columns);
}

// The cheapest way from `from` right to `to` on a row: the cells in between sent again as
// they are shown, or a move.
sideways cheapest_right(int row, int from, int to) {
    const int n = to - from;
    if (n == 0) return {};
    sideways best{worked_out(out.costs.right_by[n], out.can.right_by, n), across::right_by};
    if (n == 1 && out.costs.right < best.cost) best = {out.costs.right, across::right};
    const int by_column = worked_out(out.costs.to_column[to], out.can.to_column, to);
    if (by_column < best.cost) best = {by_column, across::to_column};
    // sending cells again only pays for a few of them
    if (n < best.cost && resendable(row, from, to)) {
        int bytes = 0;
        for (int col = from; col < to && bytes < best.cost; ++col) bytes += glyph_length(out.picture.shown[row * SCREEN_COLUMNS + col]);
        if (bytes < best.cost) best = {bytes, across::resend};
    }
    return best;
}

sideways cheapest_left(int from, int to) {
    const int n = from - to;
    sideways best{worked_out(out.costs.left_by[n], out.can.left_by, n), across::left_by};
    // a backspace or two is often the shortest way back
    if (out.costs.left < NO_WAY && n * out.costs.left < best.cost) best = {n * out.costs.left, across::left};
    const int by_column = worked_out(out.costs.to_column[to], out.can.to_column, to);
    if (by_column < best.cost) best = {by_column, across::to_column};
    return best;
}

void consider(move_plan& best, int cost, vertical first, sideways then) {
    if (cost + then.cost < best.cost) best = {cost + then.cost, first, then};
}

move_plan cheapest_move(int row, int col) {
    const terminal_picture& p = out.picture;
    move_plan best{worked_out(out.costs.move_to[row][col], out.can.move_to, row, col), vertical::move_to, {}};
    if (p.row < 0) return best;
    if (row == p.row) {
        if (col >= p.col) consider(best, 0, vertical::stay, cheapest_right(row, p.col, col));
        else consider(best, 0, vertical::stay, cheapest_left(p.col, col));
        if (col < p.col) consider(best, out.costs.line_start, vertical::line_start, cheapest_right(row, 0, col));
        return best;
    }
    if (col == p.col) {
        consider(best, worked_out(out.costs.to_row[row], out.can.to_row, row), vertical::to_row, {});
        if (row > p.row) consider(best, worked_out(out.costs.down_by[row - p.row], out.can.down_by, row - p.row), vertical::down_by, {});
        else consider(best, worked_out(out.costs.up_by[p.row - row], out.can.up_by, p.row - row), vertical::up_by, {});
    }
    // a carriage return and a line feed: the start of the next line, however the terminal
    // treats the line feed, and never from the bottom line, where it would scroll
    if (row == p.row + 1 && row < out.rows) consider(best, out.costs.line_start + out.costs.down, vertical::next_line, cheapest_right(row, 0, col));
    return best;
}

void move_across(int row, int col, sideways how) {
    const terminal_picture& p = out.picture;
    switch (how.how) {
    case across::stay: break;
    case across::resend:
        for (int c = p.col; c < col; ++c) send_glyph(p.shown[row * SCREEN_COLUMNS + c]);
        break;
    case across::right: send(out.can.right); break;
    case across::right_by: send_numbered(out.can.right_by, col - p.col); break;
    case across::to_column: send_numbered(out.can.to_column, col); break;
    case across::left:
        for (int c = p.col; c > col; --c) send(out.can.left);
        break;
    case across::left_by: send_numbered(out.can.left_by, p.col - col); break;
    }
}

void move_cursor(int row, int col) {
    terminal_picture& p = out.picture;
    if (row == p.row && col == p.col) return;
    const move_plan plan = cheapest_move(row, col);
    switch (plan.first) {
    case vertical::stay: break;
    case vertical::move_to: send_numbered(out.can.move_to, row, col); break;
    case vertical::to_row: send_numbered(out.can.to_row, row); break;
    case vertical::down_by: send_numbered(out.can.down_by, row - p.row); break;
    case vertical::up_by: send_numbered(out.can.up_by, p.row - row); break;
    case vertical::next_line:
        send(out.can.line_start);
        send(out.can.down);
        break;
    case vertical::line_start: send(out.can.line_start); break;
    }
    if (plan.first == vertical::move_to) {
        p.row = row;
        p.col = col;
        return;
    }
    p.row = row;
    if (plan.first == vertical::next_line || plan.first == vertical::line_start) p.col = 0;
    move_across(row, col, plan.then);
    p.col = col;
}

// --- drawing --------------------------------------------------------------------------------

void put_glyph(int row, int col, wchar_t glyph) {
    terminal_picture& p = out.picture;
    move_cursor(row, col);
    send_glyph(glyph);
    p.shown[row * SCREEN_COLUMNS + col] = glyph;
    p.col = col + 1;
    // in the last column the cursor waits to wrap, or has wrapped: where it is, is not known
    if (p.col >= out.columns) p.row = p.col = -1;
}

// A picture nothing is known of: every cell is sent, and the cursor is placed before anything.
void forget_everything() {
    out.picture.known = false;
    std::fill(out.picture.shown, out.picture.shown + SCREEN_CELLS, UNKNOWN_GLYPH);
    out.picture.row = out.picture.col = -1;
}

void wipe_screen() {
    terminal_picture& p = out.picture;
    if (out.can.erase_all != nullptr) {
        send(out.can.erase_all);
        std::fill(p.shown, p.shown + SCREEN_CELLS, L' ');
        p.row = p.col = 0;
    } else if (out.can.erase_line_end != nullptr) {
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            move_cursor(row, 0);
            send(out.can.erase_line_end);
            std::fill(p.shown + row * SCREEN_COLUMNS, p.shown + (row + 1) * SCREEN_COLUMNS, L' ');
        }
    } else {
        forget_everything();
    }
    p.known = true;
}

// Brings one row of the terminal to the glyphs `now`.
void draw_row(int row, const wchar_t* now) {
    wchar_t* shown = out.picture.shown + row * SCREEN_COLUMNS;
    const int drawable = out.can.last_cell_scrolls && row == out.rows - 1 && out.columns == SCREEN_COLUMNS ? SCREEN_COLUMNS - 1 : SCREEN_COLUMNS;
    int first = 0;
    while (first < drawable && now[first] == shown[first]) ++first;
    if (first == drawable) return;
    int last_change = drawable - 1;
    while (now[last_change] == shown[last_change]) --last_change;
    int last_ink = drawable - 1;
    while (last_ink >= 0 && now[last_ink] == L' ') --last_ink;
    // the line now ends in blanks where it showed something: one clear to its end instead
    int erase_from = -1;
    if (out.can.erase_line_end != nullptr && last_change > last_ink) {
        int first_blanked = std::max(first, last_ink + 1);
        while (now[first_blanked] == shown[first_blanked]) ++first_blanked;
        if (last_change - first_blanked + 1 >= out.costs.erase_line_end) erase_from = first_blanked;
    }
    const int end = erase_from >= 0 ? erase_from : last_change + 1;
    for (int col = first; col < end; ++col)
        if (now[col] != shown[col]) put_glyph(row, col, now[col]);
    if (erase_from < 0) return;
    move_cursor(row, erase_from);
    send(out.can.erase_line_end);
    std::fill(shown + erase_from, shown + SCREEN_COLUMNS, L' ');
}

} // namespace

void output_open(int fd) {
    out = {};
    out.fd = fd;
    drawing_capabilities& can = out.can;
    can.move_to = numbered("cup", 2, 'H');
    can.to_column = numbered("hpa", 1, 'G');
    can.to_row = numbered("vpa", 1, 'd');
    can.right = capability("cuf1");
    can.left = capability("cub1");
    can.right_by = numbered("cuf", 1, 'C');
    can.left_by = numbered("cub", 1, 'D');
    can.down_by = numbered("cud", 1, 'B');
    can.up_by = numbered("cuu", 1, 'A');
    can.line_start = capability("cr");
    can.down = capability("cud1");
    can.erase_line_end = capability("el");
    can.erase_all = capability("clear");
    can.last_cell_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
    out.costs.right = sent_length(can.right);
    out.costs.left = sent_length(can.left);
    out.costs.line_start = sent_length(can.line_start);
    out.costs.down = sent_length(can.down);
    out.costs.erase_line_end = sent_length(can.erase_line_end);
    note_byte_glyphs();
    forget_everything();
}

void output_forget_picture() { forget_everything(); }

void output_present(const uint16_t* cells, int cursor_row, int cursor_col, int terminal_rows, int terminal_columns) {
    out.rows = terminal_rows;
    out.columns = terminal_columns;
    if (!out.picture.known) wipe_screen();
    wchar_t now[SCREEN_COLUMNS];
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int col = 0; col < SCREEN_COLUMNS; ++col) now[col] = glyph_of(cells[row * SCREEN_COLUMNS + col]);
        draw_row(row, now);
    }
    move_cursor(cursor_row, cursor_col);
    flush_bytes();
}

void output_show_line(const char* text) {
    wipe_screen();
    for (; *text != 0; ++text) add_byte(static_cast<unsigned char>(*text));
    flush_bytes();
    forget_everything();
}

void output_echo(int key) {
    terminal_picture& p = out.picture;
    if (key < 0 || key > 255 || p.row < 0 || p.row >= SCREEN_ROWS || p.col >= SCREEN_COLUMNS) return;
    const wchar_t glyph = out.byte_glyphs[key];
    if (glyph == L' ' && key != ' ') return; // a control key shows nothing
    put_glyph(p.row, p.col, glyph);
    flush_bytes();
}

void output_capability(const char* name) {
    send(capability(name));
    flush_bytes();
}

long output_write_count() { return out.writes; }
