/*
 * Builds, wholly at compile time, the two constant tables that describe how monsters fight and
 * what each monster kind is. The kinds are written with their blows spelled out as effect, method
 * and dice, and blow() turns each of these into a one-byte row number of the blow table, so a kind
 * stores small indexes and whoever reads them goes back through monster_blows for the details. The
 * order of definitions matters: the blow table has to be complete before blow() can search it, and
 * blow() has to precede the kind table that calls it. Position is meaning in both tables, since
 * rows are known by their index, so a row inserted in the middle shifts all that follow, along
 * with the row ranges and numbers given in the comments. There is no mutable state, and constinit
 * makes the build fail should the kind table ever need code to run at start-up.
 */
#include "data/monster_kinds.h"

// Design rules, so that the table can be extended in kind.
// - Order: rows 0-7 are the town's people, level 0, worth no experience. Rows 8-276 rise by level
//   from 1 to 40: fourteen kinds at level 1, thinning to five a level from level 20 on, never fewer
//   than three. Rows 277 and 278 are the two deep kinds, placed only as the final monster.
// - A typical kind of level L has about 6 + 2.5L + L*L/8 hit points (9 at level 1, 104 at 20, 300
//   at 40), armour class 8 + 1.3L and an experience value of 4 + 1.5L + L*L*L/40 (5, 234, 1660).
//   Its class scales these, each kind keeping within its class's band:
//     hit points  jellies 3-4.5, moulds 1.6-2.4, the gelatinous cube 2-3, giants 1.3-1.7, trolls
//                 1.2-1.6, dragons 1.2-1.6 young, 1.6-2 mature and 2-2.5 ancient, golems 1.2-1.6
//                 (always at the maximum), snakes and nagas 1-2 (slow, and armoured), snakes that
//                 blind 0.6-0.8, the undead 0.9-1.4, people 0.8-1.2, the casters among them (a spell
//                 every two to four moves) 0.4-0.7 and the little people 0.2-0.6, insects 0.6-1.1,
//                 oozes 0.5-1, vermin (rats, mice, rabbits, jackals) and yeeks 0.3-0.6, ghosts,
//                 bats, harpies, dragon flies and quylthulgs 0.3-0.55, breeders 0.25-0.35 but the
//                 swarming insects among them (lice, fleas, gnats and flies) no more than 0.1 (one
//                 blow kills one: their danger is their number), mushroom patches no more than
//                 0.2, anything else 0.6-1.6. From level 10 on, the middle kind of each level has
//                 at least half a typical kind's hit points, so that the deep levels are not
//                 filled with what a blow or two kills.
//     armour      snakes 2.2-2.6 (1.3-1.7 for those that blind or poison), nagas 1.8-2.2, golems
//                 1.5-1.7, beetles, ticks and dragons 1.25-1.55, moulds and oozes 0.4-0.6, eyes
//                 0.35-0.7; jellies and mushroom patches have armour class 1
//     experience  dragons 1.3-2.2, casters and the undead of power 1.2-2.2, jellies and moulds
//                 1.3-1.5 (slow to kill, but they never move), yeeks 0.25, breeders 0.05-0.3
// - Blows: the average damage of a kind's blows in one player turn (two moves at speed 12, half a
//   move at 10) is about 0.7L for a typical kind (3 at level 5, 14 at 20, 28 at 40); the strongest
//   fighters reach 2 + L + L*L/50, a few shallow ones twice that, but never more than two fifths
//   of the 10 + 9L hit points of a fighter of level L, so a character of the kind's level lives
//   through two turns of it. The deep danger is in breaths, a third of the breather's hit points
//   (a quarter for lightning), whose average stays under two thirds of that fighter's hit points,
//   and in spells. Effects other than plain attacks aim poorly and land mostly for deep kinds.
// - The first two levels are where a new character begins, a mage of some 8 hit points among
//   them: what a kind of level 1 does in a turn, counting only the moves it makes towards the
//   player (not those at random), averages at most 3.5 (the Kobold's), of level 2 at most 4.5,
//   so that such a character lives through two turns of any one of them; and what cannot be
//   seen there (no new character sees the invisible) wanders three moves in four.
// - Speed: 11 normal; 12 for fliers (bats, flies, harpies), lice, fleas, the ghosts and spirits
//   that do not terrify, and a few quick hunters; 10 for creeping things (coins, worm masses,
//   snakes, nagas, zombies, oozes, golems); 13 only for the Balrog.
// - Movement: moulds, mushroom patches, eyes and jellies never move, quylthulgs only cast; worm
//   masses and lice breed and wander (random 75), as do bats; flies random 40, harpies 20 or 40,
//   icky things 20 to 75, snakes, frogs and nagas 20; ghosts pass walls and are unseen; the
//   unseen spirits of the air dart about (random 40) and the glutton ghost drifts (random 75):
//   what cannot be seen (the Balrog aside) is not also a steady hunter, moving at random on at
//   least one move in five, strikes no harder in a turn than a typical kind of its level (0.7L,
//   and never less than 2), and does not both terrify and outrun the player;
//   every breeder is of level 15 or less and none eats food (a breeding thief of rations would
//   starve the player); people, orcs, giants, trolls and the thinking undead
//   open doors.
// - Treasure: people, orcs, giants, trolls, ghosts, mummies and the thinking undead carry gold and
//   objects (small objects for kobolds, gnomes and hobbits), with more drops deeper; dragons 1d2
//   young, 2d2 mature, 4d2 ancient; coins carry gold; animals carry nothing.
// - Defences: the undead are evil and cannot be slept, nor can golems, moulds, jellies, oozes,
//   spirits, elementals and coins; mammals, people and dragons are warm blooded; orcs, trolls,
//   eyes and the undead of the dark are hurt by light; cold things by fire and fire things by
//   frost; golems, xorns and earth things by rock remover; small frail things (town people,
//   kobolds, lice) by several elements; nothing is hurt by what it breathes.
// - Sleep: animals are alert (10-40), people 5-60, the mindless undead slow to wake (zombies 90,
//   mummies 75), dragons sound sleepers (70-80), jellies 99 (they wake when struck), the town's
//   fighters 250 with a notice range of 3 (they leave a new character alone who gives them a few
//   steps' berth); notice range 20 for hunters, 2 for things that never move. The town's people
//   who follow wander as they come (random 20-40), and none of them hits for more than 4 in a
//   turn, so that a new character of the fewest hit points who walks away from them lives.
// - Spells: 1 in 2-4 for mages, priests, liches, the deep casters and dragon bats; 4-6 for ancient
//   and multi-hued dragons; 4-10 for the other undead; 9-11 for the other young and mature dragons;
//   7-15 for the little casters.
//   Dragons and their bats and flies breathe their colour: blue lightning, green gas, black acid,
//   white frost, red fire, multi-hued all five.

