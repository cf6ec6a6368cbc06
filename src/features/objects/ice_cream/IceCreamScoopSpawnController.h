#pragma once

#include "features/kit/GenericTileSpawnController.h"

/// Sends scoops in through the spawners, each of a colour that the cones draw their slots from.
class IceCreamScoopSpawnController : public GenericTileSpawnController {
public:
    static void Describe(TypeBuilder<IceCreamScoopSpawnController>& /*type*/) {}

protected:
    void AddToImmediateSpawnList() override;
};
