/*
 * Tests the score list from the sum of a character's points to the bytes on disk and the listing
 * on screen. Most tests write a file called "scores" in a folder of their own, insert a record
 * directly or through the running game's state, and then compare the list, the raw bytes or the
 * text shown. A list is a three-byte version header followed by 73-byte records, each chained from
 * a plain zero byte, and the damage tests build broken records by undoing that chain and making it
 * again. Tests that reach a key prompt must type their keys before the call, because the display
 * functions read them while they run.
 */
#include "persist/score_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "equipment_support.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "persist/score_test_support.h"
#include "player/character_state.h"
#include "platform/headless.h"
#include "stores/store_stock.h"
#include "test_support.h"

namespace {

// Tests use the relative name "scores", and one of them expects nothing else in the current
// directory, so they depend on the temporary directory held here.
struct ScoreFile : game_test {
    void SetUp() override {
        game_test::SetUp();
        // Later pages and messages overwrite earlier ones, so checks for text that was shown at
        // some time need the history and not only the final screen.
        headless_record_history(true);
    }
    temp_directory dir;
    char problem[128] = {};

    // Only the result is handed back; the text of a failure stays in problem, where a test can
    // look at it.
    score_insert_result insert(const score_record& r) {
        return insert_score_record("scores", r, problem, sizeof problem);
    }
};

// An Elf mage of level 5 who died on level 3 of the dungeon.
void make_mira() {
    // The values go into the global game state, which score_points and record_score read. They
    // come to 2353 points, a total that later tests expect as a number, so a change here must be
    // carried through to them.
    std::strcpy(player.character_name, "Mira");
    player.is_male = 0;
    player.race_index = 2;
    player.class_index = 1;
    player.level = 5;
    player.experience = 1234;
    player.max_experience = 1500;
    player.gold = 321;
    player.deepest_level = 7;
    player.max_hit_points = 30;
    // A dead character's hit points are below zero, so the record has to keep the sign.
    player.current_hit_points = -2;
    dungeon.level = 3;
    // The birth time is part of what tells one character from another in the list, and score_list
    // prints it after the '#'.
    character.birth_time = 1700000000;
    character.exists = 1;
    set_death_cause("a Kobold");
}

// The total of 2353 takes the highest experience, 1500, and not the present 1234. Gold counts in
// whole hundreds, so 321 gives 3.
TEST_F(ScoreFile, PointsFromDepthExperienceGoldAndTheSavedBest) {
    make_mira();
    // 7 * 100 + 1500 + 321 / 100 + 3 * 50
    EXPECT_EQ(score_points(), 700 + 1500 + 3 + 150);
    // The saved best is a lower bound: 2353 is less than 5000, so 5000 is the answer.
    best_points = 5000; // the saved game scored more once
    EXPECT_EQ(score_points(), 5000);
    best_points = 0;
    // Experience alone already fills an int32_t here, so adding the depth and the gold must stop
    // at the limit.
    player.gold = INT32_MAX;
    player.max_experience = INT32_MAX;
    EXPECT_EQ(score_points(), INT32_MAX) << "a rich winner does not wrap round to a negative score";
}

TEST_F(ScoreFile, PointsCountWhatTheShopsWouldGiveForTheBelongings) {
    make_mira();
    // Taken before anything is carried, so that whatever comes on top of it later is the worth of
    // the belongings.
    const int32_t bare = score_points();
    // a Dagger (Stiletto) is worth 10 gold to the shops, five rations 3 (one stack, one price)
    // and an unknown cursed cloak nothing
    pack.slots[0] = make(KIND_SHOP_RATION, 5);
    mark_store_bought(pack.slots[0]);
    pack.count = 1;
    item_record stiletto = make(KIND_STILETTO);
    mark_store_bought(stiletto);
    wear_new_item(stiletto);
    EXPECT_EQ(score_points(), bare + shop_worth(pack.slots[0]) + shop_worth(pack.slots[SLOT_WEAPON]));
    // Without these two checks the sum above would also hold if both items were worth nothing.
    EXPECT_GT(shop_worth(pack.slots[0]), 0);
    EXPECT_GT(shop_worth(pack.slots[SLOT_WEAPON]), 0);
    // every one of the 34 slots counts, the worn ones as well as the pack's
    int32_t worth = 0;
    // pack.count is not raised in this loop, so the expected sum is reached only by going through
    // the slots themselves and not by trusting the count.
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        pack.slots[slot] = make(KIND_STILETTO);
        mark_store_bought(pack.slots[slot]);
        worth += shop_worth(pack.slots[slot]);
    }
    EXPECT_EQ(score_points(), bare + worth);
    // The slots hold the same item, so a slot priced differently from the others would show here.
    EXPECT_EQ(worth, INVENTORY_SIZE * shop_worth(pack.slots[0]));
}

