/*
 * Applies one effect to many monsters at once, chosen by nearness, sight, kind or symbol. Each
 * public function gives each_monster a test that picks the targets and a callback that changes
 * them, and a captured flag collects the answer to return. Sleep, speed and turning also work on
 * monsters the player cannot see, but their messages and results count only the visible ones.
 */
#include "magic/monsters_in_view.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "data/monster_kinds.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "magic/effect_rules.h"
#include "monsters/monster_pool.h"

namespace {

// Calls act(i) for every live monster from the last record down, which `test(i)` accepts; a
// monster removed meanwhile leaves its place to one already visited.
template <class Test, class Act>
void each_monster(Test test, Act act) {
    // The start is fixed before the first call, so a record appended at the end during the walk,
    // such as a polymorphed replacement, gets no visit of its own.
    for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i)
        if (monster_pool.records[i].hp >= 0 && test(i)) act(i);
}

const monster_kind& kind_of(int i) { return monster_kinds[monster_pool.records[i].kind]; }

bool wins_game(int i) { return (kind_of(i).move_flags & MOVE_WINS_GAME) != 0; }

// A confusion counter holds no more.
constexpr int MAX_CONFUSION = 255;

} // namespace

bool sleep_monsters_in_view() {
    bool slept = false;
    each_monster(monster_in_view, [&slept](int i) {
        monster_record& m = monster_pool.records[i];
        if (resists_sleep_check(m.kind) || (kind_of(i).defense_flags & DEFENSE_NO_SLEEP)) {
            if (!m.visible) return;
            learn_defense(i, DEFENSE_NO_SLEEP);
            say_of_monster("%s is unaffected.", i);
            return;
        }
        // Unseen monsters fall asleep as well; the visibility test below holds back just the
        // message and the result.
        m.sleep = MAGIC_SLEEP;
        if (!m.visible) return;
        say_of_monster("%s falls asleep.", i);
        slept = true;
    });
    return slept;
}

bool speed_monsters_in_view(int amount) {
    bool changed = false;
    each_monster(monster_in_view, [&changed, amount](int i) {
        monster_record& m = monster_pool.records[i];
        if (amount <= 0 && resists_slow_check(m.kind)) {
            if (!m.visible) return; // an unseen one is left alone
            m.sleep = 0;
            say_of_monster("%s is unaffected.", i);
            return;
        }
        m.speed = static_cast<int16_t>(m.speed + amount);
        m.sleep = 0;
        if (!m.visible) return;
        say_of_monster(amount > 0 ? "%s starts moving faster." : "%s starts moving slower.", i);
        changed = true;
    });
    return changed;
}

bool dispel_in_view(uint16_t defense_bits, int maximum) {
    bool hit = false;
    each_monster(monster_in_view, [&hit, defense_bits, maximum](int i) {
        if ((kind_of(i).defense_flags & defense_bits) == 0) return;
        // the kind shows what it is by suffering, seen or not
        learn_defense(i, defense_bits, true);
        // The kind must be learnt before this, since a death may free the record and leave i
        // naming another monster.
        harm_monster(i, rng_uniform(maximum), "%s dissolves!", "%s shudders.");
        hit = true;
    });
    return hit;
}

bool turn_undead_effect() {
    bool turned = false;
    each_monster(monster_in_view, [&turned](int i) {
        monster_record& m = monster_pool.records[i];
        if ((kind_of(i).defense_flags & DEFENSE_UNDEAD) == 0) return;
        // A monster of level 12 against a player of level 10 is turned on one draw in five; at
        // level 10 or below there is no draw and it is turned outright.
        if (kind_of(i).level > player.level && rng_uniform(5) != 1) {
            if (m.visible) say_of_monster("%s is unaffected.", i);
            return;
        }
        if (m.visible) {
            say_of_monster("%s runs frantically!", i);
            learn_defense(i, DEFENSE_UNDEAD);
            turned = true;
        }
        // Replaces a confusion already running instead of adding to it, and is capped so that the
        // 8-bit counter cannot wrap.
        m.confused = static_cast<uint8_t>(player.level > MAX_CONFUSION ? MAX_CONFUSION : player.level);
    });
    return turned;
}

bool mass_polymorph() {
    bool placed = false;
    // Each visit overwrites placed, so an earlier success does not outlast a later failure.
    each_monster([](int i) { return monster_near(i) && !wins_game(i); },
                 [&placed](int i) { placed = polymorph_in_place(i) != 0; });
    return placed;
}

bool genocide_nearby() {
    bool removed = false;
    each_monster([](int i) { return monster_near(i) && !wins_game(i); }, [&removed](int i) {
        remove_monster(i);
        removed = true;
    });
    return removed;
}

bool genocide_kind() {
    int key = 0;
    if (!ask_command_key("Which type of creature do you wish exterminated?", key)) return false;
    bool removed = false;
    // Distance and sight play no part in this test. Kinds that win the game are let through so
    // that the callback can report them as unaffected.
    each_monster([key](int i) { return kind_of(i).symbol == key; }, [&removed](int i) {
        if (wins_game(i)) {
            char text[80];
            // The name comes straight from the kind, so even an unseen monster is named here.
            std::snprintf(text, sizeof text, "The %s is unaffected.", kind_of(i).name);
            print_message(text);
            return;
        }
        remove_monster(i);
        removed = true;
    });
    return removed;
}
