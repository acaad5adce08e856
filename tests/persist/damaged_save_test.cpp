// Damaged save files: cut short, with bytes changed, made of random bytes, or with fields that
// do not fit the game. Each is refused with its messages and a terminal given back, or, where
// the damage still makes a sound game, restored as one; never a crash or half a game.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "persist/save_stream.h"
#include "persist/save_test_support.h"
#include "persist/score_file.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "player/status_display.h"
#include "stores/store_stock.h"
#include "test_support.h"

namespace {

// What a changed byte may not break: every item on the level where one cell says, nothing past
// the pool's end, and the player on the one cell that says so. (A changed byte may well leave
// rubble on open floor or a coin in a wall: odd, but a game all the same.)
std::string structure_problem() {
    // An empty string means no problem, here and in the other checks of this kind, and the first
    // problem found is the one returned.
    std::string problem = item_pool_problem();
    if (!problem.empty()) return problem;
    // The records from count up to the end of the pool are free and must hold TV_NOTHING. With a
    // full pool the loop has nothing to look at.
    for (int i = item_pool.count; i < MAX_ITEM_POOL; ++i)
        if (item_pool.records[i].tval != TV_NOTHING) return "free pool record " + std::to_string(i) + " not empty";
    // Creature slot 1 stands for the player, so each cell holding 1 adds one and the total must be
    // exactly 1.
    int players = 0;
    for (const auto& row : dungeon.map)
        for (const map_cell& cell : row) players += cell.creature_slot == 1;
    // The order matters: inside_level has to pass before the position is used as an index into the
    // map, since a damaged position could lie outside it.
    if (players != 1 || !inside_level(dungeon.player_row, dungeon.player_col) || dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot != 1)
        return "the player is not where the map says";
    return "";
}

// Builds one large, sound game and keeps it in two forms: image, whose fields the tests change,
// and good, the bytes of the file made from it. A test damages one of the two and hands the bytes
// to outcome_of, which restores them in a reset program and names the result in a word or a
// sentence. offset_of ties the two forms together by finding where a field lies in the bytes.
struct DamagedSave : ::testing::Test {
    void SetUp() override {
        platform_use_backend(platform_backend::headless);
        start_afresh();
        make_saved_character(3, 12);
        fill_the_game();
        image = std::make_unique<saved_game>();
        gather_saved_game(*image);
        // The same second as the headless clock in start_afresh, so the game is restored at the
        // very time it was saved.
        image->save_time = 1'700'000'000;
        image->total_points = score_points();
        // The encoder gets 0x5C here and again in offset_of, so two encodings differ only where
        // the games do.
        good = encode_saved_game(*image, 0x5C);
    }
    // Wipes the game in memory and sets the screen, save path and clock again. outcome_of begins
    // with it so that nothing left from an earlier attempt can pass for something restored.
    void start_afresh() {
        reset_game_state();
        screen_setup();
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        headless_clock_seconds = 1'700'000'000;
    }
    // Restores the bytes in a fresh program: "refused" when it ended with the reading error
    // and nothing of the game came back, "restored" when what came back is a sound game, and
    // otherwise what went wrong.
    std::string outcome_of(const std::vector<uint8_t>& bytes) {
        start_afresh();
        write_stored_bytes("VORDA.SAV", bytes);
        restore_outcome outcome = run_restore();
        // An exit status of 0 or more means the program ended during the restore; below 0 it went
        // on, and the checks further down apply.
        if (outcome.exit_status >= 0) {
            if (outcome.exit_status != 1) return "exit status " + std::to_string(outcome.exit_status);
            if (!message_seen("Error during reading of file.")) return "refused without the message";
            // The line must open the error output, and the advice about -n must come somewhere
            // after it. The reason in between is not compared, but it is shown when this check
            // fails.
            if (headless_stderr.find("vorda: the save file VORDA.SAV was not restored: ") != 0 ||
                headless_stderr.find("; -n starts a new character.\n") == std::string::npos)
                return "refused without the line that says why: " + headless_stderr;
            if (std::string(screen_row(1)) != "Please try again without that savefile.") return "no advice on row 1";
            if (headless_screen_open) return "the terminal was not given back";
            // A refusal must leave the game as start_afresh made it: no character, no name and an
            // empty pack.
            if (character.exists || player.character_name[0] != 0 || pack.count != 0) return "half a game came back";
            return "refused";
        }
        // A file can be read properly and still hold a character who is no longer alive. That is a
        // result of its own, provided no character is left in the game.
        if (!outcome.alive) return character.exists ? "a character came back half" : "a departed spirit";
        std::string problem = structure_problem();
        if (problem.empty()) problem = pack_problem();
        if (!problem.empty()) return "restored unsound: " + problem;
        // everything shown or described works on what came back
        char text[DESCRIPTION_SIZE];
        // Every slot is described, empty ones included. The text is thrown away, as the point is
        // that describing a restored item does no harm.
        for (const item_record& item : pack.slots) objdes(text, item, true);
        // Starts at 1 because record 0 of the pool is kept empty and is no item.
        for (int i = 1; i < item_pool.count; ++i) objdes(text, item_pool.records[i], true);
        for (const store_record& store : stores)
            for (int i = 0; i < store.stock_count; ++i) objdes(text, store.stock[i].item, true);
        game_screen();
        // Gathers the restored game as a new save would and runs the checks on it, so a game that
        // came back must also be one that can be saved again. An empty string from either check
        // means no problem.
        saved_game again{};
        gather_saved_game(again);
        if (*saved_memory_problem(again) != 0 || *saved_character_problem(again) != 0)
            return std::string("restored a game its own save refuses: ") + saved_character_problem(again);
        return "restored";
    }
    // Where the first value byte differs when the image is changed so.
    size_t offset_of(const std::function<void(saved_game&)>& change) {
        auto changed = std::make_unique<saved_game>(*image);
        change(*changed);
        std::vector<uint8_t> a = value_bytes(good), b = value_bytes(encode_saved_game(*changed, 0x5C));
        // Begins after the header, so the result is an offset among the values, and stops at the
        // shorter of the two, as a change may alter the length.
        for (size_t i = SAVE_HEADER_SIZE; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) return i;
        ADD_FAILURE() << "the change makes no difference";
        return 0;
    }
    // A member, so each test keeps its own directory until it ends and VORDA.SAV is written there.
    temp_directory dir;
    std::unique_ptr<saved_game> image;
    std::vector<uint8_t> good;
};

TEST_F(DamagedSave, TheUndamagedFileRestores) {
    // Both pools have to be full here, so that the sound file the other tests damage is also one
    // of the largest kind.
    ASSERT_EQ(monster_pool.free_index, MONSTER_POOL_SIZE) << "the monster pool is full";
    ASSERT_EQ(item_pool.count, MAX_ITEM_POOL) << "and the item pool";
    EXPECT_EQ(outcome_of(good), "restored");
    // This check of the whole map is made only for the undamaged file; outcome_of uses the looser
    // structure_problem, since a changed byte may leave odd terrain.
    EXPECT_EQ(map_problem(), "");
    EXPECT_EQ(monster_pool.free_index, MONSTER_POOL_SIZE);
}

// A monster killed during the monsters' turn keeps its record, on no cell, until the turn loop
// reaches it; a save made then (a panic save) takes it along, and the restored game removes it.
TEST_F(DamagedSave, MonsterKilledDuringTheMonstersTurnComesBackOnNoCell) {
    start_afresh();
    make_saved_character(3, 12);
    // At least two monsters are needed, so that the one marked dead is not the last record in the
    // pool.
    ASSERT_GT(monster_pool.free_index, FIRST_MONSTER_INDEX + 1);
    mark_monster_dead(FIRST_MONSTER_INDEX);
    const int16_t records = monster_pool.free_index;
    auto marked = std::make_unique<saved_game>();
    gather_saved_game(*marked);
    // The bytes are made before outcome_of resets the game, so wiping the live monsters does not
    // touch them.
    EXPECT_EQ(outcome_of(encode_saved_game(*marked, 3)), "restored");
    // The dead monster may already have been removed by now, so fewer records are fine, but more
    // would mean that one was invented.
    EXPECT_LE(monster_pool.free_index, records);
}

TEST_F(DamagedSave, CutAtEveryLength) {
    // Runs from the empty file to the one lacking only its last byte, and the first length that is
    // not refused ends the test.
    for (size_t length = 0; length < good.size(); ++length) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(length));
        ASSERT_EQ(outcome_of(cut), "refused") << "cut to " << length << " of " << good.size();
    }
}

