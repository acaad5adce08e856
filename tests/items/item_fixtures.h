#pragma once
// Items for the tests, made as the game makes them from their rows of item_kinds.
#include <cstdint>

#include "dungeon/item_record.h"

inline item_record make(int kind, int number = 1) {
    item_record item;
    copy_item_kind(item, kind);
    item.number = static_cast<uint8_t>(number);
    return item;
}
