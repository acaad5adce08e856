// Invariants of the monster kinds and of the blows dictionary they share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/monster_kinds.h"

namespace {

// Checks the monster tables row by row, so a bad edit to a kind or a blow fails with the row or
// name in the message. Small helpers turn a row into figures such as average hit points, damage
// per turn or a creature class, and kind_problem gathers the flag rules into one readable string.
// The tests read the shared tables without changing them, so they can run in any order. A kind's
// blows are indices into monster_blows ending at the first 0, and the loops over them lean on
// that. The flag test below is true when at least one of the given bits is set, not when all are.
bool has(uint32_t flags, uint32_t bits) { return (flags & bits) != 0; }

// The flag means full strength, so the dice give their maximum: the Balrog's 75d40 counts as 3000.
// Without it the mean of the roll is used: the Kobold's 3d7 gives 3 * 8 / 2.0 = 12.
double average_hit_points(const monster_kind& k) {
    if (k.defense_flags & DEFENSE_MAX_HIT_POINTS) return k.hit_dice.count * k.hit_dice.sides;
    return k.hit_dice.count * (k.hit_dice.sides + 1) / 2.0;
}

// Average damage of a kind's blows in one player turn: a kind of speed 12 moves twice a turn,
// one of speed 10 every other turn.
double blow_damage_per_turn(const monster_kind& k) {
    // Sums the mean of each blow as if all of them hit. The loop ends at the first 0 slot, so a
    // blow placed after a gap would be left out; kind_problem rejects such gaps.
    double damage = 0;
    for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot) {
        const monster_blow& b = monster_blows[k.blows[slot]];
        damage += b.dice * (b.sides + 1) / 2.0;
    }
    // Speed 11 is one move a turn, so the factor is speed - 10: 1 at 11, 2 at 12, 3 at 13. At 10
    // that factor would be 0, hence the separate halving. The Kobold's 1d6 at speed 11 comes to
    // 3.5.
    return k.speed >= 11 ? damage * (k.speed - 10) : damage / 2;
}

// A fighter's hit points at a level, the yardstick of the table's danger.
double fighter_hit_points(int level) { return 10 + 9 * std::max(level, 1); }

// Compares whole names, so other kinds whose names end in "Mold" do not match. Renaming either of
// these two rows would make the mould rule in kind_problem fail.
bool is_mould(const monster_kind& k) {
    return std::strcmp(k.name, "Black Mold") == 0 || std::strcmp(k.name, "Shimmering Mold") == 0;
}

// A typical kind of the level, as the rules above the table have it.
double typical_hit_points(int level) { return 6 + 2.5 * level + level * level / 8.0; }
double typical_armour(int level) { return 8 + 1.3 * level; }
// What a typical kind of the level does in a turn with its blows; never below 2.
double typical_blow_damage(int level) { return std::max(0.7 * level, 2.0); }

bool named(const monster_kind& k, const char* word) { return std::strstr(k.name, word) != nullptr; }

bool blows_with(const monster_kind& k, uint8_t effect) {
    for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot)
        if (monster_blows[k.blows[slot]].effect == effect) return true;
    return false;
}

// The class a kind's hit points are scaled by, and the band (times a typical kind's) they keep to.
struct scale_band {
    const char* what;
    double least, most;
};

scale_band hit_point_band(const monster_kind& k) {
    const bool breeds = has(k.move_flags, MOVE_MULTIPLIES);
    if (named(k, "Mushroom patch")) return {"a mushroom patch", 0, 0.2};
    if (breeds && (k.symbol == 'l' || k.symbol == 'F')) return {"a swarming insect", 0, 0.1};
    if (breeds) return {"a breeder", 0.25, 0.35};
    if (named(k, "Jelly")) return {"a jelly", 3, 4.5};
    if (named(k, "Gelatinous Cube")) return {"the cube", 2, 3};
    if (named(k, "Mold")) return {"a mould", 1.6, 2.4};
    if (k.symbol == 'P') return {"a giant", 1.3, 1.7};
    if (k.symbol == 'T') return {"a troll", 1.2, 1.6};
    if (k.symbol == 'd') return named(k, "Young") ? scale_band{"a young dragon", 1.2, 1.6} : scale_band{"a mature dragon", 1.6, 2};
    if (k.symbol == 'D') return {"an ancient dragon", 2, 2.5};
    if (k.symbol == 'g') return {"a golem", 1.2, 1.6};
    if (k.symbol == 'R' && blows_with(k, BLOW_BLIND)) return {"a snake that blinds", 0.6, 0.8};
    if (k.symbol == 'R' || k.symbol == 'n') return {"a snake or naga", 1, 2};
    if (std::strchr("GbhQ", k.symbol) != nullptr || named(k, "Dragon Fly"))
        return {"a ghost, bat, harpy, dragon fly or quylthulg", 0.3, 0.55};
    if (has(k.defense_flags, DEFENSE_UNDEAD)) return {"the undead", 0.9, 1.4};
    const uint32_t frequency = k.spell_flags & SPELL_FREQUENCY_MASK;
    if (k.symbol == 'p' && frequency != 0 && frequency <= 4) return {"a caster among the people", 0.4, 0.7};
    if (k.symbol == 'p' && (named(k, "Hobbit") || named(k, "Gnome"))) return {"the little people", 0.2, 0.6};
    if (k.symbol == 'p') return {"people", 0.8, 1.2};
    if (std::strchr("acKtSAF", k.symbol) != nullptr) return {"an insect", 0.6, 1.1};
    if (k.symbol == 'O') return {"an ooze", 0.5, 1};
    if (k.symbol == 'r' || k.symbol == 'j' || k.symbol == 'y') return {"vermin or a yeek", 0.3, 0.6};
    return {"any other", 0.6, 1.6};
}

