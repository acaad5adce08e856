// Any bytes as a save file: the restore refuses them with its messages and the program's end,
// or brings back a game that holds together: one its own save would take, whose items can all
// be described and whose screen can be drawn, and which, saved again, restores to the same game.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/message_line.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "fuzz_support.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/activity.h"
#include "player/status_display.h"
#include "stores/store_stock.h"

namespace {

constexpr int64_t SAVE_DAY = 1'700'000'000;

// Restores the file at the path; true when a living game came back on its level.
bool restore_from(const std::string& path) {
    start_fuzz_game();
    std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", path.c_str());
    headless_clock_seconds = SAVE_DAY;
    int new_level_needed = 1;
    return restore_game(new_level_needed) && new_level_needed == 0;
}

// The messages of the game's history, newest first, up to the first empty one.
std::vector<std::string> messages_newest_first() {
    std::vector<std::string> said;
    for (int i = 0; i < MESSAGE_HISTORY_SIZE; ++i) {
        const char* message = message_line_state.message_history[(message_line_state.last_message - i + MESSAGE_HISTORY_SIZE) % MESSAGE_HISTORY_SIZE];
        if (message[0] == 0) break;
        said.emplace_back(message);
    }
    return said;
}

// The requests to redraw parts of the screen or weigh the pack again, which the turn loop serves.
constexpr uint32_t REQUESTS = STATUS_REDRAW_STUDY | STATUS_REDRAW_SPEED | STATUS_RECHECK_WEIGHT |
                              STATUS_SHOWING_PARALYSIS | STATUS_SHOWING_REPEAT | STATUS_REDRAW_ARMOUR |
                              STATUS_REDRAW_STATS | STATUS_REDRAW_HIT_POINTS | STATUS_REDRAW_MANA;

// The game as its save would hold it, but for the moment of the save and the points, which the
// save works out anew, the messages, which a restore adds to (it weighs the pack again), and
// the screen's pending requests.
std::vector<uint8_t> game_as_saved() {
    auto image = std::make_unique<saved_game>();
    gather_saved_game(*image);
    image->player.status_flags &= ~REQUESTS;
    image->save_time = 0;
    image->total_points = 0;
    image->last_message = 0;
    std::memset(image->message_history, 0, sizeof image->message_history);
    return encode_saved_game(*image, 0);
}

// The messages after the restore are those before it, with what the restore said on top.
bool messages_kept(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    for (std::size_t added = 0; added <= after.size(); ++added) {
        std::size_t k = 0;
        while (k < before.size() && added + k < after.size() && after[added + k] == before[k]) ++k;
        if (k == before.size() || added + k == after.size()) return true;
    }
    return false;
}

void look_at_the_restored_game() {
    char text[DESCRIPTION_SIZE];
    for (const item_record& item : pack.slots) objdes(text, item, true);
    for (int i = 1; i < item_pool.count; ++i) objdes(text, item_pool.records[i], true);
    for (const store_record& store : stores)
        for (int i = 0; i < store.stock_count; ++i) objdes(text, store.stock[i].item, true);
    print_message(nullptr);
    clear_screen_all();
    show_status_area();
    enter_level();
    auto again = std::make_unique<saved_game>();
    gather_saved_game(*again);
    if (*saved_memory_problem(*again) != 0 || *saved_character_problem(*again) != 0) std::abort();
}

// Everything the restore took from the file, the writer puts back: saved again into a new
// file, the game restores to the same game.
void save_and_restore_again() {
    static const std::string again = fuzz_path("again.sav");
    // a save ends what the character was doing (a rest, a search, a repeat): the game is
    // compared as it stands once that is over
    interrupt_activity(true, false);
    const std::vector<uint8_t> first = game_as_saved();
    const std::vector<std::string> said = messages_newest_first();
    std::remove(again.c_str());
    std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", again.c_str());
    if (!write_save_file()) std::abort();
    if (!restore_from(again)) std::abort();
    look_at_the_restored_game();
    if (game_as_saved() != first || !messages_kept(said, messages_newest_first())) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz_path("fuzz.sav");
    write_fuzz_file(path, data, size);
    try {
        if (!restore_from(path)) return 0;
        look_at_the_restored_game();
    } catch (const platform_exit_event& end) {
        if (end.status != 1) std::abort(); // a refused file ends the program as a failed start
        return 0;
    }
    try {
        save_and_restore_again();
    } catch (const platform_exit_event&) {
        std::abort(); // a game that restored once must save and restore again
    }
    return 0;
}
