#include "persist/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actions/activity.h"
#include "console/console_hooks.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "persist/interrupt_hold.h"
#include "persist/option_word.h"
#include "persist/save_image.h"
#include "persist/save_stream.h"
#include "persist/score_file.h"
#include "persist/whole_file.h"
#include "platform/platform.h"
#include "player/character_state.h"
#include "player/player_record.h"
#include "player/player_stats.h"
#include "stores/store_stock.h"

char save_path[SAVE_PATH_SIZE];
int game_saved;
int restored_from_file;
uint32_t restore_time;
int save_in_progress;
int restore_refused;

namespace {

// The player agreed to replace the file of the name in save_path.
bool replace_agreed;
// The player gave another name at the save's question: what restored_from_file allows is for
// the file restored from, not for whatever the new name names.
bool name_changed;
// The last write was refused because a file of that name exists and may not be replaced.
bool refused_existing;

constexpr int SECONDS_PER_DAY = 86400;
constexpr int MOST_RESTOCKS = 10;
// A real save is a few tens of kilobytes; a file far larger is not one.
constexpr size_t LARGEST_SAVE_FILE = 1 << 20;
constexpr int NEW_NAME_LENGTH = 45;

void show_with_name(const char* format, const char* name) {
    char text[MESSAGE_LENGTH + SAVE_PATH_SIZE];
    std::snprintf(text, sizeof text, format, name);
    print_message(text);
}

void show_at_row_0(const char* format, const char* name) {
    char text[MESSAGE_LENGTH + SAVE_PATH_SIZE];
    std::snprintf(text, sizeof text, format, name);
    show_at(text, 0, 0);
}

bool file_exists(const char* path) {
    struct stat info {};
    return lstat(path, &info) == 0;
}

// The save's time: the clock, unless it reads earlier than the last restore (it was set back),
// when a day after the restore is taken instead.
uint32_t save_time_now() {
    const uint32_t now = static_cast<uint32_t>(platform_time_seconds());
    return now < restore_time ? restore_time + SECONDS_PER_DAY : now;
}

// Whether an existing file at save_path may be replaced: the file this game was restored from,
// one the player agreed to replace, or in wizard mode when the wizard says so.
bool may_replace_existing() {
    if (!file_exists(save_path) || replace_agreed || (restored_from_file && !name_changed)) return true;
    return wizard_mode && ask_yes_no("Can't make new savefile. Overwrite old?");
}

} // namespace

bool write_save_file() {
    if (game_saved) return true;
    if (!character_exists) return false; // no character, nothing to keep
    const bool interrupts_were_served = signal_state < 0;
    hold_interrupts_off();
    flush_output();
    interrupt_activity(true, false);
    // the stored speed is the unburdened one: a restore weighs the pack again
    const int16_t slowness = pack_slowness;
    const uint32_t status_before = player.status_flags;
    const int dead_before = character_dead;
    adjust_player_speed(-slowness);
    pack_slowness = 0;

    refused_existing = false;
    replace_result result = replace_result::cannot_create;
    if (!may_replace_existing()) {
        refused_existing = true;
    } else {
        if (end_of_input_count != 0) character_dead = 0; // input ended, the game did not: saved alive
        auto image = std::make_unique<saved_game>();
        gather_saved_game(*image);
        image->save_time = save_time_now();
        image->total_points = score_points();
        const uint8_t chain_start = static_cast<uint8_t>(rng_uniform(256) - 1);
        // a game the reader would refuse is never written over a save it would take
        if (*saved_memory_problem(*image) != 0 || *saved_character_problem(*image) != 0)
            result = replace_result::cannot_write;
        else
            // readable and writable by its owner alone
            result = replace_whole_file(save_path, encode_saved_game(*image, chain_start), S_IRUSR | S_IWUSR);
    }

    if (result == replace_result::replaced) {
        game_saved = 1;
        game_turn = -1;
        replace_agreed = true; // the file of this name is this game's now
        if (interrupts_were_served) release_interrupts();
        return true;
    }
    // the game goes on exactly as it was
    adjust_player_speed(slowness);
    pack_slowness = slowness;
    player.status_flags = status_before;
    character_dead = dead_before;
    if (interrupts_were_served) release_interrupts();
    show_with_name(result == replace_result::cannot_write ? "Error writing to file %s" : "Can't create new file %s",
                   save_path);
    return false;
}

