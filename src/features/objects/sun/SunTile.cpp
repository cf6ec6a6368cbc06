/*
 * Runs the sun as a small state machine on size, where 1 to 3 are live and 0 and 4 are final.
 * Matches beside it and outside attempts to destroy it lead to UpdateSize(1), while a stable board
 * after an unfed move leads to UpdateSize(-1). Reaching a final size starts the fade or the
 * explosion, whose effect calls back into OnFadeAnimEnded, or into OnExplodeAnimExplode and
 * OnExplodeAnimDestroy; without an effect those steps run at once. PreDestroy refuses removal
 * until isReadyToBeDestroyed is set on one of these two ways out.
 */
#include "features/objects/sun/SunTile.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelGrammar.h"
#include "board/moves/BoardShuffleController.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "features/kit/DropTile.h"
#include "features/objects/sun/SunTileDestroyEffect.h"

REGISTER_TYPE(SunTile, NormalTile);

namespace {

const GrammarEntry sunCode{TileCodeRow{.code = 16, .kind = TileSpawnType::SunTile, .isColorless = true}};
const SoundRow explodes{SunTile::OnSunTileBeginDestroy, GameConstants::SonvardEvents::Blocker6DestroySfx};
const SoundRow sunGrows{SunTile::OnSunTileGrow, GameConstants::SonvardEvents::Blocker6GrowSfx};
const SoundRow shrinks{SunTile::OnSunTileShrink, GameConstants::SonvardEvents::Blocker6ShrinkSfx};

Match3BoardGameLogic& SunLogic() { return *Match3BoardGameLogic::Instance(); }

}  // namespace

void SunTile::Describe(TypeBuilder<SunTile>& type) {
    type.Field("initialSize", &SunTile::initialSize)
        .Field("triggerListener", &SunTile::triggerListener)
        .Field("sunTileDestroyEffect", &SunTile::sunTileDestroyEffect)
        .Method("OnExplodeAnimExplode", &SunTile::OnExplodeAnimExplode)
        .Method("OnExplodeAnimDestroy", &SunTile::OnExplodeAnimDestroy)
        .Method("OnFadeAnimEnded", &SunTile::OnFadeAnimEnded);
}

void SunTile::OnWake() {
    NormalTile::OnWake();
    // A sun that begins exploding or faded would never take its place on the board.
    if (initialSize < 1 || initialSize >= STATE_EXPLODE) {
        Log::Error("[SunTile] {} needs an initialSize from 1 to 3, not {}", Object().Name(), initialSize);
        initialSize = Clamp(initialSize, 1, STATE_EXPLODE - 1);
    }
    size = initialSize;
    animator = GetComponent<Animator>();
    subscriptionList = NeighbourMatchesListener::AddTo(*this);
    subscriptionList->OnNeighborTileDestroy.Subscribe(this, &SunTile::OnNeighborDestroy);
}

void SunTile::OnDestroy() {
    Unsubscribe();
    NormalTile::OnDestroy();
}

void SunTile::InitComponent() {
    NormalTile::InitComponent();
    SetTileColor(TileColorType::None);
    OnSunTileCreated.Raise(*this);
}

void SunTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    if (animator) animator->SetTrigger(fmt::format("state{}", size));
    subscriptionList->ListenNeighborMatches(true);
    Subscribe();
}

void SunTile::Subscribe() {
    Match3BoardGameLogic& logic = SunLogic();
    if (logic.loseConditions) logic.loseConditions->OnNewMove.Subscribe(this, &SunTile::OnNewMove);
    Match3BoardGameLogic::OnDestroyLastFoundMatches.Subscribe(this, &SunTile::OnCascade);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &SunTile::OnPostStableBoard);
}

