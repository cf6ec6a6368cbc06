/*
 * Runs the sliding part of a tile swap and tells listeners when it begins and ends.
 * SwitchTilesAnim marks both tiles as moving, turns their gravity off and starts a slide for each
 * tile still in place. The slides share one Swap record, and the first to complete passes it to
 * Finish, which settles both tiles and raises the closing events.
 */
#include "board/view/Match3BoardAnimations.h"

#include "board/grid/Match3BoardPiece.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(Match3BoardAnimations, AbstractBoardAnimations);

// What Finish needs to know about one swap. The completion callbacks hold it by shared pointer, so
// it outlives the call that started the slides.
struct Match3BoardAnimations::Swap {
    struct Slide {
        Ref<NormalTile> tile;
        Vec3 target;
        Tween tween;
    };

    Ref<NormalTile> src;
    Ref<NormalTile> dst;
    bool canRaiseGlobalSwitchEvent;
    Callback onAnimFinished;
    std::vector<Slide> slides;
};

void Match3BoardAnimations::Describe(TypeBuilder<Match3BoardAnimations>& type) {
    type.Field("tileSwitchAnimDelay", &Match3BoardAnimations::tileSwitchAnimDelay)
        .Field("OnBoardIntroAnimFinished", &Match3BoardAnimations::OnBoardIntroAnimFinished);
}

// Plays nothing itself: it reports the intro as finished straight away.
void Match3BoardAnimations::StartIntroAnim() {
    OnIntroAnimFinished.Raise();
    OnBoardIntroAnimFinished.RaiseEvent();
}

void Match3BoardAnimations::SwitchTilesAnim(bool canRaiseGlobalSwitchEvent, NormalTile& src, NormalTile& dst,
                                            Callback onAnimFinished) {
    const auto swap = std::make_shared<Swap>(Swap{src, dst, canRaiseGlobalSwitchEvent, std::move(onAnimFinished)});
    for (NormalTile* tile : {&src, &dst}) {
        tile->SetIsMoving(true);
        tile->gravityEnabled = false;
    }
    // Both answers are taken before a slide starts, since each tile's target depends on the other
    // tile: with both in place they trade cells, otherwise the one in place heads for its own.
    const bool srcSlides = src.IsInPlace();
    const bool dstSlides = dst.IsInPlace();
    if (srcSlides) StartSlide(swap, src, *(dstSlides ? dst : src).BoardPiece());
    if (dstSlides) StartSlide(swap, dst, *(srcSlides ? src : dst).BoardPiece());
    if (srcSlides) src.RaiseEventTileSwitchAnimBegan(dst);
    if (dstSlides) dst.RaiseEventTileSwitchAnimBegan(src);
}

void Match3BoardAnimations::StartSlide(const std::shared_ptr<Swap>& swap, NormalTile& tile,
                                       const Match3BoardPiece& target) {
    const Tween tween = Tween::On(tile.Object(), tileSwitchAnimDelay)
                            .LocalPosition(target.LocalPosition())
                            .Eased(Ease::InSine)
                            .OnComplete(this, [this, swap] { Finish(*swap); });
    // The target is kept because Finish also has to place the tile whose tween was cut short. It
    // is the cell's local position, so tile and cell must share a parent space.
    swap->slides.push_back({tile, target.LocalPosition(), tween});
}

void Match3BoardAnimations::Finish(Swap& swap) {
    // The first slide to end ends both, so that whatever follows finds the two tiles where they belong.
    for (Swap::Slide& slide : swap.slides) {
        slide.tween.Stop();
        if (slide.tile) slide.tile->SetLocalPosition(slide.target);
    }
    // Runs after the tiles are placed but before their gravity returns and before the closing
    // events.
    if (swap.onAnimFinished) swap.onAnimFinished();
    for (const Ref<NormalTile>& tile : {swap.src, swap.dst}) {
        tile->SetIsMoving(false);
        tile->gravityEnabled = true;
    }
    if (swap.canRaiseGlobalSwitchEvent) OnTilesSwitchAnimFinished.Raise(*swap.src, *swap.dst);
    if (swap.src) swap.src->RaiseEventTileSwitchAnimEnded(*swap.dst);
    if (swap.dst) swap.dst->RaiseEventTileSwitchAnimEnded(*swap.src);
}
