/*
 * Casts a spell along a row or column the first time the tile is matched beside or destroyed,
 * turning suitable tiles there into Frimmies, and only then lets itself be destroyed. A
 * neighbouring match and PreDestroy both lead into the same animation routine, which runs once.
 * The flags carry the state between them: canDoMagic is used up by the first trigger, and
 * isDoingMagic blocks the actual destruction until the routine is done. The trail works on spell
 * data of its own, as the tile is destroyed one frame after the trail starts.
 */
#include "features/creatures/magic/VeylaMagicTile.h"

#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/creatures/magic/VeylaMagicFrimmyTile.h"
#include "features/creatures/magic/VeylaMagicTileRenderer.h"

REGISTER_TYPE(VeylaMagicTile, BrimoraNormalTile);

namespace {

LinkType VeylaMagicLinkOf(VeylaMagicTile::Sense sense) {
    using enum VeylaMagicTile::Sense;
    switch (sense) {
        case Left: return LinkType::Left;
        case Top: return LinkType::Top;
        case Right: return LinkType::Right;
        default: return LinkType::Bottom;
    }
}

}  // namespace

void VeylaMagicTile::Describe(TypeBuilder<VeylaMagicTile>& type) {
    type.Field("affectedTiles", &VeylaMagicTile::affectedTiles);
}

void VeylaMagicTile::OnWake() {
    BrimoraNormalTile::OnWake();
    // Made before OnEnable, which subscribes to it without a null check.
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
}

void VeylaMagicTile::OnEnable() {
    BrimoraNormalTile::OnEnable();
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &VeylaMagicTile::OnNeighborTileDestroy);
    DirectionalDestroyTile::OnDirectionalDestroyTile.Subscribe(this,
                                                               &VeylaMagicTile::DirectionalDestroyTile_OnFreezeTile);
}

void VeylaMagicTile::OnDisable() {
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &VeylaMagicTile::OnNeighborTileDestroy);
    }
    DirectionalDestroyTile::OnDirectionalDestroyTile.Unsubscribe(this,
                                                                 &VeylaMagicTile::DirectionalDestroyTile_OnFreezeTile);
    BrimoraNormalTile::OnDisable();
}

void VeylaMagicTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
    veylaMagicRenderer = GetComponentInChildren<VeylaMagicTileRenderer>();
    OnCreated.Raise(*this);
}

bool VeylaMagicTile::Freeze() {
    // Remembered because the directional event is taken into account only for a tile that has been
    // frozen.
    isFreezing = true;
    return true;
}

void VeylaMagicTile::OnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                           NormalTile& tile) {
    // Only a matched tile sets off the spell, and both tiles need a cell for the direction to be
    // worked out.
    if (!tile.BoardPiece() || !tile.IsMatched() || !BoardPiece()) return;
    const BoardCoord other = tile.BoardPiece()->BoardPosition();
    const BoardCoord own = BoardPiece()->BoardPosition();
    Sense away = Sense::Right;
    // The spell goes away from the match: a match in the cell above sends it down, one to the
    // right sends it left.
    if (other.col == own.col) away = other.row < own.row ? Sense::Bottom : Sense::Top;
    if (other.row == own.row) away = other.col > own.col ? Sense::Left : Sense::Right;
    DoMagicMatchAnim(away);
}

void VeylaMagicTile::DirectionalDestroyTile_OnFreezeTile(DirectionalDestroyTile& directional, NormalTile& tile) {
    // The event is static and is heard for other tiles too, hence the test for this one. -1 means
    // no direction yet, so the first one is kept.
    if (&tile == this && isFreezing && matchDirection == -1)
        matchDirection = static_cast<int>(directional.GetDirection());
}

// The first destruction is turned into a spell in a random direction and refused for now. Once the
// magic is used up, the base class's answer stands, which lets the routine's own Destroy go
// through.
bool VeylaMagicTile::PreDestroy() {
    const bool destroyed = Match3Tile::PreDestroy();
    if (!canDoMagic) return destroyed;
    const auto sense = static_cast<Sense>(Random::Range(0, 4));
    SetIsDestroying(false);
    DoMagicMatchAnim(sense);
    return false;
}

void VeylaMagicTile::TileDestroy(bool useEffect) {
    // A destruction that arrives during the spell is dropped here; the routine destroys the tile
    // itself at its end.
    if (!isDoingMagic) BrimoraNormalTile::TileDestroy(useEffect && destroyEffectTemplate);
}

void VeylaMagicTile::DoMagicMatchAnim(Sense sense) {
    // A second trigger, such as two matches beside the tile at once, does nothing.
    if (!std::exchange(canDoMagic, false)) return;
    isDoingMagic = true;
    StartRoutine(DoEffectAnim(sense));
}

