#pragma once

#include "engine/world/Component.h"

class GrumboltTile;
class WinDestroyTilesGrumbolt;

/// Keeps up to a number of Grumbolts on the board by queueing new ones after each move, and calls up the snow of
/// each one broken.
class GrumboltTileSpawnController : public Component {
public:
    static void Describe(TypeBuilder<GrumboltTileSpawnController>& type);
    static Ref<GrumboltTileSpawnController> Instance() { return instance; }

    int GrumboltTilesOnBoard() const { return grumboltTilesOnBoard; }
    void HandleOnNewMove();

    int maxNumOnBoard = 1;
    Ref<SceneObject> grumboltEffectPrefab;
    int minSnowPerColumn = 0;
    int maxSnowPerColumn = 5;
    int maxSnowPerEffect = 10;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnGrumboltTileInit(GrumboltTile& tile);
    void HandleOnGrumboltTileDestroyed(GrumboltTile& sender);
    void AddToImmediateSpawnList();

    static inline Ref<GrumboltTileSpawnController> instance;

    int grumboltTilesOnBoard = 0;
    Ref<SceneObject> grumboltEffectInstance;
    Ref<WinDestroyTilesGrumbolt> winCondition;
};
