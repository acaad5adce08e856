/*
 * Checks the text a player reads about a monster kind, and the counters that text is built from. A
 * test sets fields of monster_memory, the player's level or wizard mode, has the recall drawn, and
 * compares what then stands on the screen. The fixture offers the result in two forms: row by row
 * where the layout matters, and as one flat string where only a phrase does. The last test leaves
 * the screen out and drives the remember_ functions directly.
 */
#include "monsters/monster_recall.h"

#include <gtest/gtest.h>

#include <string>

#include "data/monster_kinds.h"
#include "dungeon/player_record.h"
#include "monsters/monster_memory.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

// Index of the kind in both monster_kinds and monster_memory.
constexpr int KOBOLD = 16;

struct MonsterRecall : game_test {
    void SetUp() override {
        game_test::SetUp();
        // The expected texts depend on this level: it divides the worth of a kill and is named in
        // the sentence.
        player.level = 8;
    }
    // The recall of the kind, closed with a space; the rows it filled.
    std::string recall_of(int kind) {
        // The key is queued before the call because the recall waits at its --pause-- prompt for
        // one.
        type_keys(" ");
        show_monster_recall(kind);
        std::string rows;
        for (int row = 0; row < 24; ++row) {
            std::string line = screen_row(row);
            // The first empty row ends the text, so a recall with a blank row inside it would be
            // cut short there.
            if (line.empty()) break;
            rows += line + "\n";
        }
        return rows;
    }
    // The recall as one paragraph, its line ends made blanks.
    std::string flat_recall_of(int kind) {
        // A phrase may be broken across two rows at any blank, so searching the flat text keeps a
        // test independent of where the lines wrap.
        std::string text = recall_of(kind);
        for (char& c : text) {
            if (c == '\n') c = ' ';
        }
        return text;
    }
};

// Wizard mode shows the full description though nothing has been learnt; the 32767 kills in the
// text are also the limit of the real counter.
TEST_F(MonsterRecall, EverythingKnownAboutAKoboldInWizardMode) {
    character.wizard_mode = 1;
    EXPECT_EQ(recall_of(KOBOLD),
              "The Kobold:\n"
              "At least 32767 of these creatures have been killed by contributors to your\n"
              "monster memory. It is normally found at depths of 50 feet, and moves at normal\n"
              "speed. A kill of this creature is worth 0.63 points for an 8th level character.\n"
              "It has an armor rating of 16 and a life rating of 3d7. It can open doors. It is\n"
              "susceptible to frost and fire. It is warm blooded. It is fairly observant of\n"
              "intruders, which it may notice from 200 feet. It may sometimes carry a small\n"
              "object or treasure. It can hit to attack with damage 1d6.\n"
              "--pause--\n");
    EXPECT_FALSE(monster_memory[KOBOLD].kill_count) << "the wizard's view changes no memory";
}

TEST_F(MonsterRecall, AKindNeverMetIsAlmostUnknown) {
    EXPECT_FALSE(monster_is_remembered(KOBOLD));
    EXPECT_EQ(recall_of(KOBOLD),
              "The Kobold:\n"
              "No known battles to the death are recalled. Nothing is known about its attack.\n"
              "--pause--\n");
    // the town's people always say where they live
    EXPECT_NE(flat_recall_of(0).find("recalled. It lives in the town. Nothing is known"), std::string::npos);
}

TEST_F(MonsterRecall, WorthIsExactToHundredths) {
    // through the recall itself: one kobold killed, seen by a level 8 and a level 1 character
    monster_memory[KOBOLD].kill_count = 1;
    // A kill is worth 5 x monster level 1 / player level: 5 / 8 = 0.625, shown rounded up as 0.63.
    std::string eighth = flat_recall_of(KOBOLD);
    EXPECT_NE(eighth.find("At least 1 of these creatures has been killed"), std::string::npos) << eighth;
    EXPECT_NE(eighth.find("worth 0.63 points for an 8th level"), std::string::npos) << eighth;
    // 5 / 5 is exactly 1.00, the one case here that takes the singular "point".
    player.level = 5;
    std::string fifth = flat_recall_of(KOBOLD);
    EXPECT_NE(fifth.find("worth 1.00 point for a 5th level"), std::string::npos) << fifth;
    player.level = 3;
    EXPECT_NE(flat_recall_of(KOBOLD).find("worth 1.67 points for a 3rd level"), std::string::npos);
    // 5 / 11 = 0.4545 is rounded down, and 11 needs "an" and "th" where 21 below takes "a" and
    // "st".
    player.level = 11;
    EXPECT_NE(flat_recall_of(KOBOLD).find("worth 0.45 points for an 11th level"), std::string::npos);
    player.level = 21;
    EXPECT_NE(flat_recall_of(KOBOLD).find("worth 0.24 points for a 21st level"), std::string::npos);
}

