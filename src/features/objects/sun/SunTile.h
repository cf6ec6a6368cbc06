#pragma once

#include <optional>

#include "board/tiles/NormalTile.h"
#include "board/turn/Holds.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/TileAnswers.h"

class Animator;
class SunTileDestroyEffect;
class TilesTriggerListener;

/// A colourless sun that grows with each batch of matches beside it and shrinks after a move that did not feed it.
/// Grown past its third size it explodes over the tiles and cells around it; starved to nothing it fades away.
class SunTile : public NormalTile, public GrowingTile {
public:
    static constexpr int STATE_EXPLODE = 4;
    static constexpr int STATE_FADE = 0;
    /// In horizontal tile spacings.
    static constexpr float DESTROY_TRIGGER_SIZE = 3.0f;

    static void Describe(TypeBuilder<SunTile>& type);

    static inline Event<SunTile&> OnSunTileCreated;
    static inline Event<SunTile&> OnSunTileDestroyed;
    static inline Event<SunTile&> OnSunTileBeginDestroy;
    // Each before the size changes.
    static inline Event<SunTile&> OnSunTileGrow;
    static inline Event<SunTile&> OnSunTileShrink;

    int currentSize() const override { return size; }
    /// By one, either way; a sun that explodes or fades no longer changes.
    void UpdateSize(int change);
    /// Sets it off at once, unless it is exploding or fading already.
    void Explode() override;
    static bool IsInDestroyState(int value) { return value == STATE_FADE || value == STATE_EXPLODE; }

    void InitComponent() override;
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    void RaiseEventTileMovingChanged() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void DisableTileLogic() override;
    /// Lines and blasts take it as a target, with no ice.
    bool Freeze() override { return true; }
    /// A faded sun leaves the cover under it.
    bool RemovesCellLayer() const override { return size > 0 && NormalTile::RemovesCellLayer(); }

    // What the destroy area calls as its timings run out.
    void OnExplodeAnimExplode() { DestroyNeighborTiles(); }
    void OnExplodeAnimDestroy();
    void OnFadeAnimEnded();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnNeighborDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    void OnNewMove();
    void OnCascade() { isGrowing = false; }
    void OnPostStableBoard() { StartRoutine(ShrinkIfStarved()); }
    Routine ShrinkIfStarved();
    void StartExplosion();
    void StartFade();
    void Subscribe();
    void Unsubscribe();
    void CollectNeighborBoardPiece();
    void DestroyNeighborTiles();
    void OnExplodeAnimStarted();
    void OnTileEnteredArea(NormalTile& tile) { tilesToDestroy.emplace_back(tile); }
    void OnTileLeftArea(NormalTile& tile) { std::erase(tilesToDestroy, Ref(tile)); }

    int initialSize = 1;
    int size = 1;
    Ref<TilesTriggerListener> triggerListener;
    Ref<SunTileDestroyEffect> sunTileDestroyEffect;
    Ref<Animator> animator;
    int newMoveCounter = 0;
    bool animatedThisTurn = false;
    bool isGrowing = false;
    bool isReadyToBeDestroyed = false;
    Ref<NeighbourMatchesListener> subscriptionList;
    TileList tilesToDestroy;
    CellList boardPiecesToDestroy;
    /// From the explosion's start until the sun has gone.
    std::vector<CellBlock> blocks;
    std::optional<BoardHold> hold;
};