bool save_game() {
    if (!character_exists || save_in_progress) return false;
    save_in_progress = 1;
    // the break key is only counted while the save asks its questions too
    const bool interrupts_were_served = signal_state < 0;
    hold_interrupts_off();
    bool saved = false;
    for (;;) {
        if (write_save_file()) {
            saved = true;
            break;
        }
        show_with_name("Savefile '%s' fails.", save_path);
        if (refused_existing && ask_yes_no("File exists. Delete old savefile?")) {
            // replaced only once the new file is whole, never deleted first
            replace_agreed = true;
        } else {
            show_at("New Savefile [ESC to give up]:", 0, 0);
            char answer[NEW_NAME_LENGTH + 1];
            if (!read_text_field(answer, 0, 31, NEW_NAME_LENGTH)) break;
            if (answer[0] != 0 && std::strcmp(answer, save_path) != 0) {
                std::snprintf(save_path, sizeof save_path, "%s", answer);
                name_changed = true; // another file, perhaps another game's
                replace_agreed = false;
            }
        }
        show_at_row_0("Saving with %s...", save_path);
    }
    if (interrupts_were_served) release_interrupts();
    save_in_progress = 0;
    return saved;
}

// --- restoring -------------------------------------------------------------------------
namespace {

bool interrupts_served_before_restore;

// The player must start without this file: the program ends, and once the terminal is given
// back one line tells which file it was, why, and how to play on without it.
[[noreturn]] void restore_fails(const char* reason) {
    game_turn = -1;
    clear_line_from(1, 0);
    put_buffer("Please try again without that savefile.", 1, 0);
    char line[SAVE_PATH_SIZE + 256];
    std::snprintf(line, sizeof line,
                  "vorda: the save file %s was not restored: %s. It is left as it is; -n starts a new character.\n",
                  save_path, reason);
    platform_write_stderr(line);
    restore_refused = 1;
    if (interrupts_served_before_restore) release_interrupts();
    end_program();
}

[[noreturn]] void reading_fails(const char* reason) {
    print_message("Error during reading of file.");
    restore_fails(reason);
}

[[noreturn]] void damaged(const char* problem) {
    char reason[160];
    std::snprintf(reason, sizeof reason, "it is damaged (%s)", problem);
    reading_fails(reason);
}

int open_for_reading() {
    int fd = open(save_path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) return fd;
    chmod(save_path, S_IRUSR | S_IWUSR); // the owner may read it again
    return open(save_path, O_RDONLY | O_CLOEXEC);
}

// Shops go on trading while the character is away: a restock for each whole day (to the
// nearest day) since the save, at most ten.
void restock_for_days_away(uint32_t save_time, uint32_t now) {
    if (now < save_time) return;
    int64_t days = (int64_t{now} - save_time + SECONDS_PER_DAY / 2) / SECONDS_PER_DAY;
    if (days > MOST_RESTOCKS) days = MOST_RESTOCKS;
    for (int64_t i = 0; i < days; ++i) restock_stores();
}

// A dead character brought back by the wizard: in the town, alive, and off the scores.
void resurrect() {
    show_at("Attempting a resurrection!", 0, 0);
    if (player.current_hit_points < 0) {
        player.current_hit_points = 0;
        player.hit_point_fraction = 0;
    }
    if (player.satiation < 0) player.satiation = 0;
    if (player.poison_turns > 1) player.poison_turns = 1;
    score_barred |= 1;
    dungeon_level = 0;
    character_exists = 1;
    wizard_requested = 0;
    flush_output();
}

} // namespace

