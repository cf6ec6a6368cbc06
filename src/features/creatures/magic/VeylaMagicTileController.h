#pragma once

#include "features/kit/GenericTileSpawnController.h"

class VeylaMagicFrimmyTile;

/// Brings magic tiles in through the spawners, and flies each Frimmy off the board as it goes.
class VeylaMagicTileController : public GenericTileSpawnController {
public:
    static void Describe(TypeBuilder<VeylaMagicTileController>& type);

    static void DoExitAnim(VeylaMagicFrimmyTile& frimmy, Vec3 destination);

    Vec3 destPos{5, 4.33f, 0};

protected:
    void OnStart() override;
    void OnDestroy() override;
    void AddToImmediateSpawnList() override;

private:
    void CrystalTilePiece_OnCreate(VeylaMagicFrimmyTile& frimmy);
    void CrystalTilePiece_OnTileDestroy(VeylaMagicFrimmyTile& frimmy);
};
