#pragma once

#include "features/kit/GenericTileSpawnController.h"

class SnowBallTile;
class WinDestroySnowBallTile;

/// Brings snowballs in through the spawners, and gives the player the moves of each one broken.
class SnowBallController : public GenericTileSpawnController {
public:
    static void Describe(TypeBuilder<SnowBallController>& type);

    /// Where a broken ball's snow flies: beside the moves on the interface, in the effects' world.
    Vec3 CurrentTargetPosition() const;
    int ExtraMovesToAdd() const { return extraMovesToAdd; }

    float addMovesDelay = 1;
    Vec3 snowBallTargetPositionPortrait{-0.5f, -0.3f, 10};
    Vec3 snowBallTargetPositionLandscape{-0.3f, -0.3f, 10};

protected:
    void OnStart() override;
    void AddToImmediateSpawnList() override;

private:
    void HandleOnSnowBallTilePreDestroyed(SnowBallTile& ball);
    /// Grants what is banked, on a moves level; on any other the moves are dropped.
    void AddExtraMoves();

    int extraMovesToAdd = 0;
    Ref<WinDestroySnowBallTile> winCondition;
};
