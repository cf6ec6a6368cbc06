/*
 * Runs a horn that stands on three cells and, when hit or matched beside, blows a wind along the
 * board instead of being destroyed. Attaching it to the board builds its animator and wind
 * controller, claims the cells and starts listening to their neighbours. A blow begins in
 * SpawnBlowHornEffect; the trigger node then reports the tiles and cells it enters, and the two
 * hit handlers decide with the wind controller what happens to each. The lists of tiles hit and
 * cells locked belong to one blow and are emptied at the start of the next.
 */
#include "features/objects/blow_horn/BlowHornTile.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/grid/BoardData.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/kit/CellVolumes.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/blow_horn/BlowHornTileAnimator.h"
#include "features/objects/blow_horn/BlowHornTileWindController.h"

REGISTER_TYPE(BlowHornTile, NormalTile);
REGISTER_TYPE(BlowHornTileExtended, BlowHornTile);

namespace {

const SoundRow windSound{BlowHornTile::OnBlowHornTileHit, PooledSound{.id = "cloud_move_sfx"}};

/// How long the snowball's burst stays.
constexpr float breakEffectSeconds = 3;

// Dereferences the instance unchecked, so it is for use while the game logic exists; OnDestroy
// tests the instance itself instead.
Match3BoardGameLogic& BlowHornLogic() { return *Match3BoardGameLogic::Instance(); }

void Hide(const Ref<SceneObject>& node) {
    if (node) node->SetActive(false);
}

}  // namespace

void BlowHornTile::Describe(TypeBuilder<BlowHornTile>& type) {
    type.Field("windSpeedFactor", &BlowHornTile::windSpeedFactor)
        .Field("snowballSpeedFactor", &BlowHornTile::snowballSpeedFactor)
        .Field("effectDuration", &BlowHornTile::effectDuration)
        .Field("snowballLag", &BlowHornTile::snowballLag)
        .Field("triggerTransform", &BlowHornTile::triggerTransform)
        .Field("windTransform", &BlowHornTile::windTransform)
        .Field("snowballTransform", &BlowHornTile::snowballTransform)
        .Field("sparksTransform", &BlowHornTile::sparksTransform)
        .Field("snowParticlesTransform", &BlowHornTile::snowParticlesTransform)
        .Field("snowballBreakEffect", &BlowHornTile::snowballBreakEffect)
        .Field("hornOrientation", &BlowHornTile::hornOrientation);
}

// The trigger's events are connected before its node is hidden with the others. The nodes stay out
// of sight, and the trigger inactive, until a blow needs them.
void BlowHornTile::OnWake() {
    NormalTile::OnWake();
    if (triggerTransform) {
        if (const Ref<TilesTriggerListener> listener = triggerTransform->GetComponent<TilesTriggerListener>()) {
            listener->OnTileEntered.Subscribe(this, &BlowHornTile::OnTileHitByBlowHorn);
            listener->OnBoardPieceEntered.Subscribe(this, &BlowHornTile::OnBoardPieceHitByBlowHorn);
        }
    }
    for (const Ref<SceneObject>& node :
         {windTransform, sparksTransform, triggerTransform, snowballTransform, snowParticlesTransform}) {
        Hide(node);
    }
}

// The logic may be gone before the tile, so its own events are left only if it is still there. The
// static events need no instance and are left in either case.
void BlowHornTile::OnDestroy() {
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnLoseFinished.OnEventRaised.Unsubscribe(this, &BlowHornTile::OnGameEnded);
        logic->OnWinFinished.OnEventRaised.Unsubscribe(this, &BlowHornTile::OnGameEnded);
        logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &BlowHornTile::OnGameEnded);
    }
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &BlowHornTile::OnAcceptOffer);
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &BlowHornTile::OnPostStableBoard);
    ListenToNeighbours(false);
    NormalTile::OnDestroy();
}

void BlowHornTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    // A wind controller means that the horn is already set up, so attaching it again neither adds
    // components nor subscribes twice. Without a cell the setup is left for a later call.
    if (blowHornWindController || !BoardPiece()) return;
    blowHornAnimator = Object().AddComponent<BlowHornTileAnimator>();
    blowHornOrientationController = BlowHornTileOrientationController(*this);
    blowHornWindController = Object().AddComponent<BlowHornTileWindController>();
    // Both components exist before either Init runs, so each can already find the other through
    // the tile.
    blowHornAnimator->Init(*this);
    blowHornWindController->Init(*this);
    Match3BoardGameLogic& logic = BlowHornLogic();
    logic.OnLoseFinished.OnEventRaised.Subscribe(this, &BlowHornTile::OnGameEnded);
    logic.OnWinFinished.OnEventRaised.Subscribe(this, &BlowHornTile::OnGameEnded);
    logic.OnFreeFall.OnEventRaised.Subscribe(this, &BlowHornTile::OnGameEnded);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &BlowHornTile::OnPostStableBoard);
    // The cells must be claimed first, as ListenToNeighbours goes through the three cells found
    // here.
    OccupyBoardPieces();
    ListenToNeighbours(true);
}

