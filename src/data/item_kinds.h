#pragma once
// The 420 kinds every item, door, staircase, trap and shop entrance is made from.
#include "items/item_record.h"

// Not const: the configuration file sets the secret door's display character to the
// wall glyph, so that secret doors look like the walls around them.
extern item_kind item_kinds[ITEM_KIND_COUNT];