// A dictionary of distinct blows that the kinds share, ordered by effect, then method, then
// dice; row 0 is no blow.
//    effect                  method           dice sides
constexpr monster_blow monster_blows[MONSTER_BLOW_COUNT] = {
    // row 0: no blow
    { BLOW_UNDEFINED,         METHOD_UNDEFINED, 0,  0 },
    { BLOW_ATTACK,            METHOD_HIT,       1,  4 }, // 1
    { BLOW_ATTACK,            METHOD_HIT,       1,  5 }, // 2
    { BLOW_ATTACK,            METHOD_HIT,       1,  6 }, // 3
    { BLOW_ATTACK,            METHOD_HIT,       1,  7 }, // 4
    { BLOW_ATTACK,            METHOD_HIT,       1,  8 }, // 5
    { BLOW_ATTACK,            METHOD_HIT,       1,  9 }, // 6
    { BLOW_ATTACK,            METHOD_HIT,       1, 10 }, // 7
    { BLOW_ATTACK,            METHOD_HIT,       1, 12 }, // 8
    { BLOW_ATTACK,            METHOD_HIT,       2,  2 }, // 9
    { BLOW_ATTACK,            METHOD_HIT,       2,  3 }, // 10
    { BLOW_ATTACK,            METHOD_HIT,       2,  4 }, // 11
    { BLOW_ATTACK,            METHOD_HIT,       2,  5 }, // 12
    { BLOW_ATTACK,            METHOD_HIT,       2,  6 }, // 13
    { BLOW_ATTACK,            METHOD_HIT,       2,  8 }, // 14
    { BLOW_ATTACK,            METHOD_HIT,       2, 10 }, // 15
    { BLOW_ATTACK,            METHOD_HIT,       2, 12 }, // 16
    { BLOW_ATTACK,            METHOD_HIT,       3,  5 }, // 17
    { BLOW_ATTACK,            METHOD_HIT,       3,  6 }, // 18
    { BLOW_ATTACK,            METHOD_HIT,       3,  8 }, // 19
    { BLOW_ATTACK,            METHOD_HIT,       3, 10 }, // 20
    { BLOW_ATTACK,            METHOD_HIT,       4,  6 }, // 21
    { BLOW_ATTACK,            METHOD_HIT,       4, 10 }, // 22
    { BLOW_ATTACK,            METHOD_HIT,       5,  5 }, // 23
    { BLOW_ATTACK,            METHOD_BITE,      1,  1 }, // 24
    { BLOW_ATTACK,            METHOD_BITE,      1,  2 }, // 25
    { BLOW_ATTACK,            METHOD_BITE,      1,  3 }, // 26
    { BLOW_ATTACK,            METHOD_BITE,      1,  4 }, // 27
    { BLOW_ATTACK,            METHOD_BITE,      1,  5 }, // 28
    { BLOW_ATTACK,            METHOD_BITE,      1,  6 }, // 29
    { BLOW_ATTACK,            METHOD_BITE,      1,  8 }, // 30
    { BLOW_ATTACK,            METHOD_BITE,      1, 10 }, // 31
    { BLOW_ATTACK,            METHOD_BITE,      2,  4 }, // 32
    { BLOW_ATTACK,            METHOD_BITE,      2,  5 }, // 33
    { BLOW_ATTACK,            METHOD_BITE,      2,  6 }, // 34
    { BLOW_ATTACK,            METHOD_BITE,      2,  8 }, // 35
    { BLOW_ATTACK,            METHOD_BITE,      2, 10 }, // 36
    { BLOW_ATTACK,            METHOD_BITE,      2, 12 }, // 37
    { BLOW_ATTACK,            METHOD_BITE,      3,  4 }, // 38
    { BLOW_ATTACK,            METHOD_BITE,      3,  8 }, // 39
    { BLOW_ATTACK,            METHOD_BITE,      3, 10 }, // 40
    { BLOW_ATTACK,            METHOD_BITE,      3, 12 }, // 41
    { BLOW_ATTACK,            METHOD_BITE,      4,  4 }, // 42
    { BLOW_ATTACK,            METHOD_BITE,      4,  6 }, // 43
    { BLOW_ATTACK,            METHOD_BITE,      4,  8 }, // 44
    { BLOW_ATTACK,            METHOD_BITE,      4, 10 }, // 45
    { BLOW_ATTACK,            METHOD_BITE,      5,  4 }, // 46
    { BLOW_ATTACK,            METHOD_BITE,      5,  8 }, // 47
    { BLOW_ATTACK,            METHOD_BITE,      6, 10 }, // 48
    { BLOW_ATTACK,            METHOD_CLAW,      1,  2 }, // 49
    { BLOW_ATTACK,            METHOD_CLAW,      1,  3 }, // 50
    { BLOW_ATTACK,            METHOD_CLAW,      1,  4 }, // 51
    { BLOW_ATTACK,            METHOD_CLAW,      1,  6 }, // 52
    { BLOW_ATTACK,            METHOD_CLAW,      1,  8 }, // 53
    { BLOW_ATTACK,            METHOD_CLAW,      1, 10 }, // 54
    { BLOW_ATTACK,            METHOD_CLAW,      1, 12 }, // 55
    { BLOW_ATTACK,            METHOD_CLAW,      2,  8 }, // 56
    { BLOW_ATTACK,            METHOD_CLAW,      2, 10 }, // 57
    { BLOW_ATTACK,            METHOD_CLAW,      3,  3 }, // 58
    { BLOW_ATTACK,            METHOD_CLAW,      3, 10 }, // 59
    { BLOW_ATTACK,            METHOD_STING,     1,  2 }, // 60
    { BLOW_ATTACK,            METHOD_STING,     1,  3 }, // 61
    { BLOW_ATTACK,            METHOD_STING,     1,  4 }, // 62
    { BLOW_ATTACK,            METHOD_STING,     2,  5 }, // 63
    { BLOW_ATTACK,            METHOD_STING,     3,  4 }, // 64
    { BLOW_ATTACK,            METHOD_TOUCH,     1,  1 }, // 65
    { BLOW_ATTACK,            METHOD_TOUCH,     1,  2 }, // 66
    { BLOW_ATTACK,            METHOD_TOUCH,     1,  3 }, // 67
    { BLOW_ATTACK,            METHOD_TOUCH,     1,  8 }, // 68
    { BLOW_ATTACK,            METHOD_CRAWL,     1,  2 }, // 69
    { BLOW_ATTACK,            METHOD_CRAWL,     1,  4 }, // 70
    { BLOW_ATTACK,            METHOD_SPORES,    1,  1 }, // 71
    { BLOW_ATTACK,            METHOD_BEG,       0,  0 }, // 72
    { BLOW_ATTACK,            METHOD_CRUSH,     1,  4 }, // 73
    { BLOW_ATTACK,            METHOD_CRUSH,     1,  6 }, // 74
    { BLOW_ATTACK,            METHOD_CRUSH,     1,  8 }, // 75
    { BLOW_ATTACK,            METHOD_CRUSH,     1, 10 }, // 76
    { BLOW_ATTACK,            METHOD_CRUSH,     2,  8 }, // 77
    { BLOW_ATTACK,            METHOD_CRUSH,     6, 12 }, // 78
    { BLOW_ATTACK,            METHOD_DROOL,     0,  0 }, // 79
    { BLOW_ATTACK,            METHOD_INSULT,    0,  0 }, // 80
    { BLOW_WEAKEN,            METHOD_HIT,       1,  6 }, // 81
    { BLOW_WEAKEN,            METHOD_BITE,      1,  3 }, // 82
    { BLOW_WEAKEN,            METHOD_BITE,      1,  4 }, // 83
    { BLOW_WEAKEN,            METHOD_BITE,      2,  4 }, // 84
    { BLOW_WEAKEN,            METHOD_BITE,      3,  4 }, // 85
    { BLOW_WEAKEN,            METHOD_BITE,      4,  4 }, // 86
    { BLOW_WEAKEN,            METHOD_STING,     1, 12 }, // 87
    { BLOW_WEAKEN,            METHOD_TOUCH,     1,  5 }, // 88
    { BLOW_WEAKEN,            METHOD_GAZE,      1,  6 }, // 89
    { BLOW_CONFUSE,           METHOD_HIT,       1,  4 }, // 90
    { BLOW_CONFUSE,           METHOD_HIT,       1,  6 }, // 91
    { BLOW_CONFUSE,           METHOD_GAZE,      0,  0 }, // 92
    { BLOW_CONFUSE,           METHOD_SPORES,    1,  4 }, // 93
    { BLOW_TERRIFY,           METHOD_HIT,       1,  4 }, // 94
    { BLOW_TERRIFY,           METHOD_HIT,       3,  8 }, // 95
    { BLOW_TERRIFY,           METHOD_BITE,      1,  6 }, // 96
    { BLOW_TERRIFY,           METHOD_TOUCH,     0,  0 }, // 97
    { BLOW_TERRIFY,           METHOD_WAIL,      0,  0 }, // 98
    { BLOW_TERRIFY,           METHOD_WAIL,      5,  6 }, // 99
    { BLOW_TERRIFY,           METHOD_SPORES,    1,  6 }, // 100
    { BLOW_FIRE,              METHOD_HIT,       2,  6 }, // 101
    { BLOW_FIRE,              METHOD_HIT,       3,  8 }, // 102
    { BLOW_FIRE,              METHOD_HIT,       4,  6 }, // 103
    { BLOW_FIRE,              METHOD_HIT,       8, 12 }, // 104
    { BLOW_FIRE,              METHOD_BITE,      1,  3 }, // 105
    { BLOW_FIRE,              METHOD_BITE,      1,  6 }, // 106
    { BLOW_FIRE,              METHOD_BITE,      1,  8 }, // 107
    { BLOW_FIRE,              METHOD_BITE,      3,  6 }, // 108
    { BLOW_FIRE,              METHOD_BITE,      3, 12 }, // 109
    { BLOW_FIRE,              METHOD_STING,     1,  6 }, // 110
    { BLOW_FIRE,              METHOD_TOUCH,     2,  6 }, // 111
    { BLOW_FIRE,              METHOD_TOUCH,     4,  4 }, // 112
    { BLOW_FIRE,              METHOD_SPIT,      4,  5 }, // 113
    { BLOW_ACID,              METHOD_BITE,      1,  3 }, // 114
    { BLOW_ACID,              METHOD_BITE,      1,  4 }, // 115
    { BLOW_ACID,              METHOD_BITE,      1,  6 }, // 116
    { BLOW_ACID,              METHOD_BITE,      2,  8 }, // 117
    { BLOW_ACID,              METHOD_BITE,      4,  4 }, // 118
    { BLOW_ACID,              METHOD_TOUCH,     1,  3 }, // 119
    { BLOW_ACID,              METHOD_TOUCH,     1,  6 }, // 120
    { BLOW_ACID,              METHOD_TOUCH,     1, 10 }, // 121
    { BLOW_ACID,              METHOD_TOUCH,     2,  5 }, // 122
    { BLOW_ACID,              METHOD_TOUCH,     4,  6 }, // 123
    { BLOW_ACID,              METHOD_SPIT,      2,  6 }, // 124
    { BLOW_ACID,              METHOD_SPIT,      3,  6 }, // 125
    { BLOW_FROST,             METHOD_HIT,       3,  8 }, // 126
    { BLOW_FROST,             METHOD_BITE,      1,  4 }, // 127
    { BLOW_FROST,             METHOD_BITE,      1,  6 }, // 128
    { BLOW_FROST,             METHOD_BITE,      2,  6 }, // 129
    { BLOW_FROST,             METHOD_BITE,      3,  8 }, // 130
    { BLOW_FROST,             METHOD_TOUCH,     1,  6 }, // 131
    { BLOW_FROST,             METHOD_CRAWL,     1,  4 }, // 132
    { BLOW_LIGHTNING,         METHOD_HIT,       3,  8 }, // 133
    { BLOW_LIGHTNING,         METHOD_HIT,       5,  4 }, // 134
    { BLOW_LIGHTNING,         METHOD_BITE,      1,  5 }, // 135
    { BLOW_LIGHTNING,         METHOD_BITE,      1,  6 }, // 136
    { BLOW_LIGHTNING,         METHOD_BITE,      2,  6 }, // 137
    { BLOW_LIGHTNING,         METHOD_BITE,      3,  8 }, // 138
    { BLOW_LIGHTNING,         METHOD_BITE,      5,  5 }, // 139
    { BLOW_CORRODE,           METHOD_CRAWL,     2,  6 }, // 140
    { BLOW_BLIND,             METHOD_GAZE,      1,  4 }, // 141
    { BLOW_BLIND,             METHOD_GAZE,      2,  6 }, // 142
    { BLOW_BLIND,             METHOD_SPIT,      1,  2 }, // 143
    { BLOW_BLIND,             METHOD_SPORES,    1,  4 }, // 144
    { BLOW_PARALYSE,          METHOD_HIT,       3,  4 }, // 145
    { BLOW_PARALYSE,          METHOD_GAZE,      0,  0 }, // 146
    { BLOW_PARALYSE,          METHOD_SPORES,    1,  2 }, // 147
    { BLOW_STEAL_MONEY,       METHOD_TOUCH,     0,  0 }, // 148
    { BLOW_STEAL_THINGS,      METHOD_TOUCH,     0,  0 }, // 149
    { BLOW_POISON,            METHOD_HIT,       1,  3 }, // 150
    { BLOW_POISON,            METHOD_HIT,       1,  8 }, // 151
    { BLOW_POISON,            METHOD_HIT,       3,  4 }, // 152
    { BLOW_POISON,            METHOD_BITE,      1,  2 }, // 153
    { BLOW_POISON,            METHOD_BITE,      1,  3 }, // 154
    { BLOW_POISON,            METHOD_BITE,      1,  4 }, // 155
    { BLOW_POISON,            METHOD_BITE,      1,  6 }, // 156
    { BLOW_POISON,            METHOD_BITE,      1, 10 }, // 157
    { BLOW_POISON,            METHOD_BITE,      2,  5 }, // 158
    { BLOW_POISON,            METHOD_BITE,      2,  6 }, // 159
    { BLOW_POISON,            METHOD_BITE,      3,  4 }, // 160
    { BLOW_POISON,            METHOD_BITE,      3,  9 }, // 161
    { BLOW_POISON,            METHOD_STING,     1,  8 }, // 162
    { BLOW_POISON,            METHOD_STING,     1, 10 }, // 163
    { BLOW_POISON,            METHOD_STING,     2,  5 }, // 164
    { BLOW_POISON,            METHOD_STING,     3,  6 }, // 165
    { BLOW_POISON,            METHOD_TOUCH,     1,  4 }, // 166
    { BLOW_POISON,            METHOD_TOUCH,     1,  6 }, // 167
    { BLOW_POISON,            METHOD_TOUCH,     2,  6 }, // 168
    { BLOW_POISON,            METHOD_TOUCH,     3,  5 }, // 169
    { BLOW_POISON,            METHOD_CRAWL,     1,  4 }, // 170
    { BLOW_POISON,            METHOD_SPORES,    2,  4 }, // 171
    { BLOW_LOSE_DEXTERITY,    METHOD_BITE,      1,  6 }, // 172
    { BLOW_LOSE_DEXTERITY,    METHOD_BITE,      3,  6 }, // 173
    { BLOW_LOSE_CONSTITUTION, METHOD_HIT,       1,  8 }, // 174
    { BLOW_LOSE_CONSTITUTION, METHOD_HIT,       2,  8 }, // 175
    { BLOW_LOSE_CONSTITUTION, METHOD_TOUCH,     2,  3 }, // 176
    { BLOW_LOSE_CONSTITUTION, METHOD_SPORES,    1,  2 }, // 177
    { BLOW_LOSE_CONSTITUTION, METHOD_SPORES,    1,  4 }, // 178
    { BLOW_LOSE_INTELLIGENCE, METHOD_CLAW,      1, 10 }, // 179
    { BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH,     2,  6 }, // 180
    { BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH,     2,  8 }, // 181
    { BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH,     3,  8 }, // 182
    { BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH,     3, 10 }, // 183
    { BLOW_LOSE_WISDOM,       METHOD_TOUCH,     0,  0 }, // 184
    { BLOW_LOSE_WISDOM,       METHOD_TOUCH,     1,  8 }, // 185
    { BLOW_LOSE_WISDOM,       METHOD_TOUCH,     3,  6 }, // 186
    { BLOW_LOSE_EXPERIENCE,   METHOD_BITE,      2,  6 }, // 187
    { BLOW_LOSE_EXPERIENCE,   METHOD_BITE,      3,  6 }, // 188
    { BLOW_LOSE_EXPERIENCE,   METHOD_BITE,      4,  6 }, // 189
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     1,  5 }, // 190
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     1,  6 }, // 191
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     1,  8 }, // 192
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     1, 10 }, // 193
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     1, 12 }, // 194
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     2,  6 }, // 195
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     2,  8 }, // 196
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     3,  6 }, // 197
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     3,  8 }, // 198
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     3, 10 }, // 199
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     4,  6 }, // 200
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     5,  6 }, // 201
    { BLOW_LOSE_EXPERIENCE,   METHOD_TOUCH,     5,  8 }, // 202
    { BLOW_CALL_FOR_HELP,     METHOD_WAIL,      0,  0 }, // 203
    { BLOW_DISENCHANT,        METHOD_BITE,      1,  4 }, // 204
    { BLOW_DISENCHANT,        METHOD_TOUCH,     0,  0 }, // 205
    { BLOW_DISENCHANT,        METHOD_TOUCH,     1,  6 }, // 206
    { BLOW_DISENCHANT,        METHOD_GAZE,      0,  0 }, // 207
    { BLOW_DISENCHANT,        METHOD_CRAWL,     1, 10 }, // 208
    { BLOW_EAT_FOOD,          METHOD_BITE,      0,  0 }, // 209
    { BLOW_EAT_FOOD,          METHOD_TOUCH,     0,  0 }, // 210
    { BLOW_EAT_FOOD,          METHOD_CRAWL,     0,  0 }, // 211
    { BLOW_ABSORB_LIGHT,      METHOD_TOUCH,     1,  8 }, // 212
    { BLOW_ABSORB_LIGHT,      METHOD_TOUCH,     1, 10 }, // 213
    { BLOW_ABSORB_CHARGES,    METHOD_TOUCH,     0,  0 }, // 214
};

