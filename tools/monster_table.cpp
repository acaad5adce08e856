// Prints the monster kinds, one a line, tab-separated under a header line; with --blows
// prints the blows dictionary instead.
#include <cstdio>
#include <cstring>

#include "data/monster_kinds.h"

namespace {

// The values printed for each kind must stay in the order of the header's columns.
void print_kinds() {
    std::printf("index\tname\tmove_flags\tspell_flags\tdefense_flags\texp\tsleep\tnotice\tac\tspeed\tsymbol"
                "\thit_dice\tblows\tlevel\n");
    for (int i = 0; i < MONSTER_KIND_COUNT; ++i) {
        const monster_kind& k = monster_kinds[i];
        // The dash remains when the first slot is 0, so the column is never empty.
        char blows[32] = "-";
        int length = 0;
        // The first 0 ends the list, otherwise it stops after four slots. Slots 3, 7, 0, 0 give
        // "3", then ",7" written at offset 1, making "3,7".
        for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot)
            length += std::snprintf(blows + length, sizeof blows - length, "%s%d", slot ? "," : "", k.blows[slot]);
        // The casts give each argument the unsigned type that %u and %X expect, whatever the
        // field's width.
        std::printf("%d\t%s\t%08X\t%08X\t%04X\t%u\t%u\t%u\t%u\t%u\t%c\t%ud%u\t%s\t%u\n", i, k.name,
                    unsigned(k.move_flags), unsigned(k.spell_flags), unsigned(k.defense_flags), unsigned(k.exp_value),
                    unsigned(k.sleep_value), unsigned(k.notice_range), unsigned(k.armour_class), unsigned(k.speed),
                    k.symbol, unsigned(k.hit_dice.count), unsigned(k.hit_dice.sides), blows, unsigned(k.level));
    }
}

// Row 0 is printed too, although a 0 ends the list of blows in print_kinds.
void print_blows() {
    std::printf("index\teffect\tmethod\tdice\n");
    for (int i = 0; i < MONSTER_BLOW_COUNT; ++i) {
        const monster_blow& b = monster_blows[i];
        std::printf("%d\t%u\t%u\t%ud%u\n", i, unsigned(b.effect), unsigned(b.method), unsigned(b.dice),
                    unsigned(b.sides));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        print_kinds();
        return 0;
    }
    // Any other arguments print only the usage on stderr, leaving stdout empty.
    if (argc == 2 && std::strcmp(argv[1], "--blows") == 0) {
        print_blows();
        return 0;
    }
    std::fprintf(stderr, "Usage: monster_table [--blows]\n");
    return 1;
}
