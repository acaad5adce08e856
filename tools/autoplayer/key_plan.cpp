/*
 * Keeps a queue of keys chosen ahead, in a ring, and hands them out one at a time in the order
 * planned. A key may name a text the screen must show first; if it is missing, the whole remaining
 * plan is dropped.
 */
#include "key_plan.h"

namespace {

struct planned_key {
    int key;
    // Only the pointer is kept, so the text must outlive the plan; null means no condition.
    const char* expect;
};

constexpr int MOST_PLANNED = 96;
planned_key planned[MOST_PLANNED];
int first_planned, planned_count;

} // namespace

void plan_key(int key, const char* expect) {
    // Keys beyond the ring's size are ignored, so waiting ones are never overwritten.
    if (planned_count >= MOST_PLANNED) return;
    planned[(first_planned + planned_count++) % MOST_PLANNED] = {key, expect};
}

void plan_text(const std::string& text, const char* expect) {
    for (char c : text) plan_key(static_cast<unsigned char>(c), expect);
}

bool plan_waiting() { return planned_count > 0; }

void drop_plan() {
    first_planned = 0;
    planned_count = 0;
}

int next_planned_key(const std::string& screen) {
    if (planned_count == 0) return -1;
    const planned_key& next = planned[first_planned];
    if (next.expect != nullptr && screen.find(next.expect) == std::string::npos) {
        drop_plan();
        return -1;
    }
    first_planned = (first_planned + 1) % MOST_PLANNED;
    --planned_count;
    return next.key;
}
