/*
 * Turns matches and hits into pushes. A neighbour's match, PreDestroy and TileDestroy all end in
 * TakeDamage, which settles the side, clears the records of the last push and starts the animator
 * and the controller. While the jet grows, its trigger volume reports tiles and cells back here,
 * and the controller decides what is blocked, carried or taken. The distance and neighbour queries
 * read pushDirection, so it is held still while a push runs. The list of special tiles is shared
 * by all pushers but filled by one.
 */
#include "features/objects/pusher/PusherTile.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/grid/BoardData.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "features/kit/BoardArea.h"
#include "features/kit/CellVolumes.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/pusher/PusherTileAnimator.h"
#include "features/objects/pusher/PusherTileController.h"

REGISTER_TYPE(PusherTile, NormalTile);

namespace {

const SoundRow pushSound{PusherTile::OnPusherTileHit, PooledSound{.id = "pusher_effect"}};

Match3BoardGameLogic& PusherLogic() { return *Match3BoardGameLogic::Instance(); }
const BoardData& PusherTheBoard() { return PusherLogic().Board(); }

/// The side's neighbour, in the cell's table of eight.
LinkType PusherLinkOf(OrthogonalTileSides side) { return static_cast<LinkType>(2 * SideIndex(side)); }

}  // namespace

void PusherTile::Describe(TypeBuilder<PusherTile>& type) {
    type.Field("triggerTransform", &PusherTile::triggerTransform)
        .Field("pusherAnimator", &PusherTile::pusherAnimator)
        .Field("steamTransform", &PusherTile::steamTransform)
        .Field("steamParticles", &PusherTile::steamParticles)
        .Field("effectSpeedFactor", &PusherTile::effectSpeedFactor)
        .Field("effectDuration", &PusherTile::effectDuration);
}

void PusherTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &PusherTile::OnNeighborDestroyed);
    if (triggerTransform) {
        if (const Ref<TilesTriggerListener> listener = triggerTransform->GetComponent<TilesTriggerListener>()) {
            listener->OnTileEntered.Subscribe(this, &PusherTile::OnTileHitByPusher);
            listener->OnBoardPieceEntered.Subscribe(this, &PusherTile::OnBoardPieceHitByPusher);
        }
    }
    // The pusher that finds no list creates it and is the one to subscribe. Those that wake later
    // leave the flag false, so a tile's arrival is handled once rather than once per pusher.
    if (!specialTilesOnBoard) {
        specialTilesOnBoard = std::make_unique<TileList>();
        Match3Tile::OnTileInitAfterAttachedToBoard.Subscribe(this, &PusherTile::OnTileAttached);
        Match3Tile::OnAnyTileDestroyed.Subscribe(this, &PusherTile::OnTileGone);
        Match3Tile::OnAnyTileGameObjDestroyed.Subscribe(this, &PusherTile::OnTileGone);
        isTrackingSpecialTiles = true;
    }
}

void PusherTile::OnDestroy() {
    // The game logic can be gone before the pusher when a scene closes, so it is tested here
    // instead of being reached through PusherLogic, which dereferences it unasked.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnLoseFinished.OnEventRaised.Unsubscribe(this, &PusherTile::OnGameEnded);
        logic->OnWinFinished.OnEventRaised.Unsubscribe(this, &PusherTile::OnGameEnded);
        logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &PusherTile::OnGameEnded);
    }
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &PusherTile::OnAcceptOffer);
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &PusherTile::OnPostStableBoard);
    // The list belongs to the pusher that made it; any other pusher must leave it alone, or it
    // would empty the list under its owner.
    if (isTrackingSpecialTiles) {
        specialTilesOnBoard.reset();
        Match3Tile::OnTileInitAfterAttachedToBoard.Unsubscribe(this, &PusherTile::OnTileAttached);
        Match3Tile::OnAnyTileDestroyed.Unsubscribe(this, &PusherTile::OnTileGone);
        Match3Tile::OnAnyTileGameObjDestroyed.Unsubscribe(this, &PusherTile::OnTileGone);
    }
    NormalTile::OnDestroy();
}

void PusherTile::OnTileAttached(NormalTile& tile) {
    if (!specialTilesOnBoard) return;
    // Makers of time bombs are kept even though they carry the NotSpecial tag.
    if (tile.HasTag(TilesInteractionTag::NotSpecial) && !TileCarrier::IsTimeBombMaker(tile)) return;
    if (std::ranges::find(*specialTilesOnBoard, Ref(tile)) == specialTilesOnBoard->end()) {
        specialTilesOnBoard->emplace_back(tile);
    }
}

