// The wizard's item maker and the sample of items: an item made field by field lies at the
// player's feet, what the game could not hold is refused so that the next save restores, any
// sub-kind has a name, and the sample file is "Completed." only once it is whole on disk.
#include "game/wizard_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actions/movement.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "game/game_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "persist/save_file.h"
#include "persist/save_test_support.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

// A string rather than a char, so that it can be appended to a run of keys and can also stand as a
// file answer in a table of const char*.
constexpr char ESC[] = "\x1b";

// "@", the warning let through, then each field's answer and Enter, then the answer to
// "Allocate?".
std::string make_item_keys(const std::vector<std::string>& fields, const char* allocate = "y") {
    std::string keys = "@ ";
    for (const std::string& field : fields) keys += field + "\r";
    return keys + allocate;
}

// A sword of two stacked blades, every field given.
const std::vector<std::string> sword_fields = {"23", "|", "9", "150", "2", "3", "5", "4", "6", "1", "2", "0",
                                               "80000000", "700", "12"};

// Takes the list by value, so the shared sword_fields is never altered and calls can be nested to
// change two answers. Positions count from 0 in the order the prompts come: 0 category, 1 symbol,
// 2 sub-kind, 3 weight of one item, 4 number, 5 and 6 damage, 7 to_hit, 8 to_dam, 9 ac, 10 to_ac,
// 11 p1, 12 flags, 13 cost, 14 level. Position 3 set to "20000" thus replaces the "150".
std::vector<std::string> with_field(std::vector<std::string> fields, size_t index, const std::string& answer) {
    fields[index] = answer;
    return fields;
}

struct WizardItems : effect_test {
    void SetUp() override {
        effect_test::SetUp();
        character.wizard_mode = 1;
        character.score_barred = 2;
        screen_output_state.message_pending = 0;
        // Prompts and notices are soon overwritten on the screen, so the tests search the recorded
        // history for them and use screen_row only for what is still standing at the end.
        headless_record_history(true);
    }
    // Counts slots, not items: the comparison adds 1 for each slot of the kind, so a stack of two
    // wizard items counts once.
    static int carried_wizard_items() {
        int carried = 0;
        for (int slot = 0; slot < pack.count; ++slot) carried += pack.slots[slot].kind_index == KIND_WIZARD_ITEM;
        return carried;
    }
    // Slot 0 on the map means that no item lies there, so it becomes nullptr and record 0 is never
    // handed out. The pointer leads into the pool itself, so read it before anything else is made
    // or picked up.
    static const item_record* item_underfoot() {
        const int slot = dungeon.map[dungeon.player_row][dungeon.player_col].item_slot;
        return slot == 0 ? nullptr : &item_pool.records[slot];
    }
};

TEST_F(WizardItems, MadeFieldByFieldAndLaidUnderfoot) {
    typed_command(make_item_keys(sword_fields));
    EXPECT_TRUE(headless_text_was_shown("Warning: This routine can cause a fatal error."));
    EXPECT_TRUE(message_seen("Allocated."));
    const item_record* item = item_underfoot();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind_index, KIND_WIZARD_ITEM);
    EXPECT_STREQ(item->inscription, "wizard item");
    // Both marks are expected: the item is fully known and also counts as bought, which makes its
    // kind known for this one item without teaching the flavour to others.
    EXPECT_EQ(item->known_bits, KNOWN_FULL | KNOWN_STORE_BOUGHT);
    EXPECT_EQ(item->tval, TV_SWORD);
    EXPECT_EQ(item->tchar, '|');
    EXPECT_EQ(item->subval, 9);
    // This is the weight of one blade, so the stack of two weighs 300. The refusals by weight
    // further down depend on this product.
    EXPECT_EQ(item->weight, 150);
    EXPECT_EQ(item->number, 2);
    EXPECT_EQ(item->damage[0], 3);
    EXPECT_EQ(item->damage[1], 5);
    EXPECT_EQ(item->to_hit, 4);
    EXPECT_EQ(item->to_dam, 6);
    EXPECT_EQ(item->ac, 1);
    EXPECT_EQ(item->to_ac, 2);
    EXPECT_EQ(item->p1, 0);
    // The answer "80000000" has to be read as hexadecimal, which sets the single top bit of the
    // 32. Read as decimal it would set a scatter of other bits.
    EXPECT_EQ(item->flags, IF_CURSED);
    EXPECT_EQ(item->cost, 700);
    EXPECT_EQ(item->level, 12);
    EXPECT_EQ(command_state.no_time_taken, 1);
}