TEST_F(MonsterRecall, KillsAndDeathsBothToldWithTheirGrammar) {
    // One death and no kills asks for the singular "has" and the never defeated ending; the counts
    // set further down turn both around.
    monster_memory[KOBOLD].death_count = 1;
    std::string once = flat_recall_of(KOBOLD);
    EXPECT_NE(once.find("1 of the contributors to your monster memory has been killed by this creature, and it "
                        "is not ever known to have been defeated."),
              std::string::npos)
        << once;
    monster_memory[KOBOLD].death_count = 2;
    monster_memory[KOBOLD].kill_count = 3;
    std::string more = flat_recall_of(KOBOLD);
    EXPECT_NE(more.find("2 of the contributors to your monster memory have been killed"), std::string::npos) << more;
    EXPECT_NE(more.find("at least 3 of the beasts have been exterminated."), std::string::npos) << more;
}

// Seen only to resist: "resistant to" rather than "can breathe".
TEST_F(MonsterRecall, ResistanceSeenWithoutCastsSaysResistant) {
    // Takes the first kind that breathes fire rather than a fixed index; -1 means none was found,
    // and the assertion stops the test before it could index the memory.
    int dragon = -1;
    for (int k = 0; k < MONSTER_KIND_COUNT && dragon < 0; k++) {
        if ((monster_kinds[k].spell_flags & SPELL_BREATHE_FIRE) != 0) dragon = k;
    }
    ASSERT_GE(dragon, 0);
    monster_memory[dragon].learnt_spell_flags = SPELL_BREATHE_FIRE;
    EXPECT_NE(flat_recall_of(dragon).find("It is resistant to fire."), std::string::npos);
    // The low bits of the learnt flags count the casts seen, so adding 1 records a single cast.
    monster_memory[dragon].learnt_spell_flags = SPELL_BREATHE_FIRE | 1;
    EXPECT_NE(flat_recall_of(dragon).find("It can breathe fire."), std::string::npos);
}

// Blow damage shows only once the blow has been seen often enough for the kind's level.
TEST_F(MonsterRecall, BlowDamageNeedsEnoughSightings) {
    monster_memory[KOBOLD].blow_counts[0] = 1;
    EXPECT_NE(flat_recall_of(KOBOLD).find("It can hit to attack."), std::string::npos);
    monster_memory[KOBOLD].blow_counts[0] = 96; // (1 + 4) x 96 = 480, not above 80 x 1 x 6
    EXPECT_NE(flat_recall_of(KOBOLD).find("It can hit to attack."), std::string::npos);
    // (1 + 4) x 97 = 485 is the first product above 480, so the damage appears.
    monster_memory[KOBOLD].blow_counts[0] = 97;
    EXPECT_NE(flat_recall_of(KOBOLD).find("It can hit to attack with damage 1d6."), std::string::npos);
}

TEST_F(MonsterRecall, WrappedLinesStayWithinTheScreenAndKeepWholeWords) {
    // Wizard mode gives each kind its full text, the hardest case for the screen's limits.
    character.wizard_mode = 1;
    for (int kind = 0; kind < MONSTER_KIND_COUNT; kind++) {
        std::string text = recall_of(kind);
        int rows = 0;
        std::size_t start = 0;
        // Every row from recall_of ends in a line end, so the last one, --pause--, is measured and
        // counted too.
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            EXPECT_LE(end - start, 79u) << monster_kinds[kind].name;
            rows++;
        }
        EXPECT_LE(rows, 22) << monster_kinds[kind].name << ": --pause-- must stay on the screen";
    }
}

TEST_F(MonsterRecall, CountersStopAtTheirLimits) {
    // Starting one below the limit, the first call reaches it and the second must leave it there
    // instead of wrapping round.
    monster_memory[KOBOLD].kill_count = 32766;
    remember_kill(KOBOLD);
    remember_kill(KOBOLD);
    EXPECT_EQ(monster_memory[KOBOLD].kill_count, 32767);
    monster_memory[KOBOLD].wake_count = 254;
    remember_waking(KOBOLD);
    remember_waking(KOBOLD);
    EXPECT_EQ(monster_memory[KOBOLD].wake_count, 255);
    // Twenty casts overrun the four-bit count, which must hold at 15 without carrying into the
    // spell flags above it.
    for (int i = 0; i < 20; i++) remember_cast(KOBOLD);
    EXPECT_EQ(monster_memory[KOBOLD].learnt_spell_flags & MEMORY_CAST_MASK, 15u);
    EXPECT_FALSE(monster_is_remembered(1)) << "waking alone is not remembering";
    remember_waking(1);
    remember_ignoring(1);
    EXPECT_FALSE(monster_is_remembered(1));
    // A single blow seen is enough to make the kind remembered, where waking and ignoring were
    // not.
    remember_blow(1, 0);
    EXPECT_TRUE(monster_is_remembered(1));
}

} // namespace