void SunTile::Unsubscribe() {
    // This also runs from OnDestroy, when the game logic may be gone, so the instance is tested
    // here and not taken through SunLogic, which dereferences it at once. DisableTileLogic and
    // TileDestroy call it too, so it can run more than once for one sun.
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) logic->loseConditions->OnNewMove.Unsubscribe(this, &SunTile::OnNewMove);
    Match3BoardGameLogic::OnDestroyLastFoundMatches.Unsubscribe(this, &SunTile::OnCascade);
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &SunTile::OnPostStableBoard);
}

void SunTile::RaiseEventTileMovingChanged() {
    NormalTile::RaiseEventTileMovingChanged();
    // Where it comes to rest it hears its new neighbours.
    if (!IsMoving() && !IsInDestroyState(size) && subscriptionList->IsListening()) {
        subscriptionList->ListenNeighborMatches(true);
    }
}

void SunTile::OnNeighborDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/, NormalTile& tile) {
    // Several tiles of one match can report here, but isGrowing lets only the first count: three
    // matched neighbours grow the sun by one. OnCascade or ShrinkIfStarved opens it for the next
    // batch.
    if (tile.IsMatched() && !isGrowing) UpdateSize(1);
}

void SunTile::OnNewMove() {
    ++newMoveCounter;
    animatedThisTurn = false;
}

Routine SunTile::ShrinkIfStarved() {
    co_await EndOfFrame{};
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    // A move sets animatedThisTurn to false. If a match then takes size from 1 to 2, the flag is
    // true and the sun keeps its size; if the next move feeds nothing, it drops back to 1. The
    // counter then returns to 0, so another stable board without a new move does not shrink it
    // again.
    const bool shrinks = !SunLogic().IsGameOver() && newMoveCounter != 0 && !animatedThisTurn;
    // Cleared before the early return, so a sun that does not shrink can still grow next time.
    isGrowing = false;
    if (!shrinks) co_return;
    UpdateSize(-1);
    newMoveCounter = 0;
}

void SunTile::UpdateSize(int change) {
    if (IsInDestroyState(size)) return;
    if (change > 0) {
        OnSunTileGrow.Raise(*this);
        isGrowing = true;
        ++size;
    } else {
        OnSunTileShrink.Raise(*this);
        --size;
    }
    // Growing from 3 gives 4 and explodes; shrinking from 1 gives 0 and fades. Only sizes 1 to 3
    // have a state trigger.
    if (size >= STATE_EXPLODE) {
        StartExplosion();
    } else if (size <= STATE_FADE) {
        StartFade();
    } else {
        if (animator) animator->SetTrigger(fmt::format("state{}", size));
        animatedThisTurn = true;
    }
}

void SunTile::Explode() {
    if (IsInDestroyState(size)) return;
    // Set to 3 so that the step below reaches 4 by the usual path, grow event included, whatever
    // the size was.
    size = STATE_EXPLODE - 1;
    UpdateSize(1);
}

void SunTile::StartFade() {
    isReadyToBeDestroyed = true;
    if (animator) animator->SetTrigger("fade");
    if (sunTileDestroyEffect) {
        sunTileDestroyEffect->StartFade();
    } else {
        OnFadeAnimEnded();
    }
}

void SunTile::StartExplosion() {
    // The area is listened to before the effect starts to scale, so tiles it reaches are gathered
    // in tilesToDestroy.
    if (triggerListener) {
        triggerListener->OnTileEntered.Subscribe(this, &SunTile::OnTileEnteredArea);
        triggerListener->OnTileExit.Subscribe(this, &SunTile::OnTileLeftArea);
    }
    DisableTileLogic();
    CollectNeighborBoardPiece();
    // The blocks cover the sun's own cell and the collected ones, so the cells must be collected
    // first.
    if (BoardPiece()) blocks.emplace_back(*BoardPiece());
    for (const Ref<Match3BoardPiece>& cell : boardPiecesToDestroy) blocks.emplace_back(*cell);
    OnExplodeAnimStarted();
    // Kept until OnExplodeAnimDestroy, as the explosion runs on over later frames when there is an
    // effect.
    hold.emplace();
    OnSunTileBeginDestroy.Raise(*this);
    if (sunTileDestroyEffect) {
        sunTileDestroyEffect->scaleTarget = DESTROY_TRIGGER_SIZE * Match3BoardRenderer::horizTileDistance;
        sunTileDestroyEffect->StartColliderScaleEfect();
    } else {
        DestroyNeighborTiles();
        OnExplodeAnimDestroy();
    }
}

