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
// The name the game saves to and restores from.
extern char save_path[SAVE_PATH_SIZE];
// The game as it stands is in the save file (nothing has changed since).
extern int game_saved;
// A restore finished without error this run (also for a dead character's file): the save
// file is this game's, to be replaced without a question (unless another name is given).
extern int restored_from_file;
// When a living character was last restored, 0 otherwise.
extern uint32_t restore_time;
// A save is under way: its own questions neither start another save nor end the program.
extern int save_in_progress;

// The save file was refused at the restore: the program ends with status 1, and a line on
// standard error, shown once the terminal is given back, says why.
extern int restore_refused;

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

void reset_save_file_state();
