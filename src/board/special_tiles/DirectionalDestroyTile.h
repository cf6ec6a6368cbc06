#pragma once

#include "board/effects/WinterchillEffect.h"
#include "board/special_tiles/ColoredTriggerTile.h"
#include "board/turn/Holds.h"

class BombTile;
class ClipPlayer;

/// A line destroyer: it sends lines to the board's edges that freeze what they touch, and then breaks all that at once.
///
/// Swapped with another it becomes a cross; swapped with a bomb it sweeps three rows and then three columns.
class DirectionalDestroyTile : public ColoredTriggerTile {
public:
    using Direction = LineDirection;

    static void Describe(TypeBuilder<DirectionalDestroyTile>& type);

    // One of these two, as the lines of a firing set out.
    static inline Event<DirectionalDestroyTile&> OnTriggerDirectional;
    static inline Event<DirectionalDestroyTile&> OnDirectionalDirectionalCombine;
    static inline Event<DirectionalDestroyTile&> OnDirectionalBombCombine;
    /// Just before each frozen tile is hit.
    static inline Event<DirectionalDestroyTile&, NormalTile&> OnDirectionalDestroyTile;

    Direction GetDirection() const { return direction; }

    void InitAfterAttachedToBoard() override;
    void TileDestroy(bool useEffect) override;
    void RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) override;
    void RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) override;

protected:
    explicit DirectionalDestroyTile(Direction direction) : direction(direction) {}
    void OnDestroy() override;

    std::string parentDestroyAnimationName = "effect_directional_destroy";

private:
    void TriggerTileAbility(const WinterchillEffect& lineSettings);
    void PlayDestroyAnimation();

    void StartDirectionalDestroy();
    void LaunchLines(int place, int numCells, float backwardAngle, float forwardAngle);
    WinterchillEffect& SpawnEffect(float angle);
    void OnTileEnteredFreezeTrigger(NormalTile& tile);
    void OnBoardPieceEnteredFreezeTrigger(Match3BoardPiece& boardPiece);
    void AddBoardPieceToDestructionList(Match3BoardPiece& boardPiece);
    void OnWinterchillEffectFinished();
    Routine DestroyTilesAfterDelay();
    void DestroyHits();

    void CombineIntoCross(DirectionalDestroyTile& partner);
    Routine StartCombineWithBombEffect(Ref<BombTile> bomb, bool wasMoved);
    void SetVerticalColumnsLock(int centerColumnIdx);
    void SweepColumn();

    Direction direction;
    Ref<SceneObject> tilesDestroyEffectTemplate;
    /// The wide line.
    Ref<SceneObject> bombCombineDestroyEffectTemplate;
    Ref<SceneObject> bombCombinedTileEffectTemplate;
    Ref<ClipPlayer> additionalChildAnimationComponent;
    std::string childIdleAnimationName = "tile_directional_new_idle";
    std::string childDestroyAnimationName = "tile_directional_new_destroy";

    std::vector<Ref<WinterchillEffect>> winterchillEffects;
    /// Counts the lines that are still running.
    int numEffectsFinished = 0;
    TileList tilesToDestroy;
    CellList layeredBoardPiecesToDestroy;

    /// Where the lines start if not at this tile.
    Ref<NormalTile> winterchilOriginTile;
    /// Set from the start of a bomb combination until its row has been swept.
    Ref<BombTile> combinedBomb;
    bool isSweepingRow = false;
    std::vector<CellBlock> columnBlocks;
};

/// Clears its row.
class RowDestroyTile : public DirectionalDestroyTile {
public:
    RowDestroyTile() : DirectionalDestroyTile(Direction::Horizontal) {}
};

/// Clears its column.
class ColumnDestroyTile : public DirectionalDestroyTile {
public:
    ColumnDestroyTile() : DirectionalDestroyTile(Direction::Vertical) {}
};

/// What two line destroyers merge into; after a moment it clears its row and its column by itself.
class CrossDestroyTile : public DirectionalDestroyTile {
public:
    static void Describe(TypeBuilder<CrossDestroyTile>& type);

    CrossDestroyTile();
    /// It looks the same in every colour.
    void UpdateMaterial() override { RaiseMaterialChangedEvent(); }

private:
    void OnWake() override;

    float destroyDelay = 0;
};
