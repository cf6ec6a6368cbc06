#pragma once

#include "board/boosters/BasicItem.h"

/// Adds moves to a level that is limited by moves.
class Snowball : public BasicItem {
public:
    static void Describe(TypeBuilder<Snowball>& type);

    std::string ItemName() const override { return "Snowball"; }
    void StartUsingItem(Match3BoardGameLogic& logic) override;

    int extraMoves = 0;

private:
    void DoItem() override;
};
