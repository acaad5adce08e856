// Monsters' blows at the player: what each effect does to a fixed character, the saving
// throw, thieves, protection from evil, misses, death, and what the memory learns.
#include "monsters/monster_attack.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_recall.h"
#include "monsters/monster_turn.h"
#include "player/character_state.h"
#include "player/experience.h"
#include "player/player_harm.h"
#include "player/player_stats.h"

namespace {

// The first row of the blow table with the effect and method.
uint8_t blow_row(int effect, int method) {
    for (int row = 1; row < MONSTER_BLOW_COUNT; ++row)
        if (monster_blows[row].effect == effect && monster_blows[row].method == method) return static_cast<uint8_t>(row);
    ADD_FAILURE() << "no blow of effect " << effect << " and method " << method;
    return 0;
}

// What a blow may change of the character.
enum field : int {
    HP, GOLD, RATIONS, WAND_CHARGES, LIGHT_FUEL, EXPERIENCE, BONUSES,
    STR, INT, WIS, DEX, CON, CHR,
    CONFUSION, FEAR, BLIND, PARALYSIS, POISON,
    FIELD_COUNT,
    NOTHING_ELSE = FIELD_COUNT,
};
const char* const field_names[FIELD_COUNT] = {
    "hit points", "gold", "rations", "wand charges", "light fuel", "experience", "bonuses",
    "STR", "INT", "WIS", "DEX", "CON", "CHR",
    "confusion", "fear", "blindness", "paralysis", "poison",
};
using snapshot = std::array<int, FIELD_COUNT>;

// The wand, when the character carries one, is the last pack slot.
int wand_slot() {
    for (int slot = 0; slot < pack.count; ++slot)
        if (pack.slots[slot].tval == TV_WAND) return slot;
    return -1;
}

snapshot take_snapshot() {
    snapshot s{};
    s[HP] = player.current_hit_points;
    s[GOLD] = player.gold;
    int first = 0, last = 0;
    s[RATIONS] = find_inventory_range(TV_FOOD, -1, first, last) ? pack.slots[first].number : 0;
    s[WAND_CHARGES] = wand_slot() >= 0 ? pack.slots[wand_slot()].p1 : 0;
    s[LIGHT_FUEL] = pack.slots[SLOT_LIGHT].p1;
    s[EXPERIENCE] = player.experience;
    s[BONUSES] = pack.slots[SLOT_WEAPON].to_hit + pack.slots[SLOT_WEAPON].to_dam + pack.slots[SLOT_BODY].to_ac;
    for (int stat = 0; stat < STAT_COUNT; ++stat) s[STR + stat] = player.current_stats[stat];
    s[CONFUSION] = player.confusion_turns;
    s[FEAR] = player.fear_turns;
    s[BLIND] = player.blind_turns;
    s[PARALYSIS] = player.paralysis_turns;
    s[POISON] = player.poison_turns;
    return s;
}

// The newest messages of the history, oldest first.
std::vector<std::string> messages_in_order() {
    std::vector<std::string> out;
    for (int n = 1; n <= MESSAGE_HISTORY_SIZE; ++n) {
        const char* text = message_line_state.message_history[(message_line_state.last_message + n) % MESSAGE_HISTORY_SIZE];
        if (text[0] != 0) out.emplace_back(text);
    }
    return out;
}

// How often the text stands in the history, joined messages counted one by one.
int times_said(const std::string& text) {
    int n = 0;
    for (const std::string& message : messages_in_order())
        for (size_t at = message.find(text); at != std::string::npos; at = message.find(text, at + 1)) ++n;
    return n;
}

struct monster_attack_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        set_up_character();
    }

    // A level-11 Warrior of 1000 hit points in a lit room, where monsters are seen, with plain
    // stats of 10 and no saving throw at all, 500 gold, three rations, a main gauche (+3,+3),
    // soft leather armour [8,+3] and a torch.
    void set_up_character() {
        enter_drawn_level({"RRRRRRR", "RRRRRRR", "RRR@RRR", "RRRRRRR", "RRRRRRR"});
        for (int y = 10; y <= 14; ++y)
            for (int x = 10; x <= 16; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
        dungeon.map[dungeon.player_row][dungeon.player_col].floor_type = FLOOR_LIT_ROOM;
        player.level = 11; // 600 is well inside the eleventh level
        player.experience = player.max_experience = 600;
        // rolled to match, so that a point of CON more or less leaves the hit points alone
        for (uint16_t& rolled : player.level_hit_points) rolled = 1000;
        player.max_hit_points = player.current_hit_points = 1000;
        player.gold = 500;
        player.saving_throw = -100;
        carry_item_of(KIND_RATION, 3);
        item_record weapon = make(KIND_MAIN_GAUCHE);
        weapon.to_hit = weapon.to_dam = 3;
        wear_new_item(weapon);
        item_record armour = make(KIND_SOFT_LEATHER);
        armour.to_ac = 3;
        wear_new_item(armour);
    }
    // A wand of five charges in the pack as well.
    void give_wand() {
        carry_item_of(KIND_WAND_OF_MAGIC_MISSILE, 1);
        pack.slots[wand_slot()].p1 = 5;
    }
    void carry_item_of(int kind, int number) {
        item_record item;
        copy_item_kind(item, kind);
        item.number = static_cast<uint8_t>(number);
        carry_item(item);
    }

    // A monster of the kind standing next to the player (east unless told), awake and
    // looked at.
    int place_beside(int kind, int dx = 1) {
        EXPECT_TRUE(put_monster(dungeon.player_row, dungeon.player_col + dx, kind, false));
        const int i = monster_pool.free_index - 1;
        monster_pool.records[i].distance = distance_to_player(dungeon.player_row, dungeon.player_col + dx);
        update_monster(i);
        return i;
    }

    // Monster i attacks again and again, the character healed each time, until the text is
    // among the messages of one attack; false if it never is.
    bool strike_until(int i, const std::string& text, int tries = 3000) {
        for (int n = 0; n < tries; ++n) {
            fresh_message_line();
            player.current_hit_points = 1000;
            monster_attack(i);
            if (message_seen(text)) return true;
        }
        return false;
    }

    // The character made anew and attacked by a fresh monster of the kind, with seed after
    // seed, until the text appears among the messages; false if it never does.
    template <class Prepare>
    bool attack_until(int kind, const std::string& text, Prepare prepare, int tries = 3000) {
        for (int n = 1; n <= tries; ++n) {
            start_over();
            set_up_character();
            prepare();
            const int i = place_beside(kind);
            rng_set_seed(static_cast<uint32_t>(n));
            attacker = i;
            attacker_hp = monster_pool.records[i].hp;
            before = take_snapshot();
            monster_attack(i);
            if (message_seen(text)) return true;
        }
        return false;
    }
    bool attack_until(int kind, const std::string& text) {
        return attack_until(kind, text, [] {});
    }

    // No message waits for its key, so that many attacks never run into the end of the keys.
    static void fresh_message_line() {
        message_line_state = {};
        screen_output_state.message_pending = 0;
        keyboard_state.end_of_input_count = 0;
    }

    int attacker = 0;
    int attacker_hp = 0;
    snapshot before{};
};

