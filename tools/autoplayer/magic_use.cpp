#include "magic_use.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "autoplay_notes.h"
#include "judgement.h"
#include "key_plan.h"
#include "magic_lore.h"
#include "monster_watch.h"
#include "what_the_player_knows.h"

namespace {

using enum magic_purpose;

// How far a bolt or ball flies, and a thrown flask.
constexpr int BOLT_RANGE = 18;
constexpr int THROW_RANGE = 10;
constexpr double FLASK_DAMAGE = 7; // 2d6 of fire
// How far from a monster the player lines up to shoot at it.
constexpr int LINING_UP_DISTANCE = 3;
// Flasks kept back for the lantern, once there is one to fill.
constexpr int FLASKS_FOR_THE_LANTERN = 5;
// A blessing lasts at least this long.
constexpr int32_t BLESSING_TURNS = 12;
// A practice cast's experience is its own when it shows this soon after it.
constexpr int32_t PRACTICE_OUTCOME_TURNS = 3;
// Practice casts of one spell that brought no experience, after which it is let be: its first
// success came before (in a fight, say), or it is beyond the character for now.
constexpr int PRACTICE_ATTEMPTS = 3;
// Secret doors are looked for by magic again only after this many turns.
constexpr int32_t TURNS_BETWEEN_DOOR_FINDING = 400;
// How often a device of a kind the player knows works for it, about.
constexpr double DEVICE_WORKS = 0.8;
// What an unknown wand is reckoned to do, aimed at a monster.
constexpr double UNKNOWN_WAND_DAMAGE = 5;
// A spell failing more often than this is not worth the mana in a pinch.
constexpr int MOST_FAILURE = 50;

// The order a caster learns its spells in: what keeps it alive first; the rest after these,
// the lowest first.
constexpr const char* LEARNING_ORDER[] = {
    "Magic Missile",   "Cure Light Wounds", "Phase Door",          "Bless",           "Remove Fear",
    "Light Area",      "Call Light",        "Stinking Cloud",      "Find Hidden Traps/Doors",
    "Detect Doors/Stairs", "Lightning Bolt", "Portal",             "Cure Medium Wounds", "Frost Bolt",
    "Cure Poison",     "Slow Poison",       "Chant",               "Teleport Self",   "Orb of Draining",
    "Cure Serious Wounds", "Neutralize Poison", "Create Food",     "Fire Bolt",       "Frost Ball",
    "Cure Critical Wounds", "Teleport Other", "Haste Self",        "Heal",            "Fire Ball",
    "Prayer",
};

struct magic_use_state {
    int32_t blessed_until = -1;
    int32_t doors_found_turn = -1000000;
    // a study that learnt nothing ("You seem to be missing a book") is not tried again until
    // the character's level or its spells change
    int studied_at_level = -1;
    uint32_t spells_when_studied = 0;
    // the spells cast with success at least once, and the practice cast last begun: its
    // success shows as experience gained with nothing about to have been killed
    uint32_t tried = 0;
    uint8_t practices[SPELLS_IN_A_REALM] = {};
    int practised = -1;
    int32_t experience_before = 0;
    int32_t practice_turn = 0;
};
magic_use_state state;

autoplay_notes& notes() { return autoplay_notes_to_write(); }

int move_key(int direction) { return "?bjnh.lyku"[direction]; }

int grid_distance(int y1, int x1, int y2, int x2) {
    const int dy = std::abs(y1 - y2), dx = std::abs(x1 - x2);
    return dy > dx ? dy : dx;
}

bool may_have_charges(const item_known& item) { return !item.empty && !(item.bonuses_known && item.p1 == 0); }
bool untried(const item_known& item) { return !item.kind_known && !item.tried; }

// --- the commands, with the rest of their keys planned ------------------------------------

int cast_key(int spell, const magic_known& m, int direction) {
    const spell_known& s = m.spells[spell];
    const bool magic_realm = m.realm == MAGIC_REALM;
    const uint32_t book = carried(s.book_slot).effects;
    plan_key('a' + s.book_slot, magic_realm ? "Use which spell-book?" : "Use which Holy Book?");
    plan_key('a' + spell - std::countr_zero(book), magic_realm ? "Cast which spell?" : "Recite which prayer?");
    if (direction != 0) plan_key(move_key(direction), "Which direction?");
    ++notes().spells_cast;
    return magic_realm ? 'm' : 'p';
}

int quaff_key(int slot) {
    plan_key('a' + slot, "Quaff which potion?");
    ++notes().potions_quaffed;
    return 'q';
}

int read_key(int slot) {
    plan_key('a' + slot, "Read which scroll?");
    ++notes().scrolls_read;
    return 'r';
}

int aim_key(int slot, int direction) {
    plan_key('a' + slot, "Aim which wand?");
    plan_key(move_key(direction), "Which direction?");
    ++notes().wands_aimed;
    return 'z';
}

int use_staff_key(int slot) {
    plan_key('a' + slot, "Use which staff?");
    ++notes().staffs_used;
    return 'Z';
}

int throw_key(int slot, int direction) {
    plan_key('a' + slot, "Fire/Throw which one?");
    plan_key(move_key(direction), "Which direction?");
    ++notes().flasks_thrown;
    return 't';
}

// --- what the player has for a purpose -----------------------------------------------------

// The castable spell of the purpose that the mana pays for: the one whose power, failures
// counted, comes nearest to `wanted` from above, else the strongest; -1 for none.
int spell_for(magic_purpose purpose, const magic_known& m, double wanted, double& power) {
    if (!can_read_now()) return -1;
    int best = -1;
    double best_power = 0;
    for (int spell = 0; spell < SPELLS_IN_A_REALM; ++spell) {
        const spell_known& s = m.spells[spell];
        if (!s.castable || s.mana > m.mana || s.failure > MOST_FAILURE) continue;
        const magic_role role = role_of_spell(m.realm, s.name);
        if (role.purpose != purpose) continue;
        const double p = role.power * (100 - s.failure) / 100.0;
        const bool better = best < 0 || (best_power < wanted ? p > best_power : p >= wanted && p < best_power);
        if (better) {
            best = spell;
            best_power = p;
        }
    }
    power = best_power;
    return best;
}

int spell_for(magic_purpose purpose, const magic_known& m) {
    double ignored;
    return spell_for(purpose, m, 0, ignored);
}

bool usable_item(const item_known& item) {
    if (item.tval == TV_WAND || item.tval == TV_STAFF) return may_have_charges(item);
    if (is_scroll(item)) return can_read_now();
    return is_potion(item);
}

// The pack slot of an item known to serve the purpose, chosen as spell_for chooses; -1 for none.
int item_for(magic_purpose purpose, double wanted, double& power) {
    int best = -1;
    double best_power = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        const magic_role role = role_of_item(item);
        if (role.purpose != purpose || !usable_item(item)) continue;
        const bool better = best < 0 || (best_power < wanted ? role.power > best_power : role.power >= wanted && role.power < best_power);
        if (better) {
            best = slot;
            best_power = role.power;
        }
    }
    power = best_power;
    return best;
}