TEST_F(DamagedSave, LongerThanItsEnd) {
    std::vector<uint8_t> longer = good;
    // One extra byte is enough: a file has to end exactly where its values do.
    longer.push_back(0);
    EXPECT_EQ(outcome_of(longer), "refused");
}

TEST_F(DamagedSave, EveryByteChanged) {
    int refused = 0;
    for (size_t at = 0; at < good.size(); ++at) {
        std::vector<uint8_t> changed = good;
        // Flips a single bit, a different one from byte to byte: byte 0 has its lowest bit
        // flipped, byte 9 the next, since 9 % 8 = 1 and 1 << 1 = 2.
        changed[at] = static_cast<uint8_t>(changed[at] ^ (1u << (at % 8)));
        std::string outcome = outcome_of(changed);
        if (outcome == "refused") {
            ++refused;
        } else if (outcome != "a departed spirit") {
            ASSERT_EQ(outcome, "restored") << "byte " << at << " of " << good.size();
        }
    }
    // Guards against a reader that takes everything, which the loop alone would not notice.
    EXPECT_GT(refused, 0);
}

TEST_F(DamagedSave, RandomBytes) {
    // The fixed seed gives the same numbers on every run. The standard does not fix how the
    // distributions use them, so lengths may differ between libraries.
    std::mt19937 random(2024);
    for (int i = 0; i < 400; ++i) {
        std::vector<uint8_t> bytes(std::uniform_int_distribution<size_t>(0, 3 * good.size())(random));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        // Every second file gets a beginning the reader accepts, so that the noise reaches the
        // code behind the version check. Files under three bytes have no room for it.
        if (i % 2 == 0 && bytes.size() >= 3) {
            bytes[0] = 5; // a version the reader takes
            bytes[1] = 5;
            bytes[2] = 2;
        }
        ASSERT_EQ(outcome_of(bytes), "refused") << "random file " << i;
    }
    // random bytes after a sound beginning
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> bytes = good;
        // The start lies between the end of the header and the last byte, so the header stays
        // sound and at least one byte is drawn anew.
        size_t from = std::uniform_int_distribution<size_t>(SAVE_HEADER_SIZE, good.size() - 1)(random);
        for (size_t at = from; at < bytes.size(); ++at) bytes[at] = static_cast<uint8_t>(random());
        std::string outcome = outcome_of(bytes);
        // Noise near the end may happen to fit, so all three proper results are allowed; the test
        // fails on the sentences that describe an unsound game.
        EXPECT_TRUE(outcome == "refused" || outcome == "restored" || outcome == "a departed spirit")
            << outcome << " from " << from;
    }
}

