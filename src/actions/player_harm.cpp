/*
 * Subtracts harm from the hit points, then redraws them while they are 0 or more and otherwise
 * ends the character.
 */
#include "actions/player_harm.h"

#include "player/character_state.h"
#include "player/player_record.h"
#include "player/status_display.h"

void damage_player(int damage, const char* cause) {
    if (player.invulnerability_turns > 0) damage = 0;
    player.current_hit_points = static_cast<int16_t>(player.current_hit_points - damage);
    if (player.current_hit_points >= 0) {
        show_hit_points();
        return;
    }
    kill_player(cause);
}
