#pragma once
// What the automatic player knows of its game, and the one place where it learns it: the
// screen, the character's own record, its pack and equipment (with only what is known of each
// item), the map as the screen shows it and remembers it, the monsters in view by the names a
// look would give them, the monster memory as the recall words it, the messages, and a shop's
// stock while its screen is up. Nothing else of the game is read by the player's decisions:
// no monster's hit points, sleep or unseen cell, no kind's blows or dice before the recall
// tells them, no cell of the map the screen has not shown.
//
// Only this unit (what_the_player_knows.cpp) includes the game's headers for the player; the
// report's bookkeeping (report_bookkeeping.h) and the harness that runs a game
// (autoplay_game.h) are the only others, and the player never calls them.
#include <cstdint>
#include <string>

#include "data/class_table.h" // the classes' names and numbers: constant
#include "data/item_kinds.h"  // the codes of the kinds of items (TV_, IF_): constant

// --- sizes and codes -----------------------------------------------------------------------

inline constexpr int SCREEN_ROW_COUNT = 24;
inline constexpr int MOST_MAP_HEIGHT = 66;
inline constexpr int MOST_MAP_WIDTH = 198;
inline constexpr int MOST_MAP_CELLS = MOST_MAP_HEIGHT * MOST_MAP_WIDTH;
inline constexpr int PACK_SLOTS = 22;      // pack letters a..v
inline constexpr int INVENTORY_SLOTS = 34; // the pack, then what is worn
inline constexpr int KIND_COUNT = 279;     // monster kinds, numbered as the game numbers them
inline constexpr int ESCAPE_KEY = 27;
inline constexpr int END_OF_INPUT_KEY = -1; // given to the game, it ends the input

// Where things are worn (the equipment screen's order).
enum : int {
    WORN_WEAPON = 22, WORN_HEAD = 23, WORN_NECK = 24, WORN_BODY = 25, WORN_ARM = 26, WORN_HANDS = 27,
    WORN_RIGHT_RING = 28, WORN_LEFT_RING = 29, WORN_FEET = 30, WORN_CLOAK = 31, WORN_LIGHT = 32,
};
enum : int { ABILITY_STR = 0, ABILITY_INT = 1, ABILITY_WIS = 2, ABILITY_DEX = 3, ABILITY_CON = 4, ABILITY_CHR = 5 };
enum : int {
    SHOP_GENERAL = 0, SHOP_ARMOURY = 1, SHOP_WEAPONSMITH = 2, SHOP_TEMPLE = 3, SHOP_ALCHEMIST = 4, SHOP_MAGIC = 5,
    SHOP_COUNT = 6,
};
inline constexpr int SHOP_PAGE_SIZE = 12;

