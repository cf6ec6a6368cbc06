#pragma once

#include "core/singletons/VantleSingleton.h"

/// The starting hit points of every wheel of the level whose template leaves them at 0.
class FireworksTileHPController : public VantleSingleton<FireworksTileHPController> {
public:
    static void Describe(TypeBuilder<FireworksTileHPController>& type);

    int maxHP = 5;
};