// The armour class, times a typical kind's; jellies and mushroom patches have 1 in all.
scale_band armour_band(const monster_kind& k) {
    if (named(k, "Jelly") || named(k, "Mushroom patch")) return {"a jelly or mushroom patch", 0, 0};
    if (k.symbol == 'R' && (blows_with(k, BLOW_BLIND) || blows_with(k, BLOW_POISON)))
        return {"a snake that blinds or poisons", 1.3, 1.7};
    if (k.symbol == 'R') return {"a snake", 2.2, 2.6};
    if (k.symbol == 'n') return {"a naga", 1.8, 2.2};
    if (k.symbol == 'g') return {"a golem", 1.5, 1.7};
    if (k.symbol == 'K' || k.symbol == 't' || k.symbol == 'd' || k.symbol == 'D') return {"a beetle, tick or dragon", 1.25, 1.55};
    if (named(k, "Mold") || k.symbol == 'O') return {"a mould or ooze", 0.4, 0.6};
    if (k.symbol == 'e') return {"an eye", 0.35, 0.7};
    return {"", 0, 1000};
}

// The rules of a kind's class and of what it is (its hit points, armour and speed, what the
// unseen may do); returns a readable problem or "".
std::string class_problem(int row) {
    const monster_kind& k = monster_kinds[row];
    if (k.level == 0 || row >= LEVELLED_MONSTER_KIND_COUNT) return "";
    char text[160];
    const scale_band hp = hit_point_band(k);
    const double hit_points = average_hit_points(k) / typical_hit_points(k.level);
    if (hit_points < hp.least - 0.005 || hit_points > hp.most + 0.005) {
        std::snprintf(text, sizeof text, "hit points %.2f of a typical kind's, %s has %.2f-%.2f", hit_points, hp.what,
                      hp.least, hp.most);
        return text;
    }
    const scale_band ac = armour_band(k);
    const double armour = k.armour_class / typical_armour(k.level);
    if (ac.most == 0 ? k.armour_class != 1 : armour < ac.least - 0.005 || armour > ac.most + 0.005) {
        std::snprintf(text, sizeof text, "armour %d (%.2f of a typical kind's), %s has %.2f-%.2f", k.armour_class, armour,
                      ac.what, ac.least, ac.most);
        return text;
    }
    const bool creeps = std::strchr("$Rnzg", k.symbol) != nullptr || named(k, "Worm mass") || k.symbol == 'O';
    if (creeps && k.speed != 10) return "a creeping thing faster than 10";
    // what cannot be seen is not also a steady hunter, strikes no harder than a typical kind,
    // and does not scare the player off and outrun it too
    if (has(k.move_flags, MOVE_INVISIBLE)) {
        if (has(k.move_flags, MOVE_NORMALLY) && !has(k.move_flags, MOVE_RANDOM_BITS)) return "an unseen steady hunter";
        if (blow_damage_per_turn(k) > typical_blow_damage(k.level) + 0.005) return "an unseen kind that strikes harder than a typical one";
        if (blows_with(k, BLOW_TERRIFY) && k.speed > 11) return "an unseen kind that terrifies and is fast";
    }
    return "";
}

