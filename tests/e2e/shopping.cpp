/*
 * Drives a shop visit by sending keys and reading fixed rows and columns of the captured screen.
 * The shop is entered by walking to the square before its entrance and then taking the last step.
 * An entry read off the stock page is what buying asks for, and the haggling loop then picks each
 * key from the top line until the closing message shows.
 */
#include "shopping.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "screen_map.h"

std::string row_of(const std::string& screen, int row) {
    std::vector<std::string> lines = screen_lines(screen);
    return row < static_cast<int>(lines.size()) ? lines[row] : "";
}

long number_after(const std::string& line, const std::string& text) {
    size_t at = line.find(text);
    // -1 means the text is missing; strtol gives 0 when no number follows it.
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + text.size(), nullptr, 10);
}

long gold_remaining(const std::string& screen) { return number_after(row_of(screen, 18), "Gold Remaining : "); }

// Returns `before` itself if nothing changes in 200 looks, four seconds of sleeping.
std::string wait_for_change(const tmux_session& s, const std::string& before) {
    for (int tries = 0; tries < 200; ++tries) {
        std::string now = s.capture();
        if (now != before) return now;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return before;
}

std::vector<stock_line> stock_page(const std::string& screen) {
    std::vector<stock_line> page;
    for (int row = 5; row <= 16; ++row) {
        std::string line = row_of(screen, row);
        // The length is tested first, so that the columns read here and below exist.
        if (line.size() < 60 || line[1] != ')') continue;
        stock_line entry;
        entry.letter = line[0];
        size_t end = line.find_last_not_of(' ', 58);
        // The description starts at column 3 and the price at column 59; a last character at
        // column 20 gives a length of 18.
        entry.description = line.substr(3, end == std::string::npos ? 0 : end - 2);
        entry.price = std::strtol(line.c_str() + 59, nullptr, 10);
        page.push_back(entry);
    }
    return page;
}

long bargain(tmux_session& s, const std::string& question, long first, const std::string& done, std::string& screen) {
    long given = -1;
    screen = s.capture();
    for (int round = 0; round < 40; ++round) {
        std::string top = row_of(screen, 0);
        // Reached without any question, this returns -1 although the deal is done, so buy() checks
        // the top line instead of the result.
        if (top.find(done) != std::string::npos) return given;
        if (top.find("-more-") != std::string::npos) {
            s.type(" ");
        } else if (top.find(question) != std::string::npos) {
            long shop_price = number_after(row_of(screen, 1), " :  ");
            if (shop_price < 1) return -1;
            // With `first` 50 and a shop price of 120, 50 is offered, then whatever price row 1
            // shows at the next question. A `first` of 0 takes the shop's price at once.
            given = given < 0 && first > 0 ? first : shop_price;
            s.type(std::to_string(given));
            s.press("Enter");
        } else {
            return -1;
        }
        screen = wait_for_change(s, screen);
    }
    return -1;
}

bool enter_shop(tmux_session& s, char shop) {
    screen_position entrance = find_on_map(s.capture(), shop);
    if (!entrance.found()) return false;
    std::vector<char> last_step;
    if (!walk_to(s, entrance, "#123456", 1, &last_step) || last_step.size() != 1) return false;
    s.type(std::string(1, last_step[0]));
    return s.wait_for("ESC) Exit from Building.");
}

bool buy(tmux_session& s, const stock_line& wanted, char& letter) {
    s.type("p");
    if (!s.wait_for("Which item are you interested in?")) return false;
    // Captured before the letter is sent, so that even an immediate answer shows as a change.
    const std::string asked = s.capture();
    s.type(std::string(1, wanted.letter));
    // a price the shop has fixed is not haggled over
    std::string screen = wait_for_change(s, asked);
    bargain(s, "What do you offer?", 0, "You have ", screen);
    if (row_of(screen, 0).find("You have ") == std::string::npos) return false;
    // "You have <description> (<letter>)"
    std::string bought = row_of(screen, 0);
    // Searched from the end, so that a bracket inside the description is not taken for the
    // letter's.
    size_t open = bought.rfind(" (");
    if (open == std::string::npos || open + 2 >= bought.size()) return false;
    letter = bought[open + 2];
    return true;
}