TEST_F(ScoreFile, OnlyALeadingArticleIsDropped) {
    struct cause_case { const char* cause; const char* stored; };
    const cause_case cases[] = {
        {"a Kobold", "Kobold"},
        {"an Orc", "Orc"},
        {"an  Ogre", "Ogre"},      // and the blanks after it
        {"acid", "acid"},          // a word that only starts with an a
        {"ant bite", "ant bite"},
        {"and then some", "and then some"},
        {"a", "a"},
        {"A Kobold", "A Kobold"},
        {"Quitting", "Quitting"},
        {"(saved)", "(saved)"},
        {"a Grave Wight of the deepest pits", "Grave Wight of the deepes"}, // cut to 25 bytes
    };
    for (const auto& c : cases) {
        // One byte more than the field, because a cause of the full 25 bytes still gets an end in
        // memory.
        char out[SCORE_CAUSE_SIZE + 1];
        // The filling makes a missing end visible: the text would run on into the letters x.
        std::memset(out, 'x', sizeof out);
        stored_cause(c.cause, out);
        EXPECT_STREQ(out, c.stored) << c.cause;
    }
}

TEST_F(ScoreFile, RecordBytesArePlainZeroThenChained) {
    score_record r = score_entry(0x01020304, 0, "Kobold", "Al");
    uint8_t bytes[SCORE_RECORD_SIZE];
    encode_score_record(r, bytes);
    // values 04 03 02 01 of the points, each stored XOR the byte stored before it
    EXPECT_EQ(bytes[0], 0);
    // The points are stored lowest byte first. Values 04 03 02 01 become 04 07 05 04: 03^04 is 07,
    // 02^07 is 05 and 01^05 is 04.
    EXPECT_EQ(bytes[1], 0x04);
    EXPECT_EQ(bytes[2], 0x03 ^ 0x04);
    EXPECT_EQ(bytes[3], 0x02 ^ 0x07);
    EXPECT_EQ(bytes[4], 0x01 ^ 0x05);
    // the name at 21: 'A' follows the class byte, which is 0
    EXPECT_EQ(bytes[21] ^ bytes[20], 'A');
    // XOR of two neighbouring stored bytes gives the value back, so one field can be checked
    // without decoding the whole record.
    EXPECT_EQ(bytes[22] ^ bytes[21], 'l');
    score_record back;
    EXPECT_STREQ(decode_score_record(bytes, back), "");
    EXPECT_EQ(back.points, 0x01020304);
    EXPECT_STREQ(back.name, "Al");
    EXPECT_STREQ(back.cause, "Kobold");
    // score_entry puts -3 here, and a reader that took the field as unsigned would return a large
    // positive number.
    EXPECT_EQ(back.current_hit_points, -3);
}

// The accepted range runs from 5.2.2 to 5.5.2 with both ends included. The patch number matters
// only at the two ends: 5.4.9 is taken although its patch is above 2, while 5.5.3 is not.
TEST_F(ScoreFile, AcceptedVersions) {
    struct version_case { uint8_t major, minor, patch; bool accepted; };
    const version_case cases[] = {
        {5, 2, 1, false}, {5, 2, 2, true}, {5, 3, 0, true}, {5, 4, 9, true}, {5, 5, 0, true},
        {5, 5, 2, true},  {5, 5, 3, false}, {5, 6, 0, false}, {5, 1, 9, false}, {4, 5, 2, false}, {6, 5, 2, false},
    };
    for (const auto& c : cases) {
        const uint8_t header[3] = {c.major, c.minor, c.patch};
        EXPECT_EQ(score_version_accepted(header), c.accepted) << int(c.major) << "." << int(c.minor) << "." << int(c.patch);
    }
}

