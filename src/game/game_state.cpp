/*
 * Overwrites the state of the platform, console, world, files and game in turn, so that nothing
 * left by earlier play reaches what runs next. Plain records are assigned a fresh default value,
 * while other units are put back by their own reset function. Hook tables are emptied along the
 * way and filled again at the very end.
 */
#include "game/game_state.h"

#include "console/command_state.h"
#include "console/console_hooks.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/monster_record.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "game/configuration.h"
#include "game/interrupts.h"
#include "game/shut_down.h"
#include "game/startup.h"
#include "game/turn_loop.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_creation.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "monsters/monster_hooks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/interrupt_hold.h"
#include "persist/save_file.h"
#include "persist/score_file.h"
#include "persist/whole_file.h"
#include "platform/platform.h"
#include "player/character_state.h"
#include "player/inventory_commands.h"
#include "player/player_hooks.h"
#include "stores/haggling.h"
#include "stores/store_stock.h"

void reset_game_state() {
    // the platform
    reset_platform_state();
    // the console
    screen_window_state = {};
    console_hooks = {};
    screen_output_state = {};
    command_state = {};
    // This also drops the keypad and raw input settings a configuration line may have made, and
    // the count of reads after the end of input.
    keyboard_state = {};
    message_line_state = {};
    player_options = {};
    // the world, rank by rank
    dungeon = {};
    map_view = {};
    turn_state = {};
    run_state = {};
    monster_pool = {};
    player = {};
    reset_rng_state();
    reset_item_pool_state();
    reset_item_creation_state();
    reset_item_names_state();
    reset_identification_state();
    reset_inventory_state();
    character = {};
    inventory_commands_state = {};
    player_hooks = {};
    build_monster_level_totals();
    reset_monster_memory_state();
    monster_hooks = {};
    reset_store_stock_state();
    reset_haggling_state();
    level_generator_state = {};
    reset_town_state();
    // the files
    save_file_state = {};
    reset_score_file_state();
    reset_interrupt_hold_state();
    replace_step_fails = nullptr; // a fault a test set up ends with the test
    // the game
    startup_state = {};
    reset_shut_down_state();
    // The wall and floor symbols went back with map_view above; this call restores the matching
    // secret door glyph in the item table.
    reset_configuration_state();
    // Only the count of held interrupts is zeroed by this call; it does not touch installed signal
    // handlers.
    reset_interrupt_state();
    turn_loop_state = {};
    reset_command_dispatch_state();
    // Has to come after console_hooks, player_hooks and monster_hooks are cleared, since those
    // assignments would wipe out whatever had been installed before them.
    install_game_hooks();
}