// The middle and bottom cells must be set before the loop, which reads them through pointers to
// the fields. A cell that does not exist is logged and left out of the footprint, so the horn
// still stands on the others; without its bottom cell, though, SpawnBlowHornEffect refuses to
// blow.
void BlowHornTile::OccupyBoardPieces() {
    topBoardPiece = BoardPiece();
    blowHornOrientationController.SetMiddleBoardPiece();
    blowHornOrientationController.SetBottomBoardPiece();
    std::vector<BoardCoord> offsets{{0, 0}};
    const std::array<std::pair<const Ref<Match3BoardPiece>*, BoardCoord>, 2> others{{
        {&middleBoardPiece, BlowHornTileOrientationController::MiddleOffset(hornOrientation)},
        {&bottomBoardPiece, BlowHornTileOrientationController::EndOffset(hornOrientation)},
    }};
    for (const auto& [cell, offset] : others) {
        if (*cell) {
            offsets.push_back(offset);
        } else {
            Log::Error("[BlowHornTile] Need to exist a board piece");
        }
    }
    footprint = TileFootprint(offsets);
    footprint.StandOn(*this, *topBoardPiece);
}

CellList BlowHornTile::HornBoardPieces() const { return {topBoardPiece, middleBoardPiece, bottomBoardPiece}; }

// The listener is made at the first request to listen; a request to stop before that has nothing
// to do. It is given the side links of all the horn's cells, not just those of the cell the tile
// is attached to, so a match beside any part sets it off. The links are not filtered for repeats
// or for the horn's own cells.
void BlowHornTile::ListenToNeighbours(bool listen) {
    if (!neighbours) {
        if (!listen) return;
        neighbours = NeighbourMatchesListener::AddTo(*this);
        neighbours->OnNeighborTileDestroy.Subscribe(this, &BlowHornTile::OnNeighbourDestroyed);
    }
    if (!listen) return neighbours->ListenNeighborMatches(false);
    CellList cells;
    for (const Ref<Match3BoardPiece>& own : HornBoardPieces()) {
        if (!own) continue;
        for (const LinkType side : sideLinkTypes) cells.push_back(own->GetLink(side));
    }
    neighbours->ListenTo(std::move(cells));
}

void BlowHornTile::OnNeighbourDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                        NormalTile& neighbour) {
    if (neighbour.IsAlive() && neighbour.IsMatched()) SpawnBlowHornEffect();
}

// A hit sets off the wind, and the refusal keeps the horn on the board, ready to blow again.
bool BlowHornTile::PreDestroy() {
    SpawnBlowHornEffect();
    return false;
}

void BlowHornTile::TileDestroy(bool /*useEffect*/) { SpawnBlowHornEffect(); }

bool BlowHornTile::IsBlowing() const { return blowHornWindController && blowHornWindController->IsBlowing(); }

// Further hits during a blow do nothing, so one match with several tiles beside the horn does not
// restart it. The lists are emptied, the wind's initial values stored and the cell volumes ensured
// before the wind starts, since its hits rely on a clean state.
void BlowHornTile::SpawnBlowHornEffect() {
    if (!canBlow || IsBlowing() || !blowHornWindController) return;
    if (!bottomBoardPiece) {
        Log::Error("[BlowHornTile] {} has no end cell to blow from", ToString());
        return;
    }
    OnBlowHornTileHit.Raise(*this);
    destroyedTiles.clear();
    hitLockedBoardPieces.clear();
    blowHornAnimator->StoreInitialWindParameters();
    CellVolumes::Ensure(BlowHornLogic().Board());
    blowHornWindController->StartBlowHornEffect();
}

// The check for an active snowball lets it burst once per blow, however many pushed tiles follow.
// The burst is placed where the snowball is at that moment.
void BlowHornTile::BreakSnowball() {
    if (!snowballTransform || !snowballTransform->IsActiveSelf()) return;
    if (snowballBreakEffect) {
        const Ref<SceneObject> burst = Instantiate(snowballBreakEffect, {.position = snowballTransform->Position()});
        burst->DestroyAfter(breakEffectSeconds);
    }
    Hide(snowballTransform);
    Hide(snowParticlesTransform);
}

