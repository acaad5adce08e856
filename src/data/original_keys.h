#pragma once
// The original key set, as the rogue-like key each of its keys stands for. Keys missing from
// the table have no command in the original set and become '~', which no command uses.
// "." and "T" ask for a direction first and are translated by the code, not by this table.
#include <cstdint>

struct original_key_row {
    uint8_t original;
    uint8_t rogue_like;
};

inline constexpr uint8_t ORIGINAL_NO_COMMAND = '~';

// Control keys are written as their codes: ^A is 1 ... ^Z is 26.
inline constexpr original_key_row original_keys[] = {
    // original  rogue-like        command
    {'1', 'b'},                 // move south-west
    {'2', 'j'},                 // move south
    {'3', 'n'},                 // move south-east
    {'4', 'h'},                 // move west
    {'5', '.'},                 // stay in place
    {'6', 'l'},                 // move east
    {'7', 'y'},                 // move north-west
    {'8', 'k'},                 // move north
    {'9', 'u'},                 // move north-east
    {11, 'Q'},                  // ^K quit
    {'a', 'z'},                 // aim a wand
    {'b', 'P'},                 // peruse a book
    {'f', 't'},                 // fire or throw
    {'h', '?'},                 // help
    {'j', 'S'},                 // spike (jam) a door
    {'l', 'x'},                 // look
    {'t', 'T'},                 // take off
    {'u', 'Z'},                 // use a staff
    {'x', 'X'},                 // exchange weapons
    {'B', 'f'},                 // bash
    {'L', 'W'},                 // locate (map sector)
    {'S', '#'},                 // search mode on/off
    {2, 15},                    // ^B -> ^O wizard: object sampling
    {8, '\\'},                  // ^H -> wizard help
    {10, '+'},                  // ^J -> wizard: experience
    {13, '+'},                  // ^M (return) -> wizard: experience
    {12, '*'},                  // ^L -> wizard: light or darken the level
    {21, '&'},                  // ^U -> wizard: summon
    // keys that mean the same in both sets
    {1, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {9, 9},         // ^A ^D ^E ^F ^G ^I
    {16, 16}, {20, 20}, {23, 23}, {24, 24},                 // ^P ^T ^W ^X
    {' ', ' '}, {'!', '!'}, {'$', '$'}, {'+', '+'}, {'-', '-'}, {'/', '/'}, {':', ':'},
    {'<', '<'}, {'=', '='}, {'>', '>'}, {'?', '?'}, {'@', '@'},
    {'A', 'A'}, {'C', 'C'}, {'D', 'D'}, {'E', 'E'}, {'F', 'F'}, {'G', 'G'}, {'M', 'M'},
    {'R', 'R'}, {'V', 'V'},
    {'c', 'c'}, {'d', 'd'}, {'e', 'e'}, {'i', 'i'}, {'m', 'm'}, {'o', 'o'}, {'p', 'p'},
    {'q', 'q'}, {'r', 'r'}, {'s', 's'}, {'v', 'v'}, {'w', 'w'}, {'{', '{'},
};