void PusherTile::OnTileGone(NormalTile& tile) {
    // Two events lead here for the end of a tile. Whichever comes second finds nothing to erase,
    // which does no harm.
    if (specialTilesOnBoard) std::erase(*specialTilesOnBoard, Ref(tile));
}

void PusherTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
    // A later attachment renews the neighbour listening above but stops here, so the components
    // and subscriptions below are made once.
    if (pusherTileController) return;
    pusherTileAnimator = Object().AddComponent<PusherTileAnimator>();
    pusherTileController = Object().AddComponent<PusherTileController>();
    // Both components must exist before either Init runs, because the animator's Init looks up the
    // controller on the same object.
    pusherTileAnimator->Init(*this);
    pusherTileController->Init(*this);
    Match3BoardGameLogic& logic = PusherLogic();
    logic.OnLoseFinished.OnEventRaised.Subscribe(this, &PusherTile::OnGameEnded);
    logic.OnWinFinished.OnEventRaised.Subscribe(this, &PusherTile::OnGameEnded);
    logic.OnFreeFall.OnEventRaised.Subscribe(this, &PusherTile::OnGameEnded);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &PusherTile::OnPostStableBoard);
}

bool PusherTile::IsPushing() const { return pusherTileController && pusherTileController->IsPushing(); }

void PusherTile::SetPushDirection(OrthogonalTileSides value) {
    if (!IsPushing()) pushDirection = value;
}

// Sets an axis, not yet a side; TakeDamage hands it to the direction chooser. For 2, a pusher in
// column 3 gets Vertical from an origin in column 3 and Horizontal from one in column 5. Without a
// cell it gets Horizontal, and any other number leaves the direction as it was.
void PusherTile::SetOrthogonalPushDirection(int orthogonalDirection, BoardCoord effectOrigin) {
    if (IsPushing()) return;
    switch (orthogonalDirection) {
        case 0: pushDirection = OrthogonalTileSides::Horizontal; break;
        case 1: pushDirection = OrthogonalTileSides::Vertical; break;
        case 2: {
            const bool sameColumn = BoardPiece() && effectOrigin.col == BoardPiece()->BoardPosition().col;
            pushDirection = sameColumn ? OrthogonalTileSides::Vertical : OrthogonalTileSides::Horizontal;
            break;
        }
        default: break;
    }
}

// The subtraction swaps the two axes: direction 0 becomes 1, Vertical, and direction 1 becomes 0,
// Horizontal. It depends on the numeric values of LineDirection.
void PusherTile::OnLineHit(LineDirection direction, BoardCoord origin) {
    // A sweep along a row reaches it from the side, so the jet goes across the sweep.
    SetOrthogonalPushDirection(1 - static_cast<int>(direction), origin);
}

void PusherTile::OnNeighborDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& cell,
                                     NormalTile& neighbour) {
    // Only a live neighbour that was matched sets off the pusher this way; one that goes for
    // another reason is ignored.
    if (!neighbour.IsAlive() || !neighbour.IsMatched() || !BoardPiece()) return;
    if (!IsPushing()) {
        const BoardCoord from = cell.BoardPosition(), at = BoardPiece()->BoardPosition();
        // Points from the match to the pusher, so the jet leaves on the far side. Rows count
        // downwards while y grows upwards, hence the reversed row difference: a match in row 5
        // below a pusher in row 4 gives (0, 1, 0), which is up.
        const Vec3 away{static_cast<float>(at.col - from.col), static_cast<float>(from.row - at.row), 0};
        // The place in the array is used as the enum value, so both must keep the same order. The
        // parts are small whole numbers, so exact comparison works; a diagonal cell matches no
        // entry and leads to None.
        const auto side = std::ranges::find(pushDirectionVec3Array, away);
        if (side == pushDirectionVec3Array.end()) {
            Log::Warning("[PusherTile] Failed to convert to 'OrthogonalTileSides' from 'Vector3'");
            pushDirection = OrthogonalTileSides::None;
        } else {
            pushDirection = static_cast<OrthogonalTileSides>(side - pushDirectionVec3Array.begin());
        }
    }
    TakeDamage();
}

bool PusherTile::PreDestroy() {
    TakeDamage();
    return false;
}

// Repeated calls during one push are harmless, since TakeDamage turns them away.
void PusherTile::TileDestroy(bool /*useEffect*/) { TakeDamage(); }