TEST_F(ScoreFile, FirstRecordMakesASeventySixByteFile) {
    // Opening creates an empty file without a header; the header is written together with the
    // first record, 3 + 73 = 76 bytes.
    ASSERT_TRUE(score_file_opens("scores"));
    EXPECT_EQ(file_bytes("scores").size(), 0u);
    make_mira();
    record_score("scores");
    const std::string bytes = file_bytes("scores");
    ASSERT_EQ(bytes.size(), 76u);
    // The fourth byte is the plain zero that starts the record. The length is given because a
    // string made from the literal alone would end before that zero.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x05\x05\x02\x00", 4));
    score_record r;
    ASSERT_STREQ(decode_score_record(reinterpret_cast<const uint8_t*>(bytes.data() + 3), r), "");
    EXPECT_EQ(r.points, 2353);
    EXPECT_EQ(r.birth_time, 1700000000u);
    EXPECT_EQ(r.user_number, 0);
    EXPECT_EQ(r.max_hit_points, 30);
    EXPECT_EQ(r.current_hit_points, -2);
    EXPECT_EQ(r.dungeon_level, 3);
    EXPECT_EQ(r.level, 5);
    EXPECT_EQ(r.deepest_level, 7);
    EXPECT_EQ(r.sex, 'F');
    EXPECT_EQ(r.race_index, 2);
    EXPECT_EQ(r.class_index, 1);
    EXPECT_STREQ(r.name, "Mira");
    EXPECT_STREQ(r.cause, "Kobold");
    // nothing is left beside the list
    int files = 0;
    // Counts whatever is not the list itself, such as a half-written copy that was not cleared
    // away.
    for (const auto& e : std::filesystem::directory_iterator(".")) files += e.path().filename() != "scores";
    EXPECT_EQ(files, 0);
}

// The new 300 stops at the first entry that is not better than it, so it takes rank 3 and pushes
// the older 300 down to rank 4.
TEST_F(ScoreFile, EqualPointsGoAbove) {
    write_bytes("scores", score_file_of({score_entry(500, 1, "Orc"), score_entry(400, 2, "Orc"),
                                         score_entry(300, 3, "Orc"), score_entry(200, 4, "Orc")}));
    EXPECT_EQ(insert(score_entry(300, 9, "Kobold")), score_insert_result::recorded);
    EXPECT_EQ(score_list(), (std::vector<std::string>{"500 Orc #1", "400 Orc #2", "300 Kobold #9", "300 Orc #3",
                                                      "200 Orc #4"}));
}

TEST_F(ScoreFile, ASavedEntryIsReplacedByTheSameCharacter) {
    // character 7 among others: saved, saved again, then dead with more points
    write_bytes("scores", score_file_of({score_entry(1000, 1, "Orc"), score_entry(50, 2, "Orc")}));
    // Birth time 7 marks the same character throughout. The replacement need not keep its rank:
    // the entry moves to wherever its new points belong, and the old one is taken out below it.
    EXPECT_EQ(insert(score_entry(100, 7, "(saved)")), score_insert_result::recorded);
    EXPECT_EQ(score_list(), (std::vector<std::string>{"1000 Orc #1", "100 (saved) #7", "50 Orc #2"}));
    EXPECT_EQ(insert(score_entry(150, 7, "(saved)")), score_insert_result::recorded);
    EXPECT_EQ(score_list(), (std::vector<std::string>{"1000 Orc #1", "150 (saved) #7", "50 Orc #2"}));
    EXPECT_EQ(insert(score_entry(2000, 7, "Kobold")), score_insert_result::recorded);
    EXPECT_EQ(score_list(), (std::vector<std::string>{"2000 Kobold #7", "1000 Orc #1", "50 Orc #2"}))
        << "the death takes its rank and the saved entry is gone";
}

