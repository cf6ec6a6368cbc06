#pragma once

#include "features/kit/CarriedTilesMover.h"

class BoardData;
class PusherTile;
class PusherTileController;

/// Grows a pusher's jet along its side and moves and lands the tiles that it carries.
class PusherTileAnimator : public CarriedTilesMover {
public:
    void Init(PusherTile& owner);

    void StoreInitialTriggerParameters();
    /// Stretches the jet's volume by `offset` and blocks the cell under its far end.
    void UpdateTriggerPosition(float offset);
    void RestoreTriggerParameters();
    /// One landing task for each carried tile, all at once.
    void StabilizePushedTiles();

    Ref<PusherTile> owner;
    Ref<PusherTileController> pusherTileController;
    Ref<SceneObject> triggerTransform;
    Vec3 initialTriggerScale{1};
    Vec3 initialTriggerPosition{0};
    float triggerExpandingMultiplier = 1;
    float triggerLengthPercentage = 1;

protected:
    float FrameOffset() const override;
    bool HoldsBack(int index, float offset) const override;
    bool OnCannotLand(NormalTile& tile, Match3BoardPiece& cell) override;
    std::string_view NoCellWhileMovingMessage() const override {
        return "[PusherTileAnimator] UpdatePushedTiles: {0} has hoveredBoardPiece = null";
    }
    std::string_view NoCellToLandMessage() const override {
        return "[PusherTileAnimator] StabilizePushedTilesCoroutine: {0} has hoveredBoardPiece = null";
    }
};
