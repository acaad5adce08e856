/*
 * Checks how shops are owned, stocked, priced, sold from and restocked, working directly on the
 * global stores table without the shop screen. Random behaviour is covered by looping over fixed
 * seeds, so a failure can be repeated; loops that need an empty shop reset the game state before
 * they set the seed. store_problem gathers the rules a restocked shop must keep, and it is run
 * after repeated restocks and after the town is generated. Prices are compared through
 * price_range, since a new entry holds the highest price negated.
 */
#include "stores/store_stock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/store_goods.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/turn_loop.h"
#include "items/item_pool.h"
#include "actions/play_level.h"
#include "console/keyboard.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "store_fixture.h"

namespace {

// Adds nothing to store_test; it gives these tests a suite name of their own while keeping the
// Human of charisma 18.
struct StoreStock : store_test {};

// What is wrong with shop s after restocking, or "": the stock is a packed, sorted run of
// things the shop deals in, each fully known and bought in the shop, at an opening price,
// and every entry past the count is empty.
std::string store_problem(int s) {
    // Returns at the first broken rule, so the text names one problem and, for an entry, its
    // position.
    const store_record& store = stores[s];
    if (store.stock_count > STORE_STOCK_SIZE) return "more than 24 entries";
    // Owner rows are dealt out to the shops in turn: row 8 belongs to shop 8 % 6 = 2.
    if (store.owner % STORE_COUNT != s || store.owner >= STORE_OWNER_COUNT) return "owner of another shop";
    if (store.insult_count != 0) return "insults outlived the restock";
    // Runs over all the entries, not just the counted ones, so that remains of removed goods are
    // found too.
    for (int p = 0; p < STORE_STOCK_SIZE; ++p) {
        const store_entry& entry = store.stock[p];
        const std::string at = " at " + std::to_string(p);
        if (p >= store.stock_count) {
            if (entry.price != 0 || entry.item.kind_index != KIND_NOTHING) return "leftover entry" + at;
            continue;
        }
        const item_record& item = entry.item;
        if (!store_buys(s, item.tval)) return "a category the shop does not deal in" + at;
        if (item.number < 1) return "an empty stack" + at;
        // Only goods sold one by one are held to 24. Stacks sold whole, such as arrows, may be
        // larger.
        if (subval_stack_moves_singly(item.subval) && item.number > 24) return "a stack past 24" + at;
        if ((item.known_bits & (KNOWN_FULL | KNOWN_STORE_BOUGHT)) != (KNOWN_FULL | KNOWN_STORE_BOUGHT))
            return "not known as shop stock" + at;
        // The cost must stay strictly below the purse limit; a cost equal to it already fails.
        if (item.cost < 1 || item.cost >= owner_of(s).purse_limit) return "a cost the owner cannot pay" + at;
        int32_t low, high;
        price_range(s, item, low, high);
        // Negative because nobody has bargained over the entry yet; a settled price would be
        // positive.
        if (entry.price != -high) return "not at its opening price" + at;
        // Categories may repeat but never rise from one entry to the next.
        if (p > 0 && store.stock[p - 1].item.tval < item.tval) return "out of category order" + at;
    }
    return "";
}

TEST_F(StoreStock, OwnersAreDrawnAmongTheirShopsRows) {
    std::set<int> first_shop, last_shop;
    // Each shop has three owners to draw from, and sixty seeds are enough for all three to turn
    // up.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        rng_set_seed(seed);
        init_stores();
        for (int s = 0; s < STORE_COUNT; ++s) {
            const store_record& store = stores[s];
            EXPECT_EQ(store.owner % STORE_COUNT, s);
            EXPECT_LT(store.owner, STORE_OWNER_COUNT);
            EXPECT_EQ(store.stock_count, 0);
            EXPECT_EQ(store.open_turn, 0);
            EXPECT_EQ(store.good_deals + store.bad_deals + store.insult_count, 0);
        }
        first_shop.insert(stores[STORE_GENERAL].owner);
        last_shop.insert(stores[STORE_MAGIC].owner);
    }
    // Comparing whole sets proves two things: no foreign row is ever drawn, and none of the shop's
    // own three rows is left out.
    EXPECT_EQ(first_shop, (std::set<int>{0, 6, 12}));
    EXPECT_EQ(last_shop, (std::set<int>{5, 11, 17}));
}

