#include "playtest/BoardAudit.h"

#include "board/moves/BoardShuffleController.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/world/Scenes.h"
#include "features/creatures/frimbles/FrimbleFromPile.h"
#include "playtest/LevelSight.h"

namespace {

constexpr float furthestFromCell = 0.05f;

/// A runner let out of its pile holds the cell it stands on until it leaves, and may be let out as the board settles.
bool HasRunner(const Ref<Match3BoardPiece>& cell) {
    const auto standsThere = [&](const Ref<FrimbleFromPile>& runner) { return runner->currentPiece == cell; };
    return cell->hasFrimble && std::ranges::any_of(FindComponents<FrimbleFromPile>(), standsThere);
}

std::string_view FindFault(const Ref<Match3BoardPiece>& cell) {
    const Ref<NormalTile> tile = cell->Tile();
    if (!tile) return {};
    // A tile that is larger than a cell blocks the others that it covers.
    if (tile->IsFixedInPlace() && tile->IsOnItsCell() && cell->BlockCount() > 0) return {};
    if (tile->BoardPiece() != cell) return "has a tile that points at another cell";
    if (tile->IsBrimora()) return "has a tile that is still frozen";
    // A feature may keep its own tiles, and the cells that it covers, as it likes.
    if (!tile->IsPlain() || !tile->IsUserMoveable()) return {};
    if (cell->LockCount() > 0 || tile->IsLocked()) return "is still held";
    if (cell->BlockCount() > 0 && !HasRunner(cell)) return "is still held";
    const float distance = glm::distance(Vec2(tile->WorldPosition()), Vec2(cell->WorldPosition()));
    return distance > furthestFromCell ? "has a tile that stands elsewhere" : "";
}

/// Not by a `MatchesFinder`, whose search marks the tiles and raises events. As there, a run is tiles that each match
/// the first of them, which is the one to the left or above.
bool IsMiddleOfRun(const Match3BoardPiece& cell) {
    const auto isRun = [&](LinkType before, LinkType after) {
        const Ref<NormalTile> first = cell.TileAt(before);
        const Ref<NormalTile> last = cell.TileAt(after);
        return first && last && first->CanBeMatched() && cell.Tile()->IsMatchWith(*first) && last->IsMatchWith(*first);
    };
    return cell.HasTile() && (isRun(LinkType::Left, LinkType::Right) || isRun(LinkType::Top, LinkType::Bottom));
}

}  // namespace

BoardAudit::BoardAudit() {
    BoardShuffleController::OnBoardShuffleFinished.Subscribe(this, [this] { wasReshuffled = true; });
    Match3BoardGameLogic::OnDestroyLastFoundMatches.Subscribe(this, [this] { wasReshuffled = false; });
}

void BoardAudit::Check() const {
    const Match3BoardGameLogic& logic = LevelSight::Logic();
    std::vector<std::string> faults;
    for (const Ref<Match3BoardPiece>& cell : logic.Board().Cells()) {
        std::string_view fault = FindFault(cell);
        if (fault.empty() && !wasReshuffled && IsMiddleOfRun(*cell)) fault = "is in a run";
        if (fault.empty()) continue;
        faults.push_back(fmt::format("cell {} {} {}", cell->BoardPosition().row, cell->BoardPosition().col, fault));
    }
    for (const Ref<NormalTile>& tile : logic.boardRenderer->Object().GetComponentsInChildren<NormalTile>()) {
        const bool isLost = tile->IsPlain() && tile->BoardPiece() && !tile->IsOnItsCell() && tile->IsAtRest();
        if (isLost && tile->IsEnabled()) faults.push_back(tile->Object().Name() + " is on no cell");
    }
    if (!faults.empty()) throw std::runtime_error(Strings::Join(faults, "; "));
}
