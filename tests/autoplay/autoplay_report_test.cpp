// The report over the automatic player's games, and a game's result on its way between
// processes as a line of text.
#include "autoplay_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/class_table.h"
#include "monsters/monster_checks.h"

namespace {

// Builds a finished game from the few values the tests vary; the other fields keep their defaults
// until a test sets them. Whether the character died follows from the cause alone: the exact text
// "Quitting" marks a survivor, stopped here by the turn limit, and any other text marks a death.
// The cause must not be null, since a std::string is made from it.
autoplay_game_result game(int class_index, int deepest, int level, int32_t turns, const char* cause) {
    autoplay_game_result r;
    r.class_index = class_index;
    r.ended = true;
    r.exit_status = 0;
    r.deepest = deepest;
    r.level = level;
    r.turns = turns;
    r.died = std::string(cause) != "Quitting";
    r.death_cause = cause;
    if (!r.died) r.notes.stop = autoplay_stop::turn_limit;
    return r;
}

// Looks for a whole line, with a newline required on both sides, so a longer line that merely
// contains the text does not match. The spaces between columns must agree exactly, and the very
// first line of a report can never be found this way.
bool has_line(const std::string& report, const std::string& text) {
    return report.find("\n" + text + "\n") != std::string::npos;
}

TEST(AutoplayReport, GivesEachClassItsMediansAndBest) {
    std::vector<autoplay_game_result> games = {
        game(CLASS_WARRIOR, 2, 3, 900, "a Kobold"),
        game(CLASS_WARRIOR, 9, 12, 5000, "Quitting"),
        game(CLASS_WARRIOR, 5, 7, 3000, "starvation"),
        game(CLASS_MAGE, 4, 6, 2000, "an arrow trap"),
    };
    // Exactly STUCK_TURNS, so this also pins the limit as inclusive: the game must be counted in
    // the last column of the Warrior and "all" rows.
    games[1].notes.longest_without_progress = STUCK_TURNS;
    const std::string report = autoplay_report(games, "four games");
    // With a start position of 0, rfind can match only at the very beginning, so the title has to
    // open the report.
    EXPECT_EQ(report.rfind("four games\n", 0), 0u);
    // the middle of three, and of an even count the upper middle
    // two of the three warriors reached 50 feet x 5, none went past 15
    EXPECT_TRUE(has_line(report, "Warrior        3       5/9               67%        0             7          3000     2      1"))
        << report;
    // A class with a single game is its own median and best: depth 4 gives 4/4, and as 4 is short
    // of 5 the share beside it is 0%.
    EXPECT_TRUE(has_line(report, "Mage           1       4/4                0%        0             6          2000     1      0"))
        << report;
    // This row is worked out from the games themselves, not from the class rows. The depths 2, 4,
    // 5, 9 have 5 as their upper middle, the levels 3, 6, 7, 12 have 7, and two games of four
    // reached depth 5, hence 50%.
    EXPECT_TRUE(has_line(report, "all            4       5/9               50%        0             7          3000     3      1"))
        << report;
    EXPECT_EQ(report.find("\nPriest "), std::string::npos) << "classes not played are left out";
    EXPECT_TRUE(has_line(report, "ended: died 3, turn limit 1")) << report;
}

TEST(AutoplayReport, CountsCausesOfDeathByWhatTheyComeDownTo) {
    struct cause_case {
        const char* cause;
        const char* label;
        bool monster;
    };
    // A leading "a" or "an" is dropped from a monster's name, but an article does not make a cause
    // a monster: the trap door and the falling rock keep theirs behind "trap: ". A name without an
    // article can still be a monster, as the drunk shows. Poisonous food joins plain poison, and
    // an unknown cause keeps its own text and counts as no monster.
    const cause_case cases[] = {
        {"a Kobold", "Kobold", true},
        {"an Orc", "Orc", true},
        {"Singing, Happy Drunk", "Singing, Happy Drunk", true},
        {"starvation", "starvation", false},
        {"poison", "poison", false},
        {"poisonous food.", "poison", false},
        {"a trap door", "trap: a trap door", false},
        {"a falling rock", "trap: a falling rock", false},
        {"something else", "something else", false},
    };
    for (const auto& c : cases) {
        const death_group group = group_of_death(c.cause);
        EXPECT_EQ(group.label, c.label) << c.cause;
        EXPECT_EQ(group.monster, c.monster) << c.cause;
    }

    std::vector<autoplay_game_result> games = {
        game(CLASS_WARRIOR, 2, 3, 900, "a Kobold"),    game(CLASS_WARRIOR, 2, 3, 900, "a Kobold"),
        game(CLASS_WARRIOR, 2, 3, 900, "starvation"),  game(CLASS_WARRIOR, 2, 3, 900, "starvation"),
        game(CLASS_WARRIOR, 2, 3, 900, "starvation"), game(CLASS_WARRIOR, 2, 3, 900, "an Orc"),
    };
    const std::string report = autoplay_report(games, "");
    // Starvation leads with three deaths, ahead of two by Kobolds and one by an Orc.
    EXPECT_NE(report.find("causes of death (6 deaths):\n   starvation"), std::string::npos) << "most first\n" << report;
    EXPECT_NE(report.find("   Kobold                                      2  33%"), std::string::npos) << report;
    // Only monster groups compete here, so the Kobold's 2 of 6 gives 33%, although starvation took
    // 3 of 6.
    EXPECT_NE(report.find("the monster kind that killed most (by its blows or its poison) caused 33% of the deaths"),
              std::string::npos)
        << "starvation is not a monster\n" << report;

    // the meals eaten, with the eaters seen, most first
    games[0].notes.food_eaten_by_monsters = 5;
    games[0].notes.meals_eaten_by[kind_named("Rot Jelly")] = 3;
    // Together the two games lost 5 + 1 = 6 meals, of which 3 + 1 = 4 have a known eater; the
    // other two fall under "the rest". Both games ended by a Kobold, hence 0 in starvation.
    games[1].notes.food_eaten_by_monsters = 1;
    games[1].notes.meals_eaten_by[kind_named("Silver Mouse")] = 1;
    const std::string with_meals = autoplay_report(games, "");
    EXPECT_NE(with_meals.find("   monsters ate 6 meals out of the pack in 2 games, 0 of which ended in starvation\n"
                              "   eaten by Rot Jelly 3, Silver Mouse 1; the rest by what the player could not see\n"),
              std::string::npos)
        << with_meals;

    // death by poison is told with the kind that gave it, and counts for that kind
    games.push_back(game(CLASS_WARRIOR, 2, 3, 900, "poison"));
    games.back().notes.poisoner = kind_named("Kobold");
    // The poisoner is left at its default here, which must read as unknown and not as some monster
    // kind.
    games.push_back(game(CLASS_WARRIOR, 2, 3, 900, "poison"));
    const std::string with_poison = autoplay_report(games, "");
    // There are now eight deaths, and one of eight is 12.5%, shown rounded up to 13%.
    EXPECT_NE(with_poison.find("   poison from a Kobold                        1  13%"), std::string::npos) << with_poison;
    EXPECT_NE(with_poison.find("   poison                                      1  13%"), std::string::npos)
        << "an unseen poisoner is not guessed\n" << with_poison;
    // The two direct Kobold kills and the one by its poison are added for this figure, though the
    // list of causes keeps them on separate lines: 3 of 8 is 37.5%, rounded to 38%.
    EXPECT_NE(with_poison.find("caused 38% of the deaths"), std::string::npos) << "three of eight\n" << with_poison;
}

TEST(AutoplayReport, NamesTheMonstersKilledMostAndThoseNeverMet) {
    const int kobold = kind_named("Kobold"), jackal = kind_named("Jackal");
    // ASSERT ends the test at once, where EXPECT would go on and use a negative number as an index
    // below.
    ASSERT_GE(kobold, 0);
    ASSERT_GE(jackal, 0);
    std::vector<autoplay_game_result> games = {game(CLASS_WARRIOR, 50, 20, 9000, "Quitting"),
                                               game(CLASS_WARRIOR, 3, 20, 9000, "Quitting")};
    games[0].kills[kobold] = 7;
    games[1].kills[kobold] = 5;
    games[1].kills[jackal] = 9;
    // Kobold and jackal stay unmarked on purpose, so that their kills alone must make them count
    // as met. Kind 0 has neither a mark nor a kill and is the one left over.
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) games[0].notes.met[k] = k != kobold && k != jackal && k != 0;
    const std::string report = autoplay_report(games, "");
    // Kills are summed over the games before they are ranked: 7 + 5 = 12 Kobolds come before 9
    // Jackals, although the Jackals lead in the second game.
    EXPECT_NE(report.find("monsters killed most:\n    Kobold 12, Jackal 9\n"), std::string::npos) << report;
    // the kobold and the jackal were killed, so met; only the first town kind was never seen
    EXPECT_NE(report.find("kinds never met: 1 of 279"), std::string::npos) << report;
    EXPECT_NE(report.find("    Filthy Street Urchin 0\n"), std::string::npos) << report;
}