TEST_F(monster_attack_test, EachEffectChangesWhatItShouldAndNothingElse) {
    struct effect_case {
        const char* kind;
        const char* outcome;  // the message that shows the effect took hold
        int hp_lost_low, hp_lost_high;
        field changed;        // the one other thing that changes
        int low, high;        // by how much
        bool with_wand;
    };
    const effect_case cases[] = {
        // an attack of 1d1 against armour class 11 still takes its point
        {"Mangy-Looking Leper",      "The Mangy-Looking Leper touches you.",     1, 1,  NOTHING_ELSE, 0, 0, false},
        {"Yellow Worm mass",         "You feel weaker.",                         1, 3,  STR, -1, -1, false},
        // 1..level 6, then 3 more
        {"Brown Mold",               "You feel confused.",                       1, 4,  CONFUSION, 4, 9, false},
        // 1..level 8 + 3
        {"Green Mold",               "You are suddenly afraid!",                 1, 4,  FEAR, 4, 11, false},
        // rations neither burn, freeze, corrode nor spark
        {"Red Worm mass",            "You are enveloped in flames!",             1, 6,  NOTHING_ELSE, 0, 0, false},
        // the armour takes the acid and halves the 1d3
        {"Green Worm mass",          "You are covered in acid!",                 0, 1,  BONUSES, -1, -1, false},
        {"Blue Worm mass",           "You are covered with frost!",              1, 4,  NOTHING_ELSE, 0, 0, false},
        {"Blue Dragon Bat",          "Lightning strikes you!",                   1, 5,  NOTHING_ELSE, 0, 0, false},
        // the armour takes the gas, so only the 2d6 of the blow hurts
        {"Grey Ooze",                "A stinging red gas swirls about you.",     2, 12, BONUSES, -1, -1, false},
        // 1..level 7 + 10
        {"Bloodshot Eye",            "Your eyes begin to sting.",                2, 12, BLIND, 11, 17, false},
        // 1..level 1 + 3
        {"Floating Eye",             "You are paralyzed.",                       0, 0,  PARALYSIS, 4, 4, false},
        // 1..25 + a tenth of 500
        {"Novice Rogue",             "Your purse feels lighter.",                0, 6,  GOLD, -75, -51, false},
        {"Scruffy-Looking Hobbit",   "Your backpack feels lighter.",             0, 0,  RATIONS, -1, -1, false},
        // 1..level 1 + 5
        {"White Worm mass",          "You feel very sick.",                      1, 2,  POISON, 6, 6, false},
        // its two claws may land as well
        {"Quasit",                   "You feel more clumsy.",                    1, 12, DEX, -1, -1, false},
        {"Mummified Human",          "Your health is damaged!",                  2, 36, CON, -1, -1, false},
        {"Necromancer",              "You have trouble thinking clearly.",       2, 24, INT, -1, -1, false},
        {"Lost Soul",                "Your wisdom is drained.",                  0, 4,  WIS, -1, -1, false},
        // 1d5 + 2 * (600 / 100), and the body is not hurt
        {"Grape Jelly",              "You feel your life draining away!",        0, 0,  EXPERIENCE, -17, -13, false},
        {"Shrieker Mushroom patch",  "You hear a sudden stirring in the distance!", 0, 0, NOTHING_ELSE, 0, 0, false},
        // the weapon loses 1..2 from each of its bonuses, or the armour 1..2
        {"Disenchanter Eye",         "There is a static feeling in the air.",    0, 0,  BONUSES, -4, -1, false},
        {"Silver Mouse",             "It got at your rations!",                  0, 0,  RATIONS, -1, -1, false},
        // the thefts, the call for help and the absorbing effects do no harm of their own
        {"Black Ooze",               "Your light dims.",                         0, 0,  LIGHT_FUEL, -500, -251, false},
        {"Silver Jelly",             "Energy drains from your pack!",            0, 3,  WAND_CHARGES, -5, -5, true},
    };
    for (const effect_case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(attack_until(kind_named(c.kind), c.outcome, [&] {
            if (c.with_wand) give_wand();
        }));
        const snapshot after = take_snapshot();
        const int lost = before[HP] - after[HP];
        EXPECT_GE(lost, c.hp_lost_low);
        EXPECT_LE(lost, c.hp_lost_high);
        for (int f = HP + 1; f < FIELD_COUNT; ++f) {
            const int change = after[f] - before[f];
            if (f == c.changed) {
                EXPECT_GE(change, c.low) << field_names[f];
                EXPECT_LE(change, c.high) << field_names[f];
            } else {
                EXPECT_EQ(change, 0) << field_names[f];
            }
        }
        EXPECT_FALSE(character.dead);
    }
}