TEST_F(StoreStock, WorthFollowsWhatThePlayerKnows) {
    struct worth_case {
        const char* what;
        item_record item;
        int32_t worth;
    };
    // Despite its name this potion is still unknown here; it becomes known at learn_flavour
    // further down.
    item_record known_potion = found_item(KIND_CURE_LIGHT_WOUNDS);
    item_record bad_sword = shop_goods(KIND_MAIN_GAUCHE);
    // shop_goods makes the item fully known, so the bad bonus counts and brings the worth to 0.
    bad_sword.to_hit = -1;
    item_record magic_sword = found_item(KIND_MAIN_GAUCHE);
    magic_sword.to_hit = 3;
    // The dagger is unidentified, so neither its bonus nor this cost may show: the shop goes by
    // the 25 of its kind.
    magic_sword.cost = 400;
    item_record good_sword = shop_goods(KIND_MAIN_GAUCHE);
    good_sword.to_hit = 2;
    good_sword.to_dam = 3;
    item_record good_armour = shop_goods(KIND_SOFT_LEATHER);
    good_armour.to_ac = 2;
    item_record bad_armour = shop_goods(KIND_SOFT_LEATHER);
    bad_armour.to_ac = -1;
    item_record good_arrows = shop_goods(KIND_ARROW, 20);
    good_arrows.to_hit = good_arrows.to_dam = 1;
    item_record damned = shop_goods(KIND_LONGSWORD);
    damned.known_bits |= KNOWN_DAMNED;
    item_record ring_kind_known = found_item(KIND_RING_OF_STRENGTH);
    // Differs from the 400 of the kind, so the last check can tell which of the two costs was
    // used.
    ring_kind_known.cost = 700;
    item_record charged_wand = shop_goods(KIND_WAND_OF_MAGIC_MISSILE);
    charged_wand.p1 = 10;
    item_record good_pick = shop_goods(KIND_SHOP_PICK);
    // A digger's power is measured against its kind, so only the 2 above it earn the extra 100
    // each.
    good_pick.p1 = item_kinds[KIND_SHOP_PICK].p1 + 2;
    item_record weak_pick = shop_goods(KIND_SHOP_PICK);
    weak_pick.p1 = item_kinds[KIND_SHOP_PICK].p1 - 1;
    item_record bent_pick = shop_goods(KIND_SHOP_PICK);
    bent_pick.p1 = -1;

    const worth_case cases[] = {
        {"unknown potion", found_item(KIND_CURE_LIGHT_WOUNDS), 20},
        {"shop potion", shop_goods(KIND_CURE_LIGHT_WOUNDS), 15},
        {"sword with a bad bonus", bad_sword, 0},
        {"unidentified magic sword: the kind's cost", magic_sword, 25},
        {"sword +2,+3: 25 + 100 x 5", good_sword, 525},
        {"armour [+2]: 18 + 100 x 2", good_armour, 218},
        {"armour [-1]", bad_armour, 0},
        {"20 arrows, per stack", found_item(KIND_ARROW, 20), 20},
        {"20 arrows +1,+1: (1 + 5 x 2) x 20", good_arrows, 220},
        {"known cursed", damned, 0},
        {"unknown ring", found_item(KIND_RING_OF_STRENGTH), 45},
        {"unknown wand", found_item(KIND_WAND_OF_MAGIC_MISSILE), 50},
        {"unknown staff", found_item(KIND_STAFF_OF_LIGHT), 70},
        {"wand of 10 charges: 200 + 10 x 200 / 20", charged_wand, 300},
        {"pick two better than its kind: 50 + 100 x 2", good_pick, 250},
        {"pick worse than its kind", weak_pick, 0},
        {"pick of negative power", bent_pick, 0},
        {"unknown mushroom", found_item(KIND_MUSHROOM_OF_CURE_POISON), 1},
        {"a stack of flasks is valued per flask", shop_goods(KIND_SHOP_FLASK_OF_OIL, 5), 3},
    };
    // Must run before anything is learnt: learning the potion would turn the "unknown potion" case
    // from 20 into 15, and the ring would change likewise.
    for (const auto& c : cases) EXPECT_EQ(shop_worth(c.item), c.worth) << c.what;

    learn_flavour(known_potion);
    EXPECT_EQ(shop_worth(known_potion), 15) << "a learnt potion is worth its cost";
    // Learning the kind lifts the ring from the 45 of an unknown one to the kind's 400. Its own
    // cost of 700 stays hidden, since this ring's bonus is still unknown.
    learn_flavour(ring_kind_known);
    EXPECT_EQ(shop_worth(ring_kind_known), 400) << "a known ring whose bonus is not: the kind's cost";
}

