/*
 * Maintains what decides where tiles can fall: neighbours, links, blocks, spawner marks and orphan
 * marks. UpdateNeighbors has to run on a cell before UpdateLinks, because a hole takes its links
 * from its neighbours. Once a frame OrphanPass lets the enlisted cells derive their orphan marks
 * from the links above them, and it skips the walk while a sum of change counters stands still.
 * Code that changes an input of those marks must therefore move a counter, as the setters do
 * through FallWatch.
 */
#include "board/grid/Match3BoardPiece.h"

#include <algorithm>

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/world/World.h"

REGISTER_TYPE(Match3BoardPiece, AbstractBoardPiece);
REGISTER_TYPE(EmptyBoardPiece, Match3BoardPiece);
REGISTER_TYPE(BorderBoardPiece, Match3BoardPiece);

/// Works out, once a frame after the late hooks, which cells are cut off from above, in the order in which the cells
/// first ran, as a late hook of each would. A frame in which nothing they follow from has changed passes them by.
class OrphanPass {
public:
    static OrphanPass& Current() { return WorldState<OrphanPass>(); }

    void Enlist(Match3BoardPiece& cell) {
        mustWalk = true;
        // A cell enabled again before the next walk is still listed; the flag prevents a second
        // entry.
        if (std::exchange(cell.isInOrphanPass, true)) return;
        cells.emplace_back(cell);
    }
    void Unsettle() { mustWalk = true; }

    void Run() {
        const std::uint64_t before = Match3BoardPiece::OrphanInputs();
        if (!mustWalk && before == settledAt) return;
        mustWalk = false;
        bool anyToStart = false;
        // Those that stopped running leave, as they would leave a hook list; they join again at the end.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Match3BoardPiece* cell = cells[i].Get();
            if (!cell) continue;
            if (cell->IsRunning() && cell->HasStarted()) {
                Guarded("OnLateFrame", cell, [cell] { cell->UpdateOrphanState(); });
            } else {
                // A cell that runs but has not started keeps its place and forces another walk
                // next frame.
                anyToStart |= cell->IsRunning();
            }
            // Kept cells close the gaps in order: if B of A, B, C has stopped, C moves from index
            // 2 to 1 and the list shrinks to two. Clearing the flag lets B enlist again.
            if (cell->IsRunning()) {
                if (kept != i) cells[kept] = std::move(cells[i]);
                ++kept;
            } else {
                cell->isInOrphanPass = false;
            }
        }
        cells.resize(kept);
        // Settled when the walk changed nothing: every cell has then seen what all the others show.
        const bool isSettled = !anyToStart && Match3BoardPiece::OrphanInputs() == before;
        // The all-ones value stands for unsettled, so the next frame walks again and marks can
        // spread further.
        settledAt = isSettled ? before : ~std::uint64_t{0};
    }

private:
    std::vector<Ref<Match3BoardPiece>> cells;
    std::uint64_t settledAt = ~std::uint64_t{0};
    bool mustWalk = false;
};

FRAME_STEP(LateFrame, [] { OrphanPass::Current().Run(); });

void Match3BoardPiece::Describe(TypeBuilder<Match3BoardPiece>& type) {
    type.Field("allowTileFalling", &Match3BoardPiece::allowTileFalling);
    type.Field("autoDetermineLinks", &Match3BoardPiece::autoDetermineLinks);
    type.Field("colorIslandIndex", &Match3BoardPiece::colorIslandIndex);
    type.Field("isTileSpawner", &Match3BoardPiece::isTileSpawner);
    type.Field("eligibleSpawnList", &Match3BoardPiece::eligibleSpawnList);
}

void Match3BoardPiece::OnWake() {
    AbstractBoardPiece::OnWake();
    // Passing the field through its own setter enters a cell marked in its template into the
    // conductor's spawner list.
    SetIsTileSpawner(isTileSpawner);
    CheckSpecialSpawnType();
}

void Match3BoardPiece::OnEnable() {
    AbstractBoardPiece::OnEnable();
    OrphanPass::Current().Enlist(*this);
}