TEST_F(monster_attack_test, SavingThrowSkillRisesWithWisdomBandAndLevel) {
    struct band_case {
        uint8_t wisdom;
        int level;
        int expected;
    };
    // a Warrior gains 3 a level, a third of which counts; the base skill here is 20
    const band_case cases[] = {
        {7, 1, 21},   {8, 1, 22},   {14, 1, 22},  {15, 1, 23},  {17, 1, 23}, {18, 1, 24},
        {67, 1, 24},  {68, 1, 25},  {87, 1, 25},  {88, 1, 26},  {107, 1, 26}, {108, 1, 27},
        {117, 1, 27}, {118, 1, 28}, {10, 2, 23},  {10, 3, 24},  {10, 40, 61},
    };
    for (const band_case& c : cases) {
        player.saving_throw = 20;
        player.class_index = 0;
        player.level = static_cast<uint16_t>(c.level);
        player.effective_stats[STAT_WIS] = c.wisdom;
        EXPECT_EQ(saving_throw_skill(), c.expected) << int(c.wisdom) << " at level " << c.level;
    }
}

TEST_F(monster_attack_test, SavingThrowSucceedsOnADrawUpToTheSkill) {
    player.level = 1;
    player.effective_stats[STAT_WIS] = 7;
    auto saves_of = [](int skill) {
        player.saving_throw = static_cast<int16_t>(skill - 1); // a level's third of 3
        int saved = 0;
        for (int n = 0; n < 1000; ++n) saved += player_saving_throw();
        return saved;
    };
    rng_set_seed(5);
    EXPECT_EQ(saves_of(0), 0);
    EXPECT_EQ(saves_of(100), 1000);
    const int half = saves_of(50);
    EXPECT_GT(half, 440);
    EXPECT_LT(half, 560);
    EXPECT_LT(saves_of(1), 30);
}

