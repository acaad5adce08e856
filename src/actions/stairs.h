#pragma once
// Taking a staircase: the level ends after this turn and the next one is a level up or down.

void go_up_stairs();
void go_down_stairs();
