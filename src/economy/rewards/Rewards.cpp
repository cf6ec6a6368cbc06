/*
 * Registers the eight amounts under their members' names; an amount added to the struct needs its
 * own entry here to be described.
 */
#include "economy/rewards/Rewards.h"

#include "engine/Engine.h"

void Rewards::Describe(TypeBuilder<Rewards>& type) {
    type.Field("softCurrency", &Rewards::softCurrency).Field("hardCurrency", &Rewards::hardCurrency);
    type.Field("lives", &Rewards::lives).Field("infiniteLives", &Rewards::infiniteLives);
    type.Field("powerup1", &Rewards::powerup1).Field("powerup2", &Rewards::powerup2);
    type.Field("powerup3", &Rewards::powerup3).Field("powerup4", &Rewards::powerup4);
}