// The holds are the routine's, so that they are given back however the spell ends.
Routine VeylaMagicTile::DoEffectAnim(Sense matchSense) {
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    const BoardHold board;
    const InputHold input;
    // Keeps gravity from moving the tile while the spell starts; it is turned on again before the
    // tile is destroyed.
    SetGravityUpdateEnabled(false);

    Sense finalSense = matchSense;
    const bool isUpright = matchSense == Sense::Top || matchSense == Sense::Bottom;
    if (GetBoardPiecesInSense(matchSense).empty()) {
        // The senses passed are the ones to leave out. If the spell was to go up from the top row,
        // the better of left and right is taken instead.
        finalSense =
            isUpright ? GetBetterSense({Sense::Top, Sense::Bottom}) : GetBetterSense({Sense::Left, Sense::Right});
    }
    // The direction of a line that hit the tile overrides the choice above, and the spell goes
    // across it: a vertical line sends it left or right.
    if (matchDirection == static_cast<int>(LineDirection::Vertical))
        finalSense = GetBetterSense({Sense::Top, Sense::Bottom});
    if (matchDirection == static_cast<int>(LineDirection::Horizontal)) {
        finalSense = GetBetterSense({Sense::Left, Sense::Right});
    }

    const CellList cells = GetBoardPiecesInSense(finalSense);
    if (!cells.empty() && veylaMagicRenderer) {
        // Shared by the callback's copies, so that the pitch keeps rising from tile to tile and
        // the data outlives this tile.
        auto spell = std::make_shared<Spell>(
            Spell{affectedTiles, finalSense, soundPitch, veylaMagicRenderer->matchEffectPrefab});
        // The time grows with the distance, so the trail's pace is the same for a short and a long
        // row. The last cell in the list is the farthest one.
        veylaMagicRenderer->CreateTrailEffect(veylaMagicRenderer->timeBetweenPieces * static_cast<float>(cells.size()),
                                              BoardPiece()->WorldPosition(), cells.back()->WorldPosition(),
                                              [spell](NormalTile& tile) {
                                                  if (tile.BoardPiece()) CreateFrimmyAt(*tile.BoardPiece(), *spell);
                                              });
    }
    co_await NextFrame{};
    // Both flags must be cleared before Destroy: TileDestroy does nothing while isDoingMagic is
    // set, and a destruction dropped meanwhile may have left the tile marked as being destroyed.
    isDoingMagic = false;
    SetIsDestroying(false);
    SetGravityUpdateEnabled(true);
    Destroy();
}

CellList VeylaMagicTile::GetBoardPiecesInSense(Sense sense) const {
    CellList cells;
    if (sense == Sense::Count || !BoardPiece()) return cells;
    // Walks from neighbour to neighbour until there is none, nearest first and without the tile's
    // own cell.
    for (Ref<Match3BoardPiece> cell = BoardPiece()->GetNeighbor(VeylaMagicLinkOf(sense)); cell;
         cell = cell->GetNeighbor(VeylaMagicLinkOf(sense))) {
        cells.push_back(cell);
    }
    return cells;
}

VeylaMagicTile::Sense VeylaMagicTile::GetBetterSense(std::initializer_list<Sense> excludeSenses) const {
    Sense taken = Sense::Count;
    std::size_t takenCells = 0;
    for (const Sense sense : {Sense::Left, Sense::Top, Sense::Right, Sense::Bottom}) {
        if (std::ranges::find(excludeSenses, sense) != excludeSenses.end()) continue;
        const std::size_t count = GetBoardPiecesInSense(sense).size();
        // Takes the sense with the most cells; on a tie the earlier in the loop's order stays.
        // With Top and Bottom left out, 3 cells to the left and 5 to the right give Right. If all
        // four are left out, the result is Count, which yields no cells.
        if (taken == Sense::Count || takenCells == 0 || count > takenCells) {
            taken = sense;
            takenCells = count;
        }
    }
    return taken;
}

bool VeylaMagicTile::canAffectTile(const NormalTile& tile, const Spell& spell) {
    if (spell.affectedTiles.empty() || !tile.isDestructible) return false;
    // Kinds are compared by name, so a tile class is found only if it is called the same as its
    // enum value.
    return std::ranges::any_of(spell.affectedTiles,
                               [&](TileSpawnType kind) { return tile.Class().Name() == EnumName(kind); });
}

void VeylaMagicTile::CreateFrimmyAt(Match3BoardPiece& cell, Spell& spell) {
    const Ref<NormalTile> tile = cell.Tile();
    if (!tile || !tile->BoardPiece() || !canAffectTile(*tile, spell)) return;
    // Colour, position and motion are read before the old tile is destroyed, so that the Frimmy
    // can take over a tile in the middle of its fall.
    const TileColorType color = tile->TileColor();
    const Vec3 localPosition = tile->LocalPosition();
    const Vec3 fallDestination = tile->fallDestination;
    const float moveVel = tile->moveVel;
    const Vec3 moveDir = tile->moveDir;
    tile->Destroy();
    if (tile->IsDestroying()) tile->LeaveCell();
    // If the old tile refused to be destroyed it still holds the cell, and no Frimmy is made.
    if (cell.HasTile()) return;

    Match3BoardRenderer& renderer = *Match3BoardGameLogic::Instance()->boardRenderer;
    const Ref<VeylaMagicFrimmyTile> frimmy =
        renderer.SpawnSpecificTile(TileSpawnType::VeylaMagicFrimmyTile, color).As<VeylaMagicFrimmyTile>();
    if (!frimmy) return;
    // Set before the Frimmy starts, as it passes the pitch on to its renderer then.
    frimmy->soundPitch = spell.soundPitch;
    frimmy->fallDestination = fallDestination;
    frimmy->moveVel = moveVel;
    frimmy->moveDir = moveDir;
    renderer.AttachTileToBoardAt(cell, *frimmy, TileEntry::InPlay, false);
    // Set after attaching, so that the old tile's position is the one that stays.
    frimmy->SetLocalPosition(localPosition);
    frimmy->UpdateTilePhysics();
    VeylaMagicTileRenderer::CreateMatchEffect(spell.matchEffectPrefab, frimmy->Object());
    // Each Frimmy sounds a little higher than the one before: from a pitch of 1 the next ones get
    // 1.05 and 1.1.
    spell.soundPitch += 0.05f;
}
