#pragma once

#include "board/boosters/BasicItem.h"

/// Adds seconds to a level that is limited by time.
class Hourglass : public BasicItem {
public:
    static void Describe(TypeBuilder<Hourglass>& type);

    std::string ItemName() const override { return "Hourglass"; }
    void StartUsingItem(Match3BoardGameLogic& logic) override;

    int extraTime = 15;

private:
    void DoItem() override;
    Routine PlaySounds();

    int soundPlays = 3;
};