// The keypad directions 1..9 as row and column steps (5 stays).
inline constexpr int row_step[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
inline constexpr int col_step[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};

// --- the screen ----------------------------------------------------------------------------

// The screen as last shown, one row (80 columns, trailing blanks kept).
std::string shown_row(int row);
// The cursor stands on the player's cell of the map: the game waits for a command.
bool at_command_prompt();
// " -more-" waits for its key.
bool more_prompt_shown();

// --- the character -------------------------------------------------------------------------

struct self_known {
    bool exists = false; // a character has been made (it stays so on the tombstone)
    int race = 0, class_index = 0, level = 0;
    int hp = 0, max_hp = 0;
    int32_t gold = 0, experience = 0, max_experience = 0;
    int depth = 0, deepest = 0; // levels down, 0 the town
    int row = 0, col = 0;
    int32_t turn = 0;           // the game's turn counter
    int satiation = 0;
    bool hungry = false, weak = false;
    // the conditions the status line shows (not how long they will last, which it does not)
    bool afraid = false, blinded = false, confused = false, poisoned = false;
    bool drained = false; // a stat or the experience below its best: a restore would help
    bool recall_active = false; // "The air about you becomes charged.": the recall is on its way
    bool in_light = false; // the character's cell is lit: there is light to read by
    int melee_skill = 0;        // the skill to hit with, the level's gain included
    int throwing_skill = 0;     // the skill a thrown object hits with, the level's gain included
    int to_hit = 0, to_damage = 0; // the bonuses of what is worn, as the character screen adds them
    int armour = 0;             // armour class, as the screen shows it
    int max_stats[6] = {};
    int strength = 0, charisma = 0; // as they are now
    // what a turn of poison takes from the character on average, by its constitution
    double poison_a_turn = 1;
};
self_known self();

// Blows a round with a weapon of this weight (tenths of a pound), and the to-hit penalty it
// brings: the character's own strength and dexterity decide it.
int blows_with(int weight, int& to_hit_penalty);
// How hard the character digs with what it wields, and with this digger in hand instead.
int digging_power_now();

// --- the character's magic ------------------------------------------------------------------

inline constexpr int SPELLS_IN_A_REALM = 31; // spells 0..30 of the magic realm or of the prayers
enum : int { NO_REALM = 0, MAGIC_REALM = 1, PRAYER_REALM = 2 };

// A spell of the character's realm as its spell list shows it (name, level, mana and failure),
// the book in the pack that holds it, and whether the character has learnt it and may cast it
// from that book at its level now.
struct spell_known {
    const char* name = "";
    int level = 0;   // the class level it is cast from; 99: never for this class
    int mana = 0;
    int failure = 0; // percent, with the mana the character has now
    int book_slot = -1;
    bool learnt = false;
    bool castable = false;
};
struct magic_known {
    int realm = NO_REALM;
    int mana = 0, max_mana = 0; // as the status area shows them
    bool may_study = false;     // "Study" on the status line
    spell_known spells[SPELLS_IN_A_REALM];
};
magic_known magic();

// --- the pack and what is worn -------------------------------------------------------------

// An item as the player knows it: its kind and what its name shows; the bonuses and a curse
// only once known.
struct item_known {
    uint8_t tval = TV_NOTHING, subval = 0;
    int kind = 0;
    int number = 0;
    int weight = 0;       // of one, tenths of a pound
    int dice = 0, sides = 0;
    int ac = 0;
    bool bonuses_known = false;
    int to_hit = 0, to_dam = 0, to_ac = 0; // 0 while unknown
    bool known_cursed = false;
    int p1 = 0;           // turns of light, nourishment of known food, a digger's bonus, the
                          // charges of a device once they are known; 0 else
    // Of a flavoured kind (potions, scrolls, wands, staffs and the like): whether its name tells
    // the kind, and then what the kind does (its flag word of effects); whether one was used
    // without finding out ("{tried}"); whether a device showed itself empty ("{empty}"). Of a
    // book, its spells (bit n for spell n): its name tells which book it is.
    bool kind_known = false;
    uint32_t effects = 0;
    bool tried = false;
    bool empty = false;
};
item_known carried(int slot); // pack slots 0..pack_slots_used() - 1, then the WORN_ slots
int pack_slots_used();
// Whether the item on the cell would fit into the pack without slowing the character.
bool floor_item_fits(int y, int x);
// The weight (tenths of a pound) the character may take on before it slows down; 0 or less
// when it is slowed already.
int weight_to_spare();

// --- the map as the screen shows it --------------------------------------------------------

// What a cell of the map shows: nothing while it is not drawn (never seen, or dark floor the
// light has passed by), else what is drawn there, monsters aside.
enum class map_shows : uint8_t {
    nothing,
    floor,
    wall, // rock of any kind, and secret doors, which look like it
    closed_door,
    rubble,
    trap,
    down_stairs,
    up_stairs,
    shop_entrance,
};
int map_height();
int map_width();
bool inside_map(int y, int x);
bool inside_map_interior(int y, int x); // not on the edge, which is permanent rock
map_shows map_at(int y, int x);
// The whole map as map_at shows it, cell (y, x) at y * MOST_MAP_WIDTH + x.
void whole_map_shown(map_shows* cells);
// The cells where an item is drawn (doors, stairs and the like aside); returns how many were
// written, each as y * MOST_MAP_WIDTH + x.
int cells_with_items_shown(int* cells, int most);
// The item drawn on the cell (TV_NOTHING for none): a look tells what it is.
item_known item_shown_at(int y, int x);
// The number of the shop whose entrance is drawn on the cell (0..5), or -1.
int shop_entrance_at(int y, int x);
// The cell is part of a room (its floor or its walls), as its shape and light tell.
bool room_cell(int y, int x);
// The character stands in a room that lies dark: its floor shows only where the light falls.
bool in_dark_room();
// The kind of the monster drawn on the cell, or -1 (the unseen are not drawn).
int monster_shown_at(int y, int x);

// --- the monsters in view, and the kinds as recalled ---------------------------------------

struct monster_shown {
    int kind;
    int y, x;
};
// The monsters drawn on the map now; returns how many were written (at most `most`).
int monsters_shown(monster_shown* out, int most);

// What the recall of the kind tells, as it would word it now.
struct kind_recalled {
    const char* name = "";
    int kills = 0;             // "at least N of these creatures have been killed"
    bool level_known = false;  // "normally found at depths of ..." or "lives in the town"
    int level = 0;
    bool speed_known = false;  // "moves quickly", ...
    int moves_a_turn = 1;      // 1 normal, 2 quick; 0 slow (a move every other turn), -1 very slow
    bool never_moves = false, breeds = false, invisible = false, passes_walls = false;
    bool life_known = false;   // "an armor rating of A and a life rating of XdY"
    int armour_class = 0, hit_dice = 0, hit_sides = 0;
    bool maximized = false;
    struct blow_recalled {
        bool seen = false;
        bool dice_known = false;
        int dice = 0, sides = 0;
        bool eats_food = false, absorbs_light = false, drains_experience = false, poisons = false;
    } blows[4];
    int blows_seen = 0;
};
kind_recalled recall_of(int kind);
// The kind whose name stands in the text from `at` on ("The Kobold hits you." from 4), the
// longest whole name that fits; -1 when none does.
int kind_named_at(const std::string& text, std::size_t at);

// --- the messages --------------------------------------------------------------------------

// The messages shown since the last call, oldest first, each a whole message line as the
// message recall keeps it (joined messages come as one line, a line that grew as the part
// that is new).
int new_message_lines(std::string* out, int most);

// --- a shop, while its screen is up --------------------------------------------------------

const char* shop_owner_name(int s);
int shop_stock_count(int s);
item_known shop_item(int s, int entry);
int32_t shop_asking_price(int s, int entry); // as the shop's list shows it
bool shop_price_is_fixed(int s, int entry);  // no haggling for it

// Forgets what was read of the messages: a new game.
void reset_what_the_player_knows();