int item_for(magic_purpose purpose) {
    double ignored;
    return item_for(purpose, 0, ignored);
}

// The command that uses the item in the slot (a wand or a flask wants a direction first).
int use_item_key(int slot) {
    const item_known item = carried(slot);
    if (is_potion(item)) return quaff_key(slot);
    if (is_scroll(item)) return read_key(slot);
    if (item.tval == TV_STAFF) return use_staff_key(slot);
    return 0;
}

// A spell of the purpose, else an item: the spell keeps the potions and scrolls for when the
// mana is gone.
int spell_or_item_key(magic_purpose purpose) {
    const magic_known m = magic();
    if (const int spell = spell_for(purpose, m); spell >= 0) return cast_key(spell, m, 0);
    if (const int slot = item_for(purpose); slot >= 0) return use_item_key(slot);
    return 0;
}

// The mana kept for a hop away while the character is hurt.
int mana_kept_for_escape(const magic_known& m) {
    const self_known me = self();
    if (me.hp >= me.max_hp * 7 / 10) return 0;
    int kept = 0;
    for (const spell_known& s : m.spells)
        if (s.castable && role_of_spell(m.realm, s.name).purpose == escape && (kept == 0 || s.mana < kept)) kept = s.mana;
    return kept;
}

// --- lines from the player -----------------------------------------------------------------