void PusherTile::TakeDamage() {
    if (!canPush || IsPushing() || !pusherTileController || !BoardPiece()) return;
    // The side has to be settled first: the steam's rotation, its lifetime and the cells ahead all
    // depend on it. Until this line pushDirection may be just an axis or None.
    pushDirection = DirectionChooser().FindBestHitDirection(*this, pushDirection);
    OnPusherTileHit.Raise(*this);
    // These records last for one push. Left uncleared, a tile hit last time would be passed over
    // as already hit, and cells locked then would stay protected.
    destroyedTiles.clear();
    hitLockedBoardPieces.clear();
    if (steamTransform) steamTransform->SetLocalEulerAngles(PushRotationVec3());
    SetSteamLifetime();
    if (pusherAnimator) pusherAnimator->SetTrigger("Push");
    // The volume's resting size and place must be saved before the effect stretches it, as
    // RestoreTriggerParameters puts these values back.
    pusherTileAnimator->StoreInitialTriggerParameters();
    CellVolumes::Ensure(PusherTheBoard());
    pusherTileController->StartPusherTileEffect();
}

// Shortens the steam to the nearest obstacle, either the board's edge or a tile tagged
// PusherStopper. An obstacle two steps ahead gives 0.2 * 2 + 0.1 = 0.5 and an effect of 1.5; four
// clear steps keep 1.1 and give 2.1. The duration is set even without particles, because the jet's
// speed is worked out from it.
void PusherTile::SetSteamLifetime() {
    float lifetime = 1.1f;
    for (int steps = 1; steps <= 4; ++steps) {
        const Ref<Match3BoardPiece> ahead = GetXPieceFromPusher(steps);
        if (!ahead || (ahead->Tile() && ahead->Tile()->HasTag(TilesInteractionTag::PusherStopper))) {
            lifetime = 0.2f * static_cast<float>(steps) + 0.1f;
            break;
        }
    }
    if (steamParticles) {
        steamParticles->startLifetime = lifetime;
        steamParticles->Play();
    }
    effectDuration = lifetime + 1;
}

void PusherTile::OnPostStableBoard() {
    if (!PusherLogic().IsGameOver()) return;
    // The board can settle several times after the game is over. Unsubscribing first keeps a
    // single subscription however often this runs.
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &PusherTile::OnAcceptOffer);
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &PusherTile::OnAcceptOffer);
}

// Undoes what OnGameEnded did, so the pusher works again after a continued game. It then stops
// listening until a stable board finds the game over once more.
void PusherTile::OnAcceptOffer() {
    canPush = true;
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &PusherTile::OnAcceptOffer);
}

float PusherTile::EffectLength() const { return 4 * Match3BoardRenderer::horizTileDistance; }

Vec3 PusherTile::PushDirectionVec3() const {
    const int side = IsSide(pushDirection) ? SideIndex(pushDirection) : Random::Range(0, 4);
    return pushDirectionVec3Array.at(side);
}

// Agrees with PushDirectionVec3 only while pushDirection is a real side; otherwise each of them
// makes its own draw.
Vec3 PusherTile::PushRotationVec3() const {
    const int side = IsSide(pushDirection) ? SideIndex(pushDirection) : Random::Range(0, 4);
    return pushRotationVec3Array.at(side);
}

Ref<Match3BoardPiece> PusherTile::GetXPieceFromPusher(int steps) const {
    if (!BoardPiece()) return {};
    BoardCoord place = BoardPiece()->BoardPosition();
    switch (pushDirection) {
        case OrthogonalTileSides::Left: place.col -= steps; break;
        case OrthogonalTileSides::Bottom: place.row += steps; break;
        case OrthogonalTileSides::Right: place.col += steps; break;
        // Top, and also any value that is not a side, counts as upwards. Rows count downwards, so
        // up means a smaller row.
        default: place.row -= steps; break;
    }
    if (!BoardArea(PusherTheBoard()).Contains(place)) return {};
    return PusherTheBoard().Find(place);
}

Ref<Match3BoardPiece> PusherTile::GetNextPieceInPushDirection(const Ref<Match3BoardPiece>& cell) const {
    if (!cell) {
        Log::Warning("[PusherTile] GetNextPieceInPushDirection: boardPiece is null");
        return {};
    }
    // Sides sit at the even places of the table, with the diagonals between them: side index 1
    // becomes link 2. A direction that is no side is read as Top, as in GetXPieceFromPusher.
    return cell->GetNeighbor(PusherLinkOf(IsSide(pushDirection) ? pushDirection : OrthogonalTileSides::Top));
}