// This can run several times after the game is over; leaving the event before joining it keeps a
// single subscription.
void BlowHornTile::OnPostStableBoard() {
    if (!BlowHornLogic().IsGameOver()) return;
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &BlowHornTile::OnAcceptOffer);
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &BlowHornTile::OnAcceptOffer);
}

// An accepted offer lets play go on, so the horn may blow again. The subscription has then served
// its purpose and is dropped until the next game over.
void BlowHornTile::OnAcceptOffer() {
    canBlow = true;
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &BlowHornTile::OnAcceptOffer);
}

float BlowHornTile::EffectLength() const { return 4 * Match3BoardRenderer::horizTileDistance; }

// The orientation is carried in the colour, from 1 to 6: orientation 0 gives 1, 5 gives 6, and 6
// starts again at 1.
RuleEntry BlowHornTile::DefaultRuleEntry() const {
    const int colour = static_cast<int>(hornOrientation) % 6 + 1;
    return {Class().Kind(), static_cast<TileColorType>(colour)};
}

bool BlowHornTile::IsBoardPositionMarkedAsUndestroyable(const Ref<Match3BoardPiece>& cell) const {
    return std::ranges::find(hitLockedBoardPieces, cell) != hitLockedBoardPieces.end();
}

// A marked cell takes no more tile hits for the rest of the blow. Null and cells already marked
// are ignored.
void BlowHornTile::MarkBoardPositionAsUndestroyable(const Ref<Match3BoardPiece>& cell) {
    if (cell && !IsBoardPositionMarkedAsUndestroyable(cell)) hitLockedBoardPieces.push_back(cell);
}

bool BlowHornTile::WasHitInThisBlow(const NormalTile& tile) const {
    return std::ranges::find(destroyedTiles, Ref(tile)) != destroyedTiles.end();
}

// The cell under the tile is blocked before any check, so this happens even for tiles that are
// then passed over: the horn itself, one already hit in this blow, or one being destroyed.
void BlowHornTile::OnTileHitByBlowHorn(NormalTile& tile) {
    const Ref<NormalTile> hit = tile;
    const bool isUsable = !tile.IsDestroying() && !tile.IsBrimora();
    BlowHornTileWindController& wind = *blowHornWindController;
    wind.BlockPiece(TileCarrier::GetHoveredBoardPiece(tile));
    if (!isUsable || WasHitInThisBlow(tile) || hit == this) return;

    // The direction is set before the checks below, so these tiles turn even when their cell is
    // locked against hits or they cannot be pushed.
    if (SweptTile* wave = AnswersOf<SweptTile>(hit, TileSpawnType::WaveTile)) {
        blowHornOrientationController.SetSailboatDirection(*wave);
    } else if (SweptTile* pusher = AnswersOf<SweptTile>(hit, TileSpawnType::PusherTile)) {
        blowHornOrientationController.SetPusherDirection(*pusher);
    }
    // The mark is tested before it is set, so a locked tile takes this hit itself, while whatever
    // is found in its cell later in the blow is spared.
    if (IsBoardPositionMarkedAsUndestroyable(tile.BoardPiece())) return;
    if (IsOfKind(hit, TileSpawnType::LockedTile)) MarkBoardPositionAsUndestroyable(tile.BoardPiece());
    if (wind.IsBarrier(tile)) wind.StopInBarrier(hit);
    // A tile that could be carried but has nowhere to land is not hit at all.
    if (!wind.CheckIfTileCanBePushed(tile)) return;
    if (hit->isBeingPushed) BreakSnowball();

    // Recorded before the tile is destroyed, so another contact during the same blow stops at
    // WasHitInThisBlow.
    destroyedTiles.push_back(hit);
    // A time bomb is taken by the wind without being destroyed.
    if (hit.Is<TimeBombTile>()) {
        wind.FinishTaking(tile);
        return;
    }
    tile.Destroy();
    // Destroy may have removed the tile, so the reference is tested again. One that is still there
    // and that the wind has finished taking is marked as destroying, which makes later contacts
    // pass it over.
    if (hit && wind.FinishTaking(*hit)) hit->SetIsDestroying(true);
}

// An empty cell is blocked and, if layered, loses a layer. Under a tile the layers are left alone
// here, but the cover goes in both cases; the reference is tested first because losing a layer
// comes before it.
void BlowHornTile::OnBoardPieceHitByBlowHorn(Match3BoardPiece& cell) {
    const Ref<Match3BoardPiece> hit = cell;
    if (!cell.HasTile()) blowHornWindController->BlockPiece(hit);
    if (const Ref<LayeredBoardPiece> layered = hit.As<LayeredBoardPiece>(); layered && !cell.HasTile()) {
        layered->LoseLayer();
    }
    if (hit) hit->RemoveCover();
}