bool restore_game(int& new_level_needed) {
    interrupts_served_before_restore = signal_state < 0;
    hold_interrupts_off();
    new_level_needed = 1;
    if (!file_exists(save_path)) {
        print_message("Savefile does not exist.");
        if (interrupts_served_before_restore) release_interrupts();
        return false;
    }
    clear_screen_all();
    {
        char text[MESSAGE_LENGTH + SAVE_PATH_SIZE];
        std::snprintf(text, sizeof text, "Savefile %s present. Attempting restore.", save_path);
        // the screen's last cell is kept for the end of the text: a long path is cut before it
        text[SCREEN_WIDTH - 2] = 0;
        put_buffer(text, SCREEN_HEIGHT - 1, 0);
    }
    if (game_turn >= 0) {
        print_message("IMPOSSIBLE! Attempt to restore while still alive!");
        restore_fails("a game is already in progress");
    }
    int fd = open_for_reading();
    if (fd < 0) {
        const int error = errno;
        print_message("Can't open file for reading.");
        restore_fails(std::strerror(error));
    }
    game_turn = -1;
    std::vector<uint8_t> bytes;
    const bool whole = read_whole_file(fd, bytes, LARGEST_SAVE_FILE); // or far too large to be a save
    const int read_error = errno;
    close(fd);
    if (!whole) reading_fails(read_error == EFBIG ? "it is far too large to be a save file" : std::strerror(read_error));
    show_at("Restoring Memory...", 0, 0);
    flush_output();

    if (bytes.size() < SAVE_HEADER_SIZE) reading_fails("it is too short to be a save file");
    const save_version version{bytes[0], bytes[1], bytes[2]};
    if (!version.readable()) {
        put_buffer("Sorry. This savefile is from a different version of vorda.", 2, 0);
        reading_fails("it is from a different version of vorda");
    }
    unchain_save_bytes(bytes.data(), bytes.size());
    save_decoder in(bytes.data() + SAVE_HEADER_SIZE, bytes.size() - SAVE_HEADER_SIZE);
    auto image = std::make_unique<saved_game>();
    if (const char* problem = decode_saved_memory(in, version, *image); problem != nullptr) damaged(problem);
    if (const char* problem = saved_memory_problem(*image); *problem != 0) damaged(problem);

    const bool dead_in_file = (image->options & OPTION_CHARACTER_DEAD) != 0;
    bool alive = !dead_in_file;
    if (wizard_requested) {
        if (image->options & OPTION_GAME_WON) {
            print_message("Sorry, this character is retired from vorda.");
            print_message("You can not resurrect a retired character.");
        } else if (dead_in_file && ask_yes_no("Resurrect a dead character?")) {
            alive = true;
        }
    }

    if (!alive) {
        commit_saved_memory(*image);
        show_at("Restoring Memory of a departed spirit...", 0, 0);
        game_turn = -1;
        flush_output();
    } else {
        if (const char* problem = decode_saved_character(in, version, *image); problem != nullptr) damaged(problem);
        // a living character's file goes on with the level; a dead one's ends here
        if (!dead_in_file) {
            if (in.at_end()) damaged("the level is missing");
            show_at("Restoring Character...", 0, 0);
            flush_output();
        }
        if (const char* problem = decode_saved_level(in, version, *image, !dead_in_file); problem != nullptr)
            damaged(problem);
        if (!in.at_end()) damaged("more follows the end of the game");
        if (!version.has_points_and_birth()) image->birth_time = static_cast<int32_t>(platform_time_seconds());
        if (const char* problem = saved_character_problem(*image); *problem != 0) damaged(problem);
        if (image->game_turn < 0) damaged("a living character's game has no turn");
        commit_saved_character(*image);
        if (dead_in_file) {
            resurrect();
        } else {
            new_level_needed = 0;
            if (player.current_hit_points >= 0) set_death_cause("(alive and well)");
            character_exists = 1;
        }
    }

    restored_from_file = 1;
    if (interrupts_served_before_restore) release_interrupts();
    if (saved_in_panic == 1)
        print_message("This game is from a panic save.  \t\t\t\t\t\t\t\t\t\t Score will not be added to scoreboard.");
    if (game_turn >= 0) {
        heavy_weapon_flag = 0;
        pack_slowness = 0;
        check_pack_weight();
        restore_time = static_cast<uint32_t>(platform_time_seconds());
        restock_for_days_away(image->save_time, restore_time);
    }
    if (score_barred != 0) print_message("This save file cannot be used to get on the score board.");
    if (!version.current()) {
        char text[MESSAGE_LENGTH];
        std::snprintf(text, sizeof text, "Save file version %d.%d %s on game version %d.%d.", version.major,
                      version.minor, version.minor > 5 ? "risky" : "accepted", SAVE_MAJOR, SAVE_MINOR);
        print_message(text);
    }
    return game_turn >= 0;
}

void reset_save_file_state() {
    std::memset(save_path, 0, sizeof save_path);
    game_saved = 0;
    restored_from_file = 0;
    restore_time = 0;
    save_in_progress = 0;
    restore_refused = 0;
    replace_agreed = false;
    name_changed = false;
    refused_existing = false;
}