void Match3BoardPiece::OnDisable() {
    AbstractBoardPiece::OnDisable();
    // The next walk must take place, even with unchanged counters, to drop this cell from the
    // list.
    OrphanPass::Current().Unsettle();
}

bool Match3BoardPiece::PinsTile() const {
    return boardData && boardData->isPieceCovered && boardData->isPieceCovered(BoardPosition());
}

void Match3BoardPiece::SetTile(Ref<NormalTile> newTile) {
    const bool hadTile = HasTile();
    AbstractBoardPiece::SetTile(std::move(newTile));
    if (tile) {
        SetIsBlocked(tile->IsFixedInPlace() && !tile->IsBrimora());
    } else if (hadTile) {
        // Reached only when a tile has left; a cell that had none keeps a block set for another
        // reason.
        SetIsBlocked(false);
    }
}

void Match3BoardPiece::SetIsEmpty(bool value) {
    AbstractBoardPiece::SetIsEmpty(value);
    if (value) {
        SetIsTileSpawner(false);
        SetIsBorderPiece(false);
    }
}

void Match3BoardPiece::SetIsBorderPiece(bool value) {
    AbstractBoardPiece::SetIsBorderPiece(value);
    if (value) SetIsTileSpawner(false);
}

void Match3BoardPiece::SetIsBlocked(bool value) {
    if (std::exchange(isBlocked, value) == value) return;
    FallWatch::Disturb();
    if (IsEmpty()) return;
    // Holes are marked down to the first cell that is none: with holes in rows 3 and 4 below a
    // cell in row 2, row 5 is untouched. Writing the field directly is enough, as FallWatch was
    // disturbed above.
    for (Ref<Match3BoardPiece> below = Bottom(); below && below->IsEmpty(); below = below->Bottom()) {
        below->isBlocked = value;
    }
}

void Match3BoardPiece::SetIsTileSpawner(bool value) {
    FallWatch::Disturb();
    isTileSpawner = value;
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Without a conductor the mark is still stored, but the cell is not listed.
    if (!logic) return;
    CellList& spawners = logic->tileSpawners;
    const auto listed = std::ranges::find(spawners, Ref<Match3BoardPiece>(*this));
    if (value && listed == spawners.end()) {
        spawners.emplace_back(*this);
    } else if (!value && listed != spawners.end()) {
        spawners.erase(listed);
    }
}

CellList Match3BoardPiece::SideNeighbors() const {
    CellList cells;
    for (const LinkType side : sideLinkTypes) {
        if (GetNeighbor(side)) cells.push_back(GetNeighbor(side));
    }
    return cells;
}

Ref<NormalTile> Match3BoardPiece::TileAt(LinkType direction, int distance) const {
    const Ref<Match3BoardPiece>& next = GetNeighbor(direction);
    if (!next) return {};
    // Each call moves one cell on, and a missing cell on the way gives none. A distance below 1
    // counts as 1.
    return distance > 1 ? next->TileAt(direction, distance - 1) : next->Tile();
}

Ref<Match3BoardPiece> Match3BoardPiece::GetLinkPiece(LinkType type, bool applyFilter) const {
    const Ref<Match3BoardPiece> cell = boardData->Find(BoardPosition() + OffsetOf(type));
    return cell && (!applyFilter || cell->CanBeLink()) ? cell : Ref<Match3BoardPiece>();
}

void Match3BoardPiece::UpdateNeighbors() {
    for (const LinkType type : allLinkTypes) SetNeighbor(type, GetLinkPiece(type, false));
}

void Match3BoardPiece::UpdateLinks() {
    if (IsEmpty()) UpdateHoleLinks();
    if (!CanBeLink()) return;
    for (const LinkType type : allLinkTypes) {
        // Links already set are kept. Bottom is left to LinkDownwards, since it may have to reach
        // across holes.
        if (type != LinkType::Bottom && !GetLink(type)) SetLink(type, GetLinkPiece(type, true));
    }
    if (!BottomLink()) LinkDownwards();
}