// Covers both ways out: "n" after all fifteen answers, and an escape at every field in turn. In
// each case the floor must stay empty, and after an escape the prompt line must be blank as well.
TEST_F(WizardItems, AbortedOrEscapedNothingIsMade) {
    typed_command(make_item_keys(sword_fields, "n"));
    EXPECT_TRUE(message_seen("Aborted."));
    EXPECT_EQ(item_underfoot(), nullptr);
    // step is the number of fields answered before the escape. At step 0 the keys are "@", a blank
    // and the escape; at step 14 everything but the level has been given.
    for (size_t step = 0; step < sword_fields.size(); ++step) {
        start_again();
        // start_again begins a fresh game, so the wizard mode given in SetUp has to be given again
        // before each round.
        character.wizard_mode = 1;
        std::vector<std::string> fields(sword_fields.begin(), sword_fields.begin() + static_cast<long>(step));
        std::string keys = "@ ";
        for (const std::string& field : fields) keys += field + "\r";
        typed_command(keys + ESC);
        EXPECT_EQ(item_underfoot(), nullptr) << "escape at field " << step;
        EXPECT_FALSE(message_seen("Allocated.")) << step;
        EXPECT_EQ(screen_row(0), "") << step;
    }
}

// Each case spoils one answer of an otherwise good sword, so the message can only come from that
// field. Values such as 279 and 256 show that the test is made on the number as typed: cut to a
// byte they would be 23, a real category, and 0. The weight is judged for the whole stack: 20000
// for each of two swords makes 40000 and is refused, while the next test makes a single one of
// 20000.
TEST_F(WizardItems, WhatTheGameCouldNotHoldIsRefused) {
    struct refusal_case {
        size_t field;
        const char* answer;
        const char* message;
    };
    const refusal_case cases[] = {
        {0, "0", "There is no item category 0."},   // nothing
        {0, "3", "There is no item category 3."},
        {0, "279", "There is no item category 279."}, // not 23 in a byte
        {4, "0", "A stack holds 1 to 255 items, not 0."},
        {4, "256", "A stack holds 1 to 255 items, not 256."}, // not 0 in a byte
        {3, "40000", "The pack could not hold that weight."},
        {3, "-5", "The pack could not hold that weight."},
        {3, "20000", "The pack could not hold that weight."}, // two of them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        start_again();
        character.wizard_mode = 1;
        const std::vector<std::string> fields = with_field(sword_fields, c.field, c.answer);
        typed_command(make_item_keys(fields));
        EXPECT_TRUE(message_seen(c.message));
        EXPECT_FALSE(message_seen("Allocated."));
        EXPECT_EQ(item_underfoot(), nullptr);
    }
}

