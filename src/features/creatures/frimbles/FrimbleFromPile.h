#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "engine/world/Component.h"

class Animator;
class NormalTile;
class WinDestroyTilesDrop;

/// A snow creature let out of a pile, which runs in a straight line to the board's edge clearing what it meets.
class FrimbleFromPile : public Component {
public:
    static void Describe(TypeBuilder<FrimbleFromPile>& type);

    static inline Event<FrimbleFromPile&> OnGlobalFrimbleFromPileStartEatingCake;
    Event<FrimbleFromPile&> OnFrimbleFromPileDestroyed;

    bool IsEating() const { return isEating; }
    void SetIsEating(bool value);
    /// True when one more step in its direction would leave the board.
    bool EndOfPath() const;
    void CheckCurrentPieceForObj();
    void DestroyFrimble();
    static void ChangeLayersRecursively(SceneObject& trans, int layer);

    Ref<Match3BoardPiece> currentPiece;
    LinkType moveDirection = LinkType::Count;
    Ref<SceneObject> modelTransform;
    Ref<Animator> frimbleAnimator;
    bool moveRight = true;
    int boardTileLayer = 11;
    int ortographicEffectsLayer = 24;
    std::string eatSound = "frimble_eating_sfx";
    Vec3 dropTileZOffset{0, 0, -4.5f};

protected:
    void OnStart() override;

private:
    Routine StartMoving();
    Routine GetObjective(Ref<NormalTile> tile, Ref<WinDestroyTilesDrop> goal);
    void SetAnimBool(std::string_view name, bool value);
    void SetAnimInt(std::string_view name, int value);

    bool isEating = false;
    int runOrJump = 0;
    std::vector<Ref<NormalTile>> collectingTiles;
};