// The flag rules every kind keeps; returns a readable problem or "".
std::string kind_problem(int row) {
    const monster_kind& k = monster_kinds[row];
    const uint32_t move = k.move_flags;
    const uint32_t spells = k.spell_flags;
    const uint16_t defense = k.defense_flags;
    const uint32_t named_moves = 0xFFBF00BF; // bits 6, 8..15 and 22 mean nothing
    const uint32_t frequency = spells & SPELL_FREQUENCY_MASK;

    if (move & ~named_moves) return "move flags outside the named bits";
    if (spells & ~(SPELL_FREQUENCY_MASK | SPELL_CASTS | SPELL_BREATHS)) return "spell bit outside 4..16 and 19..23";
    if (defense & 0x8C00) return "defense flags outside the named bits";
    if (has(move, MOVE_MOLD) != is_mould(k)) return "mould mark on the wrong kind";
    if (has(defense, DEFENSE_DRAGON) != (k.symbol == 'd' || k.symbol == 'D')) return "dragon flag and symbol disagree";
    if (has(defense, DEFENSE_UNDEAD) && !has(defense, DEFENSE_EVIL)) return "undead but not evil";

    if (!has(move, MOVE_NEVER_MOVES | MOVE_NORMALLY | MOVE_MAGIC_ONLY | MOVE_RANDOM_BITS)) return "never acts";
    if (has(move, MOVE_NEVER_MOVES) && has(move, MOVE_NORMALLY | MOVE_RANDOM_BITS | MOVE_MAGIC_ONLY))
        return "never moves, yet moves";
    if (has(move, MOVE_NEVER_MOVES) && has(move, MOVE_OPENS_DOORS | MOVE_PASSES_WALLS | MOVE_PICKS_UP))
        return "never moves, yet travels";
    if (has(move, MOVE_MAGIC_ONLY) != (k.blows[0] == 0)) return "a kind without blows must cast, and only it";
    if (has(move, MOVE_MAGIC_ONLY) && frequency == 0) return "magic only without spells";
    if (has(move, MOVE_MULTIPLIES) && k.level > 15) return "a breeder deeper than level 15";

    if ((frequency != 0) != has(spells, SPELL_CASTS | SPELL_BREATHS)) return "spell frequency without spells";
    if (frequency == 1) return "casts every move";
    struct element { uint32_t breath; uint16_t weakness; };
    const element elements[] = {{SPELL_BREATHE_LIGHTNING, DEFENSE_HURT_BY_LIGHT},
                                {SPELL_BREATHE_GAS, DEFENSE_HURT_BY_POISON},
                                {SPELL_BREATHE_ACID, DEFENSE_HURT_BY_ACID},
                                {SPELL_BREATHE_FROST, DEFENSE_HURT_BY_FROST},
                                {SPELL_BREATHE_FIRE, DEFENSE_HURT_BY_FIRE}};
    for (const element& e : elements)
        if (has(spells, e.breath) && has(defense, e.weakness)) return "hurt by what it breathes";

    const bool carries = has(move, MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD);
    if (carries != has(move, MOVE_DROP_BITS)) return "treasure without drops, or drops without treasure";
    if (has(move, MOVE_SMALL_OBJECTS) && !has(move, MOVE_CARRIES_OBJECTS)) return "small objects but no objects";
    if (has(defense, DEFENSE_ANIMAL) && carries) return "an animal with treasure";

    if (row < LEVELLED_MONSTER_KIND_COUNT && (k.speed < 10 || k.speed > 12)) return "speed outside 10..12";
    if (k.hit_dice.count == 0 || k.hit_dice.sides == 0) return "no hit dice";
    if (!std::isalpha(static_cast<unsigned char>(k.symbol)) && k.symbol != ',' && k.symbol != '$')
        return "a symbol that looks like a map feature";
    if ((k.exp_value == 0) != (k.level == 0)) return "experience must be 0 for the town and only there";
    for (int slot = 0; slot < 4; ++slot) {
        if (k.blows[slot] >= MONSTER_BLOW_COUNT) return "blow index past the dictionary";
        if (slot > 0 && k.blows[slot] != 0 && k.blows[slot - 1] == 0) return "a blow after the end of the list";
        const monster_blow& blow = monster_blows[k.blows[slot]];
        // a breeding thief of rations would starve the player
        if (has(move, MOVE_MULTIPLIES) && blow.effect == BLOW_EAT_FOOD) return "a breeder that eats food";
    }
    // a new character of the fewest hit points who walks away from the town's people lives:
    // they hit for no more than 4 in a turn, wander as they follow, and the fighters who sleep
    // deep notice only who comes within three steps
    if (k.level == 0) {
        int most = 0;
        for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot)
            most += monster_blows[k.blows[slot]].dice * monster_blows[k.blows[slot]].sides;
        if (most > 4) return "a town's blows above 4 a turn";
        if (has(move, MOVE_NORMALLY) && !has(move, MOVE_RANDOM_BITS)) return "a town's steady hunter";
        if (k.sleep_value >= 250 && k.notice_range > 3) return "a town's fighter that notices from afar";
    }
    return "";
}

