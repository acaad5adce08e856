// Each of the 31 magic spells and the 31 prayers once through its effect, at a fixed seed in
// the big lit room with what the spell works on put in place: what changed.
#include "actions/spell_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "data/class_table.h"
#include "data/item_kinds.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "platform/headless.h"

namespace {

const int JACKAL = kind_named("Jackal");           // 'j', neither evil nor undead
const int ORC_SHAMAN = kind_named("Orc Shaman");   // evil
const int POLTERGEIST = kind_named("Poltergeist"); // undead
// Each element's spells are cast at a kind it hurts twice over or that shrugs off three
// quarters of it, so that a spell of the wrong element shows.
const int WHITE_LOUSE = kind_named("Giant White Louse");   // hurt by poison
const int BLUE_DRAGON_BAT = kind_named("Blue Dragon Bat"); // breathes lightning
const int WHITE_DRAGON_BAT = kind_named("White Dragon Bat"); // breathes frost
const int RED_DRAGON_BAT = kind_named("Red Dragon Bat");   // breathes fire

// The jackal the aimed spells are cast at: four cells south of the player (direction 2).
constexpr int TARGET_Y = PLAYER_Y + 4;
// Same column as the player and a higher row, so the key "2" in the table sends a bolt straight
// down onto this cell.
constexpr int TARGET_X = PLAYER_X;

// Any key the effect reads beyond those typed: a space for each -more-, then escapes.
int keys_read = 0;
// The first 49 calls give a space and later ones an escape, so an effect that keeps asking is not
// fed spaces for ever. The count is set back to 0 before each case of the big table.
int answer_more() { return ++keys_read < 50 ? ' ' : KEY_CODE_ESCAPE; }

// The cases expect the item in slot 0 afterwards, both when they read pack.slots[0] and when they
// type "a" at an item prompt, so call this on a pack with nothing in it.
void carry_kind(int kind) {
    item_record item;
    copy_item_kind(item, kind);
    carry_item(item);
}

// Scans upwards, so the lowest index with this category wins.
int first_kind_of(uint8_t tval) {
    for (int k = 0; k < ITEM_KIND_COUNT; ++k)
        if (item_kinds[k].tval == tval) return k;
    // ADD_FAILURE marks the test failed but does not stop it, so a value still has to be returned;
    // kind 0 merely lets the run go on.
    ADD_FAILURE() << "no kind of category " << int(tval);
    return 0;
}

// The kind of the item under the player, or -1.
int kind_underfoot() {
    // Slot 0 means that nothing lies in the cell, so record 0 is never read as an item.
    const int slot = dungeon.map[PLAYER_Y][PLAYER_X].item_slot;
    return slot == 0 ? -1 : item_pool.records[slot].kind_index;
}

// Looks three cells beyond the room on each side, so walls outside the lit room count too. The
// result means something only when compared with an earlier count.
int walls_lit_near() {
    int count = 0;
    for (int y = ROOM_TOP - 3; y <= ROOM_BOTTOM + 3; ++y)
        for (int x = ROOM_LEFT - 3; x <= ROOM_RIGHT + 3; ++x)
            if (is_wall(dungeon.map[y][x].floor_type) && (dungeon.map[y][x].cell_flags & CELL_LIT)) count++;
    return count;
}

// Rubble or wall that lands on floor lowers this count, which is how the earthquake case notices a
// change without knowing which cells were struck.
int open_cells_in_room() {
    int count = 0;
    for (int y = ROOM_TOP; y <= ROOM_BOTTOM; ++y)
        for (int x = ROOM_LEFT; x <= ROOM_RIGHT; ++x)
            if (is_passable_floor(dungeon.map[y][x].floor_type)) count++;
    return count;
}

bool moved() { return dungeon.player_row != PLAYER_Y || dungeon.player_col != PLAYER_X; }
// A lower bound alone: from 5 points with at_least 4, anything from 9 upwards passes.
bool healed_from(int from, int at_least) { return player.current_hit_points >= from + at_least; }
// The -1 for an empty cell differs from a door's category, so the door destruction case passes
// whether the door leaves nothing behind or something else.
int tval_at(int y, int x) {
    const int slot = dungeon.map[y][x].item_slot;
    return slot == 0 ? -1 : item_pool.records[slot].tval;
}

struct spell_effects_test : effect_test {};

// Each row runs in a fixed order: fresh state, class and level, seed, set_up, typed keys, the
// effect, then done. Checks are EXPECTs, so one failing spell does not hide the rows after it.
TEST_F(spell_effects_test, EverySpellAndPrayerDoesWhatItsRowSays) {
    using T = spell_effects_test;
    // The number is zero-based and goes to the effect function unchanged. std::function is needed
    // because some of the lambdas carry captured values, which a plain function pointer cannot
    // hold.
    struct effect_case {
        bool prayer;
        int spell;
        const char* keys; // typed first: a direction, an item, a symbol
        std::function<void()> set_up;
        std::function<bool()> done;
    };
    // Static, so that lambdas with an empty capture list can use them. They pass a value from a
    // row's set_up to its done; a row whose done reads one must also set it, or it sees what an
    // earlier row left.
    static int hp_before, walls_before, open_before, wand_charges, speed_before;
    // These lambdas capture no this, so the fixture's helpers are called through T as static
    // members.
    auto jackal = [] { T::place(TARGET_Y, TARGET_X, JACKAL); };
    // Returns a lambda holding its own copy of kind, since the parameter is gone by the time the
    // row runs.
    auto target = [](int kind) {
        return [kind] { T::place(TARGET_Y, TARGET_X, kind); };
    };
    // Both ends are included, and equal ends demand an exact loss. The bounds are for the damage
    // after the monster's resistance or weakness: 24 for Stinking Cloud is 12 doubled, 12 for
    // Frost Ball is a quarter of 48.
    auto hurt_by = [](int low, int high) {
        return [low, high] {
            const int loss = T::loss_at(TARGET_Y, TARGET_X);
            return loss >= low && loss <= high;
        };
    };
    // Sets the points and the remembered value together, so healed_from(hp_before, 4) asks for at
    // least 9.
    auto wounded = [] { hp_before = player.current_hit_points = 5; };
    // A full cure is expected to leave 1 turn, not 0, and Slow Poison to leave 4, which is 9 / 2
    // rounded down. An odd start makes the rounding show.
    auto poisoned = [] { player.poison_turns = 9; };
    auto secret_door = [] { place_item(ROOM_TOP + 2, ROOM_LEFT + 2, KIND_SECRET_DOOR, FLOOR_BLOCKED); };
    // Two columns away from the secret door, so that spell 5 can have both in place at once and
    // must find both.
    auto hidden_trap = [] { place_item(ROOM_TOP + 2, ROOM_LEFT + 4, KIND_FIRST_TRAP, FLOOR_LIT_ROOM); };
    // The room starts out lit; unless both light flags are cleared first, lit_beside would hold
    // without any spell.
    auto dark_room = [] {
        for (int y = ROOM_TOP; y <= ROOM_BOTTOM; ++y)
            for (int x = ROOM_LEFT; x <= ROOM_RIGHT; ++x) dungeon.map[y][x].cell_flags &= ~(CELL_LIT | CELL_TEMP_LIT);
    };
    // Tests CELL_LIT alone, so a cell with just the temporary light does not pass.
    auto lit_beside = [] { return (dungeon.map[PLAYER_Y + 1][PLAYER_X + 1].cell_flags & CELL_LIT) != 0; };
    auto neighbour = [] { T::place(PLAYER_Y + 1, PLAYER_X, JACKAL); };
    // Finds the monster by its cell, not by a remembered index, so it relies on the jackal still
    // standing where neighbour put it.
    auto neighbour_asleep = [] { return monster_pool.records[T::monster_at(PLAYER_Y + 1, PLAYER_X)].sleep > 0; };
    auto target_asleep = [] { return monster_pool.records[T::monster_at(TARGET_Y, TARGET_X)].sleep > 0; };
    auto target_confused = [] { return monster_pool.records[T::monster_at(TARGET_Y, TARGET_X)].confused > 0; };
    // The index is tested first: an empty cell passes at once, and the kind is read only for a
    // real monster. Either outcome proves that the old jackal is no longer there.
    auto target_gone_or_changed = [] {
        const int i = T::monster_at(TARGET_Y, TARGET_X);
        return i < FIRST_MONSTER_INDEX || monster_pool.records[i].kind != JACKAL;
    };
    // Emptied to 0 charges, so that a single charge gained is enough to pass.
    auto wand = [] {
        carry_kind(first_kind_of(TV_WAND));
        pack.slots[0].p1 = 0;
        wand_charges = 0;
    };
    // Recharging may destroy the wand, and both endings are accepted. The burnt test has to come
    // first, because p1 counts as charges only while slot 0 still holds a wand.
    auto recharged_or_burnt = [] {
        const bool burnt = pack.count == 0 || pack.slots[0].tval != TV_WAND;
        return burnt || pack.slots[0].p1 > wand_charges;
    };
    // One cursed item is worn and one merely carried, which lets the table tell the two Remove
    // Curse effects apart: the spell's row checks the light, the prayer's row checks the dagger as
    // well.
    auto cursed_kit = [] {
        pack.slots[SLOT_LIGHT].flags |= IF_CURSED;
        carry_kind(item_kind_named("& Dagger (Stiletto)"));
        pack.slots[0].flags |= IF_CURSED;
    };
    auto worn_uncursed = [] { return (pack.slots[SLOT_LIGHT].flags & IF_CURSED) == 0; };
    auto all_uncursed = [] { return (pack.slots[SLOT_LIGHT].flags & IF_CURSED) == 0 && (pack.slots[0].flags & IF_CURSED) == 0; };
    auto quake = [] { open_before = open_cells_in_room(); };
    auto cells_fell = [] { return open_cells_in_room() < open_before; };
    auto undead = [] { T::place(TARGET_Y, TARGET_X, POLTERGEIST); };
    auto evil = [] { T::place(TARGET_Y, TARGET_X, ORC_SHAMAN); };
    // The three windows used, 13 to 24, 25 to 48 and 49 to 96, meet without overlapping, so a
    // prayer giving another's blessing fails.
    auto blessed_for = [](int low, int high) {
        return [low, high] { return player.blessing_turns >= low && player.blessing_turns <= high; };
    };

    // Magic 0 to 30 comes first, then prayers 0 to 30. In the keys "2" is a direction, "a" the
    // first pack item and "j" the jackal's symbol for Genocide; an empty string means that the
    // effect needs no answer.
    const effect_case cases[] = {
        // magic spells
        {false, 0, "2", jackal, hurt_by(2, 12)},                                  // Magic Missile
        {false, 1, "", jackal, [] { return message_seen("You sense the presence of monsters!"); }},
        {false, 2, "", [] {}, moved},                                             // Phase Door
        {false, 3, "", dark_room, lit_beside},                                    // Light Area
        {false, 4, "", wounded, [] { return healed_from(hp_before, 4); }},        // Cure Light Wounds
        {false, 5, "", [=] { secret_door(); hidden_trap(); },
         [] { return tval_at(ROOM_TOP + 2, ROOM_LEFT + 2) == TV_CLOSED_DOOR && tval_at(ROOM_TOP + 2, ROOM_LEFT + 4) == TV_VIS_TRAP; }},
        {false, 6, "2", target(WHITE_LOUSE), hurt_by(24, 24)},                   // Stinking Cloud
        {false, 7, "2", jackal, target_confused},                                 // Confusion
        {false, 8, "2", target(BLUE_DRAGON_BAT), hurt_by(1, 8)},                  // Lightning Bolt
        {false, 9, "", [] { place_item(PLAYER_Y + 1, PLAYER_X + 1, KIND_CLOSED_DOOR, FLOOR_BLOCKED); },
         [] { return tval_at(PLAYER_Y + 1, PLAYER_X + 1) != TV_CLOSED_DOOR; }},   // Trap/Door Destruction
        {false, 10, "2", jackal, target_asleep},                                  // Sleep I
        {false, 11, "", poisoned, [] { return player.poison_turns == 1; }},       // Cure Poison
        {false, 12, "", [] {}, moved},                                            // Teleport Self
        {false, 13, "", cursed_kit, worn_uncursed},                               // Remove Curse
        {false, 14, "2", target(WHITE_DRAGON_BAT), hurt_by(1, 12)},               // Frost Bolt
        {false, 15, "2", [] { dungeon.map[TARGET_Y][TARGET_X].floor_type = FLOOR_GRANITE; },
         [] { return !is_wall(dungeon.map[TARGET_Y][TARGET_X].floor_type); }},    // Turn Stone to Mud
        {false, 16, "", [] {}, [] { return kind_underfoot() == KIND_FINE_GRADE_MUSH; }}, // Create Food
        {false, 17, "a", wand, recharged_or_burnt},                               // Recharge Item I
        {false, 18, "", neighbour, neighbour_asleep},                             // Sleep II
        {false, 19, "2", jackal, target_gone_or_changed},                         // Polymorph Other
        {false, 20, "a", [] { carry_kind(first_kind_of(TV_POTION1)); }, [] { return kind_is_known(pack.slots[0]); }},
        {false, 21, "", jackal, target_asleep},                                   // Sleep III
        {false, 22, "2", target(RED_DRAGON_BAT), hurt_by(2, 18)},                 // Fire Bolt
        {false, 23, "2", [] { speed_before = monster_pool.records[T::place(TARGET_Y, TARGET_X, JACKAL)].speed; },
         [] { return monster_pool.records[T::monster_at(TARGET_Y, TARGET_X)].speed == speed_before - 1; }}, // Slow Monster
        {false, 24, "2", target(WHITE_DRAGON_BAT), hurt_by(12, 12)},              // Frost Ball
        {false, 25, "a", wand, recharged_or_burnt},                               // Recharge Item II
        {false, 26, "2", jackal, [] { return T::monster_at(TARGET_Y, TARGET_X) == 0; }}, // Teleport Other
        {false, 27, "", [] {}, [] { return player.haste_turns >= 21 && player.haste_turns <= 40; }},
        {false, 28, "2", target(RED_DRAGON_BAT), hurt_by(18, 18)},                // Fire Ball
        {false, 29, "", jackal, [] { return T::monster_at(TARGET_Y, TARGET_X) == 0; }}, // Word of Destruction
        {false, 30, "j", jackal, [] { return T::monster_at(TARGET_Y, TARGET_X) == 0; }}, // Genocide
        // prayers
        {true, 0, "", evil, [] { return message_seen("You sense the presence of evil!"); }},
        {true, 1, "", wounded, [] { return healed_from(hp_before, 3); }},         // Cure Light Wounds
        {true, 2, "", [] {}, blessed_for(13, 24)},                                // Bless
        {true, 3, "", [] { player.fear_turns = 9; }, [] { return player.fear_turns == 1; }},
        {true, 4, "", dark_room, lit_beside},                                     // Call Light
        {true, 5, "", hidden_trap, [] { return tval_at(ROOM_TOP + 2, ROOM_LEFT + 4) == TV_VIS_TRAP; }},
        {true, 6, "", secret_door, [] { return tval_at(ROOM_TOP + 2, ROOM_LEFT + 2) == TV_CLOSED_DOOR; }},
        {true, 7, "", poisoned, [] { return player.poison_turns == 4; }},         // Slow Poison
        {true, 8, "2", jackal, target_confused},                                  // Blind Creature
        {true, 9, "", [] {}, moved},                                              // Portal
        {true, 10, "", wounded, [] { return healed_from(hp_before, 4); }},        // Cure Medium Wounds
        {true, 11, "", [] {}, blessed_for(25, 48)},                               // Chant
        {true, 12, "", neighbour, neighbour_asleep},                              // Sanctuary
        {true, 13, "", [] {}, [] { return kind_underfoot() == KIND_FINE_GRADE_MUSH; }}, // Create Food
        {true, 14, "", cursed_kit, all_uncursed},                                 // Remove Curse
        {true, 15, "", [] {}, [] { return player.heat_resistance_turns >= 11 && player.cold_resistance_turns >= 11; }},
        {true, 16, "", poisoned, [] { return player.poison_turns == 1; }},        // Neutralize Poison
        {true, 17, "2", evil, hurt_by(2 * (3 + 20), 2 * (18 + 20))},              // Orb of Draining: doubled on the evil
        {true, 18, "", wounded, [] { return healed_from(hp_before, 8); }},        // Cure Serious Wounds
        {true, 19, "", [] {}, [] { return player.see_invisible_turns >= 25 && player.see_invisible_turns <= 48; }},
        {true, 20, "", [] {}, [] { return player.evil_protection_turns > 60; }},  // Protection from Evil
        {true, 21, "", quake, cells_fell},                                        // Earthquake
        {true, 22, "", [] { walls_before = walls_lit_near(); }, [] { return walls_lit_near() > walls_before; }},
        {true, 23, "", wounded, [] { return player.current_hit_points == player.max_hit_points; }},
        {true, 24, "", undead, target_confused},                                  // Turn Undead
        {true, 25, "", [] {}, blessed_for(49, 96)},                               // Prayer
        {true, 26, "", undead, hurt_by(1, 60)},                                   // Dispel Undead
        {true, 27, "", wounded, [] { return player.current_hit_points == player.max_hit_points; }}, // Heal
        {true, 28, "", evil, hurt_by(1, 60)},                                     // Dispel Evil
        {true, 29, "", [] {}, [] { return kind_underfoot() == KIND_RUNE_OF_PROTECTION; }}, // Glyph of Warding
        {true, 30, "", [=] {
             // The last prayer does several things at once, so each needs something to work on: a
             // monster to hurt, lost points, poison, fear and a lowered strength.
             evil();
             player.current_hit_points = 1;
             player.poison_turns = player.fear_turns = 9;
             // Current and effective strength drop together; done then wants the current one back
             // at 10.
             player.current_stats[STAT_STR] = player.effective_stats[STAT_STR] = 5;
         },
         [] {
             // All the parts are joined by &&, so a failure says that one of them is missing but
             // not which.
             return player.current_hit_points == player.max_hit_points && player.poison_turns == 1 &&
                    player.fear_turns == 1 && player.current_stats[STAT_STR] == 10 && player.invulnerability_turns == 3 &&
                    T::loss_at(TARGET_Y, TARGET_X) >= 1;
         }},
    };
    // Rows run, by class; compared with 31 below so that a row dropped from the table is noticed.
    int magic = 0, prayers = 0;
    for (const auto& c : cases) {
        const std::string name = std::string(c.prayer ? "prayer " : "spell ") + std::to_string(c.spell);
        // Without this, a monster, wound or pack item from one row would be there for the next.
        start_again();
        player.class_index = c.prayer ? CLASS_PRIEST : CLASS_MAGE;
        // The Orb of Draining row has this level in its bounds: 3 to 18 plus 20, doubled, is 46 to
        // 76. Change the level and that row must change too.
        player.level = 20;
        // Seeded anew for each row, so adding or moving rows leaves the dice of the others alone.
        // It comes before set_up, so random numbers drawn there shift those of the effect.
        rng_set_seed(12);
        c.set_up();
        type_keys(c.keys);
        keys_read = 0;
        headless_key_source = answer_more;
        // Cleared so that a 1 found afterwards can only have been set during this cast, meaning
        // that the turn was not used.
        command_state.no_time_taken = 0;
        c.prayer ? prayer_effect(c.spell) : magic_spell_effect(c.spell);
        EXPECT_TRUE(c.done()) << name;
        EXPECT_EQ(command_state.no_time_taken, 0) << name;
        (c.prayer ? prayers : magic)++;
    }
    EXPECT_EQ(magic, 31);
    EXPECT_EQ(prayers, 31);
}

TEST_F(spell_effects_test, BackingOutOfASpellsOwnQuestionCastsNothing) {
    struct back_out_case {
        bool prayer;
        int spell;
        std::function<void()> set_up;
    };
    // Each set_up makes sure that the question is really asked. Recharge needs a wand here,
    // because with nothing to recharge it takes another path, tested at the end.
    const back_out_case cases[] = {
        {false, 0, [] {}},                                               // the direction of Magic Missile
        {false, 28, [] {}},                                              // of Fire Ball
        {true, 17, [] {}},                                               // of Orb of Draining
        {false, 20, [] { carry_kind(first_kind_of(TV_POTION1)); }},      // Identify's item
        {false, 17, [] { carry_kind(first_kind_of(TV_WAND)); }},         // Recharge's item
        {true, 13, [] { place_item(PLAYER_Y, PLAYER_X, KIND_RUBBLE + 1, FLOOR_LIT_ROOM); }}, // food underfoot
    };
    for (const auto& c : cases) {
        start_again();
        player.class_index = c.prayer ? CLASS_PRIEST : CLASS_MAGE;
        player.level = 20;
        c.set_up();
        // An escape is the sole key typed, so it answers the first question the effect puts.
        type_keys("\x1b");
        command_state.no_time_taken = 0;
        c.prayer ? prayer_effect(c.spell) : magic_spell_effect(c.spell);
        EXPECT_EQ(command_state.no_time_taken, 1) << c.spell;
    }

    // with nothing to recharge the spell is spent all the same
    start_again();
    player.class_index = CLASS_MAGE;
    command_state.no_time_taken = 0;
    magic_spell_effect(17);
    EXPECT_TRUE(message_seen("You have nothing to recharge."));
    // Unlike an escape, having no item to work on leaves the flag at 0, so the turn counts as
    // used.
    EXPECT_EQ(command_state.no_time_taken, 0);
}

} // namespace
