/*
 * Turns the fixed data of one monster kind, filtered by what has been learnt about it, into
 * sentences on the screen. The entry point picks either the stored memory or a filled-in wizard
 * copy, masks the flags with it, and runs the section functions in reading order. Each section
 * prints fragments that carry their own leading blank and punctuation, so the pieces join without
 * a separator. The fragments collect in one shared line buffer, which reaches the screen only when
 * a line is complete. The buffer, its position and the screen row must therefore be reset before
 * the first fragment and flushed by a newline after the last.
 */
#include "monsters/monster_recall.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/player_record.h"
#include "monsters/monster_memory.h"
#include "player/character_state.h"

namespace {

constexpr int RECALL_LINE_LENGTH = 80;

// The line being filled, without a terminator; text after a break point moves to its front as the
// start of the next line.
char recall_line[RECALL_LINE_LENGTH];
// Index where the next character goes, 0 to RECALL_LINE_LENGTH - 1; the last index is where a line
// must break.
int recall_position;
int recall_row;

const char* const breath_words[] = {"lightning", "poison gases", "acid", "frost", "fire"};
const char* const spell_words[] = {
    "teleport short distances", "teleport long distances", "teleport its prey", "cause light wounds",
    "cause serious wounds",     "paralyse its prey",       "induce blindness",  "confuse",
    "terrify",                  "summon a monster",        "summon the undead", "slow its prey",
    "drain mana",
};
// Indexed directly by a blow's effect number, 0 to 24; entry 0 also stands in for any number past
// the table.
const char* const effect_words[] = {
    "do something undefined", "attack",         "weaken",         "confuse",         "terrify",
    "shoot flames",           "shoot acid",     "freeze",         "shoot lightning", "corrode",
    "blind",                  "paralyse",       "steal money",    "steal things",    "poison",
    "reduce dexterity",       "reduce constitution", "drain intelligence", "drain wisdom",
    "lower experience",       "call for help",  "disenchant",     "eat your food",   "absorb light",
    "absorb charges",
};
// Indexed by a blow's method number, 0 to 19, with entry 0 as the fallback. The order must match
// the numbers in the blow table.
const char* const method_words[] = {
    "make an undefined advance", "hit",   "bite",  "claw",   "sting",         "touch", "kick",
    "gaze",                      "breathe", "spit", "wail",  "embrace",       "crawl on you",
    "release spores",            "beg",   "slime you", "crush", "trample",    "drool", "insult",
};
const char* const erratic_words[] = {" not at all", " a bit", "", " quite", " very", " most", " highly", " extremely"};
const char* const ability_words[] = {"move invisibly", "open doors", "pass through walls", "kill weaker creatures",
                                     "pick up objects", "breed explosively"};
const char* const weakness_words[] = {"frost", "fire", "poison", "acid", "bright light", "rock remover"};

// Bit ranges, both ends included, for list_bits. Each word table above holds one entry per bit of
// its range, lowest bit first, so a changed range needs a changed table: bits 4 to 16 go with the
// 13 spell words.
constexpr int FIRST_SPELL_BIT = 4, LAST_SPELL_BIT = 16;
constexpr int FIRST_BREATH_BIT = 19, LAST_BREATH_BIT = 23;
constexpr int FIRST_ABILITY_BIT = 16, LAST_ABILITY_BIT = 21;
constexpr int FIRST_WEAKNESS_BIT = 4, LAST_WEAKNESS_BIT = 9;

void recall_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats one fragment and passes it on to recall_print, which does the wrapping. A fragment
// longer than 159 characters is cut short by vsnprintf.
void recall_printf(const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    recall_print(text);
}

const char* has_or_have(int count) { return count == 1 ? "has" : "have"; }

int count_bits(uint32_t flags, int first, int last) {
    int n = 0;
    for (int bit = first; bit <= last; bit++) n += (flags >> bit) & 1u;
    return n;
}

// A list of the words of the set bits: the opening before the first, ", " between and the
// last joiner before the last of several. False when no bit is set.
bool list_bits(uint32_t flags, int first, int last, const char* const* words, const char* opening,
               const char* last_joiner) {
    // Counted beforehand, because the joiner before the last word can only be chosen when the
    // total is known. Three set bits give opening, comma, last joiner; a single one gives just the
    // opening.
    int total = count_bits(flags, first, last);
    int shown = 0;
    for (int bit = first; bit <= last; bit++) {
        if (((flags >> bit) & 1u) == 0) continue;
        recall_print(shown == 0 ? opening : shown == total - 1 ? last_joiner : ", ");
        recall_print(words[bit - first]);
        shown++;
    }
    return shown > 0;
}

// The most drops a kind can leave at one death, as wizard mode shows it.
uint32_t most_drops(uint32_t move_flags) {
    // Each dice flag adds its highest roll, so a kind with MOVE_DROP_90 and MOVE_DROP_2D2 yields 1
    // + 4 = 5.
    uint32_t drops = 0;
    if (move_flags & MOVE_DROP_60) drops += 1;
    if (move_flags & MOVE_DROP_90) drops += 1;
    if (move_flags & MOVE_DROP_1D2) drops += 2;
    if (move_flags & MOVE_DROP_2D2) drops += 4;
    if (move_flags & MOVE_DROP_4D2) drops += 8;
    return drops;
}

// Wizard mode knows everything about the kind but how often it killed.
monster_memory_entry everything_known(const monster_kind& k, const monster_memory_entry& m) {
    // Works on a copy, so looking in wizard mode leaves the real memory as it was. The death count
    // stays as remembered.
    monster_memory_entry all = m;
    // In learnt flags the drop field holds a number of drops, not the kind's own flags, so those
    // bits are cleared before the number is shifted in.
    all.learnt_move_flags = (k.move_flags & ~MEMORY_DROP_MASK) | (most_drops(k.move_flags) << MEMORY_DROP_SHIFT);
    all.learnt_spell_flags = k.spell_flags;
    // Filling the whole cast counter makes recall_magic treat the kind as seen casting and often
    // enough to tell its frequency.
    if ((k.spell_flags & SPELL_FREQUENCY_MASK) != 0) all.learnt_spell_flags |= MEMORY_CAST_MASK;
    all.kill_count = MEMORY_COUNT_LIMIT;
    all.learnt_defense_flags = k.defense_flags;
    all.wake_count = all.ignore_count = MEMORY_SMALL_COUNT_LIMIT;
    for (int slot = 0; slot < 4 && k.blows[slot] != 0; slot++) all.blow_counts[slot] = MEMORY_SMALL_COUNT_LIMIT;
    // A magic-only kind is recognised by a count in slot 0 with no blow behind it; recall_attacks
    // turns that into the sentence about having no physical attacks.
    if (k.move_flags & MOVE_MAGIC_ONLY) all.blow_counts[0] = MEMORY_SMALL_COUNT_LIMIT;
    return all;
}

void recall_battles(const monster_memory_entry& m) {
    const int deaths = m.death_count, kills = m.kill_count;
    if (deaths > 0) {
        recall_printf("%d of the contributors to your monster memory %s", deaths, has_or_have(deaths));
        recall_print(" been killed by this creature, and ");
        if (kills > 0) recall_printf("at least %d of the beasts %s been exterminated.", kills, has_or_have(kills));
        else recall_print("it is not ever known to have been defeated.");
    } else if (kills > 0) {
        recall_printf("At least %d of these creatures %s", kills, has_or_have(kills));
        recall_print(" been killed by contributors to your monster memory.");
    } else {
        recall_print("No known battles to the death are recalled.");
    }
}

// Builds a single sentence from optional clauses. The flag open records whether the sentence has
// begun: a later clause then joins with a conjunction, otherwise it starts with "It", and the full
// stop appears only if something was said.
void recall_movement(const monster_kind& k, uint32_t moves, int kills) {
    bool open = false;
    if (k.level == 0) {
        recall_print(" It lives in the town");
        open = true;
    } else if (kills > 0) {
        // Fifty feet to a level, held at level 50: level 12 reads 600 feet, level 60 reads 2500.
        recall_printf(" It is normally found at depths of %d feet", 50 * (k.level < 50 ? k.level : 50));
        open = true;
    }
    if (moves & 0x3Fu) {
        recall_print(open ? ", and" : " It");
        open = true;
        recall_print(" moves");
        bool erratic = (moves & MOVE_RANDOM_BITS) != 0;
        if (erratic) {
            recall_print(erratic_words[(moves & MOVE_RANDOM_BITS) >> 3]);
            recall_print(" erratically");
        }
        // Speed is stored with 11 as normal, so 12 gives 2 and reads "quickly", while 10 gives 0
        // and reads "slowly".
        int s = k.speed - 10;
        if (s == 1) {
            recall_print(" at normal speed");
        } else {
            if (erratic) recall_print(", and");
            if (s == 2) recall_print(" quickly");
            else if (s == 3) recall_print(" very quickly");
            else if (s > 3) recall_print(" unbelievably quickly");
            else if (s == 0) recall_print(" slowly");
            else if (s == -1) recall_print(" very slowly");
            else recall_print(" incredibly slowly");
        }
    }
    if (moves & MOVE_NEVER_MOVES) {
        recall_print(open ? ", but" : " It");
        open = true;
        recall_print(" does not deign to chase intruders");
    }
    if (moves & MOVE_MAGIC_ONLY) {
        recall_print(open ? ", but" : " It");
        open = true;
        recall_print(" always moves and attacks by using magic");
    }
    if (open) recall_print(".");
}

const char* level_suffix(int level) {
    // The teens take "th" whatever their last digit, as in 11th or 112th, so they must be caught
    // before the last digit is looked at.
    if (level % 100 >= 10 && level % 100 <= 19) return "th";
    switch (level % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

void recall_worth(const monster_kind& k) {
    recall_print(" A kill of this");
    if (k.defense_flags & DEFENSE_ANIMAL) recall_print(" natural");
    if (k.defense_flags & DEFENSE_EVIL) recall_print(" evil");
    if (k.defense_flags & DEFENSE_UNDEAD) recall_print(" undead");
    // Kept at 1 or more because it divides below.
    const long level = player.level > 0 ? player.level : 1;
    const long e = static_cast<long>(k.exp_value) * k.level;
    const long whole = e / level;
    // The remainder is taken to thousandths and rounded to hundredths in integers. With 30
    // experience, kind level 10 and player level 7, 300 / 7 leaves 42 remainder 6; 6000 / 7 is
    // 857, and (857 + 5) / 10 gives 86, so 42.86.
    const long hundredths = ((e % level) * 1000 / level + 5) / 10;
    recall_printf(" creature is worth %ld.%02ld point%s", whole, hundredths, whole == 1 && hundredths == 0 ? "" : "s");
    // Eighth, eleventh and eighteenth start with a vowel sound and take "an".
    const bool an = level == 8 || level == 11 || level == 18;
    recall_printf(" for a%s %ld%s level character.", an ? "n" : "", level, level_suffix(static_cast<int>(level)));
}

// Breaths and spells share one sentence: the spell part continues it if a breath was listed and
// opens it otherwise. Until a cast has been counted, known breath bits are worded as resistances.
void recall_magic(const monster_kind& k, const monster_memory_entry& m, uint32_t spells) {
    const bool seen_casting = (m.learnt_spell_flags & MEMORY_CAST_MASK) != 0;
    bool breathes = list_bits(spells, FIRST_BREATH_BIT, LAST_BREATH_BIT, breath_words,
                              seen_casting ? " It can breathe " : " It is resistant to ", " and ");
    if (count_bits(spells, FIRST_SPELL_BIT, LAST_SPELL_BIT) > 0) {
        recall_print(breathes ? ", and is also" : " It is");
        list_bits(spells, FIRST_SPELL_BIT, LAST_SPELL_BIT, spell_words, " magical, casting spells which ", " or ");
    }
    if ((spells & (SPELL_CASTS | SPELL_BREATHS)) != 0) {
        // The frequency is told only after more than five counted casts. It is read from the kind
        // because the caller has cleared those bits from spells.
        if ((m.learnt_spell_flags & MEMORY_CAST_MASK) > 5)
            recall_printf("; 1 time in %ld", static_cast<long>(k.spell_flags & SPELL_FREQUENCY_MASK));
        recall_print(".");
    }
}

void recall_armour(const monster_kind& k, int kills) {
    // Deeper kinds give up their armour and hit dice after fewer kills. Level 0 allows 304 / 4 =
    // 76 kills without telling, so the 77th reveals them; at level 34 the limit is 8 and the ninth
    // does. Adding 4 also keeps the divisor above zero for town kinds.
    if (kills <= 304 / (k.level + 4)) return;
    recall_printf(" It has an armor rating of %d", k.armour_class);
    recall_printf(" and a%s life rating of %dd%d.", (k.defense_flags & DEFENSE_MAX_HIT_POINTS) ? " maximized" : "",
                  k.hit_dice.count, k.hit_dice.sides);
}

// Abilities and weaknesses each form their own sentence, while warm blood and resistance to sleep
// are joined in one.
void recall_abilities(uint32_t moves, uint32_t defense) {
    if (list_bits(moves, FIRST_ABILITY_BIT, LAST_ABILITY_BIT, ability_words, " It can ", " and ")) recall_print(".");
    if (list_bits(defense, FIRST_WEAKNESS_BIT, LAST_WEAKNESS_BIT, weakness_words, " It is susceptible to ", " and "))
        recall_print(".");
    bool warm = (defense & DEFENSE_WARM_BLOODED) != 0;
    if (warm) recall_print(" It is warm blooded");
    if (defense & DEFENSE_NO_SLEEP) {
        recall_print(warm ? ", and" : " It");
        recall_print(" cannot be charmed or slept");
    }
    if (warm || (defense & DEFENSE_NO_SLEEP)) recall_print(".");
}

const char* alertness_words(int v) {
    // Tested from the highest bound down, so the first match decides; a value of exactly 10 falls
    // past the test for 10 and reads "is fairly observant of".
    if (v > 200) return "prefers to ignore";
    if (v > 95) return "pays very little attention to";
    if (v > 75) return "pays little attention to";
    if (v > 45) return "tends to overlook";
    if (v > 25) return "takes quite a while to see";
    if (v > 10) return "takes a while to see";
    if (v > 5) return "is fairly observant of";
    if (v > 3) return "is observant of";
    if (v > 1) return "is very observant of";
    if (v == 1) return "is vigilant for";
    return "is ever vigilant for";
}

void recall_alertness(const monster_kind& k, const monster_memory_entry& m) {
    const int v = k.sleep_value;
    // Deep sleepers need more observed wakings: a sleep value of 30 is told after 6, since 36 >
    // 30, but not after 5. A full ignore counter serves as well, and for a sleep value of 0 ten
    // kills are enough.
    if (m.wake_count * m.wake_count > v || m.ignore_count == MEMORY_SMALL_COUNT_LIMIT || (v == 0 && m.kill_count >= 10)) {
        recall_print(" It ");
        recall_print(alertness_words(v));
        recall_printf(" intruders, which it may notice from %d feet.", 10 * k.notice_range);
    }
}

void recall_treasure(const monster_kind& k, uint32_t moves) {
    const bool objects = (moves & MOVE_CARRIES_OBJECTS) != 0, gold = (moves & MOVE_CARRIES_GOLD) != 0;
    if (!objects && !gold) return;
    // The number of drops learnt so far, unpacked from its field in the learnt flags; it chooses
    // between singular, "one or two" and "up to".
    const long c = static_cast<long>((moves & MEMORY_DROP_MASK) >> MEMORY_DROP_SHIFT);
    // Taken from the kind, since the learnt field keeps a number and cannot tell a 60 from a 90
    // percent flag when choosing "sometimes" or "often".
    const uint32_t drops = k.move_flags & MOVE_DROP_BITS;
    recall_print(" It may");
    if (c == 1) recall_print(drops == MOVE_DROP_60 ? " sometimes" : " often");
    else if (c == 2 && drops == (MOVE_DROP_60 | MOVE_DROP_90)) recall_print(" often");
    recall_print(" carry");
    const bool small = (moves & MOVE_SMALL_OBJECTS) != 0;
    const char* objects_word = c == 1 ? (small ? " a small object" : " an object") : (small ? " small objects" : " objects");
    if (c == 2) recall_print(" one or two");
    else if (c != 1) recall_printf(" up to %ld", c);
    if (objects) {
        recall_print(objects_word);
        if (gold) {
            recall_print(" or treasure");
            if (c > 1) recall_print("s");
        }
        recall_print(".");
    } else {
        recall_print(c == 1 ? " treasure." : " treasures.");
    }
}

void recall_attacks(const monster_kind& k, const monster_memory_entry& m) {
    int known = 0;
    // The number of slots ever seen in use, needed beforehand so that the last blow listed can be
    // joined with "and".
    for (uint8_t count : m.blow_counts) known += count != 0;
    int shown = 0;
    for (int slot = 0; slot < 4 && k.blows[slot] != 0; slot++) {
        if (m.blow_counts[slot] == 0) continue;
        const monster_blow& blow = monster_blows[k.blows[slot]];
        shown++;
        recall_print(shown == 1 ? " It can " : shown == known ? ", and " : ", ");
        recall_print(method_words[blow.method <= 19 ? blow.method : 0]);
        const bool has_dice = blow.dice != 0 && blow.sides != 0;
        // Effect 1 without dice adds nothing to the method, so the blow is then named by its
        // method alone.
        if (blow.effect != 1 || has_dice) {
            recall_print(" to ");
            recall_print(effect_words[blow.effect <= 24 ? blow.effect : 0]);
        }
        // Heavier dice take more blows to learn, and deeper kinds fewer. For 1d6 at level 6, 10
        // times the count must pass 480, so the 49th blow tells; at level 36 the 13th does.
        if (has_dice && (k.level + 4) * m.blow_counts[slot] > 80 * blow.dice * blow.sides) {
            // Effect 19 lowers experience, so its dice are an amount lost and read "by" instead of
            // "with damage".
            recall_print(blow.effect == 19 ? " by" : " with damage");
            recall_printf(" %dd%d", blow.dice, blow.sides);
        }
    }
    if (shown > 0) recall_print(".");
    else if (known > 0 && m.blow_counts[0] >= 10) recall_print(" It has no physical attacks.");
    else recall_print(" Nothing is known about its attack.");
}

} // namespace

// Stores characters until a newline arrives or the last index is reached, then shows the line up
// to its break point and carries the rest over. Text without a completed line stays in the buffer,
// so a word may arrive in several calls and still wrap whole.
void recall_print(const char* text) {
    for (const char* p = text; *p != 0; ++p) {
        const char c = *p;
        recall_line[recall_position] = c;
        if (c != '\n' && recall_position < RECALL_LINE_LENGTH - 1) {
            recall_position++;
            continue;
        }
        // A newline or a blank at the edge is itself the break; any other character sends the
        // search back to the last blank.
        int break_point = recall_position;
        if (c != '\n' && c != ' ') {
            while (break_point > 0 && recall_line[break_point] != ' ') break_point--;
            // a line without any blank is cut where it is full
            if (recall_line[break_point] != ' ') break_point = recall_position;
        }
        char shown[RECALL_LINE_LENGTH];
        std::memcpy(shown, recall_line, static_cast<std::size_t>(break_point));
        shown[break_point] = 0;
        show_at(shown, recall_row, 0);
        recall_row++;
        // The break character is dropped. With a break at 75 and the position at 79, four
        // characters move to the front and the next one goes to index 4. memmove is needed because
        // the two ranges may overlap.
        int rest = recall_position - break_point;
        std::memmove(recall_line, recall_line + break_point + 1, static_cast<std::size_t>(rest));
        recall_position = rest;
    }
}

int show_monster_recall(int kind) {
    // A kind outside the table returns as if escape had been pressed, with nothing drawn and no
    // key awaited.
    if (kind < 0 || kind >= MONSTER_KIND_COUNT) return KEY_CODE_ESCAPE;
    const monster_kind& k = monster_kinds[kind];
    const monster_memory_entry m = character.wizard_mode ? everything_known(k, monster_memory[kind]) : monster_memory[kind];

    const uint32_t spells = k.spell_flags & m.learnt_spell_flags & ~SPELL_FREQUENCY_MASK;
    // Not masked with the kind's flags, because the drop field holds a number that masking would
    // spoil. The flag for winning the game is added even when it has not been learnt.
    const uint32_t moves = m.learnt_move_flags | (k.move_flags & MOVE_WINS_GAME);
    const uint32_t defense = k.defense_flags & m.learnt_defense_flags;

    // Both survive from the previous recall, so they must go back to zero before the first
    // fragment.
    recall_row = 0;
    recall_position = 0;
    recall_printf("The %s:\n", k.name);
    recall_battles(m);
    recall_movement(k, moves, m.kill_count);
    // The worth is told only once the kind has been killed at least once.
    if (m.kill_count > 0) recall_worth(k);
    recall_magic(k, m, spells);
    recall_armour(k, m.kill_count);
    recall_abilities(moves, defense);
    recall_alertness(k, m);
    recall_treasure(k, moves);
    recall_attacks(k, m);
    if (moves & MOVE_WINS_GAME) recall_print(" Killing one of these wins the game!");
    // Flushes the unfinished last line and moves recall_row on, which leaves the row below the
    // text for the pause prompt.
    recall_print("\n");
    show_at("--pause--", recall_row, 0);
    return read_key();
}