TEST_F(ScoreFile, EntriesSavedAtTheEndOfInputAreTheSameCharactersToo) {
    // a game saved when its input ended goes on at the next start like any saved game: one
    // entry for the living character, replaced by its next save or its death
    for (const char* cause : {END_OF_INPUT_SAVED_CAUSE, END_OF_INPUT_PANIC_CAUSE}) {
        SCOPED_TRACE(cause);
        // Causes are cut to 25 bytes when stored, so the test for a living character's entry has
        // to know the cut form as well as the full text.
        EXPECT_TRUE(provisional_cause(score_entry(100, 7, cause).cause)) << "as stored, cut to its field";
        write_bytes("scores", score_file_of({score_entry(1000, 1, "Orc"), score_entry(100, 7, cause)}));
        EXPECT_EQ(insert(score_entry(150, 7, "(saved)")), score_insert_result::recorded);
        EXPECT_EQ(score_list(), (std::vector<std::string>{"1000 Orc #1", "150 (saved) #7"}));
        write_bytes("scores", score_file_of({score_entry(1000, 1, "Orc"), score_entry(100, 7, cause)}));
        EXPECT_EQ(insert(score_entry(2000, 7, "Kobold")), score_insert_result::recorded);
        EXPECT_EQ(score_list(), (std::vector<std::string>{"2000 Kobold #7", "1000 Orc #1"}));
    }
    // The whole cause must match: "(saved) twice" starts like a saved entry but is not one, and
    // would otherwise be replaced by mistake.
    for (const char* cause : {"(alive and well)", "unexpected eof", "(saved) twice", "Quitting"})
        EXPECT_FALSE(provisional_cause(cause)) << cause;
}

TEST_F(ScoreFile, PlainListForAPipeOrAFile) {
    score_record long_name = score_entry(900, 2, "Orc", "Borin the Long-Named One");
    // A control character in a name is listed as a blank, so that it cannot act on the terminal
    // that shows the list.
    score_record odd_name = score_entry(80, 3, "Kobold", "Esc\x1bName");
    write_bytes("scores", score_file_of({long_name, score_entry(850, 1, "(saved)", "Mira"), odd_name}));
    // Drawing is counted before and after, since the plain list must also work where there is no
    // screen.
    const int presents = headless_present_count;
    EXPECT_TRUE(write_score_list("scores"));
    EXPECT_EQ(headless_stdout,
              "Rank  Points Name              Sex Race       Class  Lvl Killed By\n"
              "1        900 Borin the Long-Name M Human      Warrior  6 Orc\n"
              "2        850 Mira                M Human      Warrior  6 (saved)\n"
              "3         80 Esc Name            M Human      Warrior  6 Kobold\n");
    EXPECT_EQ(headless_stderr, "");
    EXPECT_EQ(headless_present_count, presents) << "nothing is drawn";

    headless_stdout.clear();
    // Two stray bytes after a full record are the start of a record that is not all there. The
    // entries before it are still printed, but the result is false and the message goes to the
    // error stream.
    write_bytes("scores", score_file_of({long_name}) + "\x01\x02");
    EXPECT_FALSE(write_score_list("scores"));
    EXPECT_EQ(headless_stdout.substr(headless_stdout.find('\n') + 1),
              "1        900 Borin the Long-Name M Human      Warrior  6 Orc\n") << "the sound entries above the damage";
    EXPECT_EQ(headless_stderr, "Score file \"scores\": the last record is cut short (after rank 1).\n");

    headless_stderr.clear();
    // The length is needed for the two zero bytes; without them the file would be shorter than a
    // header.
    write_bytes("scores", std::string("\x06\x00\x00", 3));
    EXPECT_FALSE(write_score_list("scores"));
    EXPECT_EQ(headless_stderr, "The score file \"scores\" is from a different version of vorda.\n");
    headless_stderr.clear();
    EXPECT_FALSE(write_score_list("no such scores"));
    EXPECT_EQ(headless_stderr, "Error opening score file \"no such scores\": No such file or directory\n");
}

// The saved entry with 300 points ranks above the place for 250, so the character already has a
// better line. The insertion gives up and the file stays the same byte for byte.
TEST_F(ScoreFile, DyingBelowTheSavedEntryAddsNothing) {
    write_bytes("scores", score_file_of({score_entry(1000, 1, "Orc"), score_entry(300, 7, "(saved)"),
                                         score_entry(50, 2, "Orc")}));
    const std::string before = file_bytes("scores");
    EXPECT_EQ(insert(score_entry(250, 7, "Kobold")), score_insert_result::not_recorded);
    EXPECT_EQ(file_bytes("scores"), before);
}

