#include "monsters/monster_attack.h"

#include <cstdio>
#include <initializer_list>

#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "monsters/monster_effects.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "player/experience.h"
#include "player/hit_roll.h"
#include "player/player_harm.h"
#include "player/player_stats.h"
#include "player/status_display.h"

namespace {

// A blow of an evil monster that protection from evil turns aside: effect and method both.
constexpr int REPELLED = 99;

// How far a thief goes in its puff of smoke.
constexpr int THIEF_ESCAPE_DISTANCE = 20;

// To-hit power of each effect against the player's armour class. The thefts and the
// absorbing of charges aim at other things (NO_ROLL here, see blow_hits), a call for help
// always lands and an undefined effect never does.
constexpr int NO_ROLL = -1000;
constexpr int blow_power[BLOW_EFFECT_COUNT] = {
    NO_ROLL, // do something undefined
    60,      // attack
    -3,      // weaken
    10,      // confuse
    10,      // terrify
    10,      // shoot flames
    0,       // shoot acid
    10,      // freeze
    10,      // shoot lightning
    0,       // corrode
    2,       // blind
    2,       // paralyse
    NO_ROLL, // steal money
    NO_ROLL, // steal things
    5,       // poison
    0,       // reduce dexterity
    0,       // reduce constitution
    2,       // drain intelligence
    2,       // drain wisdom
    5,       // lower experience
    NO_ROLL, // call for help
    20,      // disenchant
    5,       // eat your food
    5,       // absorb light
    NO_ROLL, // absorb charges
};

// What the player is told of a blow that lands, after the monster's name.
struct method_row {
    const char* hit_text;  // nullptr: a landing blow says nothing
    bool misses_shown;     // a miss says "misses you."
    bool alone;            // the text is shown without the monster's name
};

// method               hit_text                         misses alone
constexpr method_row blow_methods[BLOW_METHOD_COUNT] = {
    /* undefined     */ {nullptr,                         false, false},
    /* hit           */ {"hits you.",                     true,  false},
    /* bite          */ {"bites you.",                    true,  false},
    /* claw          */ {"claws you.",                    true,  false},
    /* sting         */ {"stings you.",                   false, false},
    /* touch         */ {"touches you.",                  false, false},
    /* kick          */ {nullptr,                         true,  false},
    /* gaze          */ {"gazes at you.",                 false, false},
    /* breathe       */ {"breathes on you.",              false, false},
    /* spit          */ {"spits on you.",                 false, false},
    /* wail          */ {"makes a horrible wail.",        false, false},
    /* embrace       */ {nullptr,                         false, false},
    /* crawl on you  */ {"crawls on you.",                false, false},
    /* spores        */ {"releases a cloud of spores.",   false, false},
    /* beg           */ {"begs you for money.",           false, false},
    /* slime you     */ {"You've been slimed!",           false, true},
    /* crush         */ {"crushes you.",                  false, false},
    /* trample       */ {"tramples you.",                 false, false},
    /* drool         */ {"drools on you.",                false, false},
    /* insult        */ {nullptr,                         false, false}, // one of the insults
};

constexpr const char* insults[9] = {
    "insults you!", "insults your mother!", "gives you the finger!", "humiliates you!", "wets on your leg!",
    "defiles you!", "dances around you!",   "makes obscene gestures!", "moons you!!!",
};

// The four drains of a stat: what is said first, what a sustained stat says, and what a
// lost point says (nullptr: nothing).
struct drain_row {
    int effect;
    int stat;
    const char* first_text;
    const char* sustained_text;
    const char* lost_text;
};

// effect                  stat      first_text                            sustained_text                                   lost_text
constexpr drain_row stat_drains[] = {
    {BLOW_LOSE_DEXTERITY,     STAT_DEX, nullptr,                              "You feel clumsy for a moment, but it passes.",  "You feel more clumsy."},
    {BLOW_LOSE_CONSTITUTION,  STAT_CON, nullptr,                              "Your body resists the effects of the disease.", "Your health is damaged!"},
    {BLOW_LOSE_INTELLIGENCE,  STAT_INT, "You have trouble thinking clearly.", "But your mind quickly clears.",                 nullptr},
    {BLOW_LOSE_WISDOM,        STAT_WIS, nullptr,                              "Your wisdom is sustained.",                     "Your wisdom is drained."},
};

// The equipment a disenchanting touch may reach, one chosen at random.
constexpr int disenchantable_slots[] = {SLOT_WEAPON, SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HANDS, SLOT_HEAD, SLOT_FEET};

// One monster's attack: who strikes, how it is named, and what the blow under way showed.
struct attack_state {
    int i;
    const monster_kind& kind;
    char name[MONSTER_NAME_SIZE];  // "The Kobold" or "It"
    char cause[MONSTER_NAME_SIZE]; // "a Kobold"
    bool noticed;                  // the player saw the blow do something
    bool thief_gone;               // vanished in a puff of smoke
};

int total_armour() { return player.base_armour + player.armour_bonus; }

// The monster's name and the text, as one message.
void say(const attack_state& a, const char* text) {
    char message[MONSTER_NAME_SIZE + 40];
    std::snprintf(message, sizeof message, "%s %s", a.name, text);
    print_message(message);
}

bool blow_hits(const attack_state& a, int effect) {
    const int level = a.kind.level;
    switch (effect) {
    case REPELLED:
    case BLOW_CALL_FOR_HELP: return true;
    // a thief aims at the purse and the pack, and fumbles more against a seasoned player
    case BLOW_STEAL_MONEY: return hit_roll(5, level, 0, player.level, SKILL_COLUMN_TRAP) && player.gold > 0;
    case BLOW_STEAL_THINGS: return hit_roll(2, level, 0, player.level, SKILL_COLUMN_TRAP) && pack.count > 0;
    case BLOW_ABSORB_CHARGES: return hit_roll(15, level, 0, total_armour(), SKILL_COLUMN_TRAP) && pack.count > 0;
    default:
        if (effect <= BLOW_UNDEFINED || effect >= BLOW_EFFECT_COUNT) return false;
        return hit_roll(blow_power[effect], level, 0, total_armour(), SKILL_COLUMN_TRAP);
    }
}

void show_landing(const attack_state& a, int method) {
    if (method == REPELLED) {
        say(a, "is repelled.");
    } else if (method == METHOD_INSULT) {
        say(a, insults[rng_uniform(9) - 1]);
    } else if (method < BLOW_METHOD_COUNT && blow_methods[method].hit_text != nullptr) {
        const method_row& row = blow_methods[method];
        if (row.alone)
            print_message(row.hit_text);
        else
            say(a, row.hit_text);
    }
}

// The thief makes off with its loot half the time, and its other blows go with it.
void thief_may_vanish(attack_state& a) {
    if (rng_uniform(2) != 1) return;
    print_message("There is a puff of smoke!");
    teleport_monster_away(THIEF_ESCAPE_DISTANCE, a.i);
    a.thief_gone = true;
}

// A nimble player keeps hold of purse and pack, unless paralysed.
bool theft_foiled() {
    return player.paralysis_turns < 1 && rng_uniform(124) < player.effective_stats[STAT_DEX];
}

void steal_money(attack_state& a) {
    if (theft_foiled()) {
        print_message("You quickly protect your money pouch!");
    } else {
        const int32_t loss = rng_uniform(25) + player.gold / 10;
        player.gold = loss > player.gold ? 0 : player.gold - loss;
        print_message("Your purse feels lighter.");
        show_gold();
    }
    thief_may_vanish(a);
}

void steal_things(attack_state& a) {
    if (theft_foiled()) {
        print_message("You grab hold of your backpack!");
    } else {
        use_up_one(rng_uniform(pack.count) - 1);
        print_message("Your backpack feels lighter.");
    }
    thief_may_vanish(a);
}

void weaken(attack_state& a) {
    if (player.sustained_stats[STAT_STR]) {
        print_message("You feel weaker for a moment, but it passes.");
    } else if (rng_uniform(2) == 1) {
        print_message("You feel weaker.");
        lose_stat(STAT_STR);
    } else {
        a.noticed = false;
    }
}

void confuse(attack_state& a) {
    if (rng_uniform(2) != 1) {
        a.noticed = false;
        return;
    }
    if (player.confusion_turns < 1) {
        print_message("You feel confused.");
        add_turns(player.confusion_turns, rng_uniform(a.kind.level));
    } else {
        a.noticed = false;
    }
    add_turns(player.confusion_turns, 3);
}

void terrify(attack_state& a) {
    if (player_saving_throw()) {
        print_message("You resist the effects!");
    } else if (player.fear_turns < 1) {
        print_message("You are suddenly afraid!");
        add_turns(player.fear_turns, rng_uniform(a.kind.level) + 3);
    } else {
        add_turns(player.fear_turns, 3);
        a.noticed = false;
    }
}

void blind(attack_state& a) {
    if (player.blind_turns < 1) {
        add_turns(player.blind_turns, rng_uniform(a.kind.level) + 10);
        print_message("Your eyes begin to sting.");
    } else {
        add_turns(player.blind_turns, 5);
        a.noticed = false;
    }
}

void paralyse(attack_state& a) {
    if (player_saving_throw()) {
        print_message("You resist the effects!");
    } else if (player.paralysis_turns > 0) {
        a.noticed = false;
    } else if (player.has_free_action) {
        print_message("You are unaffected.");
    } else {
        player.paralysis_turns = static_cast<int16_t>(rng_uniform(a.kind.level) + 3);
        print_message("You are paralyzed.");
    }
}

void poison(attack_state& a) {
    print_message("You feel very sick.");
    add_turns(player.poison_turns, rng_uniform(a.kind.level) + 5);
}

void drain_stat(const drain_row& drain) {
    if (drain.first_text != nullptr) print_message(drain.first_text);
    if (player.sustained_stats[drain.stat]) {
        print_message(drain.sustained_text);
        return;
    }
    if (drain.lost_text != nullptr) print_message(drain.lost_text);
    lose_stat(drain.stat);
}

// Each magical bonus of one piece of equipment loses a point or two.
void disenchant(attack_state& a) {
    constexpr int slot_count = sizeof disenchantable_slots / sizeof disenchantable_slots[0];
    item_record& item = pack.slots[disenchantable_slots[rng_uniform(slot_count) - 1]];
    bool fell = false;
    for (int16_t* bonus : {&item.to_hit, &item.to_dam, &item.to_ac}) {
        if (*bonus <= 0) continue;
        const int lowered = *bonus - rng_uniform(2);
        *bonus = static_cast<int16_t>(lowered < 0 ? 0 : lowered);
        fell = true;
    }
    if (!fell) {
        a.noticed = false;
        return;
    }
    print_message("There is a static feeling in the air.");
    recalculate_bonuses();
}

void eat_food(attack_state& a) {
    int first = 0, last = 0;
    if (!find_inventory_range(TV_FOOD, -1, first, last)) {
        a.noticed = false;
        return;
    }
    use_up_one(first);
    print_message("It got at your rations!");
}

void absorb_light(attack_state& a) {
    item_record& light = pack.slots[SLOT_LIGHT];
    if (light.p1 <= 0) {
        a.noticed = false;
        return;
    }
    const int fuel = light.p1 - 250 - rng_uniform(250);
    light.p1 = static_cast<int16_t>(fuel < 1 ? 1 : fuel);
    if (player_blind())
        a.noticed = false;
    else
        print_message("Your light dims.");
}

// A wand or staff in the pack is drained, and what it held feeds the monster.
void absorb_charges(attack_state& a) {
    item_record& item = pack.slots[rng_uniform(pack.count) - 1];
    if ((item.tval != TV_STAFF && item.tval != TV_WAND) || item.p1 <= 0) {
        a.noticed = false;
        return;
    }
    heal_monster(a.i, item.p1 * a.kind.level);
    item.p1 = 0;
    if (!(item.known_bits & KNOWN_FULL)) item.known_bits |= KNOWN_EMPTY;
    print_message("Energy drains from your pack!");
}

void apply_effect(attack_state& a, int effect, int damage) {
    switch (effect) {
    case BLOW_ATTACK: {
        // armour turns part of the blow, but never turns it into healing
        const int reduced = damage - damage * total_armour() / 200;
        damage_player(reduced > 0 ? reduced : 0, a.cause);
        break;
    }
    case BLOW_WEAKEN:
        damage_player(damage, a.cause);
        weaken(a);
        break;
    case BLOW_CONFUSE:
        damage_player(damage, a.cause);
        confuse(a);
        break;
    case BLOW_TERRIFY:
        damage_player(damage, a.cause);
        terrify(a);
        break;
    case BLOW_FIRE:
        print_message("You are enveloped in flames!");
        fire_damage(damage, a.cause);
        break;
    case BLOW_ACID:
        print_message("You are covered in acid!");
        acid_damage(damage, a.cause);
        break;
    case BLOW_FROST:
        print_message("You are covered with frost!");
        cold_damage(damage, a.cause);
        break;
    case BLOW_LIGHTNING:
        print_message("Lightning strikes you!");
        lightning_damage(damage, a.cause);
        break;
    case BLOW_CORRODE:
        print_message("A stinging red gas swirls about you.");
        corrosive_gas_damage(a.cause);
        damage_player(damage, a.cause);
        break;
    case BLOW_BLIND:
        damage_player(damage, a.cause);
        blind(a);
        break;
    case BLOW_PARALYSE:
        damage_player(damage, a.cause);
        paralyse(a);
        break;
    case BLOW_STEAL_MONEY: steal_money(a); break;
    case BLOW_STEAL_THINGS: steal_things(a); break;
    case BLOW_POISON:
        damage_player(damage, a.cause);
        poison(a);
        break;
    case BLOW_LOSE_DEXTERITY:
    case BLOW_LOSE_CONSTITUTION:
    case BLOW_LOSE_INTELLIGENCE:
    case BLOW_LOSE_WISDOM:
        damage_player(damage, a.cause);
        for (const drain_row& drain : stat_drains)
            if (drain.effect == effect) drain_stat(drain);
        break;
    case BLOW_LOSE_EXPERIENCE:
        // the dice are experience here; the body is not hurt
        print_message("You feel your life draining away!");
        lose_experience(damage + 2 * (player.experience / 100));
        break;
    case BLOW_CALL_FOR_HELP: rouse_all_monsters(); break;
    case BLOW_DISENCHANT: disenchant(a); break;
    case BLOW_EAT_FOOD: eat_food(a); break;
    case BLOW_ABSORB_LIGHT: absorb_light(a); break;
    case BLOW_ABSORB_CHARGES: absorb_charges(a); break;
    default: a.noticed = false; break; // repelled
    }
}

// Glowing hands confuse what touches them, once.
void confusing_touch(const attack_state& a) {
    monster_record& m = monster_pool.records[a.i];
    player.confusing_touch = 0;
    print_message("Your hands stop glowing.");
    if (rng_uniform(40) < a.kind.level || (a.kind.defense_flags & DEFENSE_NO_SLEEP)) {
        say(a, "is unaffected.");
    } else {
        say(a, "appears confused.");
        const int confused = m.confused > 0 ? m.confused + 3 : 2 + rng_uniform(16);
        m.confused = static_cast<uint8_t>(confused > 255 ? 255 : confused);
    }
    if (m.visible && !character.dead && rng_uniform(4) == 1)
        monster_memory[m.kind].learnt_defense_flags |= static_cast<uint16_t>(a.kind.defense_flags & DEFENSE_NO_SLEEP);
}

void strike(attack_state& a, int slot, int blow_row) {
    monster_record& m = monster_pool.records[a.i];
    const monster_blow& blow = monster_blows[blow_row];
    int effect = blow.effect;
    int method = blow.method;
    if (player.evil_protection_turns > 0 && (a.kind.defense_flags & DEFENSE_EVIL) && a.kind.level <= player.level) {
        if (m.visible) monster_memory[m.kind].learnt_defense_flags |= DEFENSE_EVIL;
        effect = method = REPELLED;
    }
    if (!blow_hits(a, effect)) {
        if (method == METHOD_HIT || method == METHOD_BITE || method == METHOD_CLAW || method == METHOD_KICK) {
            interrupt_activity(true, false);
            say(a, "misses you.");
        }
        return;
    }
    interrupt_activity(true, false);
    show_landing(a, method);
    a.noticed = m.visible != 0;
    apply_effect(a, effect, rng_dice(blow.dice, blow.sides));
    if (player.confusing_touch && method != REPELLED) confusing_touch(a);

    const uint8_t seen_before = monster_memory[m.kind].blow_counts[slot];
    if (a.noticed || (m.visible && seen_before > 0 && effect != REPELLED)) remember_blow(m.kind, slot);
    if (character.dead) remember_death(m.kind);
}

} // namespace

void monster_death_cause(int kind, char* out, int size) {
    const monster_kind& k = monster_kinds[kind];
    const char* article = (k.move_flags & MOVE_WINS_GAME) ? "The" : is_vowel_char(k.name[0]) ? "an" : "a";
    std::snprintf(out, static_cast<size_t>(size), "%s %s", article, k.name);
}

void monster_attack(int i) { monster_attack_with(i, monster_kinds[monster_pool.records[i].kind].blows); }

void monster_attack_with(int i, const uint8_t (&blows)[4]) {
    if (character.dead) return;
    const monster_record& m = monster_pool.records[i];
    attack_state a{i, monster_kinds[m.kind], {}, {}, false, false};
    monster_name(i, true, a.name, sizeof a.name);
    monster_death_cause(m.kind, a.cause, sizeof a.cause);
    for (int slot = 0; slot < 4 && blows[slot] != 0 && blows[slot] < MONSTER_BLOW_COUNT; ++slot) {
        // a thief gone in its puff of smoke is too far off for the rest of its blows
        if (character.dead || a.thief_gone) break;
        strike(a, slot, blows[slot]);
    }
}