TEST(AutoplayReport, TellsEachClassItsDeathsInTheTownToTheUnseenSuddenAndStarvedWhileStuck) {
    const int kobold = kind_named("Kobold"), spirit = kind_named("Moaning Spirit");
    std::vector<autoplay_game_result> games = {
        game(CLASS_WARRIOR, 0, 1, 90, "a Kobold"),          game(CLASS_WARRIOR, 4, 5, 900, "a Moaning Spirit"),
        game(CLASS_WARRIOR, 4, 5, 900, "starvation"),      game(CLASS_WARRIOR, 4, 5, 900, "starvation"),
        game(CLASS_MAGE, 1, 1, 90, "a Kobold"),            game(CLASS_MAGE, 1, 1, 90, "Quitting"),
    };
    games[0].died_in_town = true;
    // The killer has to be marked as met, or this death would also count as one to the unseen. The
    // mage's game below needs the same mark.
    games[0].notes.met[kobold] = true;
    games[0].sudden_death = true;
    games[1].notes.met[kobold] = true; // the spirit that killed it was never seen
    games[1].sudden_death = true;
    games[3].notes.without_progress_at_end = STUCK_TURNS;
    games[4].notes.met[kobold] = true;
    ASSERT_GE(spirit, 0);
    const std::string report = autoplay_report(games, "");
    // four warrior deaths: one in the town, one to the unseen, two sudden; one of the two
    // starved while stuck; the mage's one death was none of these
    EXPECT_TRUE(has_line(report, "Warrior          4          25%                   25%     50%        1               1"))
        << report;
    // The mage who quit is not among the deaths, so this row counts 1 although two mages played.
    EXPECT_TRUE(has_line(report, "Mage             1           0%                    0%      0%        0               0"))
        << report;
    // The shares are taken over all five deaths and are not averaged from the rows above: one in
    // the town and one to the unseen are 20% each, two sudden ones 40%.
    EXPECT_TRUE(has_line(report, "all              5          20%                   20%     40%        1               1"))
        << report;
    // Starvation splits into two causes by how long the game had gone without progress at its end;
    // exactly STUCK_TURNS already counts as stuck.
    EXPECT_NE(report.find("   starvation while stuck                      1"), std::string::npos) << report;
    EXPECT_NE(report.find("   starvation                                  1"), std::string::npos) << report;
}