// Each case differs from the new record in one thing only. Two entries afterwards mean the old one
// was kept; one would mean it was wrongly replaced. The last case is the same character, but an
// entry for a death is final.
TEST_F(ScoreFile, OnlyTheSameCharactersSavedEntryIsReplaced) {
    struct other_case { const char* what; score_record saved; };
    score_record other_sex = score_entry(100, 7, "(saved)");
    other_sex.sex = 'F';
    score_record other_race = score_entry(100, 7, "(saved)");
    other_race.race_index = 1;
    score_record other_class = score_entry(100, 7, "(saved)");
    other_class.class_index = 3;
    const other_case cases[] = {
        {"born at another time", score_entry(100, 8, "(saved)")},
        {"another sex", other_sex},
        {"another race", other_race},
        {"another class", other_class},
        {"dead, not saved", score_entry(100, 7, "Orc")},
    };
    for (const auto& c : cases) {
        write_bytes("scores", score_file_of({c.saved}));
        EXPECT_EQ(insert(score_entry(200, 7, "Kobold")), score_insert_result::recorded) << c.what;
        EXPECT_EQ(score_list().size(), 2u) << c.what;
    }
}

TEST_F(ScoreFile, OnlyTheFirstThousandAreLookedAt) {
    std::vector<score_record> thousand;
    // Points fall from 2000 to 1001, so the 5 below is worse than all of them, and birth times
    // from 100 upwards keep clear of the new entries 1 and 2.
    for (int i = 0; i < SCORE_RECORDS_SCANNED; ++i) thousand.push_back(score_entry(2000 - i, 100 + i, "Orc"));
    write_bytes("scores", score_file_of(thousand));
    const std::string full = file_bytes("scores");
    EXPECT_EQ(insert(score_entry(5, 1, "Kobold")), score_insert_result::not_recorded);
    EXPECT_EQ(file_bytes("scores"), full);

    // room below the 999th: the new entry ends the list
    thousand.pop_back();
    write_bytes("scores", score_file_of(thousand));
    EXPECT_EQ(insert(score_entry(5, 1, "Kobold")), score_insert_result::recorded);
    EXPECT_EQ(score_list().back(), "5 Kobold #1");
    EXPECT_EQ(score_list().size(), 1000u);

    // a better one still goes in, and the list grows past a thousand
    EXPECT_EQ(insert(score_entry(3000, 2, "Kobold")), score_insert_result::recorded);
    EXPECT_EQ(score_list().size(), 1001u);
    EXPECT_EQ(score_list().front(), "3000 Kobold #2");
}

TEST_F(ScoreFile, BarredAndPanicSavedGamesAreNotRecorded) {
    make_mira();
    character.score_barred = 2;
    record_score("scores");
    EXPECT_EQ(file_bytes("scores"), "");
    // Cleared so that the panic save alone is what stops the second attempt.
    character.score_barred = 0;
    character.saved_in_panic = 1;
    record_score("scores");
    EXPECT_EQ(file_bytes("scores"), "");
    EXPECT_EQ(screen_row(0), "Sorry, scores for games restored from panic save files \t\t\t\t  are not saved.");
}

