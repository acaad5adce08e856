#include "report_bookkeeping.h"

#include <cstring>
#include <string>

#include "autoplay_game.h"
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
    // the hit points two player turns before the death: at the end of the turn before last
    const int before = history.noted >= 2 ? history.at_turn_end[1] : player.max_hit_points;
    result.sudden_death = result.died && 2 * before >= player.max_hit_points;
    if (result.notes.sealed) result.notes.truly_sealed = !staircase_within_walking_reach(nullptr);
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) result.kills[k] = monster_memory[k].kill_count;
}
