#pragma once
// Every harm to the player passes through here: monsters' blows, breaths and spells, traps,
// poison and hunger; and the elements, which also reach into the pack and the armour.

// Takes damage from the hit points (none while invulnerable); below 0 the character dies of
// the cause ("a Kobold", "poison", "starvation").
void damage_player(int damage, const char* cause);

// The elements: the damage, lessened by resistances, then items of the pack the element
// harms are destroyed now and then, with a message when any were.
void fire_damage(int damage, const char* cause);
void cold_damage(int damage, const char* cause);
void lightning_damage(int damage, const char* cause);
void acid_damage(int damage, const char* cause);
// The worn armour takes the corrosion, or the player takes 1..8.
void corrosive_gas_damage(const char* cause);
// The damage, and poison that lasts 12 + 1..damage turns more (just 12 for no damage).
void poison_gas_damage(const char* cause, int damage);

// Acid or corrosion eats into a random piece of worn armour: true when a piece took it
// (resisting, or losing a point of its magical bonus).
bool damage_armour();

// The player shrugs off a touch of terror, paralysis or the like: a 1..100 draw at most the
// saving-throw skill.
bool player_saving_throw();
