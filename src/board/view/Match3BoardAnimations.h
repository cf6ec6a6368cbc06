#pragma once

#include <memory>

#include "board/tiles/NormalTile.h"
#include "board/view/AbstractBoardAnimations.h"
#include "core/events/GameObjectEvent.h"

/// Slides two tiles into each other's places and reports, once, when they are there.
class Match3BoardAnimations : public AbstractBoardAnimations {
public:
    static void Describe(TypeBuilder<Match3BoardAnimations>& type);

    /// With the tile that the player moved and the other, either of which may have been destroyed meanwhile.
    Event<NormalTile&, NormalTile&> OnTilesSwitchAnimFinished;
    Event<> OnIntroAnimFinished;
    GameObjectEvent OnBoardIntroAnimFinished{nullptr, "SendFsmEvent", "OnBoardIntroAnimFinished"};

    /// If only one of the two is still on its cell, that one slides back onto it. The grid is left as it is.
    /// `onAnimFinished` runs while the tiles still count as moving.
    void SwitchTilesAnim(bool canRaiseGlobalSwitchEvent, NormalTile& src, NormalTile& dst,
                         Callback onAnimFinished = {});
    void StartIntroAnim();

    float tileSwitchAnimDelay = 0.2f;

private:
    struct Swap;

    void StartSlide(const std::shared_ptr<Swap>& swap, NormalTile& tile, const Match3BoardPiece& target);
    void Finish(Swap& swap);
};