// The row of the blow table that strikes with this effect, method and dice. A blow the table
// lacks makes the kind's row fail to compile: add it to the table first.
void blow_missing_from_the_blow_table(); // never defined: only named where a row is wrong

namespace {

// Being consteval, it runs only inside the compiler, so the linear search costs the game nothing
// and a card can never hold the number of a row that does not exist. The search goes by content:
// blow(BLOW_ATTACK, METHOD_HIT, 1, 6) passes rows 1 and 2, whose sides are 4 and 5, and yields 3,
// while the White Worm mass's poison bite of 1d2 yields 153. Because cards name no numbers
// themselves, a blow may be inserted in its sorted place and every card picks up the new numbering
// at the next build; only the numbers in the table's trailing comments need changing by hand.
consteval uint8_t blow(uint8_t effect, uint8_t method, uint8_t dice, uint8_t sides) {
    // Starts at 1 because row 0 stands for the absence of a blow and must not be found as if it
    // were one. A kind with fewer blows than it has room for just leaves them out, as the
    // Quylthulg does with empty braces; the omitted entries are then zero-initialised and so refer
    // to row 0 without any call here.
    for (int row = 1; row < MONSTER_BLOW_COUNT; ++row) {
        // This read is allowed in a constant expression only because monster_blows is constexpr
        // and initialised above; were the table made plain const data filled in elsewhere, every
        // card would stop compiling.
        const monster_blow& b = monster_blows[row];
        // All four values must agree, so dice with the same maximum are still different blows: a
        // plain bite of 1d8 is row 30 and one of 2d4 is row 32. The method counts even when no
        // dice are rolled, which is why begging, drooling and insulting, all plain attacks of 0d0,
        // have rows 72, 79 and 80 of their own. The first match wins, so a duplicate row further
        // down would never be chosen. The result is narrowed to one byte by an explicit cast that
        // gives no warning, so row numbers have to stay at or below 255; the last one listed is
        // 214.
        if (b.effect == effect && b.method == method && b.dice == dice && b.sides == sides)
            return static_cast<uint8_t>(row);
    }
    // Reached only when no row matched. A call to a function that is not constexpr cannot be part
    // of a constant evaluation, so the compiler rejects the card that asked for the blow, and its
    // message can point at this function's name as the explanation. The call is never carried out,
    // hence the missing definition causes no link error. Making that function constexpr, or
    // dropping this call, would let a mistyped blow through as row 0, and the monster would
    // silently lose an attack.
    blow_missing_from_the_blow_table();
    // Never yields a value in practice, as the evaluation has already failed on the line before;
    // it is here so that every path of the function ends in a return.
    return 0;
}

} // namespace