Ref<Match3BoardPiece> PusherTile::GetHoveredBoardPiece(const Match3Tile& tile) {
    return TileCarrier::GetHoveredBoardPiece(tile);
}

Ref<Match3BoardPiece> PusherTile::GetHoveredBoardPiece(Vec3 position) {
    return TileCarrier::GetHoveredBoardPiece(position);
}

// Compares the centre of the volume, not its far end, with the outer border, which lies half a
// tile beyond the corner cell's position. With tiles 1 wide and the last column at x = 8, a jet to
// the right has passed the edge once its centre is beyond 8.5.
bool PusherTile::HasPusherHitEdge() const {
    if (!triggerTransform) return false;
    const BoardArea area(PusherTheBoard());
    const Vec3 centre = triggerTransform->Position();
    const Vec3 topLeft = PusherTheBoard().At({0, 0}).WorldPosition();
    const Vec3 bottomRight = PusherTheBoard().At({area.LastRow(), area.LastColumn()}).WorldPosition();
    switch (pushDirection) {
        case OrthogonalTileSides::Right: return centre.x > bottomRight.x + Match3BoardRenderer::halfHorizTileDistance;
        case OrthogonalTileSides::Bottom: return centre.y < bottomRight.y - Match3BoardRenderer::halfVertTileDistance;
        case OrthogonalTileSides::Left: return centre.x < topLeft.x - Match3BoardRenderer::halfHorizTileDistance;
        default: return centre.y > topLeft.y + Match3BoardRenderer::halfVertTileDistance;
    }
}

// Counts steps to the first place off the board. On 9 columns a pusher in column 6 gets 3 to the
// right, reaching column 9, and 7 to the left, reaching column -1. It needs the pusher to be on a
// cell.
int PusherTile::DistanceInPiecesFromPusher() const {
    const BoardArea area(PusherTheBoard());
    const BoardCoord at = BoardPiece()->BoardPosition();
    switch (pushDirection) {
        case OrthogonalTileSides::Right: return area.NumColumns() - at.col;
        case OrthogonalTileSides::Bottom: return area.NumRows() - at.row;
        case OrthogonalTileSides::Left: return at.col + 1;
        default: return at.row + 1;
    }
}

// Without a cell it measures to row 0 or column 0 for Top and Left, and to the number of rows or
// columns for Bottom and Right. A direction that is no side yields farthestLanding.
int PusherTile::DistanceInPiecesFromPusher(const Ref<Match3BoardPiece>& cell) const {
    const BoardArea area(PusherTheBoard());
    const BoardCoord at = BoardPiece()->BoardPosition();
    switch (pushDirection) {
        case OrthogonalTileSides::Top: return std::abs((cell ? cell->BoardPosition().row : 0) - at.row);
        case OrthogonalTileSides::Right:
            return std::abs((cell ? cell->BoardPosition().col : area.NumColumns()) - at.col);
        case OrthogonalTileSides::Bottom: return std::abs((cell ? cell->BoardPosition().row : area.NumRows()) - at.row);
        case OrthogonalTileSides::Left: return std::abs((cell ? cell->BoardPosition().col : 0) - at.col);
        default: return TileCarrier::farthestLanding;
    }
}

int PusherTile::DistanceInPiecesFromPusher(const Ref<NormalTile>& tile) const {
    if (!tile) return DistanceInPiecesFromPusher();
    // A tile that is away from its cell is measured as if it had none, since its cell would give a
    // misleading distance.
    return DistanceInPiecesFromPusher(tile->IsOnItsCell() ? tile->BoardPiece() : Ref<Match3BoardPiece>{});
}

// Measures along the jet's axis alone, so a tile's sideways offset does not count. Any direction
// but Right and Left is measured vertically.
float PusherTile::DistanceInMetersFromPusher(const Match3Tile& tile) const {
    const Vec3 gap = tile.LocalPosition() - BoardPiece()->LocalPosition();
    const bool across = pushDirection == OrthogonalTileSides::Right || pushDirection == OrthogonalTileSides::Left;
    return std::abs(across ? gap.x : gap.y);
}

float PusherTile::DistanceInMetersFromPusher(const Match3BoardPiece& cell) const {
    const Vec3 gap = cell.LocalPosition() - BoardPiece()->LocalPosition();
    const bool across = pushDirection == OrthogonalTileSides::Right || pushDirection == OrthogonalTileSides::Left;
    return std::abs(across ? gap.x : gap.y);
}

