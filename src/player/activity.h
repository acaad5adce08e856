#pragma once
// The long activities (resting, running, repeated commands, search mode) and what stops
// them. Every disturbing event in the game calls interrupt_activity.

// Stops a repeated command, resting and running, and discards waiting keys. With
// stop_searching, search mode ends too; with redraw_view, the view is refreshed even when
// no run was active.
void interrupt_activity(bool stop_searching, bool redraw_view);

// Only the resting part of interrupt_activity: the counter, the state field and the
// digestion bonus.
void stop_resting();

// Search mode: the player moves a speed step slower, digests faster and searches each step.
void search_mode_on();
void search_mode_off();
