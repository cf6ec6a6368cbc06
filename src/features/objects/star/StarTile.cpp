/*
 * Runs a star tile that finds the stars touching its sides and shows links to them.
 * GetNearStarTiles walks from star to star, collects the group and switches the links on; a
 * switch, a fall or a push of this star drops them again. The board events it hears are static, so
 * each handler compares the tile with itself, and the subscribed flag pairs subscribing with
 * unsubscribing.
 */
#include "features/objects/star/StarTile.h"

#include <algorithm>

#include "board/grid/BoardData.h"
#include "board/grid/Match3BoardPiece.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/objects/star/StarTileRenderer.h"

REGISTER_TYPE(StarTile, BrimoraNormalTile);

void StarTile::InitComponent() {
    BrimoraNormalTile::InitComponent();
    numPoints = points;
    // Only its group's flight takes it off the board.
    isDestructible = false;
    starTileRenderer = GetComponentInChildren<StarTileRenderer>();
}

void StarTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    // Attaching again while subscribed adds no second set of handlers and does not raise OnCreated
    // twice.
    if (!subscribed) {
        Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &StarTile::HandleOnPostStableBoard);
        Match3BoardGameLogic::OnUserStartedTilesSwitch.Subscribe(this, &StarTile::HandleOnUserStartedTilesSwitch);
        Match3Tile::OnGlobalTileStartedGravity.Subscribe(this, &StarTile::HandleOnGravityStarted);
        Match3Tile::OnGlobalTileFinishedGravity.Subscribe(this, &StarTile::HandleOnGravityFinished);
        subscribed = true;
        OnCreated.Raise(*this);
    }
}

void StarTile::TileDestroy(bool useEffect) {
    // Stops listening before the removal, so a departing star no longer reacts to board events.
    // OnDestroy repeats the call for stars that go another way, and the flag makes the second one
    // do nothing.
    Unsubscribe();
    // Its look flies off on its own; a star with no burst of its own leaves without one.
    BrimoraNormalTile::TileDestroy(useEffect && destroyEffectTemplate);
}

void StarTile::OnDestroy() {
    BrimoraNormalTile::OnDestroy();
    Unsubscribe();
    if (!Scenes::IsUnloading()) OnStarRemoved.Raise(*this);
}

void StarTile::Unsubscribe() {
    if (!subscribed) return;
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &StarTile::HandleOnPostStableBoard);
    Match3BoardGameLogic::OnUserStartedTilesSwitch.Unsubscribe(this, &StarTile::HandleOnUserStartedTilesSwitch);
    Match3Tile::OnGlobalTileStartedGravity.Unsubscribe(this, &StarTile::HandleOnGravityStarted);
    Match3Tile::OnGlobalTileFinishedGravity.Unsubscribe(this, &StarTile::HandleOnGravityFinished);
    subscribed = false;
}

void StarTile::DropConnections() {
    if (starTileRenderer) starTileRenderer->DisableConnections();
}

void StarTile::HandleOnUserStartedTilesSwitch(NormalTile& source, NormalTile& destination) {
    if (&source == this || &destination == this) DropConnections();
}

void StarTile::HandleOnGravityStarted(NormalTile& tile) {
    if (&tile == this) DropConnections();
}

void StarTile::HandleOnGravityFinished(NormalTile& tile, Match3BoardPiece& /*cell*/) {
    if (&tile == this) DropConnections();
}

// A pusher or a horn's wind marks what it carries; the star notices on its own frame.
void StarTile::OnFrame() {
    if (isBeingPushed) OnPushed();
}

void StarTile::OnPushed() {
    // isBeingPushed can stay set over many frames, but just the first one drops the links.
    // OnPostStableBoard arms this again.
    if (!canDisableConections) return;
    DropConnections();
    canDisableConections = false;
}

Ref<Match3BoardPiece> StarTile::GetNearBoardPiece(Sense sense) const {
    Ref<Match3BoardPiece> cell = BoardPiece();
    // A star without a cell is located by its local position, one unit per cell with the fraction
    // cut off: x 2.6 and y -3.2 give the coordinate {3, 2}. Outside the board there is no cell,
    // and the answer is null.
    if (!cell && Board()) {
        const Vec3 local = Object().LocalPosition();
        const BoardCoord position{static_cast<int>(std::abs(local.y)), static_cast<int>(std::abs(local.x))};
        if (Board()->Contains(position)) cell = Board()->At(position);
    }
    if (!cell || cell->IsEmpty()) return nullptr;
    switch (sense) {
        case Sense::Left: return cell->Left();
        case Sense::Top: return cell->Top();
        case Sense::Right: return cell->Right();
        case Sense::Bottom: return cell->Bottom();
        case Sense::Count: break;
    }
    return nullptr;
}

Ref<StarTile> StarTile::GetStarTileNeighbor(Sense sense) const {
    const Ref<Match3BoardPiece> cell = GetNearBoardPiece(sense);
    if (!cell) return nullptr;
    const Ref<NormalTile> tile = cell->Tile();
    // A star that has already left its cell is no neighbour, even if the cell still names it.
    if (!tile || tile->Class() != TileSpawnType::StarTile || !tile->BoardPiece()) return nullptr;
    return tile.As<StarTile>();
}

std::vector<Ref<StarTile>> StarTile::GetNearStarTiles(std::vector<Ref<StarTile>> currentList) {
    std::vector<Ref<StarTile>> result = std::move(currentList);
    // Joins the list before its neighbours are asked, so they find it there and do not walk back;
    // this is what ends the recursion.
    result.emplace_back(*this);
    connected = false;
    const auto contains = [&](const Ref<StarTile>& star) { return std::ranges::find(result, star) != result.end(); };
    for (const Sense sense : {Sense::Left, Sense::Top, Sense::Right, Sense::Bottom}) {
        const Ref<StarTile> other = GetStarTileNeighbor(sense);
        if (!other) continue;
        connected = true;
        // Comes before the check for known stars, so that links inside a ring are shown too: in a
        // square of four, the side that closes it leads to a star already listed.
        if (starTileRenderer) starTileRenderer->EnableConnection(sense, other, true);
        if (contains(other)) continue;
        // The answer repeats what was passed in: A sends {A}, B returns {A, B}, and just B is
        // added.
        for (const Ref<StarTile>& star : other->GetNearStarTiles(result)) {
            if (!contains(star)) result.push_back(star);
        }
    }
    return result;
}