bool PusherTile::IsBoardPositionMarkedAsUndestroyable(const Ref<Match3BoardPiece>& cell) const {
    return std::ranges::find(hitLockedBoardPieces, cell) != hitLockedBoardPieces.end();
}

void PusherTile::MarkBoardPositionAsUndestroyable(const Ref<Match3BoardPiece>& cell) {
    // Empty references are refused, so a tile without a cell is not mistaken for one on a locked
    // cell.
    if (cell && !IsBoardPositionMarkedAsUndestroyable(cell)) hitLockedBoardPieces.push_back(cell);
}

// The list holds what the jet has dealt with, including tiles that survived it, such as time
// bombs.
bool PusherTile::WasHitInThisPush(const NormalTile& tile) const {
    return std::ranges::find(destroyedTiles, Ref(tile)) != destroyedTiles.end();
}

void PusherTile::OnTileHitByPusher(NormalTile& tile) {
    // Destroy may end the tile, so this reference is kept and tested again afterwards.
    const Ref<NormalTile> hit = tile;
    const bool isUsable = !tile.IsDestroying() && !tile.IsBrimora();
    const Ref<Match3BoardPiece> under = GetHoveredBoardPiece(tile);
    // Clouds and ornament trees skip the blocking altogether. For other tiles BlockPiece runs
    // before the usability test below, so the cell is blocked even under a tile that is already
    // being destroyed, and a refusal ends the hit.
    if (!IsOfKind(hit, TileSpawnType::CloudTile) && !IsOfKind(hit, TileSpawnType::OrnamentTreeTile) &&
        !pusherTileController->BlockPiece(under)) {
        return;
    }
    if (!isUsable || WasHitInThisPush(tile) || hit == this) return;

    // Up and down have even indices and give 0, Horizontal; right and left give 1, Vertical. A
    // struck pusher or wave is thus set across the jet. This must precede Destroy, which sets them
    // off, and the origin stays empty because only axis 2 reads it.
    const int axis = SideIndex(pushDirection) % 2;
    if (SweptTile* wave = AnswersOf<SweptTile>(hit, TileSpawnType::WaveTile)) {
        wave->SetOffAcross(axis, {});
    } else if (const Ref<PusherTile> pusher = hit.As<PusherTile>()) {
        pusher->SetOrthogonalPushDirection(axis, {});
    }
    const int column = BoardPiece()->BoardPosition().col;
    if (MatchAlongTile* along = dynamic_cast<MatchAlongTile*>(hit.Get()); along && hit->BoardPiece()) {
        along->MatchAcrossSweep(hit->BoardPiece()->BoardPosition().col == column);
    }
    // Tested before marking, so a locked tile still takes its own hit, while anything reported on
    // that cell later in the push is spared.
    if (IsBoardPositionMarkedAsUndestroyable(tile.BoardPiece())) return;
    if (IsOfKind(hit, TileSpawnType::LockedTile)) MarkBoardPositionAsUndestroyable(tile.BoardPiece());

    pusherTileController->CheckIfTileIsBarrier(tile);
    pusherTileController->CheckIfTileCanBePushed(tile);
    // Recorded before Destroy, so a second report raised during the destruction stops at the check
    // above.
    destroyedTiles.push_back(hit);
    // Time bombs are taken by the controller without being destroyed.
    if (hit.Is<TimeBombTile>()) {
        pusherTileController->FinishTaking(tile);
        return;
    }
    // Read before Destroy, which may change it. A tile that the controller takes is then marked as
    // destroying, unless it already was.
    const bool wasDestroying = tile.IsDestroying();
    tile.Destroy();
    if (hit && pusherTileController->FinishTaking(*hit) && !wasDestroying) hit->SetIsDestroying(true);
}

void PusherTile::OnBoardPieceHitByPusher(Match3BoardPiece& cell) {
    const Ref<Match3BoardPiece> hit = cell;
    // A cell with a tile is left to the tile's own report; an empty one is blocked here and, if
    // layered, loses a layer. The cover goes in both cases.
    if (!cell.HasTile()) pusherTileController->BlockPiece(hit);
    if (const Ref<LayeredBoardPiece> layered = hit.As<LayeredBoardPiece>(); layered && !cell.HasTile()) {
        layered->LoseLayer();
    }
    if (hit) hit->RemoveCover();
}