// The direction of a bolt from the player that meets the monster on the cell first, 0 when
// none does: it stands on one of the eight lines within range, with no wall, door, rubble or
// other monster shown between.
int line_direction(int y, int x, int range) {
    const self_known me = self();
    const int dy = y - me.row, dx = x - me.col;
    if ((dy != 0 && dx != 0 && std::abs(dy) != std::abs(dx)) || (dy == 0 && dx == 0)) return 0;
    const int steps = grid_distance(y, x, me.row, me.col);
    if (steps > range) return 0;
    const int sy = dy > 0 ? 1 : dy < 0 ? -1 : 0, sx = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    for (int n = 1; n < steps; ++n) {
        const int cy = me.row + sy * n, cx = me.col + sx * n;
        const map_shows there = map_at(cy, cx);
        if (there == map_shows::wall || there == map_shows::closed_door || there == map_shows::rubble) return 0;
        if (monster_shown_at(cy, cx) >= 0) return 0;
    }
    for (int d = 1; d <= 9; ++d)
        if (row_step[d] == sy && col_step[d] == sx) return d;
    return 0;
}

int flasks_to_throw() {
    int flasks = 0, slot = -1;
    for (int p = 0; p < pack_slots_used(); ++p)
        if (carried(p).tval == TV_FLASK) {
            flasks += carried(p).number;
            slot = p;
        }
    if (has_lantern()) flasks -= FLASKS_FOR_THE_LANTERN;
    return flasks > 0 ? slot : -1;
}

// The best attack from afar at the sighting: its damage and the command that makes it.
struct attack_choice {
    double damage = 0;
    enum class by : uint8_t { nothing, spell, wand, flask } means = by::nothing;
    int spell = -1, slot = -1, direction = 0;
};

// The best attack at the sighting from where the player stands; or, when `anywhere`, from a
// cell in line with it a few steps away (the direction is then 0).
attack_choice best_attack_from_afar(int s, bool anywhere = false) {
    attack_choice best;
    const sighting& target = sighting_of(s);
    const self_known me = self();
    const int bolt = anywhere ? 0 : line_direction(target.y, target.x, BOLT_RANGE);
    if (bolt != 0 || anywhere) {
        const magic_known m = magic();
        const spell_attack spell = best_attack_spell(m.mana - mana_kept_for_escape(m));
        if (spell.spell >= 0 && spell.damage > best.damage) best = {spell.damage, attack_choice::by::spell, spell.spell, -1, bolt};
        for (int slot = 0; slot < pack_slots_used(); ++slot) {
            const item_known item = carried(slot);
            if (item.tval != TV_WAND || !may_have_charges(item)) continue;
            const magic_role role = role_of_item(item);
            const double damage = untried(item) ? UNKNOWN_WAND_DAMAGE
                                  : role.purpose == attack ? role.power * DEVICE_WORKS
                                                           : 0;
            if (damage > best.damage) best = {damage, attack_choice::by::wand, -1, slot, bolt};
        }
    }
    const int thrown = anywhere ? 0 : line_direction(target.y, target.x, THROW_RANGE);
    const int flask = flasks_to_throw();
    if ((thrown != 0 || anywhere) && flask >= 0) {
        const int steps = anywhere ? LINING_UP_DISTANCE : grid_distance(target.y, target.x, me.row, me.col);
        const int skill = me.throwing_skill - steps;
        const double damage = hit_chance(skill, kind_armour(target.kind)) * FLASK_DAMAGE;
        if (damage > best.damage) best = {damage, attack_choice::by::flask, -1, flask, thrown};
    }
    return best;
}

} // namespace

// --- learning ------------------------------------------------------------------------------

uint32_t spells_learnt(const magic_known& m) {
    uint32_t learnt = 0;
    for (int spell = 0; spell < SPELLS_IN_A_REALM; ++spell)
        if (m.spells[spell].learnt) learnt |= 1u << spell;
    return learnt;
}

int study_key() {
    const magic_known m = magic();
    if (!m.may_study || self().confused) return 0;
    const int level = self().level;
    if (state.studied_at_level == level && state.spells_when_studied == spells_learnt(m)) return 0;
    state.studied_at_level = level;
    state.spells_when_studied = spells_learnt(m);
    if (m.realm == PRAYER_REALM) return 'G'; // the gods choose the prayers
    if (!can_read_now()) {
        state.studied_at_level = -1; // again once there is light to read by
        return 0;
    }
    // the spells offered, in the order the list shows them: those of the books carried that
    // are not learnt and are within the character's level
    uint32_t books = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (carried(slot).tval == TV_MAGIC_BOOK) books |= carried(slot).effects;
    int offered[SPELLS_IN_A_REALM];
    int count = 0;
    for (int spell = 0; spell < SPELLS_IN_A_REALM; ++spell)
        if (((books >> spell) & 1) && !m.spells[spell].learnt && m.spells[spell].level <= level) offered[count++] = spell;
    if (count == 0) return 0;
    int choice = 0, choice_rank = 1000;
    for (int n = 0; n < count; ++n) {
        int rank = 100 + offered[n];
        for (int r = 0; r < static_cast<int>(std::size(LEARNING_ORDER)); ++r)
            if (std::strcmp(LEARNING_ORDER[r], m.spells[offered[n]].name) == 0) rank = r;
        if (rank < choice_rank) {
            choice_rank = rank;
            choice = n;
        }
    }
    plan_key('a' + choice, "Learn which spell?");
    return 'G';
}