TEST(AutoplayReport, TellsTheMagicEachClassUsedAndTheSpellsAndBreathsThatKilled) {
    std::vector<autoplay_game_result> games = {
        game(CLASS_MAGE, 3, 5, 900, "a Kobold"),
        game(CLASS_MAGE, 3, 5, 900, "a Young Red Dragon"),
        game(CLASS_WARRIOR, 3, 5, 900, "a Novice Priest"),
    };
    games[0].notes.spells_cast = 30;
    games[0].notes.potions_quaffed = 3;
    games[1].notes.spells_cast = 11;
    games[1].notes.scrolls_read = 5;
    games[1].notes.flasks_thrown = 4;
    games[2].notes.wands_aimed = 2;
    games[2].notes.staffs_used = 1;
    // The magic is kept apart from the cause, which names only the monster. The first game has
    // none and so stays out of the count of deaths by spell or breath, 2 of 3 or 67%.
    games[1].death_magic = "breath of fire";
    games[2].death_magic = "spell of wounds";
    const std::string report = autoplay_report(games, "");
    // the average of a game: (30 + 11) / 2 spells for the mages
    EXPECT_TRUE(has_line(report, "Mage                      20.5              1.5           2.5          0.0          0.0            2.0"))
        << report;
    // One warrior played, so his averages are his own counts; the mages' games do not enter into
    // them.
    EXPECT_TRUE(has_line(report, "Warrior                    0.0              0.0           0.0          2.0          1.0            0.0"))
        << report;
    EXPECT_EQ(report.find("\nPriest "), std::string::npos) << report;
    // the cause names the breath or the spell with the kind, which it still counts for
    EXPECT_NE(report.find("   Young Red Dragon, breath of fire            1  33%"), std::string::npos) << report;
    EXPECT_NE(report.find("   Novice Priest, spell of wounds              1  33%"), std::string::npos) << report;
    EXPECT_NE(report.find("   killed by a monster's spell or breath: 2 (67% of the deaths):\n"
                          "    breath of fire 1, spell of wounds 1\n"),
              std::string::npos)
        << report;
}