TEST_F(StoreStock, PricesFollowTheOwnersRaceAndMarkups) {
    struct price_case {
        int owner, player_race;
        int32_t price, minimum, maximum;
    };
    // an item worth 100; price = 100 x race percent / 100, then the owner's markups
    const price_case cases[] = {
        {0, 7, 125, 135, 218},  // Half-Troll from Human: 125 x 108% = 135, 125 x 175% = 218
        {14, 0, 110, 126, 231}, // Human from Half-Troll: 110 x 115% = 126, 110 x 210% = 231
        {1, 5, 95, 106, 190},   // Dwarf from Dwarf: 95 x 112% = 106, 95 x 200% = 190
    };
    // Worth exactly 100, so the race percentage can be read straight off the price.
    const item_record item = shop_goods(KIND_MORNINGSTAR);
    ASSERT_EQ(shop_worth(item), 100);
    for (const auto& c : cases) {
        // The owner row also picks the shop: row 14 is put in shop 14 % 6 = 2. Fractions are cut
        // off, so 110 x 115% = 126.5 gives 126.
        stores[c.owner % STORE_COUNT].owner = static_cast<uint8_t>(c.owner);
        player.race_index = static_cast<uint8_t>(c.player_race);
        int32_t low, high;
        EXPECT_EQ(price_range(c.owner % STORE_COUNT, item, low, high), c.price) << c.owner;
        EXPECT_EQ(low, c.minimum) << c.owner;
        EXPECT_EQ(high, c.maximum) << c.owner;
    }
    // Starting at 7 shows that price_range writes both limits even when it returns 0; left
    // untouched they would add up to 14.
    int32_t low = 7, high = 7;
    item_record cursed = item;
    cursed.cost = 0;
    EXPECT_EQ(price_range(STORE_GENERAL, cursed, low, high), 0) << "nothing is asked for what costs nothing";
    EXPECT_EQ(low + high, 0);
}

TEST_F(StoreStock, AFullStockHasRoomOnlyForWhatJoinsAnEntry) {
    // Maces do not stack, so this makes 22 entries and leaves two free for the potions and the
    // arrows.
    for (int i = 0; i < STORE_STOCK_SIZE - 2; ++i) ASSERT_GE(add_to_stock(STORE_TEMPLE, shop_goods(KIND_MACE)), 0);
    EXPECT_TRUE(stock_has_room(STORE_TEMPLE, shop_goods(KIND_MACE)));
    // 251 is chosen to sit just under 255, the most that the 8-bit count can hold: 4 more still
    // fit, while 5 would make 256.
    add_to_stock(STORE_TEMPLE, shop_goods(KIND_CURE_LIGHT_WOUNDS, 251));
    item_record arrows = shop_goods(KIND_ARROW, 10);
    // p1 tells one stack of arrows from another, and only arrows with the same p1 may join.
    arrows.p1 = 7;
    add_to_stock(STORE_TEMPLE, arrows);
    ASSERT_EQ(stores[STORE_TEMPLE].stock_count, STORE_STOCK_SIZE);

    EXPECT_FALSE(stock_has_room(STORE_TEMPLE, shop_goods(KIND_MACE))) << "a mace never stacks";
    EXPECT_TRUE(stock_has_room(STORE_TEMPLE, shop_goods(KIND_CURE_LIGHT_WOUNDS, 4)));
    EXPECT_FALSE(stock_has_room(STORE_TEMPLE, shop_goods(KIND_CURE_LIGHT_WOUNDS, 5))) << "256 potions";
    EXPECT_TRUE(stock_has_room(STORE_TEMPLE, arrows));
    arrows.p1 = 8;
    EXPECT_FALSE(stock_has_room(STORE_TEMPLE, arrows)) << "another stack of arrows";
    // A refused item is reported as -1, and the stock must stay as it was.
    EXPECT_EQ(add_to_stock(STORE_TEMPLE, shop_goods(KIND_MACE)), -1) << "no entry past the 24th";
    EXPECT_EQ(stores[STORE_TEMPLE].stock_count, STORE_STOCK_SIZE);
}

