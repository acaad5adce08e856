/*
 * Turns the results of many games into one text, built up section by section in a single string.
 * Nearly every section goes through the games again with its own counts, so sections can be moved
 * or changed with little effect on each other; the number of deaths counted with the endings is
 * the main figure later ones reuse. A game with a problem is left out of the death figures but
 * still counts in the tables of depth, magic, kills and gold. Small helpers do the rounding,
 * wrapping and naming of causes.
 */
#include "autoplay_report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "data/class_table.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"

namespace {

// Takes its own copy because it sorts. With an even number of values it gives the upper of the
// middle two, so 1, 2, 3, 4 gives 3; no values give zero.
template <class T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Adding half the whole before dividing rounds to the nearest percent: 2 of 3 is (200 + 1) / 3 =
// 67. A whole of zero gives 0% rather than a division by zero.
std::string percent(int part, int whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", whole > 0 ? (part * 100 + whole / 2) / whole : 0);
    return text;
}

std::string line(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 511 characters is cut off, but the newline is added afterwards and so is never lost.
std::string line(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return std::string(text) + "\n";
}

// The causes of death of the traps: a trap's own name, or what it threw, dropped or blew up.
bool trap_cause(const std::string& cause) {
    for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
        const uint8_t tval = item_kinds[k].tval;
        if ((tval == TV_INVIS_TRAP || tval == TV_VIS_TRAP) && cause == item_kinds[k].name) return true;
    }
    static const char* const thrown[] = {"a falling rock", "a fire trap", "an acid trap", "a poison gas trap",
                                         "a poison needle", "an exploding chest"};
    // These causes are compared word for word, as are the trap names above, so a change of wording
    // in the game has to be made here too.
    for (const char* t : thrown)
        if (cause == t) return true;
    return false;
}

const char* stop_name(autoplay_stop stop) {
    switch (stop) {
    case autoplay_stop::turn_limit: return "turn limit";
    case autoplay_stop::depth_limit: return "depth limit";
    case autoplay_stop::stalled: return "stalled";
    default: return "";
    }
}

// "name count, name count, ..." wrapped to the width, each line indented.
std::string listed(const std::vector<std::pair<std::string, int>>& entries, bool counts) {
    // A line holding only its three-space indent is taken as empty, which is why sizes are
    // compared with 3. The 2 allows for the comma and space before an entry; one that would take
    // the line past 92 characters starts the next.
    std::string out, current = "   ";
    for (const auto& [name, count] : entries) {
        std::string entry = counts ? name + " " + std::to_string(count) : name;
        if (current.size() + entry.size() + 2 > 92) {
            out += current + "\n";
            current = "   ";
        }
        current += (current.size() > 3 ? ", " : " ") + entry;
    }
    if (current.size() > 3) out += current + "\n";
    return out;
}

// The monster kind the death cause names ("a Kobold"), or -1.
int kind_of_death(const std::string& cause) {
    // The whole cause has to match, with or without an article, so a kind whose name is only part
    // of another's is not taken for it. The first row that fits wins.
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) {
        const std::string name = monster_kinds[k].name;
        if (cause == name || cause == "a " + name || cause == "an " + name || cause == "the " + name ||
            cause == "The " + name)
            return k;
    }
    return -1;
}

} // namespace

// The killer is checked before it is used as an index, since causes such as starvation give -1.
// Those deaths are therefore not counted as unseen.
bool killed_by_a_kind_never_seen(const autoplay_game_result& game) {
    const int killer = kind_of_death(game.death_cause);
    return game.died && killer >= 0 && !game.notes.met[killer];
}

// Starvation and poison are settled before any table is searched, and monsters come before traps.
// "a Kobold" becomes "Kobold" and is marked as a monster if the table has that kind; a cause that
// fits nothing is kept as its own label.
death_group group_of_death(const std::string& cause) {
    if (cause == "starvation") return {"starvation", false};
    if (cause == "poison" || cause == "poisonous food.") return {"poison", false};
    if (const int kind = kind_of_death(cause); kind >= 0) return {monster_kinds[kind].name, true};
    if (trap_cause(cause)) return {"trap: " + cause, false};
    return {cause, false};
}