// What the rows that code and its tests take by number are taken for, and the rules the
// table's telling rows stood for, checked over every row that they apply to.
TEST(MonsterKinds, RowsTakenByNumberAndTheRulesOfTheirKinds) {
    // the tombstone's and the recall's example of a plain monster of the first levels
    const monster_kind& kobold = monster_kinds[16];
    EXPECT_STREQ(kobold.name, "Kobold");
    EXPECT_EQ(kobold.level, 1);
    EXPECT_NE(kobold.blows[0], 0) << "it fights";

    // the game's last foe outdoes every other kind: deeper, worth more, harder to kill, and
    // no slower, and it fights as well as casts
    const monster_kind& balrog = monster_kinds[MONSTER_BALROG];
    for (int row = 0; row < MONSTER_KIND_COUNT; ++row) {
        if (row == MONSTER_BALROG) continue;
        const monster_kind& k = monster_kinds[row];
        SCOPED_TRACE(k.name);
        EXPECT_LT(k.level, balrog.level);
        EXPECT_LT(k.exp_value, balrog.exp_value);
        EXPECT_LT(average_hit_points(k), average_hit_points(balrog));
        EXPECT_LE(k.speed, balrog.speed);
    }
    EXPECT_NE(balrog.blows[0], 0);
    EXPECT_NE(balrog.spell_flags & SPELL_CASTS, 0u);

    // the town's people: a beggar and a thief of gold among them, and none that breeds
    bool begs = false, steals_gold = false;
    for (int row = 0; row < TOWN_MONSTER_KIND_COUNT; ++row) {
        const monster_kind& k = monster_kinds[row];
        EXPECT_EQ(k.level, 0) << k.name;
        EXPECT_FALSE(has(k.move_flags, MOVE_MULTIPLIES)) << k.name;
        for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot) {
            begs |= monster_blows[k.blows[slot]].method == METHOD_BEG;
            steals_gold |= monster_blows[k.blows[slot]].effect == BLOW_STEAL_MONEY;
        }
    }
    EXPECT_TRUE(begs);
    EXPECT_TRUE(steals_gold);

    // blows that take, beg or insult do no harm of their own: a thief touches and runs
    for (int row = 1; row < MONSTER_BLOW_COUNT; ++row) {
        const monster_blow& b = monster_blows[row];
        SCOPED_TRACE(row);
        if (b.effect == BLOW_STEAL_MONEY || b.effect == BLOW_STEAL_THINGS) {
            EXPECT_EQ(b.method, METHOD_TOUCH);
            EXPECT_EQ(b.dice, 0);
        }
        if (b.method == METHOD_BEG || b.method == METHOD_INSULT) {
            EXPECT_EQ(b.dice, 0);
        }
    }

    // a kind that never moves still does something to whoever comes by: it strikes or casts
    for (const monster_kind& k : monster_kinds) {
        if (!has(k.move_flags, MOVE_NEVER_MOVES)) continue;
        EXPECT_TRUE(k.blows[0] != 0 || (k.spell_flags & SPELL_FREQUENCY_MASK) != 0) << k.name;
    }
}

TEST(MonsterKinds, NamesSitAtTheRowsCodeKnows) {
    // Inserting or removing a kind in the middle of the table moves the rows after it, and these
    // fixed points catch that.
    const std::pair<int, const char*> names[] = {
        {0, "Filthy Street Urchin"}, {5, "Singing, Happy Drunk"}, {7, "Battle-Scarred Veteran"},
        {8, "Grey Mushroom patch"}, {183, "Black Mold"}, {211, "Shimmering Mold"},
        {276, "Ancient Multi-Hued Dragon"}, {MONSTER_EVIL_IGGY, "Evil Iggy"}, {MONSTER_BALROG, "Balrog"},
    };
    for (auto [row, name] : names) EXPECT_STREQ(monster_kinds[row].name, name) << row;
    std::set<std::string> seen;
    for (const monster_kind& k : monster_kinds) {
        // insert reports false for a name already present. The set holds std::string so that the
        // letters are compared, not the addresses of the literals.
        EXPECT_TRUE(seen.insert(k.name).second) << k.name;
        // "The %s:" heads the recall on one line
        EXPECT_GT(std::strlen(k.name), 0u);
        EXPECT_LT(std::strlen(k.name), 70u) << k.name;
    }
}