TEST_F(StoreStock, StockStandsByCategoryHighestFirstInOrderOfArrival) {
    item_record first_dagger = shop_goods(KIND_MAIN_GAUCHE);
    item_record second_dagger = shop_goods(KIND_STILETTO);
    // The result is the position taken. The potion pushes the dagger down from 0, the leather goes
    // between them at 1, the second dagger lands behind the first at 3, and the flask then moves
    // everything down by one.
    EXPECT_EQ(add_to_stock(STORE_GENERAL, first_dagger), 0);
    EXPECT_EQ(add_to_stock(STORE_GENERAL, shop_goods(KIND_CURE_LIGHT_WOUNDS)), 0);
    EXPECT_EQ(add_to_stock(STORE_GENERAL, shop_goods(KIND_SOFT_LEATHER)), 1);
    EXPECT_EQ(add_to_stock(STORE_GENERAL, second_dagger), 3);
    EXPECT_EQ(add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL)), 0);
    const int expected[] = {KIND_SHOP_FLASK_OF_OIL, KIND_CURE_LIGHT_WOUNDS, KIND_SOFT_LEATHER, KIND_MAIN_GAUCHE,
                            KIND_STILETTO};
    const store_record& store = stores[STORE_GENERAL];
    ASSERT_EQ(store.stock_count, 5);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(store.stock[p].item.kind_index, expected[p]) << p;
        int32_t low, high;
        price_range(STORE_GENERAL, store.stock[p].item, low, high);
        // Later arrivals shift entries about, so this also shows that each price moved along with
        // its item.
        EXPECT_EQ(store.stock[p].price, -high) << "a new entry opens at the highest price";
    }
}

TEST_F(StoreStock, StacksJoinTheirEntry) {
    const store_record& store = stores[STORE_GENERAL];
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 22));
    // Joining returns the position of the existing entry. The three flasks above 24 are dropped.
    EXPECT_EQ(add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5)), 0);
    EXPECT_EQ(store.stock[0].item.number, 24) << "22 flasks and 5 more stop at 24";

    // arrows of one stack join and are priced again as the whole stack
    item_record arrows = shop_goods(KIND_ARROW, 20);
    // The same p1 is kept throughout, so that the size of the stack alone decides whether arrows
    // join.
    arrows.p1 = 3;
    int at = add_to_stock(STORE_GENERAL, arrows);
    arrows.number = 10;
    EXPECT_EQ(add_to_stock(STORE_GENERAL, arrows), at);
    // The local item now matches the joined stack of 20 + 10, so price_range can give the price
    // the entry should have.
    arrows.number = 30;
    int32_t low, high;
    price_range(STORE_GENERAL, arrows, low, high);
    EXPECT_EQ(store.stock[at].item.number, 30);
    EXPECT_EQ(store.stock[at].price, -high);
    EXPECT_GT(high, 30) << "thirty arrows cost more than one";

    // a stack that would pass 255 stays an entry of its own rather than wrap the count
    arrows.number = 230;
    // 30 + 230 = 260 would wrap to 4 in the 8-bit count.
    int other = add_to_stock(STORE_GENERAL, arrows);
    EXPECT_NE(other, at);
    // The new stack goes in behind the one of its category, so the old position still holds the
    // thirty arrows.
    EXPECT_EQ(store.stock[at].item.number, 30);
    EXPECT_EQ(store.stock[other].item.number, 230);
}

