// What the worn equipment adds to the player: plusses, shown values, intrinsics, digestion.
#include <gtest/gtest.h>

#include "dungeon/player_record.h"
#include "items/inventory.h"
#include "player/player_stats.h"
#include "test_support.h"

namespace {

struct EquipmentBonuses : game_test {
    void SetUp() override {
        // Stats and digestion are set after the base set-up, which would otherwise be free to
        // overwrite them.
        game_test::SetUp();
        // average stats: every stat adjustment is 0
        for (int s = 0; s < STAT_COUNT; s++) player.current_stats[s] = player.effective_stats[s] = 10;
        player.digestion_rate = 2;
    }
    // Writes straight into the slot and returns a reference to it, so a test can go on changing
    // the worn item. Counts, weight and bonuses are not touched: nothing takes effect until
    // recalculate_bonuses() is called.
    static item_record& wear(int slot, uint8_t tval) {
        item_record& item = pack.slots[slot];
        // The slot is emptied before it is filled, so known_bits starts at 0 and the item counts
        // as unidentified until a test says otherwise.
        item = item_record{};
        item.tval = tval;
        item.number = 1;
        return item;
    }
};

TEST_F(EquipmentBonuses, KnownPlussesAreShownAndABowAddsNoDamage) {
    item_record& sword = wear(SLOT_WEAPON, TV_SWORD);
    sword.to_hit = 3;
    sword.to_dam = 4;
    sword.known_bits = KNOWN_FULL;
    item_record& bow = wear(SLOT_SPARE_WEAPON, TV_LAUNCHER); // the spare slot gives nothing
    bow.to_hit = 50;
    item_record& body = wear(SLOT_BODY, TV_SOFT_ARMOR);
    body.ac = 8;
    body.to_ac = 2; // not yet identified: its plus works but is not shown
    recalculate_bonuses();
    EXPECT_EQ(player.to_hit_bonus, 3);
    EXPECT_EQ(player.to_damage_bonus, 4);
    EXPECT_EQ(player.shown_to_hit, 3);
    EXPECT_EQ(player.shown_to_damage, 4);
    EXPECT_EQ(player.base_armour, 8);
    EXPECT_EQ(player.armour_bonus, 2);
    EXPECT_EQ(player.shown_armour_bonus, 0);
    // The armour's own 8 is shown, but its unknown plus is not: 8 + 0, although 8 + 2 protects the
    // player.
    EXPECT_EQ(player.shown_total_armour, 8);
    EXPECT_TRUE(player.status_flags & STATUS_REDRAW_ARMOUR);

    // a wielded bow's to-damage stays out of the melee damage, shown or not
    pack.slots[SLOT_WEAPON] = item_record{};
    // The soft armour stays on; only the weapon slot changes, so the hit and damage sums now come
    // from the bow alone.
    item_record& longbow = wear(SLOT_WEAPON, TV_LAUNCHER);
    longbow.to_hit = 2;
    longbow.to_dam = 5;
    longbow.known_bits = KNOWN_FULL;
    recalculate_bonuses();
    EXPECT_EQ(player.to_hit_bonus, 2);
    EXPECT_EQ(player.to_damage_bonus, 0);
    EXPECT_EQ(player.shown_to_damage, 0);
}

TEST_F(EquipmentBonuses, AnUnknownCurseHidesTheArmourItGives) {
    item_record& helm = wear(SLOT_HEAD, TV_HELM);
    helm.ac = 3;
    helm.to_ac = -5;
    helm.flags = 0x80000000u;
    recalculate_bonuses();
    EXPECT_EQ(player.base_armour, 3);
    EXPECT_EQ(player.armour_bonus, -5);
    // Not even the plain 3 of the helm is shown while the curse is unknown, though base_armour
    // already counts it. Once the helm is identified the total is 3 - 5 = -2, so a shown total can
    // be negative.
    EXPECT_EQ(player.shown_total_armour, 0);
    helm.known_bits = KNOWN_FULL;
    recalculate_bonuses();
    EXPECT_EQ(player.shown_armour_bonus, -5);
    EXPECT_EQ(player.shown_total_armour, 3 - 5);
}

TEST_F(EquipmentBonuses, LightAndSpareWeaponGiveNothing) {
    item_record& torch = wear(SLOT_LIGHT, TV_LIGHT);
    torch.to_hit = 9;
    torch.ac = 9;
    torch.flags = 0x00080000; // resist fire
    item_record& spare = wear(SLOT_SPARE_WEAPON, TV_SWORD);
    spare.to_dam = 9;
    // Each item carries a value that would surface below if its slot were summed: 9 to hit and 9
    // armour from the torch, 9 damage from the sword.
    recalculate_bonuses();
    EXPECT_EQ(player.to_hit_bonus, 0);
    EXPECT_EQ(player.to_damage_bonus, 0);
    EXPECT_EQ(player.base_armour, 0);
    EXPECT_EQ(player.resists_fire, 0);
}

TEST_F(EquipmentBonuses, IntrinsicsAndSustainsFollowTheWornFlags) {
    item_record& ring = wear(SLOT_RIGHT_RING, TV_RING);
    // Nine flags, one for each of the nine intrinsics checked below; the sustain flag is left to
    // the other two items.
    ring.flags = 0x00080000 | 0x00100000 | 0x00200000 | 0x00800000 | 0x01000000 | 0x02000000 | 0x04000000 |
                 0x00000200 | 0x00000400;
    item_record& amulet = wear(SLOT_NECK, TV_AMULET);
    amulet.flags = 0x00400000; // sustain
    amulet.p1 = 5;             // 1 STR .. 6 CHR: CON
    item_record& other = wear(SLOT_LEFT_RING, TV_RING);
    other.flags = 0x00400000;
    other.p1 = 7; // no such stat
    // p1 counts stats from 1 and the array from 0, so 5 marks the entry of STAT_CON. The 7 lies
    // past the six stats and must mark nothing.
    recalculate_bonuses();
    EXPECT_EQ(player.resists_fire, 1);
    EXPECT_EQ(player.resists_acid, 1);
    EXPECT_EQ(player.resists_cold, 1);
    EXPECT_EQ(player.has_free_action, 1);
    EXPECT_EQ(player.has_see_invisible, 1);
    EXPECT_EQ(player.resists_lightning, 1);
    EXPECT_EQ(player.has_feather_fall, 1);
    EXPECT_EQ(player.aggravates_monsters, 1);
    EXPECT_EQ(player.has_random_teleport, 1);
    for (int s = 0; s < STAT_COUNT; s++) EXPECT_EQ(player.sustained_stats[s], s == STAT_CON) << s;

    pack.slots[SLOT_RIGHT_RING] = item_record{};
    pack.slots[SLOT_NECK] = item_record{};
    // The flags are worked out afresh from what is worn now; if they were only ever added, the
    // removed ring's resistances would remain.
    recalculate_bonuses();
    EXPECT_EQ(player.resists_fire, 0);
    EXPECT_EQ(player.has_see_invisible, 0);
    EXPECT_EQ(player.sustained_stats[STAT_CON], 0);
}

TEST_F(EquipmentBonuses, DigestionChangesAreAppliedOnceAndUndone) {
    item_record& ring = wear(SLOT_RIGHT_RING, TV_RING);
    ring.flags = 0x00000800; // regeneration
    item_record& amulet = wear(SLOT_NECK, TV_AMULET);
    amulet.flags = 0x00000080; // slow digestion
    recalculate_bonuses();
    // The ring adds 3 and the amulet takes 1 from the base of 2. What the equipment has already
    // put into the rate must come out before the new sum goes in: simply adding the net 2 again
    // would make the second call give 6.
    EXPECT_EQ(player.digestion_rate, 2 + 3 - 1);
    recalculate_bonuses();
    EXPECT_EQ(player.digestion_rate, 4); // not applied twice
    pack.slots[SLOT_RIGHT_RING] = item_record{};
    recalculate_bonuses();
    EXPECT_EQ(player.digestion_rate, 1);
    pack.slots[SLOT_NECK] = item_record{};
    recalculate_bonuses();
    EXPECT_EQ(player.digestion_rate, 2);
}

TEST_F(EquipmentBonuses, HeavyWeaponLowersTheShownToHit) {
    item_record& axe = wear(SLOT_WEAPON, TV_POLEARM);
    axe.weight = 200;
    axe.to_hit = 1;
    axe.known_bits = KNOWN_FULL;
    // The flag is set by hand because wear() does not judge the weight.
    pack.heavy_weapon_flag = 1;
    recalculate_bonuses();
    // Strength 10 allows 15 * 10 = 150, so a weight of 200 is 50 too much and the shown value is 1
    // - 50 = -49. The bonus checked next keeps the plain 1.
    EXPECT_EQ(player.shown_to_hit, 1 + 15 * 10 - 200);
    EXPECT_EQ(player.to_hit_bonus, 1);
}

} // namespace
