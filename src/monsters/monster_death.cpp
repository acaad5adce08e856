#include "monsters/monster_death.h"

#include "data/monster_kinds.h"
#include "dungeon/monster_record.h"
#include "dungeon/player_record.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/treasure_drop.h"

int damage_monster(int i, int damage) {
    monster_record& m = monster_pool.records[i];
    if (m.hp < 0) return -1; // killed already and waiting to be removed
    const int kind = m.kind;
    const monster_kind& k = monster_kinds[kind];
    int hp = m.hp - damage;
    m.hp = static_cast<int16_t>(hp < -32768 ? -32768 : hp > MAX_MONSTER_HP ? MAX_MONSTER_HP : hp);
    m.sleep = 0;
    if (m.hp >= 0) return -1;

    const uint32_t seen_drops = on_monster_killed(m.row, m.col, k.move_flags);
    if ((!player_blind() && m.visible) || (k.move_flags & MOVE_WINS_GAME)) {
        remember_drops(kind, seen_drops);
        remember_kill(kind);
    }

    // experience: value x level / player level, the remainder kept in 65536ths; rounded up, so
    // that three kills worth a third of a point each make the point
    const int32_t earned = int32_t{k.exp_value} * k.level;
    const int player_level = player.level > 0 ? player.level : 1;
    int32_t gained = earned / player_level;
    const uint32_t remainder = static_cast<uint32_t>(earned % player_level);
    uint32_t fraction = player.experience_fraction + (remainder * 65536u + player_level - 1) / player_level;
    if (fraction > 0xFFFF) {
        gained += 1;
        fraction &= 0xFFFF;
    }
    player.experience_fraction = static_cast<uint16_t>(fraction);
    player.experience += gained;

    delete_monster(i);
    return kind;
}
