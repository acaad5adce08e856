/*
 * Rules and acts that magic effects apply to a monster or a chest, found by pool index or by map
 * cell. The level checks are drawn against the monster's kind, and what the player learns is
 * gathered in monster_memory for that kind, not for the single monster. Acts that hurt go through
 * harm_monster, which names the monster, deals the damage and tells the outcome. An index names
 * the same monster only until that monster dies or is polymorphed.
 */
#include "magic/effect_rules.h"

#include <cstdio>

#include "console/message_line.h"
#include "data/item_suffixes.h"
#include "data/monster_kinds.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/item_pool.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_death.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "player/experience.h"

namespace {

// The level checks draw 1..40; a kind of level 41 or more resists both always.
constexpr int LEVEL_CHECK_SIDES = 40;
// Rock closing on a monster that cannot step aside.
constexpr int CRUSHING_DAMAGE = 3000;

void say_with_name(const char* format, const char* name) {
    char text[MONSTER_NAME_SIZE + 80];
    std::snprintf(text, sizeof text, format, name);
    print_message(text);
}

} // namespace

// The strict comparison lets a kind of level 10 resist 9 times in 40, and one of level 1 not at
// all.
bool resists_sleep_check(int kind) { return rng_uniform(LEVEL_CHECK_SIDES) < monster_kinds[kind].level; }

// An equal draw resists as well, so level 10 resists 10 times in 40 and level 40 always does.
bool resists_slow_check(int kind) { return rng_uniform(LEVEL_CHECK_SIDES) <= monster_kinds[kind].level; }

// Masking with the kind's own bits means a caller may pass a defence the kind lacks without it
// being learnt.
void learn_defense(int i, uint16_t bits, bool even_unseen) {
    const monster_record& m = monster_pool.records[i];
    if (!m.visible && !even_unseen) return;
    monster_memory[m.kind].learnt_defense_flags |= static_cast<uint16_t>(monster_kinds[m.kind].defense_flags & bits);
}

void learn_spells(int i, uint32_t bits) {
    const monster_record& m = monster_pool.records[i];
    if (!m.visible) return;
    monster_memory[m.kind].learnt_spell_flags |= monster_kinds[m.kind].spell_flags & bits;
}

bool monster_near(int i) { return monster_pool.records[i].distance <= NEAR_DISTANCE; }

bool monster_in_view(int i) {
    const monster_record& m = monster_pool.records[i];
    return monster_near(i) && in_line_of_sight(dungeon.player_row, dungeon.player_col, m.row, m.col);
}

void say_of_monster(const char* format, int i, bool capital) {
    char name[MONSTER_NAME_SIZE];
    monster_name(i, capital, name, sizeof name);
    say_with_name(format, name);
}

bool harm_monster(int i, int damage, const char* death_text, const char* pain_text) {
    // named before the blow: a slain monster's record is gone afterwards
    char name[MONSTER_NAME_SIZE];
    monster_name(i, true, name, sizeof name);
    // A result of 0 or more means the monster died, a negative one that it lived.
    if (damage_monster(i, damage) >= 0) {
        if (death_text != nullptr) say_with_name(death_text, name);
        check_experience();
        return true;
    }
    if (damage > 0 && pain_text != nullptr) say_with_name(pain_text, name);
    return false;
}

int polymorph_in_place(int i) {
    const int y = monster_pool.records[i].row;
    const int x = monster_pool.records[i].col;
    const int first = monster_level_totals[0];
    // The draw starts at 1, hence the - 1: with totals of 2 and 10 it draws 1..8 and gives kinds
    // 2..9.
    const int kind = first + rng_uniform(monster_level_totals[MAX_MONSTER_LEVEL] - first) - 1;
    // The old monster must go first to free its cell, so when placing fails it is already gone.
    remove_monster(i);
    if (!put_monster(y, x, kind, false)) return 0;
    // The monster just placed holds the last record of the pool.
    const int changed = monster_pool.free_index - 1;
    update_monster(changed);
    return changed;
}

bool sleep_monster(int i) {
    monster_record& m = monster_pool.records[i];
    const monster_kind& k = monster_kinds[m.kind];
    // Either reason refuses the sleep with the same message; after a mere level check
    // learn_defense adds nothing unless the kind has DEFENSE_NO_SLEEP.
    if (resists_sleep_check(m.kind) || (k.defense_flags & DEFENSE_NO_SLEEP)) {
        learn_defense(i, DEFENSE_NO_SLEEP);
        say_of_monster("%s is unaffected.", i);
        return false;
    }
    m.sleep = MAGIC_SLEEP;
    say_of_monster("%s falls asleep.", i);
    return true;
}

void rock_falls_on_monster(int i) {
    const monster_kind& k = monster_kinds[monster_pool.records[i].kind];
    if (k.move_flags & MOVE_PASSES_WALLS) {
        // the creatures of the earth feed on it
        if (k.symbol == 'E' || k.symbol == 'X') heal_monster(i, rng_dice(4, 8));
        return;
    }
    say_of_monster("%s wails out in pain!", i);
    const int damage = (k.move_flags & MOVE_NEVER_MOVES) ? CRUSHING_DAMAGE : rng_dice(4, 8);
    // There is no pain text because the wail has already been printed.
    harm_monster(i, damage, "%s is embedded in the rock.", nullptr);
}

bool is_trap_or_door(uint8_t tval) {
    switch (tval) {
    case TV_INVIS_TRAP: case TV_VIS_TRAP: case TV_OPEN_DOOR: case TV_CLOSED_DOOR: case TV_SECRET_DOOR:
        return true;
    default:
        return false;
    }
}

bool unlock_chest_at(int y, int x) {
    const int slot = dungeon.map[y][x].item_slot;
    if (slot == 0) return false;
    item_record& chest = item_pool.records[slot];
    if (chest.tval != TV_CHEST || (chest.flags & (CHEST_LOCKED | CHEST_TRAPS)) == 0) return false;
    // With both sets of flags cleared, a second call on the same chest returns false.
    chest.flags &= ~(CHEST_LOCKED | CHEST_TRAPS);
    chest.special_name = SN_UNLOCKED;
    mark_fully_known(chest);
    return true;
}