void Match3BoardPiece::LinkDownwards() {
    Ref<Match3BoardPiece> below = GetLinkPiece(LinkType::Bottom, false);
    while (below && below->IsEmpty() && below->allowTileFalling) {
        below = below->GetLinkPiece(LinkType::Bottom, false);
    }
    if (below && below->CanBeLink()) {
        SetLink(LinkType::Bottom, below);
        // Both ends are set here because the lower cell's own lookup finds the hole above it and
        // gives none. With open holes in rows 2 and 3, rows 1 and 4 link to each other; a closed
        // hole ends the search without a link.
        below->SetLink(LinkType::Top, *this);
    }
}

void Match3BoardPiece::UpdateHoleLinks() {
    for (const LinkType type : {LinkType::Top, LinkType::Bottom}) {
        const Ref<Match3BoardPiece>& neighbor = GetNeighbor(type);
        SetLink(type, allowTileFalling ? neighbor : Ref<Match3BoardPiece>());
        // A closed hole also cuts the links that the cells above and below hold towards it.
        if (neighbor && !allowTileFalling) neighbor->SetLink(Opposite(type), {});
    }
    if (!allowTileFalling) SetIsBlocked(true);
}

void Match3BoardPiece::WorkOutOrphanState() {
    const bool wasOrphan = isOrphan;
    const bool wasTemporaryOrphan = isTemporaryOrphan;
    if (HasTile() || isTileSpawner) {
        isOrphan = false;
        isTemporaryOrphan = false;
    } else {
        const auto canFeed = [&](LinkType type) {
            const Ref<Match3BoardPiece>& link = GetLink(type);
            return link && !link->IsBlocked() && !link->isOrphan;
        };
        // The temporary mark passes down a column through the top links, while the orphan mark
        // needs all three upper links to fail. A cell with a blocked top link but an open top left
        // one is a temporary orphan and no orphan.
        isTemporaryOrphan = !canFeed(LinkType::Top) || TopLink()->isTemporaryOrphan;
        isOrphan = !canFeed(LinkType::TopLeft) && !canFeed(LinkType::Top) && !canFeed(LinkType::TopRight);
    }
    // A resting tile beside the cell reads only whether it is an orphan.
    if (isOrphan != wasOrphan) FallWatch::Disturb();
    // Counted apart from FallWatch, so other cells work out their marks again without resting
    // tiles being disturbed.
    if (isTemporaryOrphan != wasTemporaryOrphan) ++temporaryOrphanChanges;
    // Read after the cell's own changes, so that those alone do not make it work again.
    orphanInputsSeen = OrphanInputs();
}

bool Match3BoardPiece::ContainsSpecialSpawnType() const {
    return std::ranges::any_of(eligibleSpawnList,
                               [](const RuleEntry& entry) { return entry.spawnType != TileSpawnType::NormalTile; });
}

void Match3BoardPiece::CheckSpecialSpawnType() {
    if (!ContainsSpecialSpawnType()) return;
    for (const SpawnMarkerRow* marker : LevelGrammar::Rows<SpawnMarkerRow>()) marker->mark(*this);
}

void Match3BoardPiece::ExecuteInitialSpawnRule() {
    // The rule has to be in place before the spawn below draws on it.
    AdoptImmediateRule();
    if (const Ref<NormalTile> firstTile = initialTileSpawnRule.SpawnNewTile(true)) {
        boardRenderer->AttachTileToBoardAt(*this, *firstTile, TileEntry::BoardSetup);
    }
}

void Match3BoardPiece::AdoptImmediateRule() {
    SpawnRuleList& waiting = Match3BoardGameLogic::Instance()->immediateSpawnList;
    for (auto rule = waiting.begin(); rule != waiting.end(); ++rule) {
        // A cell without a list of its own takes the first waiting rule and leaves it there for
        // others; a rule matched by a list is used up. If nothing matches, the cell's initial rule
        // stays as it was.
        if (eligibleSpawnList.empty()) {
            initialTileSpawnRule.ruleEntries = (*rule)->ruleEntries;
            return;
        }
        if (RuleEntries matching = (*rule)->CompareRuleEntries(eligibleSpawnList); !matching.empty()) {
            initialTileSpawnRule.ruleEntries = std::move(matching);
            // Erasing invalidates the iterator, so the loop must be left right after.
            waiting.erase(rule);
            return;
        }
    }
}
