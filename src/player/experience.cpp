/*
 * Keeps level, experience and hit points in step: a gain climbs one level at a time, while a loss
 * recounts the level from 1. Each change of level recomputes the hit points and then the spells
 * and mana.
 */
#include "player/experience.h"

#include <cstdio>

#include "console/message_line.h"
#include "dungeon/player_record.h"
#include "player/player_stats.h"
#include "player/spell_learning.h"
#include "player/status_display.h"

void check_experience() {
    if (player.experience > MAX_EXPERIENCE) player.experience = MAX_EXPERIENCE;
    while (player.level < MAX_PLAYER_LEVEL && player.experience >= experience_to_advance(player.level)) gain_level();
    // This comes after the level gains, so the maximum is compared with the experience left once
    // gain_level has cut the excess.
    if (player.experience > player.max_experience) player.max_experience = player.experience;
    show_experience();
}

void gain_level() {
    player.level += 1;
    char text[40];
    std::snprintf(text, sizeof text, "Welcome to level %d.", player.level);
    print_message(text);
    compute_hit_points();
    // one gain carries over only half of what is left above the next level; the last level
    // has no next one to measure against
    if (player.level < MAX_PLAYER_LEVEL) {
        int32_t next = experience_to_advance(player.level);
        // With 100 points and the next level at 40, 40 + 60 / 2 = 70 remain; that still pays for
        // the level, so the loop in check_experience goes round again.
        if (player.experience > next) player.experience = next + (player.experience - next) / 2;
    }
    show_level();
    show_title();
    recount_spells_and_mana();
}

void compute_hit_points() {
    if (player.level < 1) return; // no character yet
    int value = player.level_hit_points[player.level - 1] +
                hit_point_adjustment(player.effective_stats[STAT_CON]) * player.level;
    // A poor constitution cannot push the maximum below level + 1; the heroism bonuses are added
    // on top of that floor.
    if (value < player.level + 1) value = player.level + 1;
    if (player.status_flags & STATUS_HERO) value += 10;
    if (player.status_flags & STATUS_SUPER_HERO) value += 20;
    if (value == player.max_hit_points || player.max_hit_points == 0) return;
    // the current hit points, fraction and all, keep their share of the maximum
    int64_t current = int64_t{player.current_hit_points} * 65536 + player.hit_point_fraction;
    // 50 of 100 hit points with a new maximum of 120: 3276800 / 100 * 120 = 3932160, which is 60
    // whole points and no fraction.
    current = current / player.max_hit_points * value;
    player.current_hit_points = static_cast<int16_t>(current / 65536);
    player.hit_point_fraction = static_cast<uint16_t>(current % 65536);
    player.max_hit_points = static_cast<int16_t>(value);
    player.status_flags |= STATUS_REDRAW_HIT_POINTS;
}

void lose_experience(int amount) {
    player.experience = amount >= player.experience ? 0 : player.experience - amount;
    check_experience();
    int level = 1;
    while (level < MAX_PLAYER_LEVEL && player.experience >= experience_to_advance(level)) ++level;
    if (level == player.level) return;
    player.level = static_cast<uint16_t>(level);
    compute_hit_points();
    recount_spells_and_mana();
    show_level();
    show_title();
}