TEST(MonsterKinds, LevelsRiseThroughTheTable) {
    // One extra element, so that a level can be used directly as an index from 0 to
    // MAX_MONSTER_LEVEL.
    int per_level[MAX_MONSTER_LEVEL + 1] = {};
    for (int row = 0; row < LEVELLED_MONSTER_KIND_COUNT; ++row) {
        const monster_kind& k = monster_kinds[row];
        SCOPED_TRACE(row);
        // ASSERT rather than EXPECT, because it leaves the test before a level that is too high
        // could index past per_level.
        ASSERT_LE(k.level, MAX_MONSTER_LEVEL);
        // Level 0 and the town rows must coincide: no deeper kind at level 0, no townsperson above
        // it.
        EXPECT_EQ(k.level == 0, row < TOWN_MONSTER_KIND_COUNT);
        if (row > 0) {
            EXPECT_GE(k.level, monster_kinds[row - 1].level);
        }
        ++per_level[k.level];
    }
    EXPECT_EQ(per_level[0], TOWN_MONSTER_KIND_COUNT);
    // Three kinds a level also means that no band of levels in TypicalKindGrowsWithDepth is empty
    // when its median is taken.
    for (int level = 1; level <= MAX_MONSTER_LEVEL; ++level) EXPECT_GE(per_level[level], 3) << level;
    EXPECT_EQ(monster_kinds[MONSTER_EVIL_IGGY].level, 50);
    EXPECT_EQ(monster_kinds[MONSTER_BALROG].level, 100);
}

TEST(MonsterKinds, OnlyTheBalrogWinsTheGame) {
    // Checked both ways over the whole table: the Balrog must have the winning flag and no other
    // row may.
    for (int row = 0; row < MONSTER_KIND_COUNT; ++row)
        EXPECT_EQ(has(monster_kinds[row].move_flags, MOVE_WINS_GAME), row == MONSTER_BALROG) << row;
    // the two final monsters come at full strength, never a weak roll
    EXPECT_TRUE(monster_kinds[MONSTER_EVIL_IGGY].defense_flags & DEFENSE_MAX_HIT_POINTS);
    EXPECT_TRUE(monster_kinds[MONSTER_BALROG].defense_flags & DEFENSE_MAX_HIT_POINTS);
}

TEST(MonsterKinds, EveryKindKeepsTheFlagRules) {
    for (int row = 0; row < MONSTER_KIND_COUNT; ++row)
        EXPECT_EQ(kind_problem(row), "") << row << " " << monster_kinds[row].name;
    // the rules must be met by something: there are undead to summon and breeders to fear
    int undead = 0, breeders = 0;
    // has returns a bool, which adds as 0 or 1.
    for (const monster_kind& k : monster_kinds) {
        undead += has(k.defense_flags, DEFENSE_UNDEAD);
        breeders += has(k.move_flags, MOVE_MULTIPLIES);
    }
    EXPECT_GT(undead, 0);
    EXPECT_GT(breeders, 0);
}

TEST(MonsterKinds, EveryKindKeepsTheRulesOfItsClass) {
    for (int row = 0; row < MONSTER_KIND_COUNT; ++row)
        EXPECT_EQ(class_problem(row), "") << row << " " << monster_kinds[row].name;
}

// From level 10 on, the middle kind of a level is a match for a typical one: the deep levels are
// not filled with what a blow or two kills.
TEST(MonsterKinds, TheMiddleKindOfEachDeepLevelHasATypicalKindsHitPoints) {
    for (int level = 10; level <= MAX_MONSTER_LEVEL; ++level) {
        std::vector<double> hit_points;
        for (int row = TOWN_MONSTER_KIND_COUNT; row < LEVELLED_MONSTER_KIND_COUNT; ++row)
            if (monster_kinds[row].level == level) hit_points.push_back(average_hit_points(monster_kinds[row]));
        std::sort(hit_points.begin(), hit_points.end());
        EXPECT_GE(hit_points[hit_points.size() / 2], 0.5 * typical_hit_points(level)) << "level " << level;
    }
}

// A name's last word names the creature ("Giant Black Ant" is an ant, "Hill Giant" a giant),
// unless the name begins with the kind of undead it has become ("Skeleton Orc").
struct creature_class { const char* word; char symbol; uint32_t move_needed; uint16_t defense_needed; };

