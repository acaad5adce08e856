#pragma once
// Saving the game to one file and bringing it back on the next start. A dead character is
// saved too, without its level, so that the next character inherits the monster memory.
//
// A game is never lost to a save: the new file is written beside the old one, made lasting
// and renamed over it, so that a full disk or a crash at any moment leaves the old save or the
// new one whole. Reading trusts nothing: the whole file is read and checked before any of it
// becomes the game, and anything out of place ends the program with a message.
#include <cstdint>

inline constexpr int SAVE_PATH_SIZE = 80; // 79 characters and the terminator
struct save_file_state_record {
    // The name the game saves to and restores from.
    char save_path[SAVE_PATH_SIZE] = {};
    // The game as it stands is in the save file (nothing has changed since).
    int game_saved = 0;
    // A restore finished without error this run (also for a dead character's file): the save
    // file is this game's, to be replaced without a question (unless another name is given).
    int restored_from_file = 0;
    // When a living character was last restored, 0 otherwise.
    uint32_t restore_time = 0;
    // A save is under way: its own questions neither start another save nor end the program.
    int save_in_progress = 0;
    // The player agreed to replace the file of the name in save_path.
    bool replace_agreed = false;
    // The player gave another name at the save's question: what restored_from_file allows is
    // for the file restored from, not for whatever the new name names.
    bool name_changed = false;
    // The last write was refused because a file of that name exists and may not be replaced.
    bool refused_existing = false;
    // The interrupts were served as the restore began, and are to be served again after it.
    bool interrupts_served_before_restore = false;
    // The save file was refused at the restore: the program ends with status 1, and a line on
    // standard error, shown once the terminal is given back, says why.
    int restore_refused = 0;
};
extern save_file_state_record save_file_state;

// The interactive save of the save command, the end of input and the shut-down: writes the
// file, and when that fails offers to replace an existing file or to give another name until
// the player gives up with escape. Never saves without a character.
bool save_game();
// One attempt to write the game to save_path. On success the game counts as saved and its
// turn counter is -1 (no game is in progress any more); on failure the game is as it was.
bool write_save_file();
// Restores the game from save_path: whether a living character was restored. new_level_needed
// is 0 when the file brought the level the character stands on. A file that cannot be used
// ends the program.
bool restore_game(int& new_level_needed);
