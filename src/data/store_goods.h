#pragma once
// What each shop restocks from: 26 rows of item_kinds per shop, a kind listed twice being
// twice as likely to be chosen. A kind found at several depths is given by its shallowest
// row, and the common goods by the shops' own rows, which come several to a stack.
#include <cstdint>

#include "data/store_owners.h"

inline constexpr int STORE_GOODS_COUNT = 26;

inline constexpr uint16_t store_goods[STORE_COUNT][STORE_GOODS_COUNT] = {
    // row of item_kinds, and the kind
    {
        // General Store
        366, // Flask of Oil
        365, // Wooden Torch
        364, // Brass Lantern
         84, // Iron Spike
         84, // Iron Spike
        365, // Wooden Torch
        123, // Cloak
        366, // Flask of Oil
        365, // Wooden Torch
        350, // Shovel
        349, // Pick
        348, // Pint of Fine Wine
        347, // Pint of Fine Ale
        346, // Strip of Beef Jerky
        346, // Strip of Beef Jerky
        345, // Hard Biscuit
        345, // Hard Biscuit
        345, // Hard Biscuit
        344, // Ration of Food
        344, // Ration of Food
        344, // Ration of Food
        344, // Ration of Food
        344, // Ration of Food
        344, // Ration of Food
        344, // Ration of Food
        344, // Ration of Food
    },
    {
        // Armory
         94, // Soft Leather Cap
         95, // Hard Leather Cap
         96, // Metal Cap
        109, // Hard Leather Ring Mail
        103, // Soft Leather Armor
        104, // Soft Studded Leather
        105, // Hard Leather Armor
        106, // Hard Studded Leather
        110, // Leather Scale Mail
        111, // Metal Scale Mail
        112, // Chain Mail
        114, // Double Chain Mail
        116, // Bar Chain Mail
        124, // Set of Leather Gloves
        125, // Set of Gauntlets
        126, // Small Leather Shield
        127, // Medium Leather Shield
        129, // Small Metal Shield
        103, // Soft Leather Armor
        104, // Soft Studded Leather
        124, // Set of Leather Gloves
        125, // Set of Gauntlets
         91, // Pair of Soft Leather Shoes
         92, // Pair of Soft Leather Boots
         95, // Hard Leather Cap
         96, // Metal Cap
    },
    {
        // Weaponsmith
         29, // Dagger (Misericorde)
         30, // Dagger (Stiletto)
         34, // Bastard Sword
         37, // Broadsword
         45, // Longsword
         49, // Small Sword
         57, // Morningstar
         58, // Mace
         59, // War Hammer
         65, // Halberd
         67, // Pike
         68, // Spear
         73, // Broad Axe
         74, // Short Bow
         75, // Long Bow
         77, // Light Crossbow
         79, // Sling
         80, // Arrow
         81, // Bolt
         83, // Iron Shot
         29, // Dagger (Misericorde)
         30, // Dagger (Stiletto)
         80, // Arrow
         83, // Iron Shot
         80, // Arrow
         83, // Iron Shot
    },
    {
        // Temple
        322, // [Beginners Handbook]
        323, // [Words of Wisdom]
        324, // [Chants and Blessings]
        325, // [Exorcisms and Dispellings]
        180, // scroll of Remove Curse
        180, // scroll of Remove Curse
        233, // potion of Restore Wisdom
        237, // potion of Cure Light Wounds
        240, // potion of Cure Serious Wounds
        241, // potion of Cure Critical Wounds
        361, // potion of Heroism
        362, // potion of Boldness
         57, // Morningstar
         58, // Mace
         59, // War Hammer
        260, // potion of Restore Life Levels
        358, // scroll of Blessing
        359, // scroll of Word-of-Recall
        265, // potion of Neutralize Poison
        237, // potion of Cure Light Wounds
        237, // potion of Cure Light Wounds
        240, // potion of Cure Serious Wounds
        240, // potion of Cure Serious Wounds
        241, // potion of Cure Critical Wounds
        323, // [Words of Wisdom]
        359, // scroll of Word-of-Recall
    },
    {
        // Alchemist
        173, // scroll of Enchant Weapon To-Hit
        174, // scroll of Enchant Weapon To-Dam
        175, // scroll of Enchant Armor
        351, // scroll of Identify
        351, // scroll of Identify
        352, // scroll of Light
        353, // scroll of Phase Door
        354, // scroll of Magic Mapping
        355, // scroll of Treasure Detection
        356, // scroll of Object Detection
        357, // scroll of Detect Invisible
        206, // scroll of Recharging
        227, // potion of Restore Strength
        230, // potion of Restore Intelligence
        236, // potion of Restore Charisma
        252, // potion of Restore Dexterity
        253, // potion of Restore Constitution
        352, // scroll of Light
        353, // scroll of Phase Door
        354, // scroll of Magic Mapping
        355, // scroll of Treasure Detection
        356, // scroll of Object Detection
        359, // scroll of Word-of-Recall
        363, // potion of Slow Poison
        359, // scroll of Word-of-Recall
        359, // scroll of Word-of-Recall
    },
    {
        // Magic Shop
        318, // [Beginners-Magick]
        141, // ring of Resist Cold
        142, // ring of Feather Falling
        153, // ring of Protection
        164, // amulet of Charisma
        167, // amulet of Slow Digestion
        168, // amulet of Resist Acid
        140, // ring of Resist Fire
        319, // [Magick I]
        320, // [Magick II]
        320, // [Magick II]
        321, // [The Mages' Guide to Power]
        269, // wand of Light
        270, // wand of Lightning Bolts
        282, // wand of Magic Missile
        286, // wand of Disarming
        287, // wand of Lightning Balls
        292, // wand of Wonder
        293, // staff of Light
        294, // staff of Door/Stair Location
        295, // staff of Trap Location
        308, // staff of Detect Invisible
        269, // wand of Light
        290, // wand of Stinking Cloud
        319, // [Magick I]
        282, // wand of Magic Missile
    },
};
