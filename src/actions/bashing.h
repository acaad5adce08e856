#pragma once
// The bash command: the player throws weight and shield against a monster (perhaps stunning
// it), a closed door (perhaps crashing it open, even a locked or jammed one) or a chest.

// The bash command, in a direction.
void bash_command();

// The player bashes the monster on the square with the shield arm.
void bash_monster(int row, int column);
