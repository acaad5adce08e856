#pragma once
// Keys the automatic player has decided on ahead: the rest of a command (its count, its
// direction, the item, the text of a prompt). Each waits for a text the game shows while it
// asks for that key; when the screen shows something else the plan is dropped, and the
// player decides again from what it sees.
#include <string>

// Queues a key; with expect, it is typed only while the screen shows that text.
void plan_key(int key, const char* expect = nullptr);
void plan_text(const std::string& text, const char* expect);
bool plan_waiting();
void drop_plan();
// The next planned key if the screen (rows joined by newlines) shows what it waits for;
// -1, and the plan dropped, when it does not; -1 when nothing is planned.
int next_planned_key(const std::string& screen);
