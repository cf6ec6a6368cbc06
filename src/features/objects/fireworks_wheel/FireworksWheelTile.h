#pragma once

#include <array>
#include <memory>

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/objects/fireworks_wheel/FireworksWheelTileAnimator.h"
#include "features/objects/fireworks_wheel/FireworksWheelTileDirectionChooser.h"

class FireworksWheelTileSpinningController;
class ParticleSystem;
class Renderer;
class SphereCollider;
class TeleporterBehaviour;
class TextRenderer;

/// A coloured wheel with hit points on it. A match beside it or a hit sets it rolling across the board, destroying
/// what it touches and losing a point for each tile of its colour; with none left it bursts.
class FireworksWheelTile : public NormalTile {
public:
    static void Describe(TypeBuilder<FireworksWheelTile>& type);

    /// The label's places, by hit points: no wheel starts with more than five.
    static constexpr int mostHP = 5;

    static inline Event<FireworksWheelTile&> OnFireworksWheelTileHit;
    static inline Event<FireworksWheelTile&> OnFireworksWheelTileEat;
    static inline Event<FireworksWheelTile&> OnFireworksWheelTileDestroy;

    int HP() const { return currentHP; }
    /// A negative value changes nothing; at 0 the wheel bursts.
    void SetHP(int value);

    Routine StartDestroyAnim();
    void RegisterEvents(bool subscribe);
    void RenewNeighborSubscription();
    void ClearNeighborSubscription();
    void RegisterNeighborBoardPieces(bool subscribe);

    // What the contact sphere meets while the wheel rolls.
    void OnTileHitByFireworksWheel(NormalTile& collidedTile);
    void OnBoardPieceHitByFireworksWheel(Match3BoardPiece& cell);
    bool IsApproaching(const Match3Tile& tile) const;
    void TriggerBrother(FireworksWheelTile& brother);

    void RaiseEventTileMovingChanged() override;
    /// Sets it rolling, and refuses: a destroy request never removes a wheel.
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    void RaiseEventSwitchSuccess(NormalTile& neighborTile) override;
    /// Taken along by what freezes the tiles it is about to destroy, so that the destroy sets it rolling.
    bool Freeze() override { return !IsDestroying(); }
    bool CountsAsAnyColor() const override { return true; }
    bool CountsForGoals() const override { return false; }

    FireworksWheelTileAnimator& Animator() { return *animationController; }
    const FireworksWheelTileDirectionChooser& DirectionChooser() const { return directionController; }
    FireworksWheelTileSpinningController& Spinning() const { return *spinningController; }

    std::array<float, mostHP + 1> hpLabelOffsets{0, -0.01f, 0, 0, -0.01f, 0};
    bool isHPHidden = false;
    Ref<FireworksWheelTile> lastBrotherHit;
    int lastBrotherHitCount = 0;

    Ref<SceneObject> explosionTemplate;
    Ref<TextRenderer> HPlabel;
    Ref<SphereCollider> cachedSphereTileCollider;
    Ref<SceneObject> cachedTriggerTransform;
    Ref<SphereCollider> cachedTriggerCollider;
    Ref<SceneObject> cachedModelTransform;
    Ref<SceneObject> cachedDiscTransform;
    Ref<SceneObject> cachedSpinnersScaleTransform;
    Ref<Renderer> cachedSpinnersRenderer;
    Ref<ParticleSystem> cachedParticleSystem;
    int maxHP = 0;
    float spinMovingSpeed = 4;
    int minTilesToMoveTotal = 3;
    int minTilesToMoveAfterBounce = 2;
    float triggerDelay = 0.5f;
    float animationsBlendDuration = 1;
    float destroyDelay = 0.25f;
    float explosionZOffset = 8;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnNeighborDestroyed(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& neighbor);
    void HandleOnPostStableBoard();
    void HandleOnAcceptOffer();
    void HandleOnEndGameFinished(const std::string& eventName);
    void HandleOnGlobalTeleportStarted(TeleporterBehaviour& senderEntrance, TeleporterBehaviour& targetExitTeleporter,
                                       Ref<NormalTile> tile);
    void HandleOnGlobalTeleportFinished(TeleporterBehaviour& senderEntrance, TeleporterBehaviour& targetExitTeleporter,
                                        Ref<NormalTile> tile);
    void ShowHP();

    int currentHP = 0;
    bool areEventsRegistered = false;
    std::unique_ptr<FireworksWheelTileAnimator> animationController;
    FireworksWheelTileDirectionChooser directionController;
    Ref<FireworksWheelTileSpinningController> spinningController;
    Ref<NeighbourMatchesListener> neighbours;
};