TEST_F(monster_attack_test, ALevelZeroKindOrNoDamageAddsOnlyTheFixedPart) {
    // a town kind's 1..level is a range of no numbers, which gives nothing
    struct fixed_case {
        int effect, method;
        int16_t player_record::*counter;
        int expected;
    };
    const fixed_case cases[] = {
        {BLOW_CONFUSE, METHOD_HIT, &player_record::confusion_turns, 3},
        {BLOW_TERRIFY, METHOD_HIT, &player_record::fear_turns, 3},
        {BLOW_BLIND, METHOD_GAZE, &player_record::blind_turns, 10},
        {BLOW_PARALYSE, METHOD_GAZE, &player_record::paralysis_turns, 3},
        {BLOW_POISON, METHOD_BITE, &player_record::poison_turns, 5},
    };
    const int i = place_beside(kind_named("Blubbering Idiot"));
    player.base_armour = player.armour_bonus = 0;
    for (const fixed_case& c : cases) {
        SCOPED_TRACE(c.effect);
        const uint8_t blows[4] = {blow_row(c.effect, c.method), 0, 0, 0};
        player.*c.counter = 0;
        for (int n = 0; n < 3000 && player.*c.counter == 0; ++n) {
            fresh_message_line();
            player.current_hit_points = 1000;
            monster_attack_with(i, blows);
        }
        EXPECT_EQ(player.*c.counter, c.expected);
        player.*c.counter = 0;
    }

    // poison gas of no damage poisons for 12 turns and draws nothing
    player.current_hit_points = 1000;
    const int32_t state = rng_state;
    poison_gas_damage("a gas trap", 0);
    EXPECT_EQ(player.poison_turns, 12);
    EXPECT_EQ(player.current_hit_points, 1000);
    EXPECT_EQ(rng_state, state);
}

TEST_F(monster_attack_test, ArmourAboveTwoHundredTurnsABlowAsideButNeverHeals) {
    ASSERT_TRUE(attack_until(kind_named("Battle-Scarred Veteran"), "hits you.", [] {
        pack.slots[SLOT_BODY].to_ac = 400;
        recalculate_bonuses();
    }));
    EXPECT_EQ(player.current_hit_points, 1000);
}

TEST_F(monster_attack_test, OnlyHittingBitingAndClawingMissesAreShown) {
    player.base_armour = 30000; // only a natural 20 gets through
    const int hitter = place_beside(kind_named("Battle-Scarred Veteran"));
    EXPECT_TRUE(strike_until(hitter, "The Battle-Scarred Veteran misses you.", 40));
    remove_monster(hitter);
    const int toucher = place_beside(kind_named("Mangy-Looking Leper"));
    EXPECT_TRUE(strike_until(toucher, "The Mangy-Looking Leper touches you.")) << "a natural 20 gets through";
    EXPECT_FALSE(strike_until(toucher, "misses you.", 100));
}

TEST_F(monster_attack_test, AnUnseenAttackerIsIt) {
    const int POLTERGEIST = kind_named("Poltergeist"); // invisible, and terrifying to touch
    ASSERT_TRUE(attack_until(POLTERGEIST, "It touches you."));
    EXPECT_TRUE(message_seen("You are suddenly afraid!"));
    EXPECT_EQ(monster_memory[POLTERGEIST].blow_counts[0], 0) << "a blow not seen is not learnt";
}