// Two items of 20000 are each light enough alone but come to 40000 together, more than the pack
// can count. The test makes both while the pack is light, carries one, and checks that neither
// picking up nor making another can pass the limit. The save written in that state must then
// restore.
TEST_F(WizardItems, HeavyItemsThePackCannotCountStayOnTheFloorAndTheSaveRestores) {
    // The object is not used by name; it works through its construction and its end, so it must
    // stand before anything that writes a file and live until the restore has read it.
    temp_directory dir;
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    // one of 20000 tenths, allowed while the pack is light
    typed_command(make_item_keys(with_field(with_field(sword_fields, 3, "20000"), 4, "1")));
    ASSERT_NE(item_underfoot(), nullptr);
    // Steps off the first item without picking anything up, so that the second is laid on a square
    // of its own.
    move_player(6, false);
    typed_command(make_item_keys(with_field(with_field(sword_fields, 3, "20000"), 4, "1")));
    ASSERT_NE(item_underfoot(), nullptr);
    // Queued before the move, because the question about the weight limit comes up in the middle
    // of move_player and needs its answer waiting.
    type_keys("y"); // to going past the weight limit
    screen_output_state.message_pending = 0;
    move_player(4, true);
    ASSERT_EQ(carried_wizard_items(), 1) << "the first one is carried";
    // Back to the second item, now with 20000 in the pack. The pickup must fail outright and leave
    // the item on the floor.
    move_player(6, true);
    EXPECT_TRUE(message_seen("You can't carry")) << "the second would pass what the pack's weight counts";
    EXPECT_NE(item_underfoot(), nullptr);
    EXPECT_LE(pack.weight, MAX_PACK_WEIGHT);
    // and no third one is made while the first is carried
    move_player(6, false);
    // The same answers that worked twice before are refused now, since the maker adds what the
    // pack already holds to the new weight.
    typed_command(make_item_keys(with_field(with_field(sword_fields, 3, "20000"), 4, "1")));
    EXPECT_TRUE(message_seen("The pack could not hold that weight."));

    ASSERT_TRUE(write_save_file());
    // Wipes the running game, so that the item counted at the end can only have come from the
    // file. The save path is given again afterwards for the restore to find it.
    reset_game_state();
    screen_setup();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    const restore_outcome outcome = run_restore();
    EXPECT_EQ(outcome.exit_status, -1) << "the save is not refused";
    EXPECT_TRUE(outcome.alive);
    EXPECT_EQ(carried_wizard_items(), 1);
}

// Every category the maker accepts, with every sub-kind, known or not: a name that ends within
// its buffer, in full and short form.
TEST_F(WizardItems, EveryCategoryAndSubKindHasAName) {
    // Categories are stored in a byte, so 1 to 255 covers all but 0, which the maker refuses. The
    // combinations are built directly, without typing, to keep this many cases quick.
    for (int tval = 1; tval < 256; ++tval) {
        if (!is_known_tval(tval)) continue;
        for (int subval = 0; subval < 256; ++subval) {
            for (uint8_t known : {uint8_t{0}, uint8_t{KNOWN_FULL | KNOWN_STORE_BOUGHT}}) {
                item_record item{};
                // The row is copied first and the category and sub-kind laid over it, which gives
                // pairs that no row of item_kinds need have.
                copy_item_kind(item, KIND_WIZARD_ITEM);
                item.tval = static_cast<uint8_t>(tval);
                item.subval = static_cast<uint8_t>(subval);
                item.number = 1;
                item.known_bits = known;
                std::strcpy(item.inscription, "wizard item");
                for (bool full : {true, false}) {
                    char description[DESCRIPTION_SIZE + 1];
                    // The buffer is one byte longer than objdes may use and is filled with 'x'. A
                    // length below DESCRIPTION_SIZE proves that the closing zero fell inside the
                    // allowed part, and an untouched last byte proves that nothing was written
                    // just past it.
                    std::memset(description, 'x', sizeof description);
                    objdes(description, item, full);
                    ASSERT_LT(std::strlen(description), static_cast<size_t>(DESCRIPTION_SIZE)) << tval << "/" << subval;
                    EXPECT_EQ(description[DESCRIPTION_SIZE], 'x') << tval << "/" << subval;
                }
            }
        }
    }
}

// --- the sample of items ---------------------------------------------------------------