// A kind is a card of five lines: its name and numbers; how it moves, what it carries and
// whether it wins the game (MOVE_); how often it casts and what (SPELL_), or NO_SPELLS; what it
// is and what hurts it (DEFENSE_); its blows in the order they strike, each an effect, a method
// and dice of the blow table above.
//   name                          level    exp  sleep  notice   ac  speed  symbol  hit dice
constinit const monster_kind monster_kinds[MONSTER_KIND_COUNT] = {
    // the town's people: rows 0-7
    { "Filthy Street Urchin",          0,     0,    40,      4,   1,    11,    'p', {  1,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_OPENS_DOORS | MOVE_PICKS_UP,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BEG, 0, 0), blow(BLOW_STEAL_MONEY, METHOD_TOUCH, 0, 0)} },
    { "Blubbering Idiot",              0,     0,     0,      6,   1,    11,    'p', {  1,   2},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_DROOL, 0, 0)} },
    { "Pitiful-Looking Beggar",        0,     0,    40,     10,   1,    11,    'p', {  1,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_OPENS_DOORS,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BEG, 0, 0), blow(BLOW_ATTACK, METHOD_TOUCH, 1, 1)} },
    { "Mangy-Looking Leper",           0,     0,    50,     10,   1,    11,    'p', {  1,   1},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_OPENS_DOORS,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_TOUCH, 1, 1)} },
    { "Squint-Eyed Rogue",             0,     0,    99,     10,   8,    11,    'p', {  2,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 4), blow(BLOW_STEAL_THINGS, METHOD_TOUCH, 0, 0)} },
    { "Singing, Happy Drunk",          0,     0,     0,     10,   1,    11,    'p', {  1,   3},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_OPENS_DOORS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BEG, 0, 0)} },
    { "Mean-Looking Mercenary",        0,     0,   250,      3,  20,    11,    'p', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 4), blow(BLOW_ATTACK, METHOD_INSULT, 0, 0)} },
    { "Battle-Scarred Veteran",        0,     0,   250,      3,  30,    11,    'p', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 2)} },
    // level 1: rows 8-21
    { "Grey Mushroom patch",           1,     2,     0,      2,   1,    11,    ',', {  1,   2},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_CONFUSE, METHOD_SPORES, 1, 4)} },
    { "Giant Yellow Centipede",        1,     5,    30,     10,  10,    11,    'c', {  3,   4},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 3), blow(BLOW_ATTACK, METHOD_STING, 1, 2)} },
    { "Giant White Centipede",         1,     5,    40,      7,  10,    11,    'c', {  3,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2), blow(BLOW_ATTACK, METHOD_STING, 1, 2)} },
    { "White Icky-Thing",              1,     4,    10,     14,   7,    10,    'i', {  3,   5},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_TOUCH, 1, 2)} },
    { "Clear Icky-Thing",              1,     6,    10,     14,   7,    11,    'i', {  3,   5},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_INVISIBLE,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_TOUCH, 1, 2)} },
    { "Giant White Mouse",             1,     1,    20,      8,   5,    11,    'r', {  1,   4},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2)} },
    { "Large Brown Snake",             1,     4,    99,      5,  22,    10,    'R', {  3,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 3), blow(BLOW_ATTACK, METHOD_CRUSH, 1, 4)} },
    { "Large White Snake",             1,     3,    99,      5,  22,    10,    'R', {  3,   6},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2), blow(BLOW_ATTACK, METHOD_CRUSH, 1, 4)} },
    { "Kobold",                        1,     5,    10,     20,  16,    11,    'k', {  3,   7},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_SMALL_OBJECTS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6)} },
    { "White Worm mass",               1,     2,    10,      7,   4,    10,    'w', {  1,   4},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_POISON, METHOD_BITE, 1, 2)} },
    { "Floating Eye",                  1,     1,    10,      2,   6,    11,    'e', {  3,   6},
      MOVE_NEVER_MOVES,
      casts_1_in(13) | SPELL_DRAIN_MANA,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_PARALYSE, METHOD_GAZE, 0, 0)} },
    { "Shrieker Mushroom patch",       1,     2,     0,      2,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_CALL_FOR_HELP, METHOD_WAIL, 0, 0)} },
    { "Blubbering Icky-Thing",         1,     8,    10,     14,   4,    10,    'i', {  3,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_CRAWL, 1, 4), blow(BLOW_EAT_FOOD, METHOD_CRAWL, 0, 0)} },
    { "Metallic Green Centipede",      1,     5,    10,      5,  14,    12,    'c', {  3,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CRAWL, 1, 2)} },
    // level 2: rows 22-33
    { "Novice Warrior",                2,     8,    60,     20,  15,    11,    'p', {  3,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8)} },
    { "Novice Rogue",                  2,     7,    99,     10,  11,    11,    'p', {  3,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD |
          MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_STEAL_MONEY, METHOD_TOUCH, 0, 0)} },
    { "Novice Priest",                 2,     8,    10,     20,  10,    11,    'p', {  3,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(12) | SPELL_CAUSE_LIGHT_WOUNDS | SPELL_CONFUSE | SPELL_TERRIFY,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5)} },
    { "Novice Mage",                   2,     8,     5,     20,   6,    11,    'p', {  3,   6},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(12) | SPELL_TELEPORT_SHORT | SPELL_BLIND | SPELL_CONFUSE,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 4)} },
    { "Yellow Mushroom patch",         2,     2,     0,      2,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_TERRIFY, METHOD_SPORES, 1, 6)} },
    { "White Jelly",                   2,    11,    99,      2,   1,    11,    'J', { 10,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_POISON, METHOD_TOUCH, 1, 6)} },
    { "Giant Green Frog",              2,     6,    40,     12,  10,    11,    'f', {  2,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 3)} },
    { "Giant Black Ant",               2,     6,    40,     10,  18,    11,    'a', {  2,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 4)} },
    { "White Harpy",                   2,     5,    10,     16,  14,    12,    'h', {  2,   5},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 2), blow(BLOW_ATTACK, METHOD_CLAW, 1, 2)} },
    { "Blue Yeek",                     2,     2,    10,     18,  10,    11,    'y', {  4,   2},
      MOVE_NORMALLY | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5)} },
    { "Green Worm mass",               2,     2,    10,      7,   4,    10,    'w', {  2,   3},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_ACID, METHOD_BITE, 1, 3)} },
    { "Large Black Snake",             2,     7,    75,      5,  25,    10,    'R', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 4), blow(BLOW_ATTACK, METHOD_CRUSH, 1, 6)} },
    // level 3: rows 34-44
    { "Poltergeist",                   3,     8,    10,      8,  12,    11,    'G', {  1,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_RANDOM_40 | MOVE_INVISIBLE | MOVE_PASSES_WALLS,
      casts_1_in(15) | SPELL_TELEPORT_SHORT,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_TERRIFY, METHOD_TOUCH, 0, 0)} },
    { "Metallic Blue Centipede",       3,     8,    10,      6,  15,    12,    'c', {  5,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CRAWL, 1, 2)} },
    { "Giant White Louse",             3,     1,    10,      6,   5,    12,    'l', {  1,   1},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_HURT_BY_POISON |
          DEFENSE_HURT_BY_ACID | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 1)} },
    { "Black Naga",                    3,    13,   120,     18,  24,    10,    'n', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL,
      {blow(BLOW_ATTACK, METHOD_CRUSH, 1, 8)} },
    { "Spotted Mushroom patch",        3,     3,     0,      2,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_POISON, METHOD_SPORES, 2, 4), blow(BLOW_POISON, METHOD_SPORES, 2, 4)} },
    { "Yellow Jelly",                  3,    14,    99,      2,   1,    11,    'J', { 12,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(15) | SPELL_DRAIN_MANA,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_POISON, METHOD_TOUCH, 2, 6)} },
    { "Scruffy-Looking Hobbit",        3,     4,    10,     16,   8,    11,    'p', {  1,   5},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_SMALL_OBJECTS |
          MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_STEAL_THINGS, METHOD_TOUCH, 0, 0)} },
    { "Huge Brown Bat",                3,     6,    30,     12,  12,    12,    'b', {  1,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 4)} },
    { "Giant White Ant",               3,     7,    40,     10,  17,    11,    'a', {  2,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 5)} },
    { "Yellow Mold",                   3,    12,     0,      2,   6,    11,    'm', {  6,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6)} },
    { "Metallic Red Centipede",        3,     8,    20,      8,  17,    12,    'c', {  5,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 2), blow(BLOW_ATTACK, METHOD_CLAW, 1, 2)} },
    // level 4: rows 45-55
    { "Yellow Worm mass",              4,     3,    10,      7,   5,    10,    'w', {  2,   4},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_WEAKEN, METHOD_BITE, 1, 3)} },
    { "Large Green Snake",             4,     9,    99,      5,  32,    10,    'R', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 4), blow(BLOW_ATTACK, METHOD_CRUSH, 1, 6)} },
    { "Radiation Eye",                 4,    10,    10,      2,   5,    11,    'e', {  4,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(11) | SPELL_SLOW,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_WEAKEN, METHOD_GAZE, 1, 6)} },
    { "Drooling Harpy",                4,     8,    10,     16,  17,    12,    'h', {  3,   5},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 2), blow(BLOW_ATTACK, METHOD_BITE, 1, 3),
       blow(BLOW_ATTACK, METHOD_DROOL, 0, 0)} },
    { "Silver Mouse",                  4,     6,    20,      8,   7,    11,    'r', {  3,   4},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_EAT_FOOD, METHOD_BITE, 0, 0)} },
    { "Black Mushroom patch",          4,     3,     0,      2,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_BLIND, METHOD_SPORES, 1, 4), blow(BLOW_BLIND, METHOD_SPORES, 1, 4)} },
    { "Blue Jelly",                    4,    17,    99,      2,   1,    11,    'J', { 15,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_FROST, METHOD_TOUCH, 1, 6)} },
    { "Creeping Copper Coins",         4,    12,    10,      4,  24,    10,    '$', {  6,   8},
      MOVE_NORMALLY | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_HURT_BY_ACID | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 4), blow(BLOW_POISON, METHOD_TOUCH, 1, 4)} },
    { "Giant White Rat",               4,     2,    30,      8,   7,    11,    'r', {  3,   2},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_POISON, METHOD_BITE, 1, 3)} },
    { "Giant Black Centipede",         4,    10,    30,     10,  20,    11,    'c', {  4,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2), blow(BLOW_ATTACK, METHOD_STING, 1, 2)} },
    { "Giant Blue Centipede",          4,    10,    30,     10,  15,    11,    'c', {  4,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 3), blow(BLOW_ATTACK, METHOD_STING, 1, 3)} },
    // level 5: rows 56-65
    { "Blue Worm mass",                5,     4,    10,      7,  12,    10,    'w', {  3,   4},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_FROST, METHOD_BITE, 1, 4)} },
    { "Large Grey Snake",              5,    12,    99,      5,  35,    10,    'R', {  7,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 5), blow(BLOW_ATTACK, METHOD_CRUSH, 1, 8)} },
    { "Jackal",                        5,     7,    10,     10,  16,    12,    'j', {  3,   6},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 3)} },
    { "Green Naga",                    5,    20,   120,     18,  29,    10,    'n', {  9,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL,
      {blow(BLOW_ATTACK, METHOD_CRUSH, 1, 6), blow(BLOW_ACID, METHOD_SPIT, 2, 6)} },
    { "Green Glutton Ghost",           5,    19,    10,     10,  14,    12,    'G', {  2,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_INVISIBLE | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_EAT_FOOD, METHOD_TOUCH, 0, 0)} },
    { "White Mushroom patch",          5,     4,     0,      2,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_PARALYSE, METHOD_SPORES, 1, 2), blow(BLOW_PARALYSE, METHOD_SPORES, 1, 2)} },
    { "Green Jelly",                   5,    22,    99,      2,   1,    11,    'J', { 21,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP,
      {blow(BLOW_ACID, METHOD_TOUCH, 1, 6)} },
    { "Skeleton Kobold",               5,    13,    40,     20,  19,    11,    's', {  5,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6)} },
    { "Silver Jelly",                  5,    18,    99,      2,   1,    11,    'J', { 15,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(15) | SPELL_DRAIN_MANA,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_TOUCH, 1, 3), blow(BLOW_ABSORB_CHARGES, METHOD_TOUCH, 0, 0)} },
    { "Giant Black Frog",              5,    12,    40,     12,  13,    11,    'f', {  4,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 6)} },
    // level 6: rows 66-75
    { "Grey Icky-Thing",               6,    15,    10,     14,  13,    11,    'i', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 5)} },
    { "Disenchanter Eye",              6,    24,    10,      2,   6,    11,    'e', {  6,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(9) | SPELL_DRAIN_MANA,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_DISENCHANT, METHOD_GAZE, 0, 0)} },
    { "Black Yeek",                    6,     5,    10,     18,  14,    11,    'y', {  2,   8},
      MOVE_NORMALLY | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5)} },
    { "Red Worm mass",                 6,     6,    10,      7,  11,    10,    'w', {  3,   4},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_FIRE, METHOD_BITE, 1, 6)} },
    { "Giant House Fly",               6,     9,    10,     12,  16,    12,    'F', {  7,   4},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2)} },
    { "Copperhead Snake",              6,    18,     1,      6,  22,    10,    'R', {  8,   6},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 1, 4)} },
    { "Rot Jelly",                     6,    28,    99,      2,   1,    11,    'J', { 21,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_EAT_FOOD, METHOD_TOUCH, 0, 0), blow(BLOW_LOSE_CONSTITUTION, METHOD_TOUCH, 2, 3)} },
    { "Purple Mushroom patch",         6,    15,     0,      2,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_LOSE_CONSTITUTION, METHOD_SPORES, 1, 2), blow(BLOW_LOSE_CONSTITUTION, METHOD_SPORES, 1, 2),
       blow(BLOW_LOSE_CONSTITUTION, METHOD_SPORES, 1, 2)} },
    { "Brown Mold",                    6,    24,     0,      2,   8,    11,    'm', { 11,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_CONFUSE, METHOD_HIT, 1, 4)} },
    { "Giant Brown Bat",               6,    11,    30,     12,  16,    12,    'b', {  3,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 4)} },
    // level 7: rows 76-84
    { "Creeping Silver Coins",         7,    23,    10,      4,  31,    10,    '$', { 10,   8},
      MOVE_NORMALLY | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_1D2,
      NO_SPELLS,
      DEFENSE_HURT_BY_ACID | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 6), blow(BLOW_POISON, METHOD_TOUCH, 2, 6)} },
    { "Orc",                           7,    21,    30,     20,  21,    11,    'o', {  6,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_ATTACK, METHOD_HIT, 1, 4)} },
    { "Grey Harpy",                    7,    16,    10,     16,  22,    12,    'h', {  5,   5},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 3), blow(BLOW_ATTACK, METHOD_CLAW, 1, 3)} },
    { "Blue Icky-Thing",               7,    18,    10,     14,  19,    10,    'i', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE,
      {blow(BLOW_FROST, METHOD_CRAWL, 1, 4)} },
    { "Rattlesnake",                   7,    21,     1,      6,  24,    10,    'R', {  7,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 2, 5)} },
    { "Bloodshot Eye",                 7,    21,    10,      2,   7,    11,    'e', {  7,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(7) | SPELL_BLIND,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_BLIND, METHOD_GAZE, 2, 6)} },
    { "Red Naga",                      7,    32,   120,     18,  34,    10,    'n', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL,
      {blow(BLOW_ATTACK, METHOD_CRUSH, 1, 10), blow(BLOW_WEAKEN, METHOD_BITE, 1, 4)} },
    { "Red Jelly",                     7,    35,    99,      2,   1,    11,    'J', { 25,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP,
      {blow(BLOW_WEAKEN, METHOD_TOUCH, 1, 5)} },
    { "Giant Red Frog",                7,    18,    40,     12,  15,    11,    'f', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_WEAKEN, METHOD_BITE, 2, 4)} },
    // level 8: rows 85-93
    { "Green Icky-Thing",              8,    23,    10,     14,  15,    11,    'i', {  7,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ACID, METHOD_TOUCH, 2, 5)} },
    { "Zombie Kobold",                 8,    23,    90,     20,  15,    10,    'z', {  9,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_ATTACK, METHOD_HIT, 1, 8)} },
    { "Lost Soul",                     8,    37,    10,     12,  18,    11,    'G', {  3,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_INVISIBLE | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(15) | SPELL_TELEPORT_LONG | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 2), blow(BLOW_LOSE_WISDOM, METHOD_TOUCH, 0, 0)} },
    { "Greedy Little Gnome",           8,    20,    10,     20,  18,    11,    'p', {  4,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_SMALL_OBJECTS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(10) | SPELL_TELEPORT_SHORT,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5), blow(BLOW_STEAL_MONEY, METHOD_TOUCH, 0, 0)} },
    { "Giant Green Fly",               8,    14,    10,     12,  18,    12,    'F', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 1, 3)} },
    { "Brown Yeek",                    8,     7,    10,     18,  17,    11,    'y', {  4,   8},
      MOVE_NORMALLY | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6)} },
    { "Green Mold",                    8,    37,     0,      2,   9,    11,    'm', { 18,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_TERRIFY, METHOD_HIT, 1, 4)} },
    { "Skeleton Orc",                  8,    26,    40,     20,  31,    11,    's', {  7,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 5)} },
    { "Seedy Looking Human",           8,    29,    20,     20,  18,    11,    'p', {  7,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_STEAL_THINGS, METHOD_TOUCH, 0, 0)} },
    // level 9: rows 94-101
    { "Red Icky-Thing",                9,    29,    10,     14,  16,    11,    'i', {  8,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 4), blow(BLOW_POISON, METHOD_BITE, 1, 6)} },
    { "Bandit",                        9,    36,    10,     20,  20,    11,    'p', {  8,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD |
          MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 4), blow(BLOW_STEAL_MONEY, METHOD_TOUCH, 0, 0)} },
    { "Yeti",                          9,    21,    10,     20,  24,    11,    'Y', { 11,   9},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 6), blow(BLOW_ATTACK, METHOD_CLAW, 1, 6),
       blow(BLOW_ATTACK, METHOD_BITE, 1, 4)} },
    { "Bloodshot Icky-Thing",          9,    29,    10,     14,  16,    11,    'i', {  8,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      casts_1_in(11) | SPELL_DRAIN_MANA,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CRAWL, 1, 4), blow(BLOW_BLIND, METHOD_GAZE, 1, 4)} },
    { "Giant Grey Rat",                9,     7,    20,      8,  10,    11,    'r', {  5,   3},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_POISON, METHOD_BITE, 1, 4)} },
    { "Black Harpy",                   9,    25,    10,     16,  26,    12,    'h', {  4,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 3), blow(BLOW_ATTACK, METHOD_BITE, 1, 4)} },
    { "Giant Black Bat",               9,    21,    30,     12,  20,    12,    'b', {  4,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 6)} },
    { "Clear Yeek",                    9,    14,    10,     18,  18,    11,    'y', {  6,   6},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5)} },
    // level 10: rows 102-110
    { "Orc Shaman",                   10,    40,    20,     20,  17,    11,    'o', {  9,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(8) | SPELL_TELEPORT_SHORT | SPELL_CAUSE_LIGHT_WOUNDS | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 7), blow(BLOW_ATTACK, METHOD_HIT, 1, 7)} },
    { "Giant Red Ant",                10,    35,    40,     10,  34,    11,    'a', {  7,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 6), blow(BLOW_FIRE, METHOD_STING, 1, 6)} },
    { "King Cobra",                   10,    35,     1,      8,  34,    10,    'R', {  7,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_BLIND, METHOD_SPIT, 1, 2), blow(BLOW_POISON, METHOD_BITE, 3, 4)} },
    { "Clear Mushroom patch",         10,     4,     0,      4,   1,    11,    ',', {  1,   1},
      MOVE_NEVER_MOVES | MOVE_INVISIBLE | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_SPORES, 1, 1)} },
    { "Giant White Tick",             10,    40,    20,     12,  31,    10,    't', { 10,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE,
      {blow(BLOW_POISON, METHOD_BITE, 2, 6)} },
    { "Hairy Mold",                   10,    57,     0,      2,  10,    11,    'm', { 16,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_POISON, METHOD_HIT, 1, 3), blow(BLOW_POISON, METHOD_HIT, 1, 3)} },
    { "Disenchanter Mold",            10,    57,     0,      2,  10,    11,    'm', { 16,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(11) | SPELL_DRAIN_MANA,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_DISENCHANT, METHOD_TOUCH, 1, 6)} },
    { "Giant Red Centipede",          10,    40,    30,     10,  25,    11,    'c', { 10,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 4), blow(BLOW_ATTACK, METHOD_STING, 1, 4)} },
    { "Creeping Gold Coins",          10,    44,    10,      4,  38,    10,    '$', { 14,   8},
      MOVE_NORMALLY | MOVE_CARRIES_GOLD | MOVE_DROP_90 | MOVE_DROP_1D2,
      NO_SPELLS,
      DEFENSE_HURT_BY_ACID | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 5), blow(BLOW_POISON, METHOD_TOUCH, 3, 5)} },
    // level 11: rows 111-118
    { "Giant Fruit Fly",              11,     5,    10,     12,  13,    12,    'F', {  2,   2},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2)} },
    { "Brigand",                      11,    54,    10,     20,  22,    11,    'p', {  9,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD |
          MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_STEAL_THINGS, METHOD_TOUCH, 0, 0)} },
    { "Orc Zombie",                   11,    43,    90,     20,  18,    10,    'z', { 13,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 10), blow(BLOW_ATTACK, METHOD_HIT, 1, 10)} },
    { "Orc Warrior",                  11,    48,    30,     20,  27,    11,    'o', { 10,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 10), blow(BLOW_ATTACK, METHOD_HIT, 1, 10)} },
    { "Vorpal Bunny",                 11,    43,    10,     20,  18,    12,    'r', {  5,   5},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 4), blow(BLOW_ATTACK, METHOD_BITE, 2, 4)} },
    { "Nasty Little Gnome",           11,    54,    10,     20,  22,    11,    'p', {  4,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_PICKS_UP | MOVE_SMALL_OBJECTS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(9) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_CONFUSE,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_STEAL_THINGS, METHOD_TOUCH, 0, 0)} },
    { "Hobgoblin",                    11,    48,    40,     20,  27,    11,    'H', { 11,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12)} },
    { "Black Mamba",                  11,    43,     1,     10,  33,    10,    'R', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 1, 10)} },
    // level 12: rows 119-126
    { "Grape Jelly",                  12,    98,    99,      2,   1,    11,    'J', { 52,   8},
      MOVE_NEVER_MOVES,
      casts_1_in(11) | SPELL_DRAIN_MANA,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 1, 5)} },
    { "Master Yeek",                  12,    33,    10,     18,  21,    11,    'y', {  7,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(4) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_SUMMON_MONSTER |
          SPELL_SLOW,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8)} },
    { "Priest",                       12,    78,    40,     20,  21,    11,    'p', {  8,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      casts_1_in(3) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_CONFUSE | SPELL_TERRIFY |
          SPELL_SUMMON_MONSTER,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 3), blow(BLOW_ATTACK, METHOD_HIT, 2, 3)} },
    { "Giant Clear Ant",              12,    52,    60,     10,  24,    11,    'a', {  8,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 4)} },
    { "Air Spirit",                   12,    65,    20,     12,  38,    11,    'E', {  9,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_INVISIBLE,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_CONFUSE, METHOD_HIT, 1, 6)} },
    { "Skeleton Human",               12,    59,    30,     20,  38,    11,    's', { 12,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_ATTACK, METHOD_HIT, 1, 8)} },
    { "Human Zombie",                 12,    52,    90,     20,  19,    10,    'z', { 14,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_ATTACK, METHOD_HIT, 1, 8)} },
    { "Moaning Spirit",               12,    85,    10,     14,  19,    11,    'G', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(15) | SPELL_TELEPORT_LONG | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_TERRIFY, METHOD_WAIL, 0, 0), blow(BLOW_LOSE_WISDOM, METHOD_TOUCH, 1, 8)} },
    // level 13: rows 127-133
    { "Swordsman",                    13,    78,    20,     20,  35,    11,    'p', { 11,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 3, 5), blow(BLOW_ATTACK, METHOD_HIT, 3, 5)} },
    { "Killer Brown Beetle",          13,    71,    30,     10,  37,    11,    'K', { 13,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 3, 4)} },
    { "Ogre",                         13,    86,    30,     20,  32,    11,    'o', { 13,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    { "Giant Red Speckled Frog",      13,    63,    40,     12,  17,    11,    'f', { 10,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_WEAKEN, METHOD_BITE, 3, 4)} },
    { "Magic User",                   13,    94,    10,     20,  12,    11,    'p', {  9,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      casts_1_in(3) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_BLIND | SPELL_CONFUSE |
          SPELL_SLOW,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 5)} },
    { "Black Orc",                    13,    71,    20,     20,  30,    11,    'o', { 12,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12), blow(BLOW_ATTACK, METHOD_HIT, 1, 12)} },
    { "Giant Long-Eared Bat",         13,    47,    30,     12,  20,    12,    'b', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 4)} },
    // level 14: rows 134-140
    { "Giant Gnat",                   14,     5,    10,     12,   5,    12,    'F', {  1,   2},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2)} },
    { "Killer Green Beetle",          14,    84,    30,     10,  39,    11,    'K', { 14,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 4, 4)} },
    { "Giant Flea",                   14,     5,    10,     12,  26,    12,    'F', {  1,   2},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2)} },
    { "Giant White Dragon Fly",       14,    56,    50,     12,  21,    12,    'F', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      casts_1_in(10) | SPELL_BREATHE_FROST,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE,
      {blow(BLOW_FROST, METHOD_BITE, 1, 6)} },
    { "Hill Giant",                   14,   103,    50,     20,  31,    11,    'P', { 18,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    { "Skeleton Hobgoblin",           14,    84,    40,     20,  34,    11,    's', { 14,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 6), blow(BLOW_ATTACK, METHOD_HIT, 2, 6)} },
    { "Flesh Golem",                  14,    84,    10,     12,  42,    10,    'g', { 11,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    // level 15: rows 141-147
    { "White Dragon Bat",             15,    78,    50,     12,  28,    12,    'b', {  5,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      casts_1_in(4) | SPELL_BREATHE_FROST,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE,
      {blow(BLOW_FROST, METHOD_BITE, 1, 4)} },
    { "Giant Black Louse",            15,     6,    10,      6,   7,    12,    'l', {  1,   2},
      MOVE_NORMALLY | MOVE_RANDOM_75 | MOVE_MULTIPLIES,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST | DEFENSE_HURT_BY_FIRE | DEFENSE_HURT_BY_POISON |
          DEFENSE_HURT_BY_ACID | DEFENSE_HURT_BY_LIGHT,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 2)} },
    { "Guardian Naga",                15,   155,   120,     18,  55,    10,    'n', { 28,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      NO_SPELLS,
      DEFENSE_EVIL,
      {blow(BLOW_ATTACK, METHOD_CRUSH, 2, 8), blow(BLOW_ATTACK, METHOD_BITE, 1, 8)} },
    { "Giant Grey Bat",               15,    67,    30,     12,  28,    12,    'b', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 10)} },
    { "Giant Clear Centipede",        15,   100,    30,     10,  30,    11,    'c', { 10,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 5), blow(BLOW_ATTACK, METHOD_STING, 2, 5)} },
    { "Giant Yellow Tick",            15,   100,    20,     12,  41,    10,    't', { 16,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 3, 9)} },
    { "Giant Ebony Ant",              15,    89,    40,     10,  38,    11,    'a', { 11,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 4, 4)} },
    // level 16: rows 148-154
    { "Frost Giant",                  16,   143,    50,     20,  35,    11,    'P', { 21,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_FROST, METHOD_HIT, 3, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    { "Clay Golem",                   16,   117,    10,     12,  46,    10,    'g', { 13,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    { "Huge White Bat",               16,    78,    30,     12,  29,    12,    'b', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 8)} },
    { "Giant Tan Bat",                16,    78,    30,     12,  29,    12,    'b', {  7,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_TERRIFY, METHOD_BITE, 1, 6), blow(BLOW_ATTACK, METHOD_CLAW, 1, 4)} },
    { "Violet Mold",                  16,   170,     0,      2,  14,    11,    'm', { 31,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_LOSE_CONSTITUTION, METHOD_SPORES, 1, 4), blow(BLOW_LOSE_CONSTITUTION, METHOD_SPORES, 1, 4),
       } },
    { "Umber Hulk",                   16,   143,    10,     20,  40,    11,    'U', { 18,  10},
      MOVE_NORMALLY | MOVE_PASSES_WALLS | MOVE_KILLS_WEAKER,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_EVIL | DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP |
          DEFENSE_WARM_BLOODED,
      {blow(BLOW_CONFUSE, METHOD_GAZE, 0, 0), blow(BLOW_ATTACK, METHOD_BITE, 2, 6),
       blow(BLOW_ATTACK, METHOD_CLAW, 1, 6), blow(BLOW_ATTACK, METHOD_CLAW, 1, 6)} },
    { "Gelatinous Cube",              16,   156,     1,     12,  17,    10,    'C', { 44,   8},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_PICKS_UP | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD |
          MOVE_DROP_90 | MOVE_DROP_1D2,
      NO_SPELLS,
      DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ACID, METHOD_TOUCH, 1, 10), blow(BLOW_ACID, METHOD_TOUCH, 1, 10),
       blow(BLOW_ACID, METHOD_TOUCH, 1, 10)} },
    // level 17: rows 155-160
    { "Giant Black Rat",              17,    91,    20,      8,  24,    11,    'r', {  7,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 5)} },
    { "Giant Green Dragon Fly",       17,    91,    50,     12,  24,    12,    'F', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      casts_1_in(10) | SPELL_BREATHE_GAS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 1, 6)} },
    { "Fire Giant",                   17,   168,    50,     20,  36,    11,    'P', { 23,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_WARM_BLOODED,
      {blow(BLOW_FIRE, METHOD_HIT, 3, 8), blow(BLOW_FIRE, METHOD_HIT, 3, 8)} },
    { "Green Dragon Bat",             17,   107,    50,     12,  30,    12,    'b', {  6,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      casts_1_in(4) | SPELL_BREATHE_GAS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 1, 3)} },
    { "Quasit",                       17,   183,    20,     20,  33,    11,    'q', { 13,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD |
          MOVE_DROP_60 | MOVE_DROP_90,
      casts_1_in(10) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO |
          SPELL_BLIND | SPELL_CONFUSE | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_LOSE_DEXTERITY, METHOD_BITE, 1, 6), blow(BLOW_ATTACK, METHOD_CLAW, 1, 3),
       blow(BLOW_ATTACK, METHOD_CLAW, 1, 3)} },
    { "Troll",                        17,   168,    40,     20,  36,    11,    'T', { 21,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 10), blow(BLOW_ATTACK, METHOD_HIT, 1, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 1, 6)} },
    // level 18: rows 161-167
    { "Water Spirit",                 18,   177,    20,     12,  31,    12,    'E', { 14,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 4), blow(BLOW_ATTACK, METHOD_HIT, 2, 4)} },
    { "Giant Brown Scorpion",         18,   159,    20,     12,  38,    11,    'S', { 18,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 6), blow(BLOW_POISON, METHOD_STING, 1, 10)} },
    { "Earth Spirit",                 18,   177,    50,     12,  44,    12,    'E', { 18,   8},
      MOVE_NORMALLY | MOVE_PASSES_WALLS,
      NO_SPELLS,
      DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 10), blow(BLOW_ATTACK, METHOD_HIT, 1, 10)} },
    { "Fire Spirit",                  18,   177,    20,     12,  31,    12,    'E', { 14,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_FIRE, METHOD_HIT, 2, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6)} },
    { "Uruk-Hai Orc",                 18,   159,    20,     20,  47,    11,    'o', { 16,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 3, 6), blow(BLOW_ATTACK, METHOD_HIT, 3, 6)} },
    { "Stone Giant",                  18,   194,    50,     20,  57,    11,    'P', { 25,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 3, 8), blow(BLOW_ATTACK, METHOD_HIT, 3, 8)} },
    { "Stone Golem",                  18,   159,    10,     12,  50,    10,    'g', { 18,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 10), blow(BLOW_ATTACK, METHOD_HIT, 2, 10)} },
    // level 19: rows 168-173
    { "Grey Ooze",                    19,   102,     1,     12,  16,    10,    'O', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_CORRODE, METHOD_CRAWL, 2, 6)} },
    { "Disenchanter Ooze",            19,   102,     1,     12,  13,    10,    'O', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_DISENCHANT, METHOD_TOUCH, 0, 0)} },
    { "Giant Spotted Rat",            19,   122,    20,      8,  26,    11,    'r', {  9,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_POISON, METHOD_BITE, 2, 6)} },
    { "Mummified Kobold",             19,   204,    75,     20,  39,    11,    'M', { 17,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12), blow(BLOW_ATTACK, METHOD_HIT, 1, 12)} },
    { "Killer Black Beetle",          19,   184,    30,     10,  49,    11,    'K', { 14,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 4, 6)} },
    { "Red Mold",                     19,   265,     0,      2,  16,    11,    'm', { 37,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP,
      {blow(BLOW_FIRE, METHOD_TOUCH, 4, 4)} },
    // level 20: rows 174-178
    { "Quylthulg",                    20,   200,     0,     10,   1,    11,    'Q', {  4,   8},
      MOVE_MAGIC_ONLY | MOVE_INVISIBLE,
      casts_1_in(7) | SPELL_TELEPORT_SHORT | SPELL_SUMMON_MONSTER,
      DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {} },
    { "Giant Red Bat",                20,   140,    30,     12,  34,    12,    'b', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST | DEFENSE_WARM_BLOODED,
      {blow(BLOW_FIRE, METHOD_BITE, 1, 8)} },
    { "Giant Black Dragon Fly",       20,   140,    50,     12,  27,    12,    'F', {  7,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      casts_1_in(9) | SPELL_BREATHE_ACID,
      DEFENSE_ANIMAL,
      {blow(BLOW_ACID, METHOD_BITE, 1, 6)} },
    { "Cloud Giant",                  20,   257,    50,     20,  41,    11,    'P', { 28,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_LIGHTNING, METHOD_HIT, 3, 8), blow(BLOW_LIGHTNING, METHOD_HIT, 3, 8)} },
    { "Black Dragon Bat",             20,   164,    50,     12,  34,    12,    'b', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      casts_1_in(4) | SPELL_BREATHE_ACID,
      DEFENSE_ANIMAL,
      {blow(BLOW_ACID, METHOD_BITE, 1, 4)} },
    // level 21: rows 179-183
    { "Blue Dragon Bat",              21,   187,    50,     12,  35,    12,    'b', {  8,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      casts_1_in(4) | SPELL_BREATHE_LIGHTNING,
      DEFENSE_ANIMAL,
      {blow(BLOW_LIGHTNING, METHOD_BITE, 1, 5)} },
    { "Mummified Orc",                21,   267,    75,     20,  42,    11,    'M', { 20,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    { "Killer Boring Beetle",         21,   240,    30,     10,  53,    11,    'K', { 20,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 4, 8)} },
    { "Killer Stag Beetle",           21,   240,    30,     10,  53,    11,    'K', { 20,  10},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 12), blow(BLOW_ATTACK, METHOD_BITE, 3, 8)} },
    { "Black Mold",                   21,   347,     0,      2,  18,    11,    'm', { 42,   8},
      MOVE_NEVER_MOVES | MOVE_MOLD,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 6), blow(BLOW_ATTACK, METHOD_HIT, 2, 6)} },
    // level 22: rows 184-188
    { "Iron Golem",                   22,   273,    10,     12,  59,    10,    'g', { 24,   8},
      MOVE_NORMALLY,
      casts_1_in(7) | SPELL_SLOW,
      DEFENSE_HURT_BY_ACID | DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_ATTACK, METHOD_HIT, 3, 8), blow(BLOW_ATTACK, METHOD_HIT, 3, 8)} },
    { "Giant Yellow Scorpion",        22,   273,    20,     12,  44,    11,    'S', { 24,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_POISON, METHOD_STING, 2, 5)} },
    { "Green Ooze",                   22,    91,     1,     12,  15,    10,    'O', { 27,   4},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ACID, METHOD_TOUCH, 1, 3)} },
    { "Black Ooze",                   22,   152,     1,     12,  18,    10,    'O', { 15,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      casts_1_in(11) | SPELL_DRAIN_MANA,
      DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ABSORB_LIGHT, METHOD_TOUCH, 1, 8)} },
    { "Warrior",                      22,   303,    20,     20,  40,    11,    'p', { 20,  11},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 3, 8), blow(BLOW_ATTACK, METHOD_HIT, 3, 8)} },
    // level 23: rows 189-193
    { "Red Dragon Bat",               23,   240,    50,     12,  38,    12,    'b', {  9,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      casts_1_in(4) | SPELL_BREATHE_FIRE,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_FIRE, METHOD_BITE, 1, 3)} },
    { "Killer Blue Beetle",           23,   308,    30,     10,  57,    11,    'K', { 20,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 4, 6)} },
    { "Giant Silver Ant",             23,   274,    40,     10,  49,    11,    'a', { 20,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ACID, METHOD_BITE, 4, 4)} },
    { "Crimson Mold",                 23,   445,     0,      2,  19,    11,    'm', { 48,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP,
      {blow(BLOW_WEAKEN, METHOD_HIT, 1, 6), blow(BLOW_FIRE, METHOD_TOUCH, 2, 6)} },
    { "Forest Wight",                 23,   411,    30,     20,  38,    11,    'W', { 27,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      casts_1_in(10) | SPELL_TERRIFY | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 1, 6)} },
    // level 24: rows 194-198
    { "Berzerker",                    24,   386,    10,     20,  27,    11,    'p', { 25,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 12), blow(BLOW_ATTACK, METHOD_HIT, 2, 12)} },
    { "Mummified Human",              24,   386,    75,     20,  47,    11,    'M', { 25,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 10), blow(BLOW_LOSE_CONSTITUTION, METHOD_HIT, 2, 8)} },
    { "Banshee",                      24,   424,    10,     12,  39,    11,    'G', { 12,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(15) | SPELL_TELEPORT_LONG | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_TERRIFY, METHOD_WAIL, 0, 0), blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 1, 8)} },
    { "Giant Troll",                  24,   424,    40,     20,  47,    11,    'T', { 34,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12), blow(BLOW_ATTACK, METHOD_HIT, 1, 12),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 6)} },
    { "Giant Brown Tick",             24,   347,    20,     12,  59,    10,    't', { 30,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_BITE, 2, 6), blow(BLOW_ATTACK, METHOD_STING, 3, 4)} },
    // level 25: rows 199-203
    { "Killer Red Beetle",            25,   389,    30,     10,  61,    11,    'K', { 21,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_WEAKEN, METHOD_BITE, 4, 4)} },
    { "Wooden Mold",                  25,   562,     0,      2,  20,    11,    'm', { 55,   8},
      MOVE_NEVER_MOVES,
      NO_SPELLS,
      DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 6), blow(BLOW_ATTACK, METHOD_HIT, 2, 6)} },
    { "Giant Blue Dragon Fly",        25,   259,    50,     12,  32,    12,    'F', { 10,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      casts_1_in(9) | SPELL_BREATHE_LIGHTNING,
      DEFENSE_ANIMAL,
      {blow(BLOW_LIGHTNING, METHOD_BITE, 1, 6)} },
    { "Giant Grey Ant Lion",          25,   432,    40,     12,  53,    11,    'A', { 29,  10},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 12)} },
    { "Disenchanter Bat",             25,   259,    30,     12,  49,    12,    'b', { 10,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_DISENCHANT, METHOD_BITE, 1, 4)} },
    // level 26: rows 204-208
    { "Giant Fire Tick",              26,   434,    20,     12,  63,    10,    't', { 22,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_FIRE, METHOD_BITE, 3, 6)} },
    { "White Wraith",                 26,   627,    20,     20,  46,    11,    'W', { 33,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(8) | SPELL_CAUSE_LIGHT_WOUNDS | SPELL_TERRIFY | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 2, 6)} },
    { "Giant Black Scorpion",         26,   434,    20,     12,  50,    11,    'S', { 30,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 10), blow(BLOW_POISON, METHOD_STING, 2, 5)} },
    { "Clear Ooze",                   26,   145,     1,     12,  21,    10,    'O', { 19,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD |
          MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_TOUCH, 1, 8)} },
    { "Killer Fire Beetle",           26,   434,    30,     10,  63,    11,    'K', { 22,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_ATTACK, METHOD_BITE, 3, 4), blow(BLOW_FIRE, METHOD_SPIT, 4, 5)} },
    // level 27: rows 209-213
    { "Vampire",                      27,   751,    20,     20,  52,    11,    'V', { 28,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(9) | SPELL_TELEPORT_TO | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE |
          SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_BITE, 2, 6)} },
    { "Giant Red Dragon Fly",         27,   322,    50,     12,  34,    12,    'F', { 11,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      casts_1_in(9) | SPELL_BREATHE_FIRE,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_FIRE, METHOD_BITE, 1, 6)} },
    { "Shimmering Mold",              27,   698,     0,      2,  22,    11,    'm', { 61,   8},
      MOVE_NEVER_MOVES | MOVE_MOLD,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_LIGHTNING, METHOD_HIT, 5, 4), blow(BLOW_LIGHTNING, METHOD_HIT, 5, 4)} },
    { "Black Knight",                 27,   644,    10,     20,  69,    11,    'p', { 29,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      casts_1_in(8) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_BLIND | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 5, 5), blow(BLOW_ATTACK, METHOD_HIT, 5, 5),
       blow(BLOW_TERRIFY, METHOD_HIT, 3, 8)} },
    { "Mage",                         27,   751,    10,     20,  30,    11,    'p', { 16,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(3) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO | SPELL_BLIND |
          SPELL_CONFUSE | SPELL_SUMMON_MONSTER,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 5), blow(BLOW_ATTACK, METHOD_HIT, 2, 5)} },
    // level 28: rows 214-218
    { "Ice Troll",                    28,   654,    40,     20,  53,    11,    'T', { 39,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_FIRE | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5), blow(BLOW_ATTACK, METHOD_HIT, 1, 5),
       blow(BLOW_FROST, METHOD_BITE, 2, 6)} },
    { "Giant Purple Worm",            28,   654,    30,     20,  58,    11,    'w', { 46,  10},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_POISON, METHOD_HIT, 1, 8), blow(BLOW_ACID, METHOD_BITE, 2, 8),
       blow(BLOW_POISON, METHOD_STING, 1, 8)} },
    { "Young Blue Dragon",            28,   773,    70,     20,  58,    11,    'd', { 43,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(11) | SPELL_TERRIFY | SPELL_BREATHE_LIGHTNING,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 8)} },
    { "Young White Dragon",           28,   773,    70,     20,  58,    11,    'd', { 43,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(11) | SPELL_TERRIFY | SPELL_BREATHE_FROST,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 8)} },
    { "Young Green Dragon",           28,   773,    70,     20,  58,    11,    'd', { 43,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(11) | SPELL_TERRIFY | SPELL_BREATHE_GAS,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 8)} },
    // level 29: rows 219-223
    { "Giant Fire Bat",               29,   394,    30,     12,  46,    12,    'b', { 13,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST | DEFENSE_WARM_BLOODED,
      {blow(BLOW_FIRE, METHOD_BITE, 3, 6), blow(BLOW_ATTACK, METHOD_CLAW, 1, 4)} },
    { "Giant Glowing Rat",            29,   394,    20,      8,  37,    11,    'r', { 13,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_LIGHTNING, METHOD_BITE, 2, 6)} },
    { "Skeleton Troll",               29,   592,    40,     20,  59,    11,    's', { 44,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6),
       blow(BLOW_ATTACK, METHOD_BITE, 3, 4)} },
    { "Giant Lightning Bat",          29,   394,    30,     12,  46,    12,    'b', { 22,   8},
      MOVE_NORMALLY | MOVE_RANDOM_75,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_LIGHTNING, METHOD_BITE, 3, 8)} },
    { "Giant Static Ant",             29,   526,    40,     10,  59,    11,    'a', { 28,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_LIGHTNING, METHOD_BITE, 5, 5)} },
    // level 30: rows 224-228
    { "Grave Wight",                  30,   869,    30,     20,  47,    11,    'W', { 41,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      casts_1_in(8) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_TERRIFY | SPELL_SLOW,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 7), blow(BLOW_ATTACK, METHOD_HIT, 1, 7),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 1, 10)} },
    { "Killer Slicer Beetle",         30,   652,    30,     10,  70,    11,    'K', { 28,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 5, 8), blow(BLOW_ATTACK, METHOD_BITE, 5, 8)} },
    { "Giant White Ant Lion",         30,   724,    40,     12,  61,    11,    'A', { 38,  10},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FIRE,
      {blow(BLOW_FROST, METHOD_BITE, 3, 8)} },
    { "Ghost",                        30,  1086,    10,     14,  47,    11,    'G', { 21,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40 | MOVE_INVISIBLE | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90,
      casts_1_in(15) | SPELL_PARALYSE | SPELL_BLIND | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_TERRIFY, METHOD_WAIL, 0, 0), blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 1, 12),
       blow(BLOW_LOSE_INTELLIGENCE, METHOD_CLAW, 1, 10)} },
    { "Giant Black Ant Lion",         30,   724,    40,     12,  61,    11,    'A', { 38,  10},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 12), blow(BLOW_ACID, METHOD_SPIT, 3, 6)} },
    // level 31: rows 229-233
    { "Death Watch Beetle",           31,   716,    30,     10,  72,    11,    'K', { 35,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 5, 4), blow(BLOW_TERRIFY, METHOD_WAIL, 5, 6)} },
    { "Ogre Mage",                    31,   875,    50,     20,  43,    11,    'o', { 36,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90,
      casts_1_in(4) | SPELL_PARALYSE | SPELL_TERRIFY | SPELL_SUMMON_MONSTER | SPELL_BREATHE_FROST,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 3, 8), blow(BLOW_ATTACK, METHOD_HIT, 3, 8)} },
    { "Two-Headed Troll",             31,   875,    40,     20,  58,    11,    'T', { 51,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_HURT_BY_LIGHT | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_ATTACK, METHOD_HIT, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 1, 10), blow(BLOW_ATTACK, METHOD_BITE, 1, 10)} },
    { "Invisible Stalker",            31,   954,     0,     20,  48,    12,    'E', { 27,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE,
      NO_SPELLS,
      DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6),
       blow(BLOW_ATTACK, METHOD_HIT, 1, 6)} },
    { "Giant Hunter Ant",             31,   636,    40,     10,  63,    11,    'a', { 35,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 4, 8), blow(BLOW_POISON, METHOD_STING, 3, 6)} },
    // level 32: rows 234-238
    { "Ninja",                        32,  1045,    10,     20,  60,    12,    'p', { 40,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_POISON, METHOD_HIT, 3, 4), blow(BLOW_PARALYSE, METHOD_HIT, 3, 4)} },
    { "Barrow Wight",                 32,  1045,    30,     20,  50,    11,    'W', { 45,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      casts_1_in(8) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 8), blow(BLOW_ATTACK, METHOD_HIT, 1, 8),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 1, 12)} },
    { "Skeleton 2-Headed Troll",      32,   784,    40,     20,  64,    11,    's', { 65,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 9), blow(BLOW_ATTACK, METHOD_HIT, 1, 9),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 5), blow(BLOW_ATTACK, METHOD_BITE, 2, 5)} },
    { "Water Elemental",              32,   958,    50,     12,  60,    11,    'E', { 56,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      NO_SPELLS,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 10), blow(BLOW_ATTACK, METHOD_HIT, 1, 10),
       blow(BLOW_ATTACK, METHOD_HIT, 1, 10)} },
    { "Fire Elemental",               32,   958,    50,     12,  60,    11,    'E', { 42,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20,
      casts_1_in(6) | SPELL_BREATHE_FIRE,
      DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_FIRE, METHOD_HIT, 4, 6), blow(BLOW_FIRE, METHOD_HIT, 4, 6)} },
    // level 33: rows 239-243
    { "Lich",                         33,  1713,    20,     20,  61,    11,    'L', { 39,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_1D2 |
          MOVE_DROP_2D2,
      casts_1_in(4) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_TO | SPELL_PARALYSE | SPELL_BLIND |
          SPELL_SLOW | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 2, 8), blow(BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH, 2, 8)} },
    { "Master Vampire",               33,  1523,    20,     20,  61,    11,    'V', { 39,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(7) | SPELL_TELEPORT_TO | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE |
          SPELL_CONFUSE | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12), blow(BLOW_ATTACK, METHOD_HIT, 1, 12),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_BITE, 3, 6)} },
    { "Spirit Troll",                 33,  1047,    40,     20,  61,    11,    'T', { 51,  10},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 5), blow(BLOW_ATTACK, METHOD_HIT, 1, 5),
       blow(BLOW_LOSE_WISDOM, METHOD_TOUCH, 3, 6)} },
    { "Giant Red Scorpion",           33,   857,    20,     12,  61,    11,    'S', { 44,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_CLAW, 2, 8), blow(BLOW_WEAKEN, METHOD_STING, 1, 12)} },
    { "Earth Elemental",              33,  1047,    50,     12,  81,    10,    'E', { 78,   8},
      MOVE_NORMALLY | MOVE_PASSES_WALLS,
      NO_SPELLS,
      DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 4, 6), blow(BLOW_ATTACK, METHOD_HIT, 4, 6)} },
    // level 34: rows 244-248
    { "Young Black Dragon",           34,  1349,    70,     20,  68,    11,    'd', { 58,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(11) | SPELL_TERRIFY | SPELL_BREATHE_ACID,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 10), blow(BLOW_ATTACK, METHOD_CLAW, 1, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 10)} },
    { "Young Red Dragon",             34,  1349,    70,     20,  68,    11,    'd', { 58,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(11) | SPELL_TERRIFY | SPELL_BREATHE_FIRE,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 10), blow(BLOW_ATTACK, METHOD_CLAW, 1, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 10)} },
    { "Necromancer",                  34,  1556,    10,     20,  37,    11,    'p', { 26,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(3) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_CAUSE_SERIOUS_WOUNDS |
          SPELL_BLIND | SPELL_TERRIFY | SPELL_SUMMON_UNDEAD,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 6), blow(BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH, 2, 6)} },
    { "Mummified Troll",              34,  1038,    75,     20,  63,    11,    'M', { 42,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60,
      NO_SPELLS,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8),
       blow(BLOW_LOSE_CONSTITUTION, METHOD_HIT, 1, 8)} },
    { "Giant Red Ant Lion",           34,  1038,    40,     12,  68,    11,    'A', { 46,  10},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_FROST,
      {blow(BLOW_FIRE, METHOD_BITE, 3, 12)} },
    // level 35: rows 249-253
    { "Mature White Dragon",          35,  1693,    70,     20,  75,    11,    'd', { 79,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(9) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_FROST,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_HURT_BY_FIRE | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 12)} },
    { "Xorn",                         35,  1241,    10,     12,  80,    11,    'X', { 37,   8},
      MOVE_NORMALLY | MOVE_PASSES_WALLS | MOVE_KILLS_WEAKER,
      NO_SPELLS,
      DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_BITE, 1, 6), blow(BLOW_ATTACK, METHOD_BITE, 1, 6),
       blow(BLOW_ATTACK, METHOD_BITE, 1, 6), blow(BLOW_ATTACK, METHOD_BITE, 1, 6)} },
    { "Giant Mottled Ant Lion",       35,  1128,    40,     12,  70,    12,    'A', { 35,  10},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_ATTACK, METHOD_BITE, 2, 10), blow(BLOW_ATTACK, METHOD_BITE, 2, 10)} },
    { "Grey Wraith",                  35,  1467,    20,     20,  59,    11,    'W', { 52,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(7) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_TERRIFY,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 10), blow(BLOW_ATTACK, METHOD_HIT, 1, 10),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 3, 6)} },
    { "Young Multi-Hued Dragon",      35,  2031,    70,     20,  70,    11,    'd', { 66,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(5) | SPELL_TERRIFY | SPELL_BREATHE_LIGHTNING | SPELL_BREATHE_GAS |
          SPELL_BREATHE_ACID | SPELL_BREATHE_FROST | SPELL_BREATHE_FIRE,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 10), blow(BLOW_ATTACK, METHOD_CLAW, 1, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 3, 10)} },
    // level 36: rows 254-257
    { "Mature Blue Dragon",           36,  1837,    70,     20,  77,    11,    'd', { 82,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(9) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_LIGHTNING,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 12)} },
    { "Mature Green Dragon",          36,  1837,    70,     20,  77,    11,    'd', { 82,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(9) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_GAS,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 8), blow(BLOW_ATTACK, METHOD_CLAW, 1, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 12)} },
    { "Iridescent Beetle",            36,  1102,    30,     10,  77,    11,    'K', { 50,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_ANIMAL,
      {blow(BLOW_LIGHTNING, METHOD_BITE, 3, 8), blow(BLOW_PARALYSE, METHOD_GAZE, 0, 0)} },
    { "King Vampire",                 36,  2204,    20,     20,  66,    11,    'V', { 46,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(5) | SPELL_TELEPORT_TO | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE |
          SPELL_BLIND | SPELL_TERRIFY | SPELL_SUMMON_UNDEAD,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12), blow(BLOW_ATTACK, METHOD_HIT, 1, 12),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_BITE, 4, 6)} },
    // level 37: rows 258-261
    { "King Lich",                    37,  2652,    20,     20,  67,    11,    'L', { 48,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_1D2 |
          MOVE_DROP_2D2,
      casts_1_in(3) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO |
          SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_BLIND | SPELL_SUMMON_UNDEAD |
          SPELL_SLOW | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 3, 8), blow(BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH, 3, 8),
       blow(BLOW_ATTACK, METHOD_HIT, 2, 10)} },
    { "Mature Red Dragon",            37,  1989,    70,     20,  79,    11,    'd', { 86,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(9) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_FIRE,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 10), blow(BLOW_ATTACK, METHOD_CLAW, 1, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 12)} },
    { "Mature Black Dragon",          37,  1989,    70,     20,  79,    11,    'd', { 86,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(9) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_ACID,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 10), blow(BLOW_ATTACK, METHOD_CLAW, 1, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 2, 12)} },
    { "Mature Multi-Hued Dragon",     37,  2652,    70,     20,  79,    11,    'd', { 96,  10},
      MOVE_NORMALLY | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(5) | SPELL_BLIND | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_LIGHTNING |
          SPELL_BREATHE_GAS | SPELL_BREATHE_ACID | SPELL_BREATHE_FROST | SPELL_BREATHE_FIRE,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 1, 12), blow(BLOW_ATTACK, METHOD_CLAW, 1, 12),
       blow(BLOW_ATTACK, METHOD_BITE, 3, 12)} },
    // level 38: rows 262-266
    { "Ancient White Dragon",         38,  2579,    80,     20,  86,    11,    'D', { 89,  12},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90 | MOVE_DROP_4D2,
      casts_1_in(6) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_FROST,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_HURT_BY_FIRE | DEFENSE_NO_SLEEP |
          DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 2, 8), blow(BLOW_ATTACK, METHOD_CLAW, 2, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 4, 8)} },
    { "Emperor Wight",                38,  1719,    30,     20,  57,    11,    'W', { 61,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90,
      casts_1_in(5) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_TERRIFY |
          SPELL_SUMMON_UNDEAD,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 12), blow(BLOW_ATTACK, METHOD_HIT, 1, 12),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 4, 6)} },
    { "Black Wraith",                 38,  1863,    20,     20,  63,    11,    'W', { 67,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_1D2,
      casts_1_in(6) | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_BLIND | SPELL_TERRIFY |
          SPELL_SLOW,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ABSORB_LIGHT, METHOD_TOUCH, 1, 10),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 4, 6)} },
    { "Nether Wraith",                38,  2292,    20,     20,  63,    11,    'W', { 61,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_OPENS_DOORS | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_90 | MOVE_DROP_1D2,
      casts_1_in(4) | SPELL_TELEPORT_LONG | SPELL_BLIND | SPELL_CONFUSE | SPELL_TERRIFY |
          SPELL_SUMMON_UNDEAD | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP,
      {blow(BLOW_ATTACK, METHOD_HIT, 1, 6), blow(BLOW_ATTACK, METHOD_HIT, 1, 6),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 5, 6)} },
    { "Sorcerer",                     38,  2579,    10,     20,  46,    11,    'p', { 43,   8},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(2) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO | SPELL_BLIND |
          SPELL_CONFUSE | SPELL_SUMMON_MONSTER | SPELL_SUMMON_UNDEAD | SPELL_SLOW,
      DEFENSE_EVIL | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_HIT, 2, 8), blow(BLOW_ATTACK, METHOD_HIT, 2, 8)} },
    // level 39: rows 267-271
    { "Ancient Blue Dragon",          39,  2782,    80,     20,  88,    11,    'D', { 92,  12},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90 | MOVE_DROP_4D2,
      casts_1_in(6) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_LIGHTNING,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 2, 8), blow(BLOW_ATTACK, METHOD_CLAW, 2, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 4, 8)} },
    { "Ancient Green Dragon",         39,  2782,    80,     20,  88,    11,    'D', { 92,  12},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90 | MOVE_DROP_4D2,
      casts_1_in(6) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_GAS,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 2, 8), blow(BLOW_ATTACK, METHOD_CLAW, 2, 8),
       blow(BLOW_ATTACK, METHOD_BITE, 4, 8)} },
    { "Ancient Black Dragon",         39,  2782,    80,     20,  88,    11,    'D', { 92,  12},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90 | MOVE_DROP_4D2,
      casts_1_in(6) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_ACID,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 2, 10), blow(BLOW_ATTACK, METHOD_CLAW, 2, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 4, 10)} },
    { "Crystal Ooze",                 39,   464,     1,     12,  29,    10,    'O', { 62,   8},
      MOVE_NORMALLY,
      NO_SPELLS,
      DEFENSE_HURT_BY_ROCK_REMOVER | DEFENSE_NO_SLEEP,
      {blow(BLOW_ACID, METHOD_TOUCH, 4, 6)} },
    { "Disenchanter Worm",            39,   773,    10,      8,  47,    11,    'w', { 46,   8},
      MOVE_NORMALLY | MOVE_RANDOM_40,
      NO_SPELLS,
      DEFENSE_ANIMAL | DEFENSE_HURT_BY_ROCK_REMOVER,
      {blow(BLOW_DISENCHANT, METHOD_CRAWL, 1, 10)} },
    // level 40: rows 272-276
    { "Rotting Quylthulg",            40,  1500,     0,     20,   1,    11,    'Q', { 12,  12},
      MOVE_MAGIC_ONLY | MOVE_INVISIBLE,
      casts_1_in(4) | SPELL_TELEPORT_SHORT | SPELL_SUMMON_UNDEAD,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {} },
    { "Ancient Red Dragon",           40,  2995,    80,     20,  90,    11,    'D', { 96,  12},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90 | MOVE_DROP_4D2,
      casts_1_in(6) | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_FIRE,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_HURT_BY_FROST | DEFENSE_NO_SLEEP |
          DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 2, 10), blow(BLOW_ATTACK, METHOD_CLAW, 2, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 4, 10)} },
    { "Death Quasit",                 40,  2662,     0,     20,  78,    11,    'q', { 53,   8},
      MOVE_NORMALLY | MOVE_RANDOM_20 | MOVE_INVISIBLE | MOVE_OPENS_DOORS | MOVE_PASSES_WALLS | MOVE_CARRIES_OBJECTS |
          MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90,
      casts_1_in(3) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO | SPELL_BLIND |
          SPELL_CONFUSE | SPELL_TERRIFY | SPELL_SUMMON_MONSTER | SPELL_BREATHE_FIRE,
      DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_LOSE_DEXTERITY, METHOD_BITE, 3, 6), blow(BLOW_ATTACK, METHOD_CLAW, 3, 3),
       blow(BLOW_ATTACK, METHOD_CLAW, 3, 3)} },
    { "Emperor Lich",                 40,  3661,    20,     20,  72,    11,    'L', { 30,  10},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_1D2 |
          MOVE_DROP_2D2,
      casts_1_in(3) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO |
          SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_BLIND | SPELL_SUMMON_UNDEAD |
          SPELL_SLOW | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_UNDEAD | DEFENSE_HURT_BY_LIGHT | DEFENSE_NO_SLEEP |
          DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 3, 10), blow(BLOW_LOSE_INTELLIGENCE, METHOD_TOUCH, 3, 10),
       blow(BLOW_ATTACK, METHOD_HIT, 3, 10)} },
    { "Ancient Multi-Hued Dragon",    40,  3661,    80,     20,  90,    11,    'D', { 110,  12},
      MOVE_NORMALLY | MOVE_KILLS_WEAKER | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 |
          MOVE_DROP_90 | MOVE_DROP_4D2,
      casts_1_in(4) | SPELL_BLIND | SPELL_CONFUSE | SPELL_TERRIFY | SPELL_BREATHE_LIGHTNING |
          SPELL_BREATHE_GAS | SPELL_BREATHE_ACID | SPELL_BREATHE_FROST | SPELL_BREATHE_FIRE,
      DEFENSE_DRAGON | DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED,
      {blow(BLOW_ATTACK, METHOD_CLAW, 3, 10), blow(BLOW_ATTACK, METHOD_CLAW, 3, 10),
       blow(BLOW_ATTACK, METHOD_BITE, 6, 10)} },
    // the two deep kinds, placed only as the final monster: rows 277-278
    { "Evil Iggy",                    50, 16000,     0,     30,  80,    12,    'p', { 60,  15},
      MOVE_NORMALLY | MOVE_OPENS_DOORS | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_90 |
          MOVE_DROP_2D2,
      casts_1_in(2) | SPELL_TELEPORT_SHORT | SPELL_TELEPORT_LONG | SPELL_TELEPORT_TO |
          SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE | SPELL_BLIND | SPELL_SUMMON_MONSTER |
          SPELL_SUMMON_UNDEAD | SPELL_SLOW | SPELL_DRAIN_MANA,
      DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_WARM_BLOODED | DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_ATTACK, METHOD_HIT, 4, 10), blow(BLOW_ATTACK, METHOD_HIT, 4, 10),
       blow(BLOW_LOSE_EXPERIENCE, METHOD_TOUCH, 5, 8), blow(BLOW_ABSORB_CHARGES, METHOD_TOUCH, 0, 0)} },
    { "Balrog",                      100, 55000,     0,     40, 125,    13,    'B', { 75,  40},
      MOVE_NORMALLY | MOVE_INVISIBLE | MOVE_OPENS_DOORS | MOVE_PASSES_WALLS | MOVE_KILLS_WEAKER |
          MOVE_PICKS_UP | MOVE_CARRIES_OBJECTS | MOVE_CARRIES_GOLD | MOVE_DROP_60 | MOVE_DROP_90 |
          MOVE_DROP_1D2 | MOVE_DROP_2D2 | MOVE_DROP_4D2 | MOVE_WINS_GAME,
      casts_1_in(3) | SPELL_TELEPORT_TO | SPELL_CAUSE_SERIOUS_WOUNDS | SPELL_PARALYSE |
          SPELL_BLIND | SPELL_SUMMON_UNDEAD | SPELL_SLOW | SPELL_DRAIN_MANA | SPELL_BREATHE_FIRE,
      DEFENSE_EVIL | DEFENSE_NO_SLEEP | DEFENSE_MAX_HIT_POINTS,
      {blow(BLOW_FIRE, METHOD_HIT, 8, 12), blow(BLOW_ATTACK, METHOD_CRUSH, 6, 12),
       blow(BLOW_ABSORB_CHARGES, METHOD_TOUCH, 0, 0)} },
};