TEST_F(monster_attack_test, ProtectionFromEvilRepelsTheEvilOfTheCharactersLevelOrBelow) {
    const int ORC = kind_named("Orc"); // level 7, two blows
    const int i = place_beside(ORC);
    player.evil_protection_turns = 50;
    for (int n = 0; n < 20; ++n) {
        fresh_message_line();
        monster_attack(i);
        EXPECT_EQ(times_said("The Orc is repelled."), 2) << "both of its blows";
    }
    EXPECT_EQ(player.current_hit_points, 1000);
    EXPECT_EQ(monster_memory[ORC].blow_counts[0] + monster_memory[ORC].blow_counts[1], 0);
    EXPECT_TRUE(monster_memory[ORC].learnt_defense_flags & DEFENSE_EVIL);

    // a Black Orc of level 13 is above an eleventh-level character
    ASSERT_TRUE(attack_until(kind_named("Black Orc"), "The Black Orc hits you.",
                             [] { player.evil_protection_turns = 50; }));
    EXPECT_FALSE(message_seen("is repelled."));
}

TEST_F(monster_attack_test, ThievesTakeNothingFromAnEmptyPurseOrPack) {
    player.gold = 0;
    const int rogue = place_beside(kind_named("Novice Rogue")); // steals money
    EXPECT_FALSE(strike_until(rogue, "Your purse feels lighter.", 300));
    EXPECT_FALSE(strike_until(rogue, "You quickly protect your money pouch!", 300));
    EXPECT_EQ(player.gold, 0);

    start_over();
    set_up_character();
    while (pack.count > 0) remove_one_from_pack(0);
    const int hobbit = place_beside(kind_named("Scruffy-Looking Hobbit")); // steals things
    const int jelly = place_beside(kind_named("Silver Jelly"), -1);       // absorbs charges
    EXPECT_FALSE(strike_until(hobbit, "Your backpack feels lighter.", 300));
    EXPECT_FALSE(strike_until(hobbit, "You grab hold of your backpack!", 300));
    EXPECT_FALSE(strike_until(jelly, "Energy drains from your pack!", 300));
}

TEST_F(monster_attack_test, AThiefThatVanishesStrikesNoMore) {
    // a rogue that steals first and would hit three times after
    const uint8_t hit = blow_row(BLOW_ATTACK, METHOD_HIT);
    const uint8_t steal_then_hit[4] = {blow_row(BLOW_STEAL_MONEY, METHOD_TOUCH), hit, hit, hit};
    const int ROGUE = kind_named("Novice Rogue");
    bool vanished = false;
    for (uint32_t seed = 1; seed < 3000 && !vanished; ++seed) {
        start_over();
        set_up_character();
        player.base_armour = player.armour_bonus = 0;
        const int i = place_beside(ROGUE);
        rng_set_seed(seed);
        monster_attack_with(i, steal_then_hit);
        vanished = message_seen("There is a puff of smoke!");
        if (!vanished) continue;
        EXPECT_FALSE(message_seen("hits you."));
        EXPECT_FALSE(message_seen("misses you."));
        EXPECT_EQ(dungeon.map[dungeon.player_row][dungeon.player_col + 1].creature_slot, 0) << "gone from beside the player";
        EXPECT_EQ(monster_pool_problem(), "");
    }
    EXPECT_TRUE(vanished);
}

TEST_F(monster_attack_test, AbsorbedChargesFeedTheMonsterAndMarkTheWandEmpty) {
    const int JELLY = kind_named("Silver Jelly");
    ASSERT_TRUE(attack_until(JELLY, "Energy drains from your pack!", [&] { give_wand(); }));
    EXPECT_EQ(monster_pool.records[attacker].hp, attacker_hp + 5 * monster_kinds[JELLY].level); // five charges
    char name[DESCRIPTION_SIZE];
    objdes(name, pack.slots[wand_slot()], true);
    EXPECT_NE(std::strstr(name, "{empty}"), nullptr) << name;

    // a wand whose charges were known is not marked, for its charges show
    ASSERT_TRUE(attack_until(JELLY, "Energy drains from your pack!", [&] {
        give_wand();
        pack.slots[wand_slot()].known_bits |= KNOWN_FULL;
    }));
    EXPECT_FALSE(pack.slots[wand_slot()].known_bits & KNOWN_EMPTY);
    EXPECT_EQ(pack.slots[wand_slot()].p1, 0);
}

TEST_F(monster_attack_test, ABlindCharactersLightIsDrainedUnnoticed) {
    const int OOZE = kind_named("Black Ooze");
    ASSERT_TRUE(attack_until(OOZE, "touches you.", [] { player.blind_turns = 50; }));
    // the touch landed and drained the light: the blind character was not told
    EXPECT_LT(pack.slots[SLOT_LIGHT].p1, 4000);
    EXPECT_FALSE(message_seen("Your light dims."));
}