TEST(AutoplayResults, SurviveTheTripThroughTextWhole) {
    // The cause holds spaces, a percent sign and a comma, and the problem text below adds a colon.
    // Free text like this must not be taken for the separators between fields or within an entry
    // for a monster kind.
    autoplay_game_result r = game(CLASS_PALADIN, 17, 21, 45123, "a 100% odd, cause");
    r.seed = 4242;
    r.race = 5;
    r.max_experience = 98765;
    r.problem = "turn 12: pack weight 3 for 4";
    r.notes.gold_found = 1234;
    r.notes.gold_spent = 567;
    r.notes.spent_before_first_descent = 321;
    r.notes.bought_weapon = true;
    r.notes.stuck_depth = 9;
    r.notes.levels_dug_out_of = 2;
    r.notes.food_eaten_by_monsters = 4;
    r.notes.sealed = true;
    r.notes.truly_sealed = true;
    r.notes.poisoner = 104;
    // Kind 72 has meals but no kills and no met mark, and kind 200 below is only met. Each of
    // these facts must be enough on its own to get a kind written out.
    r.notes.meals_eaten_by[72] = 3;
    r.notes.keys = 55555;
    r.notes.without_progress_at_end = 6001;
    r.notes.loops_broken = 3;
    r.died_in_town = true;
    r.sudden_death = true;
    r.death_magic = "breath of fire";
    // These six counts all differ, so reading any two of them in the wrong order changes the text
    // written back.
    r.notes.spells_cast = 77;
    r.notes.potions_quaffed = 6;
    r.notes.scrolls_read = 5;
    r.notes.wands_aimed = 4;
    r.notes.staffs_used = 3;
    r.notes.flasks_thrown = 2;
    r.kills[10] = 3;
    r.notes.met[10] = true;
    r.notes.met[200] = true;
    autoplay_game_result back;
    ASSERT_TRUE(result_from_text(result_to_text(r), back));
    // Comparing the texts covers every field that is written, but a field missing from the text
    // would be missing on both sides and go unnoticed. The direct checks that follow catch that
    // for the fields they name.
    EXPECT_EQ(result_to_text(back), result_to_text(r));
    EXPECT_EQ(back.death_cause, r.death_cause);
    EXPECT_EQ(back.problem, r.problem);
    EXPECT_EQ(back.kills[10], 3);
    EXPECT_TRUE(back.notes.met[200]);
    EXPECT_FALSE(back.notes.met[201]);
    EXPECT_TRUE(back.notes.truly_sealed);
    EXPECT_EQ(back.notes.poisoner, 104);
    EXPECT_EQ(back.notes.meals_eaten_by[72], 3);
    EXPECT_EQ(back.notes.without_progress_at_end, 6001);
    EXPECT_EQ(back.notes.loops_broken, 3);
    EXPECT_TRUE(back.died_in_town);
    EXPECT_TRUE(back.sudden_death);
    EXPECT_EQ(back.death_magic, "breath of fire");
    EXPECT_EQ(back.notes.spells_cast, 77);
    EXPECT_EQ(back.notes.flasks_thrown, 2);

    EXPECT_FALSE(result_from_text("", back));
    EXPECT_FALSE(result_from_text("1 2 3", back)) << "cut short";
    // The entries for monster kinds come last, so one more can be appended to a good line. Each
    // has four numbers parted by colons, the first being the kind; 999 lies beyond the 279 kinds
    // and must make the whole line fail, not just be skipped.
    EXPECT_FALSE(result_from_text(result_to_text(r) + " 999:1:1:0", back)) << "a kind past the table";
    EXPECT_FALSE(result_from_text(result_to_text(r) + " 9:1:1", back)) << "an entry cut short";
}

} // namespace