std::vector<std::string> file_lines(const std::string& name) {
    // Binary mode keeps the bytes as they were written. A file that cannot be opened gives an
    // empty list, and a newline at the very end adds no extra line.
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "%d %s": the level of the item's kind, a blank and its description.
bool is_item_line(const std::string& line) {
    // Finds the first character after the number. For "5 a Dagger" it is 1, where the blank must
    // be. It is 0 when no digit leads and npos when the line is empty or all digits; both are
    // turned away before line is indexed.
    const size_t digits = line.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string::npos && line[digits] == ' ' && digits + 1 < line.size() &&
           line[digits + 1] != ' ';
}

// The small-objects question takes a bare "n" with no Enter. The file answer must bring its own
// Enter, so that callers can also pass an escape, or nothing when the prompt is not expected.
std::string sampling_keys(const std::string& level, const std::string& count, const std::string& file) {
    return std::string(1, control_key('O')) + level + "\r" + count + "\r" + "n" + file;
}

TEST_F(WizardItems, SamplingWritesTheHeaderAndALineAnItem) {
    temp_directory dir;
    const int pool_before = item_pool.count;
    typed_command(sampling_keys("5", "20", "sample.txt\r"));
    EXPECT_TRUE(headless_text_was_shown("20 random objects being produced..."));
    EXPECT_EQ(screen_row(0), "Completed.");
    const std::vector<std::string> lines = file_lines("sample.txt");
    // Five lines of heading, two of them blank, and then one for each of the 20 objects.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "*** Random Object Sampling:");
    EXPECT_EQ(lines[1], "*** 20 objects");
    EXPECT_EQ(lines[2], "*** For Level 5");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    for (size_t i = 5; i < lines.size(); ++i) EXPECT_TRUE(is_item_line(lines[i])) << lines[i];
    EXPECT_EQ(item_pool.count, pool_before) << "the slot is given back; nothing lies on the map";
    EXPECT_EQ(command_state.no_time_taken, 1);
}

// Level and count are treated differently at their upper ends: a level above 1200 is refused,
// while a count above 10000 is cut to 10000. A count below 1 or a level below 0 is refused.
// 4294967296 is 2 to the 32nd, so a number narrowed before the test would pass as level 0.
TEST_F(WizardItems, SamplingBoundsAreTestedOnTheWholeNumber) {
    struct bound_case {
        const char* level;
        const char* count;
        int objects; // 0: "Parameters no good."
    };
    const bound_case cases[] = {
        {"5", "0", 0},                // asked whether small, then refused
        {"5", "-4", 0},
        {"-1", "5", 0},
        {"1201", "5", 0},
        {"4294967296", "5", 0},       // past 32 bits, not the level 0 they would wrap to
        {"9999999999", "5", 0},
        {"5", "4294967297", 10000},   // past 32 bits is past 10000, not the 1 of a wrap
        {"1200", "3", 3},
        {"0", "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.count);
        start_again();
        character.wizard_mode = 1;
        headless_record_history(true);
        temp_directory dir;
        // Refused parameters never reach the file prompt, so no file keys are typed for them.
        typed_command(sampling_keys(c.level, c.count, c.objects ? "s.txt\r" : ""));
        // Asked even when the numbers are bad, which is why the "n" is typed in every case.
        EXPECT_TRUE(headless_text_was_shown("Small objects only? [y/n]"));
        if (c.objects == 0) {
            EXPECT_EQ(screen_row(0), "Parameters no good.");
            EXPECT_FALSE(headless_text_was_shown("File name:"));
            continue;
        }
        EXPECT_EQ(screen_row(0), "Completed.");
        const std::vector<std::string> lines = file_lines("s.txt");
        ASSERT_FALSE(lines.empty());
        // The heading must give the count after the cut: 4294967297 typed gives "*** 10000
        // objects" and a file of 10005 lines.
        EXPECT_EQ(lines[1], "*** " + std::to_string(c.objects) + " objects");
        EXPECT_EQ(lines.size(), 5u + static_cast<size_t>(c.objects));
    }
}

// An open that succeeds proves little, since output is buffered and a full device may only
// complain when the bytes are pushed out. Success may therefore be announced only after the
// writing itself is known to have worked; a failed write gives the same message as a failed open.
TEST_F(WizardItems, SamplingThatCannotBeWrittenIsNeverCompleted) {
    struct failure_case {
        const char* file;
        const char* shown; // "" when nothing is said
    };
    const failure_case cases[] = {
        {"/dev/full\r", "File could not be opened."},          // opens, refuses every byte
        {"no/such/folder/s.txt\r", "File could not be opened."},
        {"\r", ""},                                             // no name
        {ESC, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        start_again();
        character.wizard_mode = 1;
        headless_record_history(true);
        temp_directory dir;
        typed_command(sampling_keys("5", "30", c.file));
        EXPECT_FALSE(headless_text_was_shown("Completed."));
        // With no name or an escape there is no set text for the row, so only the absence of
        // "Completed." is checked.
        if (*c.shown) {
            EXPECT_EQ(screen_row(0), c.shown);
        }
    }
}

} // namespace
