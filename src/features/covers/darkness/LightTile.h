#pragma once

#include "board/turn/NeighbourMatchesListener.h"
#include "engine/base/NamedEnum.h"

class Animator;
class ParticleSystem;
class Renderer;

/// A lantern that keeps the cells around it clear of the dark while it is lit. It burns for a few moves, flickers,
/// and goes out; a match beside it or a hit lights it again. It never leaves the board.
class LightTile : public NormalTile {
public:
    NAMED_ENUM(LightState, LightOff, Flashing, LightOn, Count);

    static void Describe(TypeBuilder<LightTile>& type);

    /// Lit to the full.
    static inline Event<LightTile&> OnGlobalLightTileLightUp;
    static inline Event<LightTile&> OnGlobalLightTileLightDown;

    bool IsLit() const { return isLit; }
    void SetIsLit(bool value);
    int TurnsLeftLit() const { return turnsLeftLit; }
    /// The lighting rule: full turns clear the range, the last few flicker, none cover it again.
    void SetTurnsLeftLit(int value);
    LightState State() const { return lightState; }
    bool CanTurnOff() const { return canTurnOff; }

    void InitComponent() override;
    bool PreDestroy() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override;
    bool HasPendingAction() const override { return isCreatingDarkness || isRemovingDarkness; }
    /// A sweep relights it and leaves it where it is.
    bool Freeze() override;
    bool CountsForGoals() const override { return false; }

    void TryCreateDarkness();
    void RemoveDarkness();
    void CoverPiece(const Match3BoardPiece& piece);
    void RemoveFromPiece(const Match3BoardPiece& piece);
    bool HasPieceInRange(const Match3BoardPiece& testPiece) const;
    static bool CanBeCoveredByDarkness(const Match3BoardPiece& piece);
    /// The cells that it keeps clear, as far as they are on the board.
    CellList Range() const;

    void ChangeFlashing();
    Routine SwitchOn();
    Routine SwitchOff();

    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& sender, Match3BoardPiece& neighbor, NormalTile& tile);
    void HandleOnNewMove();
    void HandleOnStableBoard();
    void HandleOnFreeFall(const std::string& eventName);

    std::vector<int> rowsAffected{-1, 0, 1};
    std::vector<int> columnsAffected{-1, 0, 1};
    bool useBoardList = false;
    CellList BoardPiecesAffectedByLight;
    bool alwaysLit = false;
    int maxTurnsLit = 4;
    int flickeringAfterNumTurns = 2;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// A match, a hit or a sweep lights it again unless it burns at the full.
    void Relight();
    void ListenToTurns();

    LightState lightState = LightState::LightOff;
    int turnsLeftLit = 0;
    int moveNum = 0;
    bool canTurnOff = true;
    bool isLit = false;
    bool isCreatingDarkness = false;
    bool isRemovingDarkness = false;
    bool isListeningToTurns = false;
    Ref<Animator> lightAnimator;
    Ref<Renderer> lightSprite;
    Ref<Renderer> glowSprite;
    Ref<Renderer> glowRenderer;
    Ref<ParticleSystem> sparksSystem1;
    Ref<ParticleSystem> sparksSystem2;
    Ref<NeighbourMatchesListener> neighbourListener;
};
