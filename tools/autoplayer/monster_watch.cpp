#include "monster_watch.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "judgement.h"
#include "what_the_player_knows.h"

namespace {

// A player's rules of thumb for a monster of level L that it knows nothing of: its hit
// points, its armour, and what its blows do in a turn.
double typical_hit_points(int level) { return 6 + 2.5 * level + level * level / 8.0; }
int typical_armour(int level) { return 8 + 13 * level / 10; }
double typical_damage(int level) { return level < 2 ? 1.5 : 0.7 * level; }

// How much a guess weighs against what was seen: as many turns, kills or blows as this.
constexpr double GUESS_WEIGHT_TURNS = 3;
constexpr double GUESS_WEIGHT_KILLS = 1;
constexpr double GUESS_WEIGHT_BLOWS = 4;
// A meal or the light eaten weighs as much as this many hit points lost.
constexpr double SUPPLIES_LOST_AS_HIT_POINTS = 8;
// A sighting out of view is forgotten after this many turns.
constexpr int32_t FORGET_AFTER = 300;
// Awake on one cell this long, a monster is taken for one that does not move.
constexpr int32_t STILL_FOR = 50;

// What the fights of this game taught of each kind.
struct kind_lore {
    int hits = 0, misses = 0;          // the player's blows at it
    int kills = 0;                     // killed by the player, with the damage reckoned
    double damage_to_kill = 0;
    double damage_taken = 0;           // hit points lost to its blows
    double turns_beside = 0;           // turns one of it stood beside the player
};

struct watch_state {
    sighting sightings[MOST_SIGHTINGS];
    int count = 0;
    int target = -1; // the sighting attacked last
    // the sighting a bolt, ball or flask was sent at last, and its damage when it lands
    int target_from_afar = -1;
    double damage_from_afar = 0;
    int breeders_killed = 0;
    // the turn's accounting of the blows taken
    int32_t accounted_turn = -1;
    int last_hp = 0;
    int beside_kinds[8] = {};
    int beside_counts[8] = {};
    int beside_count = 0;
    // kinds whose blows landed since the last accounting
    bool struck_by[KIND_COUNT] = {};
    bool any_struck = false;
};

watch_state state;
kind_lore lore[KIND_COUNT];

int level_of(int kind) {
    const kind_recalled r = recall_of(kind);
    if (r.level_known) return r.level;
    const int depth = self().depth;
    return depth < 1 ? 1 : depth;
}

double average_roll(int dice, int sides) { return dice * (sides + 1) / 2.0; }
double moves_per_turn(int speed) { return speed > 0 ? speed : 1.0 / (2 - speed); }

int distance(int y1, int x1, int y2, int x2) {
    const int dy = std::abs(y1 - y2), dx = std::abs(x1 - x2);
    return dy > dx ? dy : dx;
}

bool beside_player(const sighting& s) {
    const self_known me = self();
    return distance(s.y, s.x, me.row, me.col) == 1;
}

int new_sighting(int kind, int y, int x) {
    // an old sighting long out of view makes room
    int slot = -1;
    if (state.count < MOST_SIGHTINGS) {
        slot = state.count++;
    } else {
        for (int s = 0; s < state.count; ++s)
            if (!state.sightings[s].in_view && (slot < 0 || state.sightings[s].last_seen < state.sightings[slot].last_seen))
                slot = s;
        if (slot < 0) return -1;
    }
    state.sightings[slot] = sighting{};
    state.sightings[slot].kind = kind;
    state.sightings[slot].y = y;
    state.sightings[slot].x = x;
    state.sightings[slot].on_this_cell_since = self().turn;
    return slot;
}

void forget_sighting(int s) {
    state.sightings[s] = state.sightings[--state.count];
    for (int* target : {&state.target, &state.target_from_afar}) {
        if (*target == state.count) *target = s;
        else if (*target == s) *target = -1;
    }
}

// Each monster shown is the sighting of its kind on its cell, else the nearest one of its
// kind out of view or in view elsewhere that could have got there (it moved), else a new one.
void match_sightings() {
    monster_shown shown[MOST_SIGHTINGS];
    const int count = monsters_shown(shown, MOST_SIGHTINGS);
    const int32_t now = self().turn;
    bool matched[MOST_SIGHTINGS] = {};
    bool placed[MOST_SIGHTINGS] = {};
    for (int n = 0; n < count; ++n)
        for (int s = 0; s < state.count; ++s) {
            sighting& seen = state.sightings[s];
            if (matched[s] || seen.kind != shown[n].kind || seen.y != shown[n].y || seen.x != shown[n].x) continue;
            matched[s] = placed[n] = true;
            break;
        }
    for (int n = 0; n < count; ++n) {
        if (placed[n]) continue;
        int best = -1, best_distance = 1000;
        for (int s = 0; s < state.count; ++s) {
            const sighting& seen = state.sightings[s];
            if (matched[s] || seen.kind != shown[n].kind) continue;
            const int d = distance(seen.y, seen.x, shown[n].y, shown[n].x);
            const int reach = 2 + 3 * static_cast<int>(now - seen.last_seen);
            if (d <= reach && d < best_distance) {
                best = s;
                best_distance = d;
            }
        }
        if (best >= 0) {
            sighting& seen = state.sightings[best];
            seen.y = shown[n].y;
            seen.x = shown[n].x;
            seen.awake = true;
            seen.on_this_cell_since = now;
            matched[best] = true;
        } else {
            const int s = new_sighting(shown[n].kind, shown[n].y, shown[n].x);
            if (s >= 0 && s < MOST_SIGHTINGS) matched[s] = true;
        }
    }
    for (int s = 0; s < state.count; ++s) {
        sighting& seen = state.sightings[s];
        seen.in_view = matched[s];
        if (seen.in_view) seen.last_seen = now;
    }
    // what never moves is remembered where it stands for as long as the player is on the level
    for (int s = state.count - 1; s >= 0; --s)
        if (!state.sightings[s].in_view && now - state.sightings[s].last_seen > FORGET_AFTER &&
            !kind_never_moves(state.sightings[s].kind))
            forget_sighting(s);
}

// The sighting a message about the player's blow at the kind is about: the one attacked,
// else one of the kind beside the player.
int struck_sighting(int kind) {
    if (state.target >= 0 && state.sightings[state.target].kind == kind) return state.target;
    for (int s = 0; s < state.count; ++s)
        if (state.sightings[s].in_view && state.sightings[s].kind == kind && beside_player(state.sightings[s])) return s;
    return -1;
}

double damage_of_a_hit() {
    const item_known weapon = carried(WORN_WEAPON);
    const double per_hit = (weapon.tval != TV_NOTHING ? average_roll(weapon.dice, weapon.sides) : 1.0) + self().to_damage;
    return per_hit > 0 ? per_hit : 0;
}

// "You hit the Kobold.": the name after the prefix, whole.
int kind_after(const std::string& message, const char* prefix) {
    const std::string p = prefix;
    if (message.compare(0, p.size(), p) != 0) return -1;
    return kind_named_at(message, p.size());
}

double last_hit = 0;
int last_hit_sighting = -1;

// The kind named at the end of the message, after the word ("... strikes the Kobold.").
int kind_after_word(const std::string& message, const char* word) {
    const std::size_t at = message.find(word);
    if (at == std::string::npos) return -1;
    return kind_named_at(message, at + std::string(word).size());
}

void note_kill(int kind, int s) {
    ++lore[kind].kills;
    if (s >= 0) {
        lore[kind].damage_to_kill += state.sightings[s].damage_taken;
        forget_sighting(s);
    } else {
        lore[kind].damage_to_kill += kind_hit_points(kind);
    }
    if (kind_breeds(kind)) ++state.breeders_killed;
    last_hit_sighting = -1;
}

// The sighting a bolt or flask that struck one of the kind was sent at, else one in view.
int sighting_struck_from_afar(int kind) {
    if (state.target_from_afar >= 0 && state.sightings[state.target_from_afar].kind == kind) return state.target_from_afar;
    for (int s = 0; s < state.count; ++s)
        if (state.sightings[s].in_view && state.sightings[s].kind == kind) return s;
    return -1;
}

// What the player sent from afar: "The Magic Missile strikes the Kobold.", "The Flask of oil
// hits the Kobold.", "The Kobold dies in a fit of agony.", "You have killed the Kobold.",
// and a ball's "There is a scream of agony!"; true when the message was one of them.
bool read_attack_from_afar(const std::string& message) {
    if (message.rfind("The ", 0) == 0) {
        int kind = kind_after_word(message, " strikes the ");
        if (kind < 0 && kind_named_at(message, 4) < 0) kind = kind_after_word(message, " hits the ");
        if (kind >= 0) {
            const int s = sighting_struck_from_afar(kind);
            if (s >= 0) {
                state.sightings[s].damage_taken += state.damage_from_afar;
                state.sightings[s].awake = true;
            }
            return true;
        }
        const int dying = kind_named_at(message, 4);
        if (dying >= 0 && message.find("dies in a fit of agony") != std::string::npos) {
            note_kill(dying, sighting_struck_from_afar(dying));
            return true;
        }
    }
    if (int kind = kind_after(message, "You have killed the "); kind >= 0) {
        note_kill(kind, sighting_struck_from_afar(kind));
        return true;
    }
    if (message.find("envelops") != std::string::npos && state.target_from_afar >= 0) {
        state.sightings[state.target_from_afar].damage_taken += state.damage_from_afar;
        state.sightings[state.target_from_afar].awake = true;
        return true;
    }
    if (message.rfind("There is a scream of agony", 0) == 0 && state.target_from_afar >= 0) {
        note_kill(state.sightings[state.target_from_afar].kind, state.target_from_afar);
        return true;
    }
    return false;
}

void read_message(const std::string& message) {
    if (int kind = kind_after(message, "You hit the "); kind >= 0) {
        ++lore[kind].hits;
        last_hit = damage_of_a_hit();
        last_hit_sighting = struck_sighting(kind);
        if (last_hit_sighting >= 0) {
            state.sightings[last_hit_sighting].damage_taken += last_hit;
            state.sightings[last_hit_sighting].awake = true;
        }
        return;
    }
    if (int kind = kind_after(message, "You miss the "); kind >= 0) {
        ++lore[kind].misses;
        if (int s = struck_sighting(kind); s >= 0) state.sightings[s].awake = true;
        return;
    }
    // "It was a good hit! (x2 damage)": the last hit counts so many times over
    const std::size_t times = message.find("(x");
    if (message.rfind("It was a", 0) == 0 && times != std::string::npos && last_hit_sighting >= 0) {
        const int multiplier = std::atoi(message.c_str() + times + 2);
        if (multiplier > 1) state.sightings[last_hit_sighting].damage_taken += (multiplier - 1) * last_hit;
        return;
    }
    if (int kind = kind_after(message, "You have slain the "); kind >= 0) {
        note_kill(kind, struck_sighting(kind));
        return;
    }
    if (read_attack_from_afar(message)) return;
    // "The Kobold hits you.": a blow that landed, from a monster that is awake
    if (message.rfind("The ", 0) == 0) {
        const int kind = kind_named_at(message, 4);
        if (kind < 0) return;
        const std::size_t name_end = 4 + std::string(recall_of(kind).name).size();
        const std::string rest = message.substr(name_end);
        if (rest.find("you") == std::string::npos && rest.find("wail") == std::string::npos) return;
        for (int s = 0; s < state.count; ++s)
            if (state.sightings[s].in_view && state.sightings[s].kind == kind && beside_player(state.sightings[s]))
                state.sightings[s].awake = true;
        if (rest.find("misses you") == std::string::npos) {
            state.struck_by[kind] = true;
            state.any_struck = true;
        }
    }
}

void read_messages() {
    std::string lines[32];
    const int count = new_message_lines(lines, 32);
    for (int n = 0; n < count; ++n) {
        const std::string& line = lines[n];
        // joined messages stand two blanks apart
        std::size_t start = line.find_first_not_of(' ');
        while (start != std::string::npos && start < line.size()) {
            std::size_t end = line.find("  ", start);
            read_message(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
        }
    }
}

// The hit points lost since the last accounting go to the kinds whose blows landed, among
// those that stood beside the player, each by its share of the damage expected of it.
void account_blows_taken() {
    const self_known me = self();
    if (me.turn == state.accounted_turn) return;
    if (state.accounted_turn >= 0 && me.turn > state.accounted_turn) {
        const int32_t elapsed = me.turn - state.accounted_turn;
        const int lost = state.last_hp - me.hp;
        double expected = 0;
        for (int n = 0; n < state.beside_count; ++n) {
            lore[state.beside_kinds[n]].turns_beside += elapsed * state.beside_counts[n];
            if (state.struck_by[state.beside_kinds[n]])
                expected += damage_taken_per_turn(state.beside_kinds[n]) * state.beside_counts[n];
        }
        // poison counts for those whose blows gave it
        if (lost > 0 && expected > 0)
            for (int n = 0; n < state.beside_count; ++n) {
                const int kind = state.beside_kinds[n];
                if (!state.struck_by[kind]) continue;
                lore[kind].damage_taken += lost * damage_taken_per_turn(kind) * state.beside_counts[n] / expected;
            }
    }
    state.accounted_turn = me.turn;
    state.last_hp = me.hp;
    for (bool& struck : state.struck_by) struck = false;
    state.any_struck = false;
    state.beside_count = 0;
    for (int s = 0; s < state.count; ++s) {
        const sighting& seen = state.sightings[s];
        if (!seen.in_view || !beside_player(seen)) continue;
        int n = 0;
        while (n < state.beside_count && state.beside_kinds[n] != seen.kind) ++n;
        if (n == state.beside_count) {
            if (n == 8) continue;
            state.beside_kinds[n] = seen.kind;
            state.beside_counts[n] = 0;
            ++state.beside_count;
        }
        ++state.beside_counts[n];
    }
}

} // namespace

void watch_new_level() {
    state.count = 0;
    state.target = -1;
    state.breeders_killed = 0;
    state.beside_count = 0;
    last_hit_sighting = -1;
    state.target_from_afar = -1;
}

void watch_monsters() {
    if (!self().exists) return;
    read_messages();
    match_sightings();
    account_blows_taken();
}

void note_attack(int y, int x) { state.target = sighting_at(y, x); }

void note_attack_from_afar(int y, int x, double damage) {
    state.target_from_afar = sighting_at(y, x);
    state.damage_from_afar = damage;
}

int sighting_at(int y, int x) {
    for (int s = 0; s < state.count; ++s)
        if (state.sightings[s].in_view && state.sightings[s].y == y && state.sightings[s].x == x) return s;
    return -1;
}

const sighting& sighting_of(int s) { return state.sightings[s]; }

int sightings_in_view(int* out, int most) {
    int count = 0;
    for (int s = 0; s < state.count && count < most; ++s)
        if (state.sightings[s].in_view) out[count++] = s;
    return count;
}

int sightings_remembered(int* out, int most) {
    int count = 0;
    for (int s = 0; s < state.count && count < most; ++s)
        if (state.sightings[s].in_view || kind_never_moves(state.sightings[s].kind)) out[count++] = s;
    return count;
}

int breeders_killed_here() { return state.breeders_killed; }

double kind_hit_points(int kind) {
    const kind_recalled r = recall_of(kind);
    if (r.life_known) return r.maximized ? r.hit_dice * r.hit_sides : average_roll(r.hit_dice, r.hit_sides);
    const kind_lore& l = lore[kind];
    return (typical_hit_points(level_of(kind)) * GUESS_WEIGHT_KILLS + l.damage_to_kill) / (GUESS_WEIGHT_KILLS + l.kills);
}

double hit_points_left(int s) {
    const sighting& seen = state.sightings[s];
    const double whole = kind_hit_points(seen.kind);
    const double left = whole - seen.damage_taken;
    // tougher than reckoned: a little more will do, as far as the player can tell, and the
    // more it has taken beyond the reckoning, the more it is reckoned to have left
    return std::max({left, whole / 5, (seen.damage_taken - whole) / 2});
}

int kind_armour(int kind) {
    const kind_recalled r = recall_of(kind);
    return r.life_known ? r.armour_class : typical_armour(level_of(kind));
}

int kind_moves_a_turn(int kind) {
    const kind_recalled r = recall_of(kind);
    return r.speed_known ? r.moves_a_turn : 1;
}

bool kind_never_moves(int kind) { return recall_of(kind).never_moves; }
bool kind_breeds(int kind) { return recall_of(kind).breeds; }

bool kind_eats_supplies(int kind) {
    const kind_recalled r = recall_of(kind);
    for (const auto& b : r.blows)
        if (b.seen && (b.eats_food || b.absorbs_light)) return true;
    return false;
}

bool stands_still(int s) {
    const sighting& seen = state.sightings[s];
    return kind_never_moves(seen.kind) || (seen.awake && self().turn - seen.on_this_cell_since > STILL_FOR);
}

double melee_damage_per_turn(int kind) {
    const swing blow = swing_with(carried(WORN_WEAPON));
    const double guess = hit_chance(blow.chance, kind_armour(kind));
    const kind_lore& l = lore[kind];
    const double chance = (guess * GUESS_WEIGHT_BLOWS + l.hits) / (GUESS_WEIGHT_BLOWS + l.hits + l.misses);
    return blow.blows * chance * blow.per_blow;
}

double damage_dealt_per_turn(int kind) {
    const double melee = melee_damage_per_turn(kind);
    const int mana = magic().mana;
    const spell_attack spell = best_attack_spell(mana);
    if (spell.damage <= melee) return melee;
    // the casts the mana pays for, and the blows after them
    const double hit_points = kind_hit_points(kind);
    const int casts = mana / spell.mana;
    if (casts * spell.damage >= hit_points) return spell.damage;
    if (melee < 0.05) return casts > 0 ? spell.damage * casts / (casts + 20.0) : melee;
    const double turns = casts + (hit_points - casts * spell.damage) / melee;
    return hit_points / turns;
}

double damage_taken_per_turn(int kind) {
    const kind_recalled r = recall_of(kind);
    const int level = level_of(kind);
    const double moves = moves_per_turn(kind_moves_a_turn(kind));
    // the recall's blows once all that were seen have their dice told, else the rule of thumb
    double guess = typical_damage(level) * moves;
    bool all_dice = r.blows_seen > 0;
    double recalled = 0, supplies = 0, poison = 0;
    const self_known me = self();
    const double lands = hit_chance(60 + 3 * level, me.armour);
    for (const auto& b : r.blows) {
        if (!b.seen) continue;
        if (b.eats_food || b.absorbs_light) supplies += lands * SUPPLIES_LOST_AS_HIT_POINTS * moves;
        if (b.drains_experience) recalled += lands;
        else if (b.dice_known) recalled += lands * average_roll(b.dice, b.sides);
        else all_dice = false;
        // the poison goes on hurting after the blow, for 6 to 5 + the kind's level turns, and
        // no hit points come back meanwhile
        if (b.poisons) poison += lands * (5 + (level + 1) / 2.0) * me.poison_a_turn * moves;
    }
    if (all_dice) guess = recalled * moves;
    const kind_lore& l = lore[kind];
    return (guess * GUESS_WEIGHT_TURNS + l.damage_taken) / (GUESS_WEIGHT_TURNS + l.turns_beside) + supplies + poison;
}

double cost_of_fight(int s) {
    const int kind = state.sightings[s].kind;
    const double dealt = damage_dealt_per_turn(kind);
    if (dealt < 0.05) return 1e9;
    return (hit_points_left(s) + 1) / dealt * damage_taken_per_turn(kind);
}

bool too_dangerous(int kind) {
    const double dealt = damage_dealt_per_turn(kind);
    if (dealt < 0.05) return damage_taken_per_turn(kind) > 0;
    const double cost = (kind_hit_points(kind) + 1) / dealt * damage_taken_per_turn(kind);
    return cost > 0.7 * self().max_hp;
}

bool kind_measured(int kind) { return lore[kind].kills > 0 || recall_of(kind).life_known; }

void reset_monster_watch() {
    state = watch_state{};
    for (kind_lore& l : lore) l = kind_lore{};
    last_hit = 0;
    last_hit_sighting = -1;
}