TEST_F(monster_attack_test, ConfusingTouchIsSpentOnTheFirstBlowThatLands) {
    struct touch_case {
        const char* kind;
        const char* outcome;
        int confused_low, confused_high;
    };
    const touch_case cases[] = {
        {"Mangy-Looking Leper", "The Mangy-Looking Leper appears confused.", 3, 18}, // level 0: never resists
        {"Brown Mold", "The Brown Mold is unaffected.", 0, 0},                        // cannot be slept
    };
    for (const touch_case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(attack_until(kind_named(c.kind), "Your hands stop glowing.",
                                 [] { player.confusing_touch = 1; }));
        EXPECT_TRUE(message_seen(c.outcome));
        EXPECT_EQ(player.confusing_touch, 0);
        EXPECT_EQ(times_said("Your hands stop glowing."), 1);
        EXPECT_GE(monster_pool.records[attacker].confused, c.confused_low);
        EXPECT_LE(monster_pool.records[attacker].confused, c.confused_high);
    }
}

TEST_F(monster_attack_test, SeenBlowsAreCountedForTheRecall) {
    const int KOBOLD = kind_named("Kobold");
    const int kobold = place_beside(KOBOLD);
    ASSERT_TRUE(strike_until(kobold, "The Kobold hits you."));
    EXPECT_EQ(monster_memory[KOBOLD].blow_counts[0], 1);
    headless_record_history(true);
    type_keys(" ");
    show_monster_recall(KOBOLD);
    EXPECT_TRUE(headless_text_was_shown("It can hit to attack."));

    // a bite that finds no food shows nothing new until the bite is known; then every bite
    // seen counts
    while (pack.count > 0) remove_one_from_pack(0);
    const int MOUSE = kind_named("Silver Mouse");
    const int mouse = place_beside(MOUSE, -1);
    ASSERT_TRUE(strike_until(mouse, "The Silver Mouse bites you."));
    EXPECT_EQ(monster_memory[MOUSE].blow_counts[0], 0);
    carry_item_of(KIND_RATION, 1);
    ASSERT_TRUE(strike_until(mouse, "It got at your rations!"));
    EXPECT_EQ(monster_memory[MOUSE].blow_counts[0], 1);
    ASSERT_TRUE(strike_until(mouse, "The Silver Mouse bites you."));
    EXPECT_EQ(monster_memory[MOUSE].blow_counts[0], 2);
}

TEST_F(monster_attack_test, DeathByABlowStopsTheAttackAndNamesTheKiller) {
    const uint8_t hit = blow_row(BLOW_ATTACK, METHOD_HIT);
    const uint8_t four_hits[4] = {hit, hit, hit, hit};
    const int KOBOLD = kind_named("Kobold");
    const int i = place_beside(KOBOLD);
    player.current_hit_points = 0;
    for (uint32_t seed = 1; seed < 50 && !character.dead; ++seed) {
        fresh_message_line();
        rng_set_seed(seed);
        monster_attack_with(i, four_hits);
    }
    ASSERT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "a Kobold");
    EXPECT_EQ(monster_memory[KOBOLD].death_count, 1);
    // the blow that landed was the last one struck
    std::string attack;
    for (const std::string& message : messages_in_order()) attack += message + " ";
    EXPECT_EQ(times_said("The Kobold hits you."), 1) << attack;
    EXPECT_EQ(attack.substr(attack.size() - 21), "The Kobold hits you. ") << attack;
    const int said = times_said("The Kobold");

    // a dead character is struck no more
    monster_attack(i);
    EXPECT_EQ(times_said("The Kobold"), said);
}

TEST_F(monster_attack_test, TheCauseOfDeathNamesTheKindWithItsArticle) {
    struct cause_case {
        const char* kind;
        const char* cause;
    };
    const cause_case cases[] = {
        {"Kobold", "a Kobold"},
        {"Air Spirit", "an Air Spirit"},
        {"Orc", "an Orc"},
        {"Balrog", "The Balrog"}, // the kind that wins the game
    };
    for (const cause_case& c : cases) {
        char cause[MONSTER_NAME_SIZE];
        monster_death_cause(kind_named(c.kind), cause, sizeof cause);
        EXPECT_STREQ(cause, c.cause);
    }
}

} // namespace
