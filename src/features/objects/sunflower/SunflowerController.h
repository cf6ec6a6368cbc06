#pragma once

#include "features/covers/spawn/GenericTileSpawnController.h"

/// Sends sunflowers in through the spawners, by the rules of the generic controller.
class SunflowerController : public GenericTileSpawnController {
protected:
    void AddToImmediateSpawnList() override;
};
