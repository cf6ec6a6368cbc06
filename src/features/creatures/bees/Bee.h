#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "engine/world/Component.h"

class Animator;
class HoneyBoardPiece;

/// One bee, which flies from its hive to the edge of the board and beyond, laying honey on the way.
class Bee : public Component {
public:
    NAMED_MEMBER_ENUM(BeeDirection, up, down, right, left);

    static void Describe(TypeBuilder<Bee>& type);

    /// The honey cells from one cell to another of the same row or column, both included, in that order.
    static std::vector<Ref<HoneyBoardPiece>> GetHoneyWay(const Match3BoardPiece& from, const Match3BoardPiece& to);
    static bool IsAValidTarget(const Match3BoardPiece& cell);

    void FlyHoneyBee(Ref<Match3BoardPiece> cell, float delay);

    Ref<Animator> beeAnimator;
    BeeDirection currentDirection = BeeDirection::up;
    /// The edge cell of the board that it flies to: the board's own first or last row or column.
    Ref<Match3BoardPiece> targetPiece;
    Vec3 extraMovement{0};
    Vec3 initialPosition{0};
    std::string nameDirection;

private:
    Routine FlyHoneyBeeCoroutine(Ref<Match3BoardPiece> cell, float delay);
};
