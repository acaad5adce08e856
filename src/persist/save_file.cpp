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

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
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
#include "player/activity.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "stores/store_stock.h"

save_file_state_record save_file_state;

namespace {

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
    return now < save_file_state.restore_time ? save_file_state.restore_time + SECONDS_PER_DAY : now;
}

// Whether an existing file at save_path may be replaced: the file this game was restored from,
// one the player agreed to replace, or in wizard mode when the wizard says so.
bool may_replace_existing() {
    if (!file_exists(save_file_state.save_path) || save_file_state.replace_agreed || (save_file_state.restored_from_file && !save_file_state.name_changed)) return true;
    return character.wizard_mode && ask_yes_no("Can't make new savefile. Overwrite old?");
}

} // namespace

bool write_save_file() {
    if (save_file_state.game_saved) return true;
    if (!character.exists) return false; // no character, nothing to keep
    const bool interrupts_were_served = signal_state < 0;
    hold_interrupts_off();
    flush_output();
    interrupt_activity(true, false);
    // the stored speed is the unburdened one: a restore weighs the pack again
    const int16_t slowness = pack.slowness;
    const uint32_t status_before = player.status_flags;
    const int dead_before = character.dead;
    adjust_player_speed(-slowness);
    pack.slowness = 0;

    save_file_state.refused_existing = false;
    replace_result result = replace_result::cannot_create;
    if (!may_replace_existing()) {
        save_file_state.refused_existing = true;
    } else {
        if (keyboard_state.end_of_input_count != 0) character.dead = 0; // input ended, the game did not: saved alive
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
            result = replace_whole_file(save_file_state.save_path, encode_saved_game(*image, chain_start), S_IRUSR | S_IWUSR);
    }

    if (result == replace_result::replaced) {
        save_file_state.game_saved = 1;
        turn_state.game_turn = -1;
        save_file_state.replace_agreed = true; // the file of this name is this game's now
        if (interrupts_were_served) release_interrupts();
        return true;
    }
    // the game goes on exactly as it was
    adjust_player_speed(slowness);
    pack.slowness = slowness;
    player.status_flags = status_before;
    character.dead = dead_before;
    if (interrupts_were_served) release_interrupts();
    show_with_name(result == replace_result::cannot_write ? "Error writing to file %s" : "Can't create new file %s",
                   save_file_state.save_path);
    return false;
}

bool save_game() {
    if (!character.exists || save_file_state.save_in_progress) return false;
    save_file_state.save_in_progress = 1;
    // the break key is only counted while the save asks its questions too
    const bool interrupts_were_served = signal_state < 0;
    hold_interrupts_off();
    bool saved = false;
    for (;;) {
        if (write_save_file()) {
            saved = true;
            break;
        }
        show_with_name("Savefile '%s' fails.", save_file_state.save_path);
        if (save_file_state.refused_existing && ask_yes_no("File exists. Delete old savefile?")) {
            // replaced only once the new file is whole, never deleted first
            save_file_state.replace_agreed = true;
        } else {
            show_at("New Savefile [ESC to give up]:", 0, 0);
            char answer[NEW_NAME_LENGTH + 1];
            if (!read_text_field(answer, 0, 31, NEW_NAME_LENGTH)) break;
            if (answer[0] != 0 && std::strcmp(answer, save_file_state.save_path) != 0) {
                std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", answer);
                save_file_state.name_changed = true; // another file, perhaps another game's
                save_file_state.replace_agreed = false;
            }
        }
        show_at_row_0("Saving with %s...", save_file_state.save_path);
    }
    if (interrupts_were_served) release_interrupts();
    save_file_state.save_in_progress = 0;
    return saved;
}

// --- restoring -------------------------------------------------------------------------
namespace {

// The player must start without this file: the program ends, and once the terminal is given
// back one line tells which file it was, why, and how to play on without it.
[[noreturn]] void restore_fails(const char* reason) {
    turn_state.game_turn = -1;
    clear_line_from(1, 0);
    put_buffer("Please try again without that savefile.", 1, 0);
    char line[SAVE_PATH_SIZE + 256];
    std::snprintf(line, sizeof line,
                  "vorda: the save file %s was not restored: %s. It is left as it is; -n starts a new character.\n",
                  save_file_state.save_path, reason);
    platform_write_stderr(line);
    save_file_state.restore_refused = 1;
    if (save_file_state.interrupts_served_before_restore) release_interrupts();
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
    int fd = open(save_file_state.save_path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) return fd;
    chmod(save_file_state.save_path, S_IRUSR | S_IWUSR); // the owner may read it again
    return open(save_file_state.save_path, O_RDONLY | O_CLOEXEC);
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
    character.score_barred |= 1;
    dungeon.level = 0;
    character.exists = 1;
    character.wizard_requested = 0;
    flush_output();
}

} // namespace

bool restore_game(int& new_level_needed) {
    save_file_state.interrupts_served_before_restore = signal_state < 0;
    hold_interrupts_off();
    new_level_needed = 1;
    if (!file_exists(save_file_state.save_path)) {
        print_message("Savefile does not exist.");
        if (save_file_state.interrupts_served_before_restore) release_interrupts();
        return false;
    }
    clear_screen_all();
    {
        char text[MESSAGE_LENGTH + SAVE_PATH_SIZE];
        std::snprintf(text, sizeof text, "Savefile %s present. Attempting restore.", save_file_state.save_path);
        // the screen's last cell is kept for the end of the text: a long path is cut before it
        text[SCREEN_WIDTH - 2] = 0;
        put_buffer(text, SCREEN_HEIGHT - 1, 0);
    }
    if (turn_state.game_turn >= 0) {
        print_message("IMPOSSIBLE! Attempt to restore while still alive!");
        restore_fails("a game is already in progress");
    }
    int fd = open_for_reading();
    if (fd < 0) {
        const int error = errno;
        print_message("Can't open file for reading.");
        restore_fails(std::strerror(error));
    }
    turn_state.game_turn = -1;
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
    if (character.wizard_requested) {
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
        turn_state.game_turn = -1;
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
            character.exists = 1;
        }
    }

    save_file_state.restored_from_file = 1;
    if (save_file_state.interrupts_served_before_restore) release_interrupts();
    if (character.saved_in_panic == 1)
        print_message("This game is from a panic save.  \t\t\t\t\t\t\t\t\t\t Score will not be added to scoreboard.");
    if (turn_state.game_turn >= 0) {
        pack.heavy_weapon_flag = 0;
        pack.slowness = 0;
        check_pack_weight();
        save_file_state.restore_time = static_cast<uint32_t>(platform_time_seconds());
        restock_for_days_away(image->save_time, save_file_state.restore_time);
    }
    if (character.score_barred != 0) print_message("This save file cannot be used to get on the score board.");
    if (!version.current()) {
        char text[MESSAGE_LENGTH];
        std::snprintf(text, sizeof text, "Save file version %d.%d %s on game version %d.%d.", version.major,
                      version.minor, version.minor > 5 ? "risky" : "accepted", SAVE_MAJOR, SAVE_MINOR);
        print_message(text);
    }
    return turn_state.game_turn >= 0;
}
