#pragma once
// The help files beside the game, plain lines of text shown a page of 23 lines at a time:
// the welcome of character creation, the commands of each key set, the wizard's commands of
// each key set and the version.

inline constexpr char WELCOME_HELP_FILE[] = "welcome.hlp";
inline constexpr char ROGUE_COMMANDS_HELP_FILE[] = "roglcmds.hlp";
inline constexpr char ORIGINAL_COMMANDS_HELP_FILE[] = "origcmds.hlp";
inline constexpr char ROGUE_WIZARD_HELP_FILE[] = "rwizcmds.hlp";
inline constexpr char ORIGINAL_WIZARD_HELP_FILE[] = "owizcmds.hlp";
inline constexpr char VERSION_HELP_FILE[] = "version.hlp";
inline constexpr const char* HELP_FILE_NAMES[] = {WELCOME_HELP_FILE,      ROGUE_COMMANDS_HELP_FILE,
                                                  ORIGINAL_COMMANDS_HELP_FILE, ROGUE_WIZARD_HELP_FILE,
                                                  ORIGINAL_WIZARD_HELP_FILE, VERSION_HELP_FILE};

// Rows 0..22 hold a page; row 23 asks for the next.
inline constexpr int HELP_PAGE_LINES = 23;

// A line as a text file gave it, made fit to be drawn: the line end goes, and every other
// control byte (C0, DEL and the C1 range of ISO 8859-1) becomes a blank, so that nothing in
// a file can move the cursor or change the terminal.
void screen_line_from_file(char* line);

// Pages through the named file, 23 lines at a time, until its end or escape, and brings the
// screen back as it was. A file that cannot be opened is reported on row 0.
void show_help_file(const char* name);
