#pragma once

#include "features/kit/GenericTileSpawnController.h"

/// Sends sunflowers in through the spawners, by the rules of the generic controller.
class SunflowerController : public GenericTileSpawnController {
protected:
    void AddToImmediateSpawnList() override;
};
