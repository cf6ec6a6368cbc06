#pragma once

#include "board/grid/Match3BoardPiece.h"

class Animator;
class BasicItem;
class ParticleSystem;
class TextRenderer;

/// A creature of one colour with hit points that moves onto a tile of its colour beside it and eats it, one after
/// another while such tiles stand next to it; nothing else destroys it, and it leaves once it is full.
class ColorEaterTile : public NormalTile {
public:
    static void Describe(TypeBuilder<ColorEaterTile>& type);

    /// It is on the board.
    static inline Event<ColorEaterTile&> OnColorEaterSpawned;
    /// A move onto a target begins, the target destroyed.
    static inline Event<ColorEaterTile&> OnColorEaterStartEating;
    /// It begins to leave.
    static inline Event<ColorEaterTile&> OnColorEaterDestroyed;

    int HP() const { return currentHP; }
    /// At 0 it leaves.
    void SetHP(int value);
    /// Nothing holds it: no move under way, the player has begun, and the board is neither moving it nor reshuffled.
    bool CanMove() const;
    void SetCanMove(bool value) { canMove = value; }
    bool IsBeforeFirstMove() const { return isBeforeFirstMove; }
    void SetIsBeforeFirstMove(bool value) { isBeforeFirstMove = value; }
    bool IsEating() const { return eating; }

    void TryToMoveColorEater();
    /// Finds the cells beside it that hold a tile it may eat; answers whether there are any.
    bool UpdatePotentialTargets();
    bool IsValidTile(const Ref<NormalTile>& tile) const;
    void MoveColorEaterTo(const Ref<Match3BoardPiece>& target);
    /// Removes it at once, without its leaving.
    void DestroyColorEater() { NormalTile::TileDestroy(false); }
    static void SetLayerRecursively(SceneObject& object, int layer);

    /// Matches, special tiles and boosters never destroy it.
    bool PreDestroy() override { return false; }
    void InitAfterAttachedToBoard() override;
    /// Only while it will in fact eat: a move under way, or a target beside it that it is free to take.
    bool HasPendingAction() const override;
    /// It is no target of lines and blasts either.
    bool Freeze() override { return false; }
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    CellList FindTargets() const;
    void MoveComplete();
    void PlayMoveAnimation();
    void EnableMoveVFX(bool enabled);
    Routine StartDestroyAnim();
    Routine WaitForStableAndTryMove();
    void HandleOnPostStableBoard();
    void HandleOnNewMove();
    void HandleOnStartUsingAnyItem(BasicItem& item);
    void HandleOnEndGameFinished() { canMove = false; }

    float moveDuration = 0.3f;
    int maxHP = 0;
    bool withDiagonal = true;
    bool moveOnStable = false;
    float outDuration = 1.5f;
    Ref<TextRenderer> HPlabel;
    std::vector<Ref<ParticleSystem>> MoveVFX;
    CellList potentialTargets;
    int currentHP = 0;
    bool canMove = true;
    bool eating = false;
    bool isBeforeFirstMove = true;
    Vec3 endPointDestroyAnim{1.5f, 0, 5};
    Ref<Animator> animator;
};
