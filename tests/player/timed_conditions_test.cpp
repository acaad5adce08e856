#include "player/timed_conditions.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "player/player_harm.h"
#include "player/player_stats.h"

namespace {

// The defaulted comparison covers every field, so a condition that disturbs a bonus its row does
// not mention fails as well.
struct bonus_state {
    int base_armour, shown_armour, melee, missile, max_hp, hp, speed_class, infravision, sees_invisible;
    bool operator==(const bonus_state&) const = default;
};

bonus_state bonuses_now() {
    const player_record& p = player;
    // Filled by position: the order must match the fields of bonus_state.
    return {p.base_armour, p.shown_total_armour, p.melee_skill, p.missile_skill, p.max_hit_points,
            p.current_hit_points, p.speed_class, p.infravision_range, p.has_see_invisible};
}

// What the row says it gives while in force, on top of the state before it.
bonus_state with_bonuses(bonus_state s, const timed_condition_row& row) {
    s.base_armour += row.armour;
    s.shown_armour += row.armour;
    s.melee += row.skill;
    s.missile += row.skill;
    s.max_hp += row.hit_points;
    s.hp += row.hit_points;
    s.speed_class += row.speed;
    s.infravision += row.infravision;
    // Set rather than added, because seeing invisible is a yes or no the player may already have.
    if (row.sees_invisible) s.sees_invisible = 1;
    return s;
}

bool gives_bonuses(const timed_condition_row& row) {
    return row.armour != 0 || row.skill != 0 || row.hit_points != 0 || row.speed != 0 || row.infravision != 0 ||
           row.sees_invisible;
}

struct TimedConditions : play_test {};

// A condition's bonuses come when it starts and go when it ends, whatever recalculations of
// the bonuses happen in between (a blessing counted once, not twice).
TEST_F(TimedConditions, BonusesHoldFromStartToEndThroughRecalculations) {
    int checked = 0;
    for (int c = 0; c < TIMED_CONDITION_COUNT; c++) {
        const timed_condition_row& row = timed_conditions[c];
        if (!gives_bonuses(row)) continue;
        SCOPED_TRACE(row.name);
        start_over();
        recalculate_bonuses();
        const bonus_state before = bonuses_now();

        // Setting the counter alone starts nothing; the bonuses arrive with the first countdown.
        player.*row.turns = 3;
        recalculate_bonuses();
        EXPECT_EQ(bonuses_now(), before) << "nothing before its first turn";

        // The same condition as first and last limits the countdown to this row. Three calls take
        // the counter from 3 to 0.
        count_down_conditions(static_cast<timed_condition>(c), static_cast<timed_condition>(c));
        const bonus_state during = with_bonuses(before, row);
        EXPECT_EQ(bonuses_now(), during) << "first turn";
        recalculate_bonuses();
        EXPECT_EQ(bonuses_now(), during) << "a recalculation in the middle";

        count_down_conditions(static_cast<timed_condition>(c), static_cast<timed_condition>(c));
        recalculate_bonuses();
        EXPECT_EQ(bonuses_now(), during) << "second turn";

        count_down_conditions(static_cast<timed_condition>(c), static_cast<timed_condition>(c));
        EXPECT_EQ(player.*row.turns, 0);
        EXPECT_EQ(player.status_flags & row.status_bit, 0u);
        EXPECT_EQ(bonuses_now(), before) << "after its last turn";
        recalculate_bonuses();
        EXPECT_EQ(bonuses_now(), before) << "and after a recalculation";
        checked++;
    }
    // Guards against the loop passing because rows were skipped. A new row with bonuses changes
    // this number.
    EXPECT_EQ(checked, 8) << "heroism, super heroism, haste, slowness, invulnerability, blessing, "
                             "see invisible, infravision";
}

// Each condition is one row: the counters are all different and the bits too.
TEST_F(TimedConditions, EveryRowHasItsOwnCounterAndBit) {
    for (int a = 0; a < TIMED_CONDITION_COUNT; a++) {
        for (int b = a + 1; b < TIMED_CONDITION_COUNT; b++) {
            EXPECT_NE(timed_conditions[a].turns, timed_conditions[b].turns) << timed_conditions[a].name;
            // Rows without a status bit hold 0 and may share it.
            if (timed_conditions[a].status_bit != 0) {
                EXPECT_NE(timed_conditions[a].status_bit, timed_conditions[b].status_bit) << timed_conditions[a].name;
            }
        }
    }
}

} // namespace

namespace {

TEST(TimedCounters, MoreTurnsStopAtTheLimitInsteadOfWrapping) {
    struct add_case {
        int16_t before;
        int turns;
        int16_t after;
    };
    const add_case cases[] = {
        {0, 5, 5}, {10, -3, 7}, {32760, 7, 32767}, {32760, 1000, 32767}, {32767, 1, 32767}, {-32760, -20, -32768},
    };
    for (const add_case& c : cases) {
        int16_t counter = c.before;
        add_turns(counter, c.turns);
        EXPECT_EQ(counter, c.after) << c.before << " + " << c.turns;
    }
}

TEST_F(TimedConditions, PoisonOnALongPoisonStaysLong) {
    // poison gas on a poison that already runs for ever keeps it running, not ending it
    player.poison_turns = 32000;
    player.current_hit_points = player.max_hit_points = 2000;
    poison_gas_damage("a Green Naga", 1000);
    EXPECT_EQ(player.poison_turns, 32767);
}

// Poison hurts by the constitution's hit-point adjustment: 4, 3, 2 or 1 every turn for the
// frail, 1 on every second or third turn for the sturdy.
TEST_F(TimedConditions, PoisonHurtsTheSturdyLessAndNotEveryTurn) {
    struct con_case {
        uint8_t constitution;
        int damage, every;
    } cases[] = {{3, 4, 1}, {4, 3, 1}, {5, 3, 1}, {6, 2, 1}, {10, 1, 1}, {17, 1, 2}, {94, 1, 2}, {117, 1, 3}};
    for (const con_case& c : cases) {
        SCOPED_TRACE(c.constitution);
        const poison_hurt hurt = poison_hurt_for(c.constitution);
        EXPECT_EQ(hurt.damage, c.damage);
        EXPECT_EQ(hurt.every, c.every);
        // twelve turns of poison take what the rule says
        player.current_stats[STAT_CON] = player.effective_stats[STAT_CON] = c.constitution;
        player.current_hit_points = player.max_hit_points = 1000;
        player.poison_turns = 100;
        for (turn_state.game_turn = 12; turn_state.game_turn < 24; ++turn_state.game_turn)
            count_down_conditions(TIMED_POISON, TIMED_POISON);
        EXPECT_EQ(1000 - player.current_hit_points, 12 / c.every * c.damage);
    }
}

} // namespace