TEST_F(ScoreFile, CreatedForTheGroupUnderTheUmask) {
    struct mode_case { mode_t umask_value; mode_t created; };
    // The file is asked for with mode 0664 and the umask takes bits away: 0664 without 022 is
    // 0644, and without 077 it is 0600.
    const mode_case cases[] = {{002, 0664}, {022, 0644}, {077, 0600}};
    for (const auto& c : cases) {
        // The mode is chosen only when a file is created, so the one from the last case has to go
        // first.
        std::filesystem::remove("scores");
        mode_t old = umask(c.umask_value);
        EXPECT_EQ(insert(score_entry(10, 1, "Orc")), score_insert_result::recorded);
        // The umask belongs to the whole process, so it is put back before any check can leave the
        // test early.
        umask(old);
        struct stat st {};
        ASSERT_EQ(stat("scores", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.created) << std::oct << c.umask_value;
    }
    // the list written anew keeps the permissions the file had, whoever writes it
    chmod("scores", 0664);
    // A new file made under this umask would be 0600. Finding 0664 afterwards shows that the mode
    // was carried over from the old list.
    mode_t old = umask(077);
    EXPECT_EQ(insert(score_entry(20, 2, "Orc")), score_insert_result::recorded);
    umask(old);
    struct stat st {};
    ASSERT_EQ(stat("scores", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(score_list().size(), 2u);

    ASSERT_TRUE(std::filesystem::remove("scores"));
    old = umask(002);
    EXPECT_TRUE(score_file_opens("scores")); // the check at start-up creates it the same way
    umask(old);
    ASSERT_EQ(stat("scores", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

TEST_F(ScoreFile, FileThatCannotBeOpenedIsReported) {
    make_mira();
    type_keys("  ");
    record_score("no-such-folder/scores");
    EXPECT_TRUE(headless_text_was_shown("Error opening score file \"no-such-folder/scores\""));
    show_scores("no-such-folder/scores");
    // Neither recording nor listing makes the missing folder.
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
}

// --- damaged and foreign files ----------------------------------------------------------

// A file whose damage the list reports: the sound entries above it are shown, the message
// names the damage, and recording leaves every byte as it was.
void expect_refused(const std::string& bytes, const std::string& damage, int sound_entries) {
    // Callers must have set up a character to record, and when there are sound entries the first
    // must be score_entry's default name with 1000 points, because that line is looked for below.
    write_bytes("scores", bytes);
    // This runs many times within one test, so keys left over from an earlier call are dropped
    // before new ones are typed.
    flush_input();
    type_keys("\x1b\x1b\x1b");
    show_scores("scores");
    const std::string message =
        "Score file \"scores\": " + damage + " (after rank " + std::to_string(sound_entries) + ").";
    EXPECT_TRUE(headless_text_was_shown(message)) << message;
    if (sound_entries > 0) {
        EXPECT_TRUE(headless_text_was_shown("1       1000 Someone"));
    }

    flush_input();
    type_keys("\x1b\x1b\x1b");
    record_score("scores");
    EXPECT_TRUE(headless_text_was_shown("Score file \"scores\": " + damage + "; game not recorded."));
    EXPECT_EQ(file_bytes("scores"), bytes) << "a damaged file is left as it was";
}

TEST_F(ScoreFile, CutAtEveryLength) {
    make_mira();
    const std::string whole =
        score_file_of({score_entry(1000, 1, "Orc"), score_entry(900, 2, "Orc"), score_entry(800, 3, "Orc")});
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = whole.substr(0, length);
        // The lengths are unsigned, so subtracting 3 from a shorter one would wrap round to a huge
        // number.
        const size_t body = length < 3 ? 0 : length - 3;
        if (length < 3) {
            // shorter than its header: an empty file, which gets the header with its first entry
            write_bytes("scores", cut);
            record_score("scores");
            EXPECT_EQ(score_list(), (std::vector<std::string>{"2353 Kobold #1700000000"}));
        } else if (body % SCORE_RECORD_SIZE == 0) {
            write_bytes("scores", cut);
            record_score("scores");
            // A cut between two records cannot be told from a shorter list. At 149 bytes the body
            // is 146, two whole records, and recording makes three.
            EXPECT_EQ(score_list().size(), body / SCORE_RECORD_SIZE + 1);
        } else {
            // At 100 bytes the body is 97: one whole record and 24 bytes of the next, so the
            // damage is reported after rank 1.
            expect_refused(cut, "the last record is cut short", static_cast<int>(body / SCORE_RECORD_SIZE));
        }
    }
}

// The 73 stored bytes for values, chained as the file keeps them.
std::string chained(const uint8_t* value) {
    // Byte 0 stays zero as the start of the chain. The loop must run upwards, since each byte
    // needs the stored form of the one before it.
    std::string bytes(SCORE_RECORD_SIZE, '\0');
    for (int i = 1; i < SCORE_RECORD_SIZE; ++i)
        bytes[i] = static_cast<char>(value[i] ^ static_cast<uint8_t>(bytes[i - 1]));
    return bytes;
}

TEST_F(ScoreFile, DamagedRecordsAreRefused) {
    make_mira();
    // a sound first entry, then one spoilt in one field
    const std::string first = score_file_of({score_entry(1000, 1, "Orc")});
    uint8_t value[SCORE_RECORD_SIZE];
    // Starts every case from a sound record again, so that the damage of one case does not reach
    // the next.
    auto plain_values = [&] {
        uint8_t stored[SCORE_RECORD_SIZE];
        encode_score_record(score_entry(900, 2, "Orc"), stored);
        value[0] = 0;
        // Undoes the chain, so that one field can be changed alone; a change to a stored byte
        // would alter the value after it as well.
        for (int i = 1; i < SCORE_RECORD_SIZE; ++i) value[i] = stored[i] ^ stored[i - 1];
    };
    struct damage_case { const char* what; int offset; int length; uint8_t byte; const char* damage; };
    // 8 and 6 are the first race and class numbers refused. The name takes bytes 21 to 47, and
    // filling all 27 leaves no room for its end.
    const damage_case cases[] = {
        {"race beyond the table", 19, 1, 8, "a race or class is unknown"},
        {"race far beyond", 19, 1, 255, "a race or class is unknown"},
        {"class beyond the table", 20, 1, 6, "a race or class is unknown"},
        {"sex byte", 18, 1, 'X', "a sex is neither M nor F"},
        {"name without its end", 21, 27, 'n', "a name has no end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plain_values();
        std::memset(value + c.offset, c.byte, static_cast<size_t>(c.length));
        expect_refused(first + chained(value), c.damage, 1);
    }
    // a record that does not start with its plain 0
    std::string garbled = score_file_of({score_entry(1000, 1, "Orc"), score_entry(900, 2, "Orc")});
    // Offset 76 is the first byte of the second record, which is stored unchained and has to be
    // zero.
    garbled[3 + 73] = 'G';
    expect_refused(garbled, "a record begins wrongly", 1);
}

TEST_F(ScoreFile, CauseFillingItsFieldNeedsNoEnd) {
    uint8_t value[SCORE_RECORD_SIZE];
    uint8_t stored[SCORE_RECORD_SIZE];
    encode_score_record(score_entry(900, 2, "Orc"), stored);
    value[0] = 0;
    for (int i = 1; i < SCORE_RECORD_SIZE; ++i) value[i] = stored[i] ^ stored[i - 1];
    // The cause is the last field, bytes 48 to 72, and these 25 letters fill it without a closing
    // zero. The reader has to end the text itself and not run on past the record.
    std::memcpy(value + 48, "Grave Wight of the deepes", 25);
    write_bytes("scores", "\x05\x05\x02" + chained(value));
    EXPECT_EQ(score_list(), (std::vector<std::string>{"900 Grave Wight of the deepes #2"}));
    type_keys("\x1b");
    show_scores("scores");
    // The cause starts at column 57, and 22 letters take it to column 78.
    EXPECT_EQ(screen_row(2).substr(57), "Grave Wight of the dee") << "listed cut to 22";
}

TEST_F(ScoreFile, GarbageIsRefusedWithoutHarm) {
    make_mira();
    // The fixed seed gives the same twenty files on each run, so a failing round can be repeated.
    std::mt19937 noise(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // A header of an accepted version gets the noise past the version check and into the
        // checks of the records.
        std::string bytes = "\x05\x05\x02";
        const int length = static_cast<int>(noise() % 400) + 1;
        for (int i = 0; i < length; ++i) bytes += static_cast<char>(noise() & 0xFF);
        write_bytes("scores", bytes);
        flush_input();
        type_keys("\x1b\x1b\x1b");
        record_score("scores");
        EXPECT_EQ(file_bytes("scores"), bytes);
        flush_input();
        type_keys("\x1b\x1b\x1b");
        show_scores("scores");
        EXPECT_TRUE(headless_text_was_shown("Score file \"scores\": "));
    }
}

TEST_F(ScoreFile, AnotherVersionIsListedWithTheVersionMessageAndLeftAlone) {
    make_mira();
    // 5.6.0 lies just above the accepted range. Unlike a damaged list, none of it is shown, not
    // even the heading.
    const std::string foreign = score_file_of({score_entry(1000, 1, "Orc")}, "\x05\x06\x00");
    write_bytes("scores", foreign);
    record_score("scores");
    EXPECT_EQ(file_bytes("scores"), foreign);
    type_keys(" ");
    show_scores("scores");
    EXPECT_TRUE(headless_text_was_shown("Sorry. This scorefile is from a different version of \t\t\t\t  vorda."));
    EXPECT_FALSE(headless_text_was_shown("Rank  Points"));
}

TEST_F(ScoreFile, OlderVersionsAreAddedToUnderTheirOwnHeader) {
    write_bytes("scores", score_file_of({score_entry(1000, 1, "Orc")}, "\x05\x03\x01"));
    EXPECT_EQ(insert(score_entry(2000, 2, "Kobold")), score_insert_result::recorded);
    // 5.3.1 is within the accepted range, and its header is kept as it was and not raised to
    // 5.5.2.
    EXPECT_EQ(file_bytes("scores").substr(0, 3), "\x05\x03\x01");
}

// --- the list on screen ----------------------------------------------------------------

TEST_F(ScoreFile, ListPagesTwentyAtATime) {
    std::vector<score_record> entries;
    // Rank n has 1001 - n points, so rank 20, the last on the first page, shows 981 and rank 21
    // shows 980.
    for (int i = 0; i < 25; ++i) entries.push_back(score_entry(1000 - i, static_cast<uint32_t>(i), "Orc"));
    write_bytes("scores", score_file_of(entries));
    type_keys("  ");
    show_scores("scores");
    // A key left over would mean that a page did not wait for the player.
    EXPECT_EQ(headless_keys_waiting(), 0) << "two pages, a key each";
    EXPECT_TRUE(headless_text_was_shown("1       1000 Someone             M Human      Warrior  6 Orc"));
    EXPECT_TRUE(headless_text_was_shown("20       981 Someone"));
    EXPECT_TRUE(headless_text_was_shown("21       980 Someone"));
    EXPECT_TRUE(headless_text_was_shown("25       976 Someone"));
}

TEST_F(ScoreFile, PageLayout) {
    make_mira();
    record_score("scores");
    type_key('\x1b');
    show_scores("scores");
    EXPECT_EQ(screen_row(0), "Rank  Points Name              Sex Race       Class  Lvl Killed By");
    EXPECT_EQ(screen_row(1), "");
    // Entries start on row 2, so twenty of them end on row 21, clear of the prompt on row 23.
    EXPECT_EQ(screen_row(2), "1       2353 Mira                F Elf        Mage     5 Kobold");
    EXPECT_EQ(screen_row(3), "");
    EXPECT_EQ(screen_row(23), std::string(23, ' ') + "[Press any key to continue.]");
}

TEST_F(ScoreFile, EscapeEndsTheListing) {
    std::vector<score_record> entries;
    for (int i = 0; i < 25; ++i) entries.push_back(score_entry(1000 - i, static_cast<uint32_t>(i), "Orc"));
    write_bytes("scores", score_file_of(entries));
    type_keys("\x1b");
    show_scores("scores");
    EXPECT_FALSE(headless_text_was_shown("21       980"));
    // The one key is used up on the first page, and the listing ends there without asking for
    // another.
    EXPECT_EQ(headless_keys_waiting(), 0);
}

TEST_F(ScoreFile, LongNameIsListedCutTo19) {
    // Twenty-six letters and their end fill the 27 bytes of the name field exactly.
    score_record r = score_entry(10, 1, "Orc", "Abcdefghijklmnopqrstuvwxyz");
    write_bytes("scores", score_file_of({r}));
    EXPECT_EQ(score_list().size(), 1u);
    type_keys("\x1b");
    show_scores("scores");
    EXPECT_EQ(screen_row(2), "1         10 Abcdefghijklmnopqrs M Human      Warrior  6 Orc");
    score_record back;
    const std::string bytes = file_bytes("scores");
    decode_score_record(reinterpret_cast<const uint8_t*>(bytes.data() + 3), back);
    EXPECT_STREQ(back.name, "Abcdefghijklmnopqrstuvwxyz") << "the file keeps all 26";
}

TEST_F(ScoreFile, EmptyListShowsItsHeading) {
    // The file has no bytes at all here, not even a header, and this must count as an empty list
    // and not as another version.
    ASSERT_TRUE(score_file_opens("scores"));
    type_keys(" ");
    show_scores("scores");
    EXPECT_EQ(screen_row(0), "Rank  Points Name              Sex Race       Class  Lvl Killed By");
    EXPECT_EQ(screen_row(2), "");
}

} // namespace