// A field that does not fit its table or its field makes the file unusable.
TEST_F(DamagedSave, FieldsOutsideTheirTablesAreRefused) {
    struct damage_case {
        const char* what;
        void (*damage)(saved_game&);
    };
    // Each entry spoils one thing in an otherwise sound game, often by the smallest step that is
    // wrong. Stats above 18 count on through 18/100 as 118, so 119 is the first too high; the pool
    // has 175 records, numbered 0 to 174, so slot 175 is the first past it.
    const damage_case cases[] = {
        {"a kill count past its limit", [](saved_game& g) { g.memory[5].kill_count = 40000; }},
        {"an option bit of no option", [](saved_game& g) { g.options |= 1u << 12; }},
        {"the sex", [](saved_game& g) { g.player.is_male = 2; }},
        {"level 0", [](saved_game& g) { g.player.level = 0; }},
        {"level 41", [](saved_game& g) { g.player.level = 41; }},
        {"a class past the table", [](saved_game& g) { g.player.class_index = 6; }},
        {"a race past the table", [](saved_game& g) { g.player.race_index = 8; }},
        {"a stat below 3", [](saved_game& g) { g.player.max_stats[2] = 2; }},
        {"a stat above 18/100", [](saved_game& g) { g.player.effective_stats[0] = 119; }},
        {"a drained stat above its maximum", [](saved_game& g) { g.player.current_stats[1] = 118; }},
        {"a sustained stat of 2", [](saved_game& g) { g.player.sustained_stats[1] = 2; }},
        {"a learnt spell past the tables", [](saved_game& g) { g.player.spell_learn_order[3] = 31; }},
        {"a pack item of no known kind", [](saved_game& g) { g.inventory[0].kind_index = ITEM_KIND_COUNT; }},
        {"a special name past the table", [](saved_game& g) { g.inventory[2].special_name = 56; }},
        {"a pack item of no category", [](saved_game& g) { g.inventory[1].tval = 99; }},
        {"an empty stack in the pack", [](saved_game& g) { g.inventory[4].number = 0; }},
        {"nothing in a pack slot in use", [](saved_game& g) { g.inventory[3].tval = TV_NOTHING; }},
        {"a staircase carried", [](saved_game& g) { g.inventory[5].tval = TV_UP_STAIR; }},
        {"a worn item of no known kind", [](saved_game& g) { g.inventory[SLOT_LIGHT].kind_index = 999; }},
        {"a flavour known in no known way", [](saved_game& g) { g.flavour_knowledge[3][7] = 4; }},
        {"the newest message in no slot", [](saved_game& g) { g.last_message = 22; }},
        {"a panic flag of 2", [](saved_game& g) { g.saved_in_panic = 2; }},
        {"barred for no known reason", [](saved_game& g) { g.score_barred = 4; }},
        {"won without the option word knowing", [](saved_game& g) { g.game_won = 1; }},
        {"a shop kept by the owner of another", [](saved_game& g) { g.stores[1].owner = 2; }},
        {"stock of no known kind", [](saved_game& g) { g.stores[2].stock[0].item.kind_index = 500; }},
        {"an empty stack for sale", [](saved_game& g) { g.stores[4].stock[0].item.number = 0; }},
        {"a living character without a turn", [](saved_game& g) { g.game_turn = -1; }},
        {"a depth below the town", [](saved_game& g) { g.level.dungeon_level = -1; }},
        {"a town-sized dungeon level", [](saved_game& g) { g.level.level_height = TOWN_HEIGHT; }},
        {"a panel past the level", [](saved_game& g) { g.level.panel_y_limit = 5; }},
        {"the player in the outer wall", [](saved_game& g) { g.level.player_col = 0; }},
        {"the player not where the level says",
         [](saved_game& g) { g.level.map[g.level.player_row][g.level.player_col].creature_slot = 0; }},
        {"a second player", [](saved_game& g) { g.level.map[1][1].creature_slot = 1; }},
        {"a creature that is not there", [](saved_game& g) { g.level.map[2][2].creature_slot = 7; }},
        {"an item past the pool", [](saved_game& g) { g.level.map[1][1].item_slot = 175; }},
        {"an item on two cells", [](saved_game& g) {
             // Item 1 already lies somewhere, so naming it in the first cell without item or
             // creature gives it a second place. The return keeps it to one extra cell.
             for (auto& row : g.level.map)
                 for (auto& cell : row)
                     if (cell.item_slot == 0 && cell.creature_slot == 0) { cell.item_slot = 1; return; }
         }},
        {"an item on no cell", [](saved_game& g) {
             // Clears whatever cell names item 1 while its record stays in the pool, leaving an
             // item that lies nowhere.
             for (auto& row : g.level.map)
                 for (auto& cell : row)
                     if (cell.item_slot == 1) cell.item_slot = 0;
         }},
        {"nothing lying on the level", [](saved_game& g) { g.level.item_pool[1].tval = TV_NOTHING; }},
        {"a level item of no known kind", [](saved_game& g) { g.level.item_pool[2].kind_index = 420; }},
        {"terrain of no known kind", [](saved_game& g) { g.level.map[3][3].floor_type = 5; }},
        {"a bred count below 0", [](saved_game& g) { g.level.multiplied_count = -1; }},
        {"a monster of no known kind", [](saved_game& g) { g.level.monsters[5].kind = MONSTER_KIND_COUNT; }},
        {"a monster off its cell", [](saved_game& g) { g.level.monsters[6].col = static_cast<uint8_t>(g.level.monsters[6].col + 1); }},
        {"a monster outside the level", [](saved_game& g) { g.level.monsters[7].row = 70; }},
        {"a monster both seen and not", [](saved_game& g) { g.level.monsters[8].visible = 2; }},
        {"a cell naming a dead monster", [](saved_game& g) { g.level.monsters[9].hp = -1; }},
        {"a second cell naming a monster", [](saved_game& g) {
             // An empty cell of dark room floor is chosen, so that the only thing wrong is that
             // monster 10 now stands in two places.
             for (auto& row : g.level.map)
                 for (auto& cell : row)
                     if (cell.creature_slot == 0 && cell.floor_type == FLOOR_DARK_ROOM) { cell.creature_slot = 10; return; }
         }},
    };
    for (const auto& c : cases) {
        // Each case starts from a new copy, so no damage is carried over to the next.
        auto damaged = std::make_unique<saved_game>(*image);
        c.damage(*damaged);
        // The damaged game is encoded like any other, so the bytes themselves are in order and
        // only the checks on the values can refuse it.
        EXPECT_EQ(outcome_of(encode_saved_game(*damaged, 0x5C)), "refused") << c.what;
    }
}