// --- in a fight ----------------------------------------------------------------------------

int heal_key(int wanted) {
    const magic_known m = magic();
    double spell_power = 0, item_power = 0;
    const int spell = spell_for(heal, m, wanted, spell_power);
    const int slot = item_for(heal, wanted, item_power);
    // the prayer while it does about as well as the potion would, the potion when it does
    // much more: the potions are for when the mana is gone
    if (spell >= 0 && (slot < 0 || spell_power >= wanted || spell_power >= 0.6 * item_power)) return cast_key(spell, m, 0);
    if (slot >= 0) return use_item_key(slot);
    return 0;
}

int escape_key(bool far) {
    if (far) {
        if (int key = spell_or_item_key(far_escape)) return key;
    }
    if (int key = spell_or_item_key(escape)) return key;
    return 0;
}

int banish_key(int s) {
    const sighting& target = sighting_of(s);
    const int direction = line_direction(target.y, target.x, BOLT_RANGE);
    if (direction == 0) return 0;
    const magic_known m = magic();
    if (const int spell = spell_for(banish, m); spell >= 0) return cast_key(spell, m, direction);
    if (const int slot = item_for(banish); slot >= 0 && carried(slot).tval == TV_WAND) return aim_key(slot, direction);
    return 0;
}

int cure_key(bool hurt_by_the_unseen) {
    const self_known me = self();
    if (me.afraid)
        if (int key = spell_or_item_key(cure_fear)) return key;
    if (me.poisoned)
        if (int key = spell_or_item_key(cure_poison)) return key;
    if (me.confused)
        if (const int slot = item_for(cure_confusion); slot >= 0) return use_item_key(slot);
    if (hurt_by_the_unseen)
        if (int key = spell_or_item_key(see_invisible)) return key;
    return 0;
}

int prepare_for_a_fight_key() {
    const self_known me = self();
    if (me.turn < state.blessed_until) return 0;
    const magic_known m = magic();
    const int spell = spell_for(bless, m);
    if (spell < 0 || m.mana < m.spells[spell].mana + mana_kept_for_escape(m) + 2) return 0;
    state.blessed_until = me.turn + BLESSING_TURNS;
    return cast_key(spell, m, 0);
}

double attack_from_afar_damage(int s) { return best_attack_from_afar(s).damage; }

double attack_from_a_line_damage(int s) { return best_attack_from_afar(s, true).damage; }

bool lined_up_cell(int s, int y, int x) {
    const sighting& target = sighting_of(s);
    const int dy = target.y - y, dx = target.x - x;
    if ((dy != 0 && dx != 0 && std::abs(dy) != std::abs(dx)) || (dy == 0 && dx == 0)) return false;
    const int steps = grid_distance(y, x, target.y, target.x);
    return steps >= 2 && steps <= LINING_UP_DISTANCE + 2;
}

int attack_from_afar_key(int s) {
    const attack_choice best = best_attack_from_afar(s);
    const sighting& target = sighting_of(s);
    switch (best.means) {
    case attack_choice::by::spell:
        note_attack_from_afar(target.y, target.x, role_of_spell(magic().realm, magic().spells[best.spell].name).power);
        return cast_key(best.spell, magic(), best.direction);
    case attack_choice::by::wand: {
        const magic_role role = role_of_item(carried(best.slot));
        note_attack_from_afar(target.y, target.x, role.purpose == attack ? role.power : UNKNOWN_WAND_DAMAGE);
        return aim_key(best.slot, best.direction);
    }
    case attack_choice::by::flask:
        note_attack_from_afar(target.y, target.x, FLASK_DAMAGE);
        return throw_key(best.slot, best.direction);
    default: return 0;
    }
}

// --- calm moments --------------------------------------------------------------------------