TEST_F(StoreStock, WorthlessItemsAreNotStocked) {
    item_record cursed = shop_goods(KIND_LONGSWORD);
    // A known curse makes the sword worth 0, and what is worth nothing gets no entry.
    cursed.known_bits |= KNOWN_DAMNED;
    EXPECT_EQ(add_to_stock(STORE_WEAPONSMITH, cursed), -1);
    EXPECT_EQ(stores[STORE_WEAPONSMITH].stock_count, 0);
}

TEST_F(StoreStock, RemovingTakesOneOrAStackAsTheKindAllows) {
    store_record& store = stores[STORE_GENERAL];
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5)); // 0
    add_to_stock(STORE_GENERAL, shop_goods(KIND_MAIN_GAUCHE));          // 1
    add_to_stock(STORE_GENERAL, shop_goods(KIND_ARROW, 20));            // 2

    // true removes what one purchase takes: a single flask here, but the whole stack for arrows
    // below.
    remove_from_stock(STORE_GENERAL, 0, true);
    EXPECT_EQ(store.stock[0].item.number, 4) << "goods sold singly go one at a time";
    remove_from_stock(STORE_GENERAL, 2, true);
    ASSERT_EQ(store.stock_count, 2) << "ammunition goes as a whole stack";
    // Closing an entry must also clear the slot just past the new count, or its old item and price
    // would linger there.
    EXPECT_EQ(store.stock[2].item.kind_index, KIND_NOTHING);
    EXPECT_EQ(store.stock[2].price, 0);

    for (uint32_t seed = 1; seed <= 30; ++seed) {
        rng_set_seed(seed);
        // Put back to 4 for each seed, so that every draw starts from the same stack.
        store.stock[0].item.number = 4;
        remove_from_stock(STORE_GENERAL, 0, false);
        // The loop has to stop here: entry 0 is now the dagger, and another round would set its
        // number to 4 and remove from it.
        if (store.stock_count == 1) break; // all four went: the entry closed
        EXPECT_GE(store.stock[0].item.number, 1);
        EXPECT_LE(store.stock[0].item.number, 3);
    }
    // Fails if none of the thirty seeds took all four flasks.
    EXPECT_EQ(store.stock_count, 1) << "a random amount is sometimes the whole stack";
    EXPECT_EQ(store.stock[0].item.kind_index, KIND_MAIN_GAUCHE) << "later entries move down";
    EXPECT_EQ(store.stock[1].item.kind_index, KIND_NOTHING);
}

// Owners with the smallest purses among those whose goods can be enchanted past them.
TEST_F(StoreStock, OwnersStockNothingTheyCouldNotPayFor) {
    // Pairs of shop and owner row. Each row belongs to its shop by the remainder: 6 % 6 = 0, 14 %
    // 6 = 2 and 13 % 6 = 1.
    const int poor_owners[][2] = {{STORE_GENERAL, 6}, {STORE_WEAPONSMITH, 14}, {STORE_ARMORY, 13}};
    for (const auto& shop : poor_owners) {
        const int s = shop[0];
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            // Comes first because it clears the stores; the owner set below would otherwise be
            // lost.
            reset_game_state();
            rng_set_seed(seed);
            stores[s].owner = static_cast<uint8_t>(shop[1]);
            // Calls the item maker directly, so the purse limit is tested without a restock
            // selling anything off in between.
            for (int i = 0; i < 20; ++i) make_stock_item(s);
            for (int p = 0; p < stores[s].stock_count; ++p)
                ASSERT_LT(stores[s].stock[p].item.cost, owner_of(s).purse_limit) << s << " seed " << seed;
        }
    }
}