// Counts that say how much follows are checked before anything is read by them.
TEST_F(DamagedSave, CountsPastTheirRoomAreRefused) {
    struct count_case {
        const char* what;
        size_t at;
        std::vector<uint8_t> value; // little-endian
    };
    // Taking 1 away always alters the low byte, which comes first, so this finds the start of the
    // count.
    const size_t pack = offset_of([](saved_game& g) { --g.pack_count; });
    // The owner takes one byte and the number of items in the shop comes right after it, hence the
    // 1 added.
    const size_t shop = offset_of([](saved_game& g) { g.stores[3].owner = 9; }) + 1;
    const size_t pool = offset_of([](saved_game& g) { --g.level.item_pool_count; });
    const size_t monsters = offset_of([](saved_game& g) { g.level.monster_free_index = 3; });
    // The limit takes two bytes and the first entry of the creature list follows: its row at +2,
    // its column at +3 and its slot at +4.
    const size_t panel = offset_of([](saved_game& g) { g.level.panel_x_limit = 3; });
    // The low byte comes first, so 0x17, 0x01 is 0x0117 = 279, and 0xFF, 0xFF read as a signed
    // 16-bit count is -1.
    const count_case cases[] = {
        {"a memory of kind 279", SAVE_HEADER_SIZE, {0x17, 0x01}},
        {"23 pack items", pack, {23, 0}},
        {"a negative pack count", pack, {0xFF, 0xFF}},
        {"25 items in a shop", shop, {25}},
        {"a pool of 176", pool, {176, 0}},
        {"a pool without its empty first record", pool, {0, 0}},
        {"a monster pool of 126", monsters, {126, 0}},
        {"a monster pool below its first record", monsters, {1, 0}},
        {"a creature on row 66", panel + 2, {66}},
        {"a creature in column 198", panel + 3, {198}},
        {"a slot list naming slot 0", panel + 4, {0}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> values = value_bytes(good);
        ASSERT_LE(c.at + c.value.size(), values.size()) << c.what;
        // The bytes are overwritten in place, so everything after them keeps its position.
        for (size_t i = 0; i < c.value.size(); ++i) values[c.at + i] = c.value[i];
        // chained turns plain values back into the form the file has, undoing value_bytes. The
        // reader then sees exactly the changed count and not a file garbled from that point on.
        EXPECT_EQ(outcome_of(chained(values)), "refused") << c.what;
    }
}

TEST_F(DamagedSave, TerrainCoveringMoreThanTheMapIsRefused) {
    // the terrain starts after the two slot lists; runs of 255 from there cover too much
    const size_t terrain = offset_of([](saved_game& g) { g.level.map[0][0].floor_type = FLOOR_QUARTZ; });
    std::vector<uint8_t> values = value_bytes(good);
    // Drops the terrain and all that comes after it, so the runs added below stand in its place.
    values.resize(terrain);
    // Each pair is a run length and a terrain kind. The map has 66 rows of 198 cells, 13068 in
    // all; 51 runs cover 13005 and the 52nd goes past the end, so 60 are more than enough.
    for (int i = 0; i < 60; ++i) {
        values.push_back(255);
        values.push_back(FLOOR_GRANITE);
    }
    EXPECT_EQ(outcome_of(chained(values)), "refused");
}

// A text one byte longer than its field is refused; one that just fits is taken.
TEST_F(DamagedSave, TextsLongerThanTheirFields) {
    struct text_case {
        const char* what;
        size_t at;     // where the text starts
        size_t length; // its length now
        size_t field;  // the field's size, the terminator included
    };
    // Changing the first character finds where a text starts. It works for an empty text too, as
    // the mark then takes the place of the terminator.
    const size_t message = offset_of([](saved_game& g) { g.message_history[0][0] = '!'; });
    const size_t cause = offset_of([](saved_game& g) { g.death_cause[0] = '!'; });
    const size_t inscription = offset_of([](saved_game& g) { g.inventory[1].inscription[0] = '!'; });
    const size_t background = offset_of([](saved_game& g) { g.player.background_lines[0][0] = '!'; });
    const size_t name = offset_of([](saved_game& g) { g.player.character_name[0] = '!'; });
    const text_case cases[] = {
        {"the name", name, std::strlen(image->player.character_name), CHARACTER_NAME_SIZE},
        {"a background line", background, std::strlen(image->player.background_lines[0]), BACKGROUND_LINE_SIZE},
        {"an inscription", inscription, std::strlen(image->inventory[1].inscription), sizeof(item_record::inscription)},
        {"a message", message, std::strlen(image->message_history[0]), MESSAGE_LENGTH},
        {"the cause of death", cause, std::strlen(image->death_cause), DEATH_CAUSE_LENGTH},
    };
    for (const text_case& c : cases) {
        // Tries the longest text that leaves room for the terminator, then one character more.
        for (size_t longer : {c.field - 1, c.field}) {
            std::vector<uint8_t> values = value_bytes(good);
            // Adds x's in front of the text to bring it to the wanted length. In a field of 10
            // bytes, a text of 4 would get 5 to make 9, which fits, and then 6 to make 10, which
            // does not. The present text must fit its field, or the unsigned subtraction would
            // wrap round.
            values.insert(values.begin() + static_cast<long>(c.at), longer - c.length, 'x');
            EXPECT_EQ(outcome_of(chained(values)), longer < c.field ? "restored" : "refused")
                << c.what << " of " << longer << " characters";
        }
    }
}

} // namespace
