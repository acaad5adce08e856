#pragma once
// The shell escape: the player's shell ($COMSPEC, else $SHELL) runs on the terminal and the
// game comes back to the screen it left.

void shell_escape();