TEST_F(StoreStock, RestockedShopsStayWellFormed) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        reset_game_state();
        rng_set_seed(seed);
        init_stores();
        // Taken after the reset for this seed and compared after each round, so that a slot lost
        // in any restock shows at once.
        const int16_t pool_before = item_pool.count;
        // Repeated rounds make each restock work on the stock the last one left, not only on an
        // empty shop.
        for (int round = 0; round < 12; ++round) {
            // Set above zero so that the check for wiped insults in store_problem has something to
            // catch.
            for (int s = 0; s < STORE_COUNT; ++s) stores[s].insult_count = 3;
            restock_stores();
            for (int s = 0; s < STORE_COUNT; ++s) {
                ASSERT_EQ(store_problem(s), "") << "shop " << s << " seed " << seed << " round " << round;
                EXPECT_GE(stores[s].stock_count, 1);
            }
            ASSERT_EQ(item_pool.count, pool_before) << "the scratch slot is given back";
        }
    }
}

TEST_F(StoreStock, ALargeStockIsSoldOffFirst) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        reset_game_state();
        rng_set_seed(seed);
        store_record& store = stores[STORE_WEAPONSMITH];
        // Equal daggers do not stack, so 24 calls fill all 24 entries.
        for (int i = 0; i < STORE_STOCK_SIZE; ++i) add_to_stock(STORE_WEAPONSMITH, shop_goods(KIND_MAIN_GAUCHE));
        restock_stores();
        // 24 entries: 1..9 and 7 more go, leaving 8..16, and then 1..9 new items at most
        int daggers = 0;
        for (int p = 0; p < store.stock_count; ++p)
            if (store.stock[p].item.kind_index == KIND_MAIN_GAUCHE && store.stock[p].item.to_hit == 0) ++daggers;
        // The fewest left are 24 - (9 + 7) = 8 and the most 24 - (1 + 7) = 16.
        EXPECT_GE(daggers, 8) << seed;
        EXPECT_LE(daggers, 16) << seed;
        EXPECT_LE(store.stock_count, STORE_STOCK_SIZE) << seed;
    }
}

TEST_F(StoreStock, TheTownRestocksTheShopsAsItIsGenerated) {
    rng_set_seed(77);
    // Gives each shop an owner and an empty stock, so whatever stands there afterwards was put in
    // by generate_level.
    init_stores();
    town_layout_seed = 12345;
    // Level 0 is the town, whose generation is what restocks the shops.
    dungeon.level = 0;
    generate_level();
    for (int s = 0; s < STORE_COUNT; ++s) {
        EXPECT_GE(stores[s].stock_count, 1) << s;
        EXPECT_EQ(store_problem(s), "") << s;
    }
}

TEST_F(StoreStock, TheDungeonRestocksEveryThousandTurns) {
    struct turn_case {
        int depth;
        int32_t turn_before;
        bool restocked;
    };
    // The turn counter goes up before the check: 999 becomes 1000 and restocks, while 1000 becomes
    // 1001 and does not. The third case reaches 1000 in the town, where no restock is due.
    const turn_case cases[] = {{1, 999, true}, {1, 1000, false}, {0, 999, false}, {5, 1999, true}};
    for (const auto& c : cases) {
        // Each case needs empty shops again, or goods left by the case before would pass for a
        // restock.
        start_over();
        enter_drawn_level({"@...."});
        // Set after the level is entered, so that the depth under test is the one in force when
        // the turn is played.
        dungeon.level = static_cast<int16_t>(c.depth);
        turn_state.game_turn = c.turn_before;
        stores[STORE_ALCHEMIST].insult_count = 2;
        type_key(KEY_CODE_ESCAPE); // the turn's command: nothing
        play_one_turn();
        EXPECT_EQ(stores[STORE_ALCHEMIST].stock_count > 0, c.restocked) << c.depth << " " << c.turn_before;
        // A second sign of the restock, which wipes insults: the 2 set above must be gone exactly
        // when goods have appeared.
        EXPECT_EQ(stores[STORE_ALCHEMIST].insult_count == 0, c.restocked) << c.depth << " " << c.turn_before;
    }
}

} // namespace
