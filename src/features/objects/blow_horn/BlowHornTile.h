#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/TileFootprint.h"
#include "features/objects/blow_horn/BlowHornTileOrientationController.h"

class BlowHornTileAnimator;
class BlowHornTileWindController;

/// A brass horn that lies over three cells in an L and is never destroyed. A match beside any of them, or any hit,
/// makes it blow once from its end cell, always the same way: a snowball rolls out four cells, breaking the gems it
/// meets, hitting feature tiles once and carrying what the wind can move.
class BlowHornTile : public NormalTile {
public:
    static void Describe(TypeBuilder<BlowHornTile>& type);

    /// Once a blow, as it starts.
    static inline Event<BlowHornTile&> OnBlowHornTileHit;

    /// The single way in to a blow.
    void SpawnBlowHornEffect();
    /// Shows the snowball bursting where it is, once.
    void BreakSnowball();
    bool CanBlow() const { return canBlow; }
    bool IsBlowing() const;

    float EffectLength() const;
    /// Board widths a second.
    float SnowballSpeed() const { return EffectLength() * snowballSpeedFactor / effectDuration; }
    float WindSpeed() const { return windSpeedFactor / effectDuration; }
    float EffectDuration() const { return effectDuration; }
    float SnowballLag() const { return snowballLag; }
    HornOrientations HornOrientation() const { return hornOrientation; }
    /// Attach, middle and end.
    CellList HornBoardPieces() const;
    const Ref<Match3BoardPiece>& EndBoardPiece() const { return bottomBoardPiece; }
    const BlowHornTileOrientationController& OrientationController() const { return blowHornOrientationController; }
    BlowHornTileWindController& WindController() const { return *blowHornWindController; }

    const Ref<SceneObject>& TriggerTransform() const { return triggerTransform; }
    const Ref<SceneObject>& WindTransform() const { return windTransform; }
    const Ref<SceneObject>& SnowballTransform() const { return snowballTransform; }
    const Ref<SceneObject>& SparksTransform() const { return sparksTransform; }
    const Ref<SceneObject>& SnowParticlesTransform() const { return snowParticlesTransform; }

    bool IsBoardPositionMarkedAsUndestroyable(const Ref<Match3BoardPiece>& cell) const;
    void MarkBoardPositionAsUndestroyable(const Ref<Match3BoardPiece>& cell);
    bool WasHitInThisBlow(const NormalTile& tile) const;

    // The snowball's volume reports these.
    void OnTileHitByBlowHorn(NormalTile& tile);
    void OnBoardPieceHitByBlowHorn(Match3BoardPiece& cell);

    void InitAfterAttachedToBoard() override;
    /// The class, and a colour that tells the orientation: the sixth and later take the first colours again.
    RuleEntry DefaultRuleEntry() const override;
    void SetTileColor(TileColorType /*value*/) override {}
    TileSpawnType InteractionKind() const override { return TileSpawnType::BlowHornTile; }
    /// It blows instead of breaking.
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    /// Lines and blasts reach it; it shows no ice.
    bool Freeze() override { return true; }
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OccupyBoardPieces();
    void ListenToNeighbours(bool listen);
    void OnNeighbourDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& neighbour);
    void OnGameEnded(const std::string& /*eventName*/) { canBlow = false; }
    void OnPostStableBoard();
    void OnAcceptOffer();

    float windSpeedFactor = 1.12f;
    float snowballSpeedFactor = 1.28f;
    float effectDuration = 1.6f;
    float snowballLag = 0.3f;
    Ref<SceneObject> triggerTransform;
    Ref<SceneObject> windTransform;
    Ref<SceneObject> snowballTransform;
    Ref<SceneObject> sparksTransform;
    Ref<SceneObject> snowParticlesTransform;
    Ref<SceneObject> snowballBreakEffect;
    Ref<BlowHornTileAnimator> blowHornAnimator;
    Ref<BlowHornTileWindController> blowHornWindController;
    BlowHornTileOrientationController blowHornOrientationController;
    HornOrientations hornOrientation = HornOrientations::TopRight;
    Ref<Match3BoardPiece> topBoardPiece;
    Ref<Match3BoardPiece> middleBoardPiece;
    Ref<Match3BoardPiece> bottomBoardPiece;
    bool canBlow = true;
    CellList hitLockedBoardPieces;
    TileList destroyedTiles;
    /// Hears the cells beside the horn, once for each of its cells that they lie beside.
    Ref<NeighbourMatchesListener> neighbours;
    TileFootprint footprint;

    friend class BlowHornTileOrientationController;
};

/// The two orientations past the sixth colour.
class BlowHornTileExtended : public BlowHornTile {};
