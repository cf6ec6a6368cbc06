/*
 * Declares the controller that lists stars as they are created, starts a group check at each
 * stable board and runs the timed exit of the groups it removes.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "features/kit/GenericTileSpawnController.h"

class StarTile;
class StarTileRenderer;

/// Brings stars in through the spawners, and sends every linked group of enough of them off the board.
class StarTileController : public GenericTileSpawnController {
public:
    static void Describe(TypeBuilder<StarTileController>& type);

    Routine CheckTilesGroup();
    void DestroyTilesGroup(std::vector<Ref<StarTile>> tiles);
    Routine DoExitAnim(std::vector<Ref<StarTile>> tilesToAnim, std::function<void()> onFinish);
    Tween DoExitCurveAnim(const Ref<StarTileRenderer>& from, Vec3 to, float duration, float curveIdx, float delay,
                          std::function<void(const Ref<StarTileRenderer>&)> onDone);
    const std::vector<Ref<StarTile>>& StarTiles() const { return starTiles; }
    bool IsRemovingGroup() const { return removing; }

    int minTilesToDestroy = 4;
    float minStarFlyTime = 0.1f;
    float maxStarFlyTime = 0.45f;
    float timeBetweenStarsFactor = 0.75f;
    // The sign picks the side of the straight line the path bends to, the size how far; 0 flies
    // straight.
    float curveRange = -3;
    Ease curveEaseType = Ease::Linear;
    Vec3 destinationPos{5, 4.33f, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AddToImmediateSpawnList() override;

private:
    void HandleOnCreated(StarTile& star) { starTiles.emplace_back(star); }
    void HandleOnStarRemoved(StarTile& star);
    void HandleOnStableBoard() { StartRoutine(CheckTilesGroup()); }
    Routine RemoveGroup(std::vector<Ref<StarTile>> tiles);

    std::vector<Ref<StarTile>> starTiles;
    // Set while RemoveGroup runs; a check that finishes its wait during that time ends without
    // touching a star.
    bool removing = false;
};
