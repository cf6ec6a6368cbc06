#pragma once

#include <array>

#include "features/kit/CarriedTilesMover.h"

class BlowHornTile;
class BlowHornTileWindController;
class Material;
class ParticleSystem;

/// The look of a horn's blow: the wind and its short forms when something stands close, the snowball and its volume,
/// and the tiles that the wind carries, landed one after another.
class BlowHornTileAnimator : public CarriedTilesMover {
public:
    void Init(BlowHornTile& owner);

    void StoreInitialWindParameters();
    /// Puts the wind at once in that short form.
    void SetWindTransform(int index);
    /// Moves the wind a frame's way towards that short form.
    void UpdateWindTransform(int index);
    void WindOffsetUpdate();
    void UpdateWindOffsetTexture();
    float WindOffset() const { return windOffset; }
    void SetWindOffset(float value);
    void SwitchWindFromExpandToCollapse(double expandStartTime);
    /// Moves the volume and the snowball by `offset` along the wind.
    void TriggerAndSnowballUpdate(float offset);
    void RestoreWindParameters();
    void RestoreSnowballParameters();
    /// One task that lands the carried tiles one after another.
    Routine StabilizePushedTilesTask();
    void StabilizePushedTiles() { StartRoutine(StabilizePushedTilesTask()); }
    bool IsExpanding() const { return isExpanding; }

    Ref<BlowHornTile> owner;
    Ref<BlowHornTileWindController> blowHornWindController;
    Ref<SceneObject> windTransform;
    Ref<SceneObject> triggerTransform;
    Ref<SceneObject> snowballTransform;
    Vec3 initialTriggerScale{1};
    Vec3 initialTriggerPosition{0};
    Vec3 initialSnowballScale{1};
    Vec3 initialSnowballPosition{0};
    std::vector<AssetRef<Material>> windMaterials;
    /// The streaks that the materials are on, which slide with the offset.
    std::vector<Ref<SceneObject>> windStreaks;
    std::vector<float> windStreakRests;
    float maxWindOffset = 0;
    // The wind's short forms, for a barrier or the edge one, two or three cells from the end cell.
    std::array<float, 3> shrinkXOffsets{0.3f, 0, -0.3f};
    std::array<float, 3> shrinkXScales{0.35f, 0.6f, 0.8f};
    std::array<float, 3> shrinkYScales{0.75f, 1, 1};
    /// Per second.
    std::array<float, 3> shrinkSpeeds{4, 2.5f, 1};
    std::array<float, 3> particlesLifeTimes{0.3f, 0.35f, 0.6f};
    float windPositionXTarget = 0;
    float windScaleXTarget = 0;
    float windScaleYTarget = 0;
    Ref<ParticleSystem> sparksParticles;
    Vec3 windPositionBackup{0};
    Vec3 windScaleBackup{1};
    bool hasResetTarget = false;
    bool isExpanding = false;
    float triggerExpandingMultiplier = 0;
    float triggerLengthPercentage = 1;

protected:
    float FrameOffset() const override;
    bool OnCannotLand(NormalTile& tile, Match3BoardPiece& cell) override;
    void OnLanded(NormalTile& tile) override;
    std::string_view NoCellWhileMovingMessage() const override {
        return "[BlowHornTileAnimator] UpdatePushedTiles: {0} has hoveredBoardPiece = null";
    }
    std::string_view NoCellToLandMessage() const override {
        return "[BlowHornTileAnimator] StabilizePushedTilesCoroutine: {0} has hoveredBoardPiece = null";
    }

private:
    float windOffset = 0.5f;
};