void SunTile::OnExplodeAnimStarted() {
    if (animator) animator->SetTrigger("destroy");
}

void SunTile::DisableTileLogic() {
    NormalTile::DisableTileLogic();
    subscriptionList->ListenNeighborMatches(false);
    Unsubscribe();
}

void SunTile::CollectNeighborBoardPiece() {
    boardPiecesToDestroy.clear();
    const Ref<Match3BoardPiece>& origin = BoardPiece();
    if (!origin) return;
    using enum LinkType;
    // Takes the eight cells around the sun and one more beyond each straight neighbour: 12 on an
    // open board, 5 in a corner. Where a straight neighbour is missing, the cell beyond it is not
    // reached either.
    for (const LinkType link : {Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft}) {
        const Ref<Match3BoardPiece> boardPieceIterator = origin->GetNeighbor(link);
        if (!boardPieceIterator) continue;
        boardPiecesToDestroy.push_back(boardPieceIterator);
        const bool isStraight = link == Top || link == Right || link == Bottom || link == Left;
        if (!isStraight) continue;
        if (const Ref<Match3BoardPiece> further = boardPieceIterator->GetNeighbor(link)) {
            boardPiecesToDestroy.push_back(further);
        }
    }
}

void SunTile::DestroyNeighborTiles() {
    // From here on, tiles crossing the area no longer change the list.
    if (triggerListener) {
        triggerListener->OnTileEntered.Unsubscribe(this, &SunTile::OnTileEnteredArea);
        triggerListener->OnTileExit.Unsubscribe(this, &SunTile::OnTileLeftArea);
    }
    for (const Ref<Match3BoardPiece>& cell : boardPiecesToDestroy) {
        if (!cell) continue;
        if (cell.As<LayeredBoardPiece>() && !cell->HasTile()) cell->LoseLayer();
        cell->RemoveCover();
    }
    const TileList caught = tilesToDestroy;
    for (const Ref<NormalTile>& tile : caught) {
        // The sun is left out because OnExplodeAnimDestroy removes it; drop tiles and time bombs
        // survive the blast.
        if (!tile || tile == this || tile.Is<DropTile>() || tile.Is<TimeBombTile>()) continue;
        tile->Destroy();
    }
}

void SunTile::OnExplodeAnimDestroy() {
    // Must come before Destroy, since PreDestroy refuses the removal while it is false.
    isReadyToBeDestroyed = true;
    blocks.clear();
    SetIsDestroying(false);
    Destroy();
    // Released before the stable check, so that check does not meet this sun's own hold.
    hold.reset();
    SunLogic().TryCheckStableBoard();
}

void SunTile::OnFadeAnimEnded() {
    SetIsDestroying(false);
    // A faded sun scores nothing, so the points go to 0 before it is destroyed.
    numPoints = 0;
    Destroy();
    SunLogic().TryCheckStableBoard();
}

bool SunTile::PreDestroy() {
    if (!IsInDestroyState(size)) {
        // A hit on a live sun feeds it instead of removing it: size 2 becomes 3 and stays, size 3
        // becomes 4 and explodes. The answer is false in both cases, and a hit while isGrowing is
        // set changes nothing.
        if (!isGrowing) UpdateSize(1);
        return false;
    }
    return isReadyToBeDestroyed && NormalTile::PreDestroy();
}

void SunTile::TileDestroy(bool /*useEffect*/) {
    // The base class is told to use no effect, whatever the caller asked for.
    NormalTile::TileDestroy(false);
    Unsubscribe();
    OnSunTileDestroyed.Raise(*this);
}