// The first success of each spell or prayer brings experience, four times its own: one learnt
// and not yet cast with success is cast where nothing is about, with the mana for it, to no
// purpose but that (a bolt down the map into whatever wall it meets, light where it is light
// already).
int practice_key() {
    const self_known me = self();
    const magic_known m = magic();
    if (state.practised >= 0) {
        if ((me.experience > state.experience_before && me.turn - state.practice_turn <= PRACTICE_OUTCOME_TURNS) ||
            ++state.practices[state.practised] >= PRACTICE_ATTEMPTS)
            state.tried |= 1u << state.practised;
        state.practised = -1;
    }
    if (m.realm == NO_REALM || !can_read_now()) return 0;
    for (int spell = 0; spell < SPELLS_IN_A_REALM; ++spell) {
        const spell_known& known = m.spells[spell];
        if (!known.learnt || !known.castable || known.mana > m.mana || ((state.tried >> spell) & 1)) continue;
        const magic_purpose purpose = role_of_spell(m.realm, known.name).purpose;
        // only what asks nothing more than a direction: no item to pick, no level to leave
        if (purpose == none || purpose == harmful || purpose == identify || purpose == recharge ||
            purpose == recall || purpose == far_escape)
            continue;
        const bool aimed = purpose == attack || purpose == banish;
        state.practised = spell;
        state.experience_before = me.experience;
        state.practice_turn = me.turn;
        return cast_key(spell, m, aimed ? 2 : 0);
    }
    return 0;
}

int calm_magic_key(bool safe_to_try) {
    const self_known me = self();
    if (int key = study_key()) return key;
    if (safe_to_try)
        if (int key = practice_key()) return key;
    if ((me.hungry || me.weak) && food_in_pack() == 0)
        if (int key = spell_or_item_key(food)) return key;
    if (in_dark_room() && can_read_now()) {
        const magic_known m = magic();
        const int spell = spell_for(light, m);
        if (spell >= 0 && m.mana >= m.max_mana / 2) return cast_key(spell, m, 0);
        if (const int slot = item_for(light); slot >= 0) return use_item_key(slot);
    }
    if (const int slot = item_for(any_time); slot >= 0) return use_item_key(slot);
    // a curse known on what is worn is lifted
    bool cursed = false;
    for (int slot = WORN_WEAPON; slot < INVENTORY_SLOTS; ++slot) cursed = cursed || carried(slot).known_cursed;
    if (cursed)
        if (int key = spell_or_item_key(remove_curse)) return key;
    // a device found empty is charged again
    if (const int scroll = item_for(recharge); scroll >= 0)
        for (int slot = 0; slot < pack_slots_used(); ++slot) {
            const item_known item = carried(slot);
            if ((item.tval == TV_WAND || item.tval == TV_STAFF) && item.empty) {
                const int key = read_key(scroll);
                plan_key('a' + slot, "Recharge which item?");
                return key;
            }
        }
    // what an item is, told by a scroll rather than found out by trying it
    if (const int scroll = item_for(identify); scroll >= 0)
        for (int slot = 0; slot < pack_slots_used(); ++slot) {
            const item_known item = carried(slot);
            if (slot == scroll || !untried(item) || !(is_potion(item) || is_scroll(item) || item.tval == TV_WAND || item.tval == TV_STAFF))
                continue;
            const int key = read_key(scroll);
            plan_key('a' + slot, "Item you wish identified?");
            return key;
        }
    if (!safe_to_try) return 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        if (!untried(item)) continue;
        if (is_potion(item)) return quaff_key(slot);
        if (is_scroll(item) && can_read_now()) return read_key(slot);
        if (item.tval == TV_STAFF && may_have_charges(item)) return use_staff_key(slot);
    }
    return 0;
}

int find_doors_key() {
    const int32_t turn = self().turn;
    if (turn - state.doors_found_turn < TURNS_BETWEEN_DOOR_FINDING) return 0;
    int key = spell_or_item_key(find_doors);
    if (key == 0) key = spell_or_item_key(map);
    if (key != 0) state.doors_found_turn = turn;
    return key;
}

bool carries_recall() { return item_for(recall) >= 0; }

int recall_key() {
    if (self().recall_active) return 0;
    const int slot = item_for(recall);
    return slot >= 0 ? read_key(slot) : 0;
}

void magic_enter_level() { state.doors_found_turn = -1000000; }

void reset_magic_use() { state = {}; }
