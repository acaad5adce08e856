#include "report_bookkeeping.h"

#include <cstring>
#include <string>

#include "autoplay_game.h"
#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "items/item_pool.h"
#include "level_memory.h"
#include "monsters/monster_memory.h"
#include "player/character_state.h"

namespace {

// The hit points at the end of the last two game turns (a player turn each at normal
// speed), newest first.
struct hit_point_history {
    int at_turn_end[2] = {};
    int noted = 0;
};
hit_point_history history;

bool killed() { return character.dead && std::strcmp(character.death_cause, "Quitting") != 0; }

// How far back the messages are read for the killer's last act.
constexpr int MESSAGE_LINES_READ = 6;

// The breath or the spell the sentence tells of ("breathes fire.", "casts a spell."), "" for
// anything else.
std::string magic_of(const std::string& act) {
    static const char* const breaths[] = {"lightning", "gas", "acid", "frost", "fire"};
    for (const char* breath : breaths)
        if (act == std::string("breathes ") + breath + ".") return std::string("breath of ") + breath;
    // the only spells that wound are those of light and serious wounds
    if (act == "casts a spell.") return "spell of wounds";
    return "";
}

// The killer's last act as the messages tell it, when it was magic: each sentence about the
// killer ("The Young Red Dragon ...") or about something unseen ("It ...") is its act, the
// newest first; the first one found tells.
std::string last_act_of(const char* cause) {
    int kind = -1;
    for (int k = 0; k < MONSTER_KIND_COUNT && kind < 0; ++k) {
        const char* name = monster_kinds[k].name;
        const std::size_t at = std::strlen(cause) > std::strlen(name) ? std::strlen(cause) - std::strlen(name) : 0;
        if (std::strcmp(cause + at, name) == 0 && (at == 0 || cause[at - 1] == ' ')) kind = k;
    }
    if (kind < 0) return "";
    const std::string named = std::string("The ") + monster_kinds[kind].name + " ";
    for (int back = 0; back < MESSAGE_LINES_READ; ++back) {
        const int slot = (message_line_state.last_message - back + MESSAGE_HISTORY_SIZE) % MESSAGE_HISTORY_SIZE;
        const std::string line = message_line_state.message_history[slot];
        // joined messages stand two blanks apart: the last of them is the newest
        std::size_t end = line.find_last_not_of(' ');
        while (end != std::string::npos) {
            const std::size_t gap = line.rfind("  ", end);
            const std::size_t start = line.find_first_not_of(' ', gap == std::string::npos ? 0 : gap);
            const std::string sentence = line.substr(start, end + 1 - start);
            for (const std::string& who : {named, std::string("It ")})
                if (sentence.rfind(who, 0) == 0) return magic_of(sentence.substr(who.size()));
            if (gap == std::string::npos) break;
            end = line.find_last_not_of(' ', gap);
        }
    }
    return "";
}

} // namespace

bool staircase_within_walking_reach(std::FILE* trace) {
    static int cells[MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH];
    const int count = cells_walkable_from(dungeon.player_row, dungeon.player_col, cells);
    bool found = false;
    for (int i = 1; i < count; ++i) {
        const int y = cells[i] / MAX_LEVEL_WIDTH, x = cells[i] % MAX_LEVEL_WIDTH;
        const uint8_t tval = item_tval_at(y, x);
        if (tval == TV_UP_STAIR || tval == TV_DOWN_STAIR) {
            found = true;
            if (trace != nullptr) std::fprintf(trace, "a staircase within walking reach at %d,%d\n", y, x);
        }
        const cell_view view = view_of(y, x);
        if (trace != nullptr && (view == cell_view::wall || !cell_known(y, x)))
            std::fprintf(trace, "  missed: %d,%d floor %d tval %d view %d known %d\n", y, x,
                         dungeon.map[y][x].floor_type, tval, static_cast<int>(view), cell_known(y, x));
    }
    return found;
}

void trace_level(std::FILE* out) {
    for (int y = 0; y < dungeon.level_height; ++y) {
        std::string line;
        for (int x = 0; x < dungeon.level_width; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            const uint8_t tval = item_tval_at(y, x);
            char c;
            if (y == dungeon.player_row && x == dungeon.player_col) c = '@';
            else if (cell_known(y, x)) {
                switch (view_of(y, x)) {
                case cell_view::wall: c = tval == TV_SECRET_DOOR ? 'S' : '#'; break;
                case cell_view::closed_door: c = '+'; break;
                case cell_view::stuck_door: c = 'X'; break;
                case cell_view::rubble: c = '%'; break;
                case cell_view::trap: c = '^'; break;
                case cell_view::down_stairs: c = '>'; break;
                case cell_view::up_stairs: c = '<'; break;
                default: c = cell.item_slot && tval < TV_GOLD ? '&' : tval == TV_GOLD ? '$' : '.';
                }
            } else if (is_passable_floor(cell.floor_type)) {
                c = tval == TV_DOWN_STAIR ? 'd' : tval == TV_UP_STAIR ? 'u' : ':';
            } else if (tval == TV_SECRET_DOOR) c = 's';
            else if (tval == TV_CLOSED_DOOR) c = 'c';
            else if (tval == TV_RUBBLE) c = 'r';
            else c = ' ';
            line += c;
        }
        std::fprintf(out, "%s\n", line.c_str());
    }
}

void reset_report_bookkeeping() { history = {}; }

void note_turn_for_the_report() {
    if (!character.exists || character.dead) return;
    history.at_turn_end[1] = history.at_turn_end[0];
    history.at_turn_end[0] = player.current_hit_points;
    if (history.noted < 2) ++history.noted;
}

void record_the_game_end(autoplay_game_result& result) {
    result.deepest = player.deepest_level;
    result.level = player.level;
    result.max_experience = player.max_experience;
    result.died = killed();
    result.death_cause = character.death_cause;
    result.died_in_town = result.died && dungeon.level == 0;
    if (result.died) result.death_magic = last_act_of(character.death_cause);
    // the hit points two player turns before the death: at the end of the turn before last
    const int before = history.noted >= 2 ? history.at_turn_end[1] : player.max_hit_points;
    result.sudden_death = result.died && 2 * before >= player.max_hit_points;
    if (result.notes.sealed) result.notes.truly_sealed = !staircase_within_walking_reach(nullptr);
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) result.kills[k] = monster_memory[k].kill_count;
}