std::string autoplay_report(const std::vector<autoplay_game_result>& games, const std::string& heading) {
    std::string out = heading + "\n";
    const int total = static_cast<int>(games.size());

    out += "\nclass      games  depth median/best  depth 5+  past 15  level median  turns median  died  stuck\n";
    // each class played, then all games together
    for (int c = 0; c <= CLASS_COUNT; ++c) {
        std::vector<int> depths, levels, turns;
        int died = 0, stuck = 0, five = 0, past_fifteen = 0;
        for (const auto& g : games) {
            // On the last pass c equals CLASS_COUNT and no game is skipped, which makes the "all"
            // row. The tables below use the same loop.
            if (c < CLASS_COUNT && g.class_index != c) continue;
            five += g.deepest >= 5;
            past_fifteen += g.deepest > 15;
            depths.push_back(g.deepest);
            levels.push_back(g.level);
            turns.push_back(g.turns);
            died += g.died;
            // This takes the longest stretch of the whole game, so a character that was stuck and
            // then got on again still counts.
            stuck += g.notes.longest_without_progress >= STUCK_TURNS;
        }
        // Leaves out classes nobody played, and also keeps max_element below from being read on an
        // empty list.
        if (depths.empty()) continue;
        const char* name = c < CLASS_COUNT ? class_table[c].name : "all";
        out += line("%-9s %6zu  %6d/%-6d     %8s  %7d  %12d  %12d  %4d  %5d", name, depths.size(), median(depths),
                    *std::max_element(depths.begin(), depths.end()),
                    percent(five, static_cast<int>(depths.size())).c_str(), past_fifteen, median(levels), median(turns),
                    died, stuck);
    }

    // what tells a fair game from an unfair one, for each class
    out += "\ndeaths      deaths  in the town  to a kind never seen  sudden  starved  of those stuck\n";
    for (int c = 0; c <= CLASS_COUNT; ++c) {
        int games_of_class = 0, died = 0, in_town = 0, unseen = 0, sudden = 0, starved = 0, starved_stuck = 0;
        for (const auto& g : games) {
            if (c < CLASS_COUNT && g.class_index != c) continue;
            ++games_of_class;
            // Leaving these out here makes the percentages shares of the deaths in games that ran
            // without a problem.
            if (!g.died || !g.problem.empty()) continue;
            ++died;
            in_town += g.died_in_town;
            sudden += g.sudden_death;
            unseen += killed_by_a_kind_never_seen(g);
            if (g.death_cause == "starvation") {
                ++starved;
                // Here the stretch has to be still going on at the end. The row prints the two
                // groups apart: 7 starved with 3 of them stuck shows as 4 and 3.
                starved_stuck += g.notes.without_progress_at_end >= STUCK_TURNS;
            }
        }
        if (games_of_class == 0) continue;
        out += line("%-9s %8d  %11s  %20s  %6s  %7d  %14d", c < CLASS_COUNT ? class_table[c].name : "all", died,
                    percent(in_town, died).c_str(), percent(unseen, died).c_str(), percent(sudden, died).c_str(),
                    starved - starved_stuck, starved_stuck);
    }

    // the magic used, for each class: the average of a game
    out += "\nmagic used  a game: spells cast  potions quaffed  scrolls read  wands aimed  staffs used  flasks thrown\n";
    for (int c = 0; c <= CLASS_COUNT; ++c) {
        int played = 0;
        long spells = 0, potions = 0, scrolls = 0, wands = 0, staffs = 0, flasks = 0;
        for (const auto& g : games) {
            if (c < CLASS_COUNT && g.class_index != c) continue;
            ++played;
            spells += g.notes.spells_cast;
            potions += g.notes.potions_quaffed;
            scrolls += g.notes.scrolls_read;
            wands += g.notes.wands_aimed;
            staffs += g.notes.staffs_used;
            flasks += g.notes.flasks_thrown;
        }
        if (played == 0) continue;
        // A double, so that the averages keep their fraction: 3 spells in 2 games is 1.5, where
        // whole numbers would give 1.
        const double n = played;
        out += line("%-9s %20.1f  %15.1f  %12.1f  %11.1f  %11.1f  %13.1f", c < CLASS_COUNT ? class_table[c].name : "all",
                    spells / n, potions / n, scrolls / n, wands / n, staffs / n, flasks / n);
    }

    // how the games ended
    std::map<std::string, int> endings;
    int deaths = 0;
    for (const auto& g : games) {
        // The tests go from the strongest to the weakest, so each game has exactly one ending. A
        // death in a game with a problem is not added to deaths, which agrees with the filter used
        // for the causes below.
        if (!g.problem.empty()) ++endings["a problem"];
        else if (g.died) ++endings["died"], ++deaths;
        else if (g.notes.stop != autoplay_stop::none) ++endings[stop_name(g.notes.stop)];
        else ++endings["ended otherwise: " + g.death_cause];
    }
    out += "\nended:";
    for (const auto& [how, count] : endings) out += " " + how + " " + std::to_string(count) + ",";
    // Replaces the comma after the last ending, or the colon when there are no games.
    out.back() = '\n';

    // causes of death
    // a death by poison is told with the kind whose blow gave it, and counts for that kind
    std::map<std::string, int> causes;
    // Counts by kind whatever the means, while causes keeps blows, magic and poison apart. The two
    // can therefore name different leaders.
    std::map<std::string, int> by_kind;
    for (const auto& g : games) {
        if (!g.died || !g.problem.empty()) continue;
        death_group group = group_of_death(g.death_cause);
        // A death by poison with a Kobold noted as poisoner is listed as "poison from a Kobold"
        // and adds one to Kobold in by_kind. Without a known poisoner it stays plain "poison" and
        // counts for no kind.
        if (group.label == "poison" && g.notes.poisoner >= 0) {
            const std::string kind = monster_kinds[g.notes.poisoner].name;
            group.label = "poison from a " + kind;
            ++by_kind[kind];
        } else if (group.monster) {
            // Has to come before the magic is added to the label, or a kind's breath and its blows
            // would be counted as two kinds.
            ++by_kind[group.label];
            if (!g.death_magic.empty()) group.label += ", " + g.death_magic;
        } else if (group.label == "starvation" && g.notes.without_progress_at_end >= STUCK_TURNS) {
            group.label = "starvation while stuck";
        }
        ++causes[group.label];
    }
    // A map cannot be ordered by its counts, so the entries are copied out. The map gives them in
    // order of name, and the stable sort keeps that order among equal counts, so the text does not
    // vary.
    std::vector<std::pair<std::string, int>> by_count(causes.begin(), causes.end());
    std::stable_sort(by_count.begin(), by_count.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out += line("\ncauses of death (%d deaths):", deaths);
    for (const auto& [cause, count] : by_count)
        out += line("   %-40s %4d  %s", cause.c_str(), count, percent(count, deaths).c_str());
    int largest_monster_share = 0;
    for (const auto& [kind, count] : by_kind) largest_monster_share = std::max(largest_monster_share, count);
    if (deaths > 0)
        out += line("   the monster kind that killed most (by its blows or its poison) caused %s of the deaths",
                    percent(largest_monster_share, deaths).c_str());
    // monster spells and breaths that killed
    std::map<std::string, int> by_magic;
    // These games pass the same filter as deaths and must also name a magic, so the share printed
    // cannot go over 100%.
    int magic_deaths = 0;
    for (const auto& g : games) {
        if (!g.died || !g.problem.empty() || g.death_magic.empty()) continue;
        ++magic_deaths;
        ++by_magic[g.death_magic];
    }
    if (magic_deaths > 0) {
        std::vector<std::pair<std::string, int>> magic(by_magic.begin(), by_magic.end());
        std::stable_sort(magic.begin(), magic.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        out += line("   killed by a monster's spell or breath: %d (%s of the deaths):", magic_deaths,
                    percent(magic_deaths, deaths).c_str());
        out += listed(magic, true);
    }
    int eaten = 0, eaten_games = 0, starved_after = 0;
    for (const auto& g : games) {
        eaten += g.notes.food_eaten_by_monsters;
        eaten_games += g.notes.food_eaten_by_monsters > 0;
        // Says only that both things happened in the same game, not that the lost meals caused the
        // starvation.
        starved_after += g.notes.food_eaten_by_monsters > 0 && g.died && g.death_cause == "starvation";
    }
    if (eaten > 0) {
        out += line("   monsters ate %d meals out of the pack in %d games, %d of which ended in starvation", eaten,
                    eaten_games, starved_after);
        // the eaters seen, most first
        std::vector<std::pair<int, long>> eaters;
        // Goes by the meals credited to a kind that was seen eating, so these can add up to less
        // than the total printed above.
        for (int k = 0; k < MONSTER_KIND_COUNT; ++k) {
            long meals = 0;
            for (const auto& g : games) meals += g.notes.meals_eaten_by[k];
            if (meals > 0) eaters.emplace_back(k, meals);
        }
        std::stable_sort(eaters.begin(), eaters.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        if (!eaters.empty()) {
            std::string seen = "   eaten by";
            for (size_t i = 0; i < eaters.size() && i < 5; ++i)
                seen += std::string(i == 0 ? " " : ", ") + monster_kinds[eaters[i].first].name + " " +
                        std::to_string(eaters[i].second);
            out += seen + "; the rest by what the player could not see\n";
        }
    }

    // monsters killed and never met
    long kills[MONSTER_KIND_COUNT] = {};
    bool met[MONSTER_KIND_COUNT] = {};
    int best_depth = 0;
    for (const auto& g : games) {
        for (int k = 0; k < MONSTER_KIND_COUNT; ++k) {
            kills[k] += g.kills[k];
            // A kill counts as a meeting even when the player never noted seeing the kind, so a
            // killed kind cannot appear among those never met.
            met[k] = met[k] || g.notes.met[k] || g.kills[k] > 0;
        }
        best_depth = std::max(best_depth, g.deepest);
    }
    std::vector<std::pair<std::string, int>> killed;
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (kills[k] > 0) killed.push_back({monster_kinds[k].name, static_cast<int>(kills[k])});
    std::stable_sort(killed.begin(), killed.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Comes after the sort, so what is cut is the kinds killed least.
    if (killed.size() > 15) killed.resize(15);
    out += "\nmonsters killed most:\n" + listed(killed, true);
    std::vector<std::pair<std::string, int>> unmet_shallow;
    int unmet = 0;
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) {
        if (met[k]) continue;
        ++unmet;
        // The number paired with the name is the kind's native level, not a count, and listed
        // prints it after the name. With a best depth of 6, an unmet kind of level 6 is included
        // and one of level 7 only adds to the total.
        if (monster_kinds[k].level <= best_depth) unmet_shallow.push_back({monster_kinds[k].name, monster_kinds[k].level});
    }
    out += line("kinds never met: %d of %d; of those native to the depths reached (level %d or less), %zu:", unmet,
                MONSTER_KIND_COUNT, best_depth, unmet_shallow.size());
    if (!unmet_shallow.empty()) out += listed(unmet_shallow, true);

    // gold
    std::vector<int> start, spent_first, found, sold, spent;
    int weapon = 0, armour = 0, food = 0, light = 0;
    for (const auto& g : games) {
        // Each figure gets its own list and its own median, so the medians printed may come from
        // different games and need not add up.
        start.push_back(g.notes.starting_gold);
        spent_first.push_back(g.notes.spent_before_first_descent);
        found.push_back(g.notes.gold_found);
        sold.push_back(g.notes.gold_sold);
        spent.push_back(g.notes.gold_spent);
        weapon += g.notes.bought_weapon;
        armour += g.notes.bought_armour;
        food += g.notes.bought_food;
        light += g.notes.bought_light;
    }
    out += line("\ngold (medians): starting %d, spent before the first descent %d, found %d, sold %d, spent in all %d",
                median(start), median(spent_first), median(found), median(sold), median(spent));
    out += line("the first round of the shops bought a weapon in %s of the games, armour in %s, food in %s, light in %s",
                percent(weapon, total).c_str(), percent(armour, total).c_str(), percent(food, total).c_str(),
                percent(light, total).c_str());

    // stuck games
    int stuck = 0, sealed = 0, truly_sealed = 0, dug = 0, dug_levels = 0;
    std::map<int, int> stuck_depths;
    for (const auto& g : games) {
        if (g.notes.longest_without_progress >= STUCK_TURNS) {
            ++stuck;
            // note_progress sets the stuck depth when a longest stretch reaches STUCK_TURNS, the
            // same limit as tested here, so the depth belongs to the longest stretch and not to
            // where the game ended.
            ++stuck_depths[g.notes.stuck_depth];
        }
        sealed += g.notes.sealed;
        truly_sealed += g.notes.truly_sealed;
        // Counts games, while the next line counts levels: a game that dug its way out of 3 levels
        // adds 1 here and 3 there.
        dug += g.notes.levels_dug_out_of > 0;
        dug_levels += g.notes.levels_dug_out_of;
    }
    out += line("\nstuck (%d turns or more without a new depth or experience): %d games, %s", STUCK_TURNS, stuck,
                percent(stuck, total).c_str());
    if (!stuck_depths.empty()) {
        out += "   at depths:";
        for (const auto& [depth, count] : stuck_depths) out += " " + std::to_string(depth) + " (" + std::to_string(count) + ")";
        out += "\n";
    }
    int circles = 0, circle_games = 0;
    for (const auto& g : games) {
        circles += g.notes.loops_broken;
        circle_games += g.notes.loops_broken > 0;
    }
    out += line("went round in circles and broke out: %d times in %d games", circles, circle_games);
    out += line("dug through the rock out of a level with no other way on: %d games (%d levels)", dug, dug_levels);
    out += line("ended in a level with no way on found, not even by digging: %d games; of those levels %d had none",
                sealed, truly_sealed);

    // the game itself
    int problems = 0;
    for (const auto& g : games)
        if (!g.problem.empty()) {
            // The heading is written only before the first problem, so a run without problems has
            // no such section. The seed is given with each one because it is what the game was
            // started from.
            if (problems++ == 0) out += "\nproblems:\n";
            out += line("   seed %u: %s", g.seed, g.problem.c_str());
        }
    return out;
}
