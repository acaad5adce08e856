#include "magic/monster_spells.h"

#include <cstdio>

#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "magic/bolts_and_balls.h"
#include "magic/elements.h"
#include "magic/player_teleport.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_effects.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "player/player_harm.h"
#include "player/status_display.h"

namespace {

// A monster casts at a player no farther than this.
constexpr int SPELL_RANGE = 20;
// How far a monster blinks, and how far it teleports.
constexpr int BLINK_DISTANCE = 5;
constexpr int TELEPORT_DISTANCE = 20;
// Drained mana heals the monster this many hit points a point.
constexpr int HIT_POINTS_PER_MANA = 6;

// The spell and breath bits of spell_flags, lowest first.
enum spell_bit : int {
    BIT_TELEPORT_SHORT = 4,
    BIT_TELEPORT_LONG = 5,
    BIT_TELEPORT_TO = 6,
    BIT_LIGHT_WOUNDS = 7,
    BIT_SERIOUS_WOUNDS = 8,
    BIT_PARALYSE = 9,
    BIT_BLIND = 10,
    BIT_CONFUSE = 11,
    BIT_TERRIFY = 12,
    BIT_SUMMON_MONSTER = 13,
    BIT_SUMMON_UNDEAD = 14,
    BIT_SLOW = 15,
    BIT_DRAIN_MANA = 16,
    BIT_BREATHE_LIGHTNING = 19,
    BIT_BREATHE_GAS = 20,
    BIT_BREATHE_ACID = 21,
    BIT_BREATHE_FROST = 22,
    BIT_BREATHE_FIRE = 23,
    FIRST_SPELL_BIT = BIT_TELEPORT_SHORT,
    LAST_SPELL_BIT = 31,
};

static_assert((1u << BIT_TELEPORT_SHORT) == SPELL_TELEPORT_SHORT && (1u << BIT_DRAIN_MANA) == SPELL_DRAIN_MANA &&
                  (1u << BIT_BREATHE_LIGHTNING) == SPELL_BREATHE_LIGHTNING && (1u << BIT_BREATHE_FIRE) == SPELL_BREATHE_FIRE,
              "the spell bits are those of the kinds table");

// A breath: its message, its element, and the share of the breather's hit points it does.
struct breath_row {
    int bit;
    const char* text;
    int element;
    int hit_point_divisor;
};

// bit                     text                  element              divisor
constexpr breath_row breaths[] = {
    {BIT_BREATHE_LIGHTNING, "breathes lightning.", ELEMENT_LIGHTNING,  4},
    {BIT_BREATHE_GAS,       "breathes gas.",       ELEMENT_POISON_GAS, 3},
    {BIT_BREATHE_ACID,      "breathes acid.",      ELEMENT_ACID,       3},
    {BIT_BREATHE_FROST,     "breathes frost.",     ELEMENT_FROST,      3},
    {BIT_BREATHE_FIRE,      "breathes fire.",      ELEMENT_FIRE,       3},
};

// The caster: who it is and how the player hears of it.
struct caster {
    int i;
    const monster_kind& kind;
    char name[MONSTER_NAME_SIZE];  // "The Orc Shaman " or "It ", ready for the text
    char cause[MONSTER_NAME_SIZE]; // "an Orc Shaman"
};

void say(const caster& c, const char* text) {
    char message[MONSTER_NAME_SIZE + 60];
    std::snprintf(message, sizeof message, "%s%s", c.name, text);
    print_message(message);
}

// One of the set spell and breath bits, evenly.
int choose_spell(uint32_t spell_flags) {
    int bits[LAST_SPELL_BIT + 1];
    int count = 0;
    for (int bit = FIRST_SPELL_BIT; bit <= LAST_SPELL_BIT; ++bit)
        if (spell_flags & (1u << bit)) bits[count++] = bit;
    return count > 0 ? bits[rng_uniform(count) - 1] : -1;
}

bool resisted() {
    if (!player_saving_throw()) return false;
    print_message("You resist the effects of the spell.");
    return true;
}

// A condition the spell brings: longer when already on, else started at base + 1..sides
// turns (drawn only then).
void afflict(int16_t& turns, int more_when_on, int sides, int base) {
    if (turns > 0)
        add_turns(turns, more_when_on);
    else
        turns = static_cast<int16_t>(rng_uniform(sides) + base);
}

void summon(const caster& c, bool undead) {
    int y = dungeon.player_row;
    int x = dungeon.player_col;
    // the new monster is placed as the caster's own act
    const int saved_active = monster_pool.active_index;
    monster_pool.active_index = c.i;
    const bool placed = undead ? summon_undead_near(y, x) : summon_near(y, x, false);
    monster_pool.active_index = saved_active;
    if (placed) update_monster(dungeon.map[y][x].creature_slot);
}

void drain_mana(const caster& c) {
    if (player.current_mana < 1) return;
    interrupt_activity(true, false);
    say(c, "draws psychic energy from you!");
    if (monster_pool.records[c.i].visible) say(c, "appears healthier.");
    int drained = rng_uniform(c.kind.level) / 2 + 1;
    if (drained > player.current_mana) {
        drained = player.current_mana;
        player.current_mana = 0;
        player.mana_fraction = 0;
    } else {
        player.current_mana = static_cast<int16_t>(player.current_mana - drained);
    }
    show_mana();
    heal_monster(c.i, HIT_POINTS_PER_MANA * drained);
}

void breathe(const caster& c, const breath_row& breath) {
    say(c, breath.text);
    breath_attack(breath.element, dungeon.player_row, dungeon.player_col, monster_pool.records[c.i].hp / breath.hit_point_divisor, c.cause, c.i);
}

void cast(const caster& c, int bit) {
    monster_record& m = monster_pool.records[c.i];
    switch (bit) {
    case BIT_TELEPORT_SHORT: teleport_monster_away(BLINK_DISTANCE, c.i); return;
    case BIT_TELEPORT_LONG: teleport_monster_away(TELEPORT_DISTANCE, c.i); return;
    case BIT_TELEPORT_TO: teleport_player_to(m.row, m.col); return;
    case BIT_LIGHT_WOUNDS:
        if (!resisted()) damage_player(rng_dice(3, 8), c.cause);
        return;
    case BIT_SERIOUS_WOUNDS:
        if (!resisted()) damage_player(rng_dice(8, 8), c.cause);
        return;
    case BIT_PARALYSE:
        if (player.has_free_action)
            print_message("You are unaffected.");
        else if (!resisted())
            afflict(player.paralysis_turns, 2, 5, 4);
        return;
    case BIT_BLIND:
        if (!resisted()) afflict(player.blind_turns, 6, 3, 12);
        return;
    case BIT_CONFUSE:
        if (!resisted()) afflict(player.confusion_turns, 2, 5, 3);
        return;
    case BIT_TERRIFY:
        if (!resisted()) afflict(player.fear_turns, 2, 5, 3);
        return;
    case BIT_SUMMON_MONSTER:
        say(c, "magically summons a monster!");
        summon(c, false);
        return;
    case BIT_SUMMON_UNDEAD:
        say(c, "magically summons an undead!");
        summon(c, true);
        return;
    case BIT_SLOW:
        if (player.has_free_action)
            print_message("You are unaffected.");
        else if (!resisted())
            afflict(player.slow_turns, 2, 5, 3);
        return;
    case BIT_DRAIN_MANA: drain_mana(c); return;
    default: break;
    }
    for (const breath_row& breath : breaths)
        if (breath.bit == bit) {
            breathe(c, breath);
            return;
        }
    say(c, "cast unknown spell.");
}

bool announced_as_spell(int bit) { return (bit >= BIT_TELEPORT_TO && bit <= BIT_TERRIFY) || bit == BIT_SLOW; }

// What the player saw it cast goes into its kind's memory.
void remember_spell(const caster& c, int bit) {
    const monster_record& m = monster_pool.records[c.i];
    if (m.visible) {
        monster_memory[m.kind].learnt_spell_flags |= 1u << bit;
        remember_cast(m.kind);
    }
    if (character.dead) remember_death(m.kind);
}

} // namespace

bool monster_cast_spell(int i) {
    if (character.dead) return false;
    const monster_record& m = monster_pool.records[i];
    const monster_kind& k = monster_kinds[m.kind];
    if (rng_uniform(k.spell_flags & SPELL_FREQUENCY_MASK) != 1) return false;
    if (m.distance > SPELL_RANGE || !in_line_of_sight(m.row, m.col, dungeon.player_row, dungeon.player_col)) return false;

    update_monster(i);
    caster c{i, k, {}, {}};
    if (m.visible)
        std::snprintf(c.name, sizeof c.name, "The %s ", k.name);
    else
        std::snprintf(c.name, sizeof c.name, "It ");
    monster_death_cause(m.kind, c.cause, sizeof c.cause);

    const int bit = choose_spell(k.spell_flags);
    if (bit < 0) return true; // a frequency with no spell to go with it: the turn is spent all the same
    if (bit >= BIT_TELEPORT_TO && bit != BIT_DRAIN_MANA) interrupt_activity(true, false);
    if (announced_as_spell(bit)) say(c, "casts a spell.");
    cast(c, bit);
    remember_spell(c, bit);
    return true;
}