// These are tried before the last words below, so "Skeleton Orc" is held to 's' and the undead
// flags and not to the orc's 'o'.
const creature_class undead_prefixes[] = {
    {"Skeleton", 's', 0, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
    {"Zombie", 'z', 0, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
    {"Mummified", 'M', 0, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
};

// Each entry gives the symbol and the bits a kind of that name must have; 0 asks for none, and
// extra bits on the kind are allowed. The order does not matter, since class_of prefers the
// longest matching word.
const creature_class creature_suffixes[] = {
    {"Mold", 'm', MOVE_NEVER_MOVES, DEFENSE_NO_SLEEP},
    {"Mushroom patch", ',', MOVE_NEVER_MOVES, DEFENSE_NO_SLEEP},
    {"Jelly", 'J', MOVE_NEVER_MOVES, DEFENSE_NO_SLEEP},
    {"Eye", 'e', MOVE_NEVER_MOVES, 0},
    {"Worm mass", 'w', MOVE_MULTIPLIES | MOVE_RANDOM_75, DEFENSE_ANIMAL},
    {"Louse", 'l', MOVE_MULTIPLIES | MOVE_RANDOM_75, DEFENSE_ANIMAL},
    {"Bat", 'b', MOVE_RANDOM_75, DEFENSE_ANIMAL},
    {"Fly", 'F', MOVE_RANDOM_40, DEFENSE_ANIMAL},
    {"Coins", '$', MOVE_CARRIES_GOLD, DEFENSE_NO_SLEEP},
    {"Icky-Thing", 'i', 0, DEFENSE_ANIMAL},
    {"Centipede", 'c', 0, DEFENSE_ANIMAL},
    {"Beetle", 'K', MOVE_NORMALLY, DEFENSE_ANIMAL},
    {"Ant", 'a', MOVE_NORMALLY, DEFENSE_ANIMAL},
    {"Ant Lion", 'A', MOVE_NORMALLY, DEFENSE_ANIMAL},
    {"Snake", 'R', 0, DEFENSE_ANIMAL},
    {"Frog", 'f', 0, DEFENSE_ANIMAL},
    {"Tick", 't', 0, DEFENSE_ANIMAL},
    {"Scorpion", 'S', 0, DEFENSE_ANIMAL},
    {"Rat", 'r', 0, DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED},
    {"Mouse", 'r', 0, DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED},
    {"Harpy", 'h', 0, DEFENSE_ANIMAL | DEFENSE_EVIL},
    {"Naga", 'n', 0, DEFENSE_EVIL},
    {"Yeek", 'y', 0, 0},
    {"Kobold", 'k', 0, 0},
    {"Ooze", 'O', 0, DEFENSE_NO_SLEEP},
    {"Ghost", 'G', MOVE_INVISIBLE | MOVE_PASSES_WALLS, DEFENSE_UNDEAD},
    {"Wight", 'W', MOVE_OPENS_DOORS, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
    {"Wraith", 'W', MOVE_OPENS_DOORS, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
    {"Vampire", 'V', MOVE_OPENS_DOORS, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
    {"Lich", 'L', MOVE_OPENS_DOORS, DEFENSE_UNDEAD | DEFENSE_NO_SLEEP},
    {"Golem", 'g', 0, DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS},
    {"Elemental", 'E', 0, DEFENSE_NO_SLEEP},
    {"Orc", 'o', MOVE_OPENS_DOORS, DEFENSE_EVIL},
    {"Troll", 'T', 0, DEFENSE_EVIL},
    {"Giant", 'P', MOVE_OPENS_DOORS, DEFENSE_EVIL},
    {"Quasit", 'q', 0, DEFENSE_EVIL},
    {"Quylthulg", 'Q', MOVE_MAGIC_ONLY | MOVE_INVISIBLE, DEFENSE_MAX_HIT_POINTS},
};

// The word must be followed by a space, so a name that is just the word does not count; class_of
// picks that case up in its last pass.
bool begins_with_word(const std::string& name, const std::string& word) {
    return name.size() > word.size() && name.compare(0, word.size(), word) == 0 && name[word.size()] == ' ';
}

// The word must be the whole name or follow a space. The order of the tests matters because the
// sizes are unsigned: n >= w keeps n - w from wrapping round, and n == w is settled before n - w -
// 1 is used.
bool ends_with_word(const std::string& name, const std::string& word) {
    size_t n = name.size(), w = word.size();
    return n >= w && name.compare(n - w, w, word) == 0 && (n == w || name[n - w - 1] == ' ');
}

// Three passes: an undead prefix wins at once, then the longest matching last word, and last an
// undead word at the end of the name. Returns null when nothing matches; otherwise the pointer is
// into the constant tables and stays valid.
const creature_class* class_of(const std::string& name) {
    for (const auto& c : undead_prefixes)
        if (begins_with_word(name, c.word)) return &c;
    const creature_class* best = nullptr;
    for (const auto& c : creature_suffixes)
        if (ends_with_word(name, c.word) && (!best || std::strlen(c.word) > std::strlen(best->word))) best = &c;
    for (const auto& c : undead_prefixes)
        if (!best && ends_with_word(name, c.word)) best = &c;
    return best;
}

TEST(MonsterKinds, KindsLookLikeTheirNames) {
    int classified = 0;
    for (const monster_kind& k : monster_kinds) {
        const creature_class* c = class_of(k.name);
        // A name without a class is no error; townspeople such as the "Filthy Street Urchin" have
        // none.
        if (!c) continue;
        ++classified;
        SCOPED_TRACE(std::string(k.name) + " as " + c->word);
        EXPECT_EQ(k.symbol, c->symbol);
        // Masking and comparing with the mask demands every needed bit, where has would be content
        // with one of them.
        EXPECT_EQ(k.move_flags & c->move_needed, c->move_needed);
        EXPECT_EQ(k.defense_flags & c->defense_needed, c->defense_needed);
    }
    // Since unmatched names are skipped, a broken matcher would pass silently; this floor on the
    // count prevents that.
    EXPECT_GT(classified, 200);

    // dragons, and the bats and flies named after them, breathe the colour of their name;
    // the ancient dragons are the capital D
    struct colour { const char* word; uint32_t breath; };
    // "Multi-Hued" stands for the whole breath mask, so such a dragon must have every breath.
    const colour colours[] = {{"Blue", SPELL_BREATHE_LIGHTNING}, {"Green", SPELL_BREATHE_GAS},
                              {"Black", SPELL_BREATHE_ACID},     {"White", SPELL_BREATHE_FROST},
                              {"Red", SPELL_BREATHE_FIRE},       {"Multi-Hued", SPELL_BREATHS}};
    int breathers = 0;
    for (const monster_kind& k : monster_kinds) {
        std::string name = k.name;
        if (name.find("Dragon") == std::string::npos) continue;
        for (const auto& c : colours)
            if (name.find(c.word) != std::string::npos) {
                // Equality, not overlap: a "Blue" dragon with a second breath fails as surely as
                // one with none.
                EXPECT_EQ(k.spell_flags & SPELL_BREATHS, c.breath) << name;
                ++breathers;
            }
        // Dragon bats and dragon flies contain the word but do not end with it, so they keep the
        // symbols of bats and flies.
        if (ends_with_word(name, "Dragon")) {
            EXPECT_EQ(k.symbol, begins_with_word(name, "Ancient") ? 'D' : 'd') << name;
        }
    }
    EXPECT_EQ(breathers, 28); // 18 dragons, 5 dragon bats, 5 dragon flies
}

TEST(MonsterKinds, BlowsAreADictionaryOfDistinctRows) {
    const monster_blow& none = monster_blows[0];
    // The OR of the four fields is 0 only when each of them is 0. Row 0 is the empty blow that
    // ends a kind's list.
    EXPECT_EQ(none.effect | none.method | none.dice | none.sides, 0);
    // Tuples compare field by field from the left: effect first, then method, dice and sides. A
    // strict rise from row to row therefore proves both the order and the absence of duplicates.
    auto key = [](const monster_blow& b) { return std::make_tuple(b.effect, b.method, b.dice, b.sides); };
    for (int row = 1; row < MONSTER_BLOW_COUNT; ++row) {
        const monster_blow& b = monster_blows[row];
        SCOPED_TRACE(row);
        EXPECT_GE(b.effect, BLOW_ATTACK);
        EXPECT_LT(b.effect, BLOW_EFFECT_COUNT);
        EXPECT_GE(b.method, METHOD_HIT);
        EXPECT_LT(b.method, BLOW_METHOD_COUNT);
        EXPECT_NE(b.method, METHOD_KICK);
        EXPECT_NE(b.method, METHOD_EMBRACE);
        // Dice and sides are both 0 or both set; 0d6 or 2d0 would be a damage roll that can only
        // give nothing.
        EXPECT_EQ(b.dice == 0, b.sides == 0);
        // ordered, so a new blow has one place and the kinds' indices stay readable
        EXPECT_LT(key(monster_blows[row - 1]), key(b));
    }
    // Counts how many slots use each blow. The indices are not checked here; the rule in
    // kind_problem is what keeps them below MONSTER_BLOW_COUNT.
    std::vector<int> users(MONSTER_BLOW_COUNT, 0);
    for (const monster_kind& k : monster_kinds)
        for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot) ++users[k.blows[slot]];
    // Starts at 1 because row 0 only ends lists and is never counted.
    for (int row = 1; row < MONSTER_BLOW_COUNT; ++row) EXPECT_GT(users[row], 0) << "blow " << row << " is unused";
}

// Bands of five levels, so that one odd kind (a weak bat among trolls) does not count.
TEST(MonsterKinds, TypicalKindGrowsWithDepth) {
    // A plain function pointer is enough, as the lambdas below capture nothing.
    struct measure { const char* what; double (*of)(const monster_kind&); };
    const measure measures[] = {
        {"hit points", average_hit_points},
        {"experience", [](const monster_kind& k) { return double(k.exp_value); }},
        {"armour", [](const monster_kind& k) { return double(k.armour_class); }},
    };
    for (const auto& m : measures) {
        // Starting at 0 also makes the first band's median have to be positive.
        double previous = 0;
        // Bands run 1-5, 6-10 and so on, each compared with the one before it.
        for (int first = 1; first <= MAX_MONSTER_LEVEL; first += 5) {
            std::vector<double> band;
            for (int row = TOWN_MONSTER_KIND_COUNT; row < LEVELLED_MONSTER_KIND_COUNT; ++row)
                if (monster_kinds[row].level >= first && monster_kinds[row].level < first + 5)
                    band.push_back(m.of(monster_kinds[row]));
            std::sort(band.begin(), band.end());
            // The band must be sorted for this to be the median. With an even count it takes the
            // upper of the two middle values, for instance the third of four.
            double median = band[band.size() / 2];
            EXPECT_GT(median, previous) << m.what << " at levels " << first << "-" << first + 4;
            previous = median;
        }
    }
    // a starting character meets monsters it can beat: level-1 kinds have a few hit points
    for (int row = TOWN_MONSTER_KIND_COUNT; monster_kinds[row].level == 1; ++row)
        EXPECT_LE(average_hit_points(monster_kinds[row]), 15) << monster_kinds[row].name;
}

// Compares each levelled kind with a fighter of the kind's own level. At level 1 the fighter has
// 19 hit points, so blows may average up to 7.6 a turn; at level 30 he has 280, and the limit is
// 112. Town kinds are measured against the level-1 fighter.
TEST(MonsterKinds, NoKindKillsAFighterOfItsLevelAtOnce) {
    for (int row = 0; row < LEVELLED_MONSTER_KIND_COUNT; ++row) {
        const monster_kind& k = monster_kinds[row];
        const double fighter = fighter_hit_points(k.level);
        SCOPED_TRACE(k.name);
        // a turn of blows takes at most two fifths of the fighter's hit points
        EXPECT_LE(blow_damage_per_turn(k), 0.4 * fighter);
        // and an average breath (a third of the breather's hit points) at most two thirds
        if (k.spell_flags & SPELL_BREATHS) {
            // The same as allowing the breather twice the fighter's hit points on average: against
            // 280, up to 560, whose third is about 187.
            EXPECT_LE(average_hit_points(k) / 3, fighter * 2 / 3);
        }
    }
}

// The moves a kind makes towards the player, of all it makes: those at random don't strike.
double hunting_share(const monster_kind& k) {
    int random = 0;
    if (k.move_flags & MOVE_RANDOM_20) random += 20;
    if (k.move_flags & MOVE_RANDOM_40) random += 40;
    if (k.move_flags & MOVE_RANDOM_75) random += 75;
    return std::max(0, 100 - random) / 100.0;
}

TEST(MonsterKinds, TheFirstLevelsSpareANewMage) {
    int checked = 0;
    for (int row = 0; row < LEVELLED_MONSTER_KIND_COUNT; ++row) {
        const monster_kind& k = monster_kinds[row];
        if (k.level < 1 || k.level > 2) continue;
        SCOPED_TRACE(k.name);
        EXPECT_LE(blow_damage_per_turn(k) * hunting_share(k), k.level == 1 ? 3.5 : 4.5);
        if (k.move_flags & MOVE_INVISIBLE) {
            EXPECT_LE(hunting_share(k), 0.25) << "the unseen wander";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 26); // fourteen kinds of level 1, twelve of level 2
}

} // namespace
