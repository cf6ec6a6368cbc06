/*
 * Names the kinds of reward and holds a set of amounts, each 0 until set.
 */
#pragma once

#include "engine/base/NamedEnum.h"

template <class T>
class TypeBuilder;

NAMED_ENUM(RewardType, Null, SoftCurrency, HardCurrency, Lives, PowerupHammer, PowerupColorBomb, PowerupDirectional,
           PowerupBomb, InfiniteLives, BuildableObject);

/// Amounts that are granted together.
struct Rewards {
    static void Describe(TypeBuilder<Rewards>& type);

    int softCurrency = 0;
    int hardCurrency = 0;
    int lives = 0;
    // The number alone names no booster: the star table orders them differently from other
    // rewards.
    int powerup1 = 0;
    int powerup2 = 0;
    int powerup3 = 0;
    int powerup4 = 0;
    /// In hours.
    int infiniteLives = 0;
};
