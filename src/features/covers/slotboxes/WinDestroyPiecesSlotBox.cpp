/*
 * Counts completed slot box sets towards a level's goal and ties slot boxes into the level text.
 * The registered rows check that each box belongs to a set, draw neighbouring sets apart and
 * create the goal from its words. In play the goal listens for OnResetColors, which a start box
 * raises when its set arrives, and hands that box to the counting it inherits. The goal's texts
 * are made from the same pairs that hold the counts.
 */
#include "features/covers/slotboxes/WinDestroyPiecesSlotBox.h"

#include <fmt/format.h>

#include "board/grid/BoardData.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "features/covers/slotboxes/SlotBoxBoardPiece.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinDestroyPiecesSlotBox, WinDestroyBoardPieces);

namespace {

/// Where the level's "Cell" items put slot boxes, and whether each starts a set.
std::map<BoardCoord, bool> SlotBoxesOf(const LevelData& level) {
    std::map<BoardCoord, bool> boxes;
    for (const Token& item : level.SpecialObjects()) {
        // A usable item has at least three parts, since the place is read from part 0 and the
        // prefab's name from part 2.
        if (item.Name() != "Cell" || item.Count() < 3) continue;
        const Ref<SceneObject> cell = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(item.Text(2));
        // isStartOfSlots is read from the prefab itself, so a level can be checked without
        // building its board.
        if (const Ref<SlotBoxBoardPiece> box = cell ? cell->GetComponent<SlotBoxBoardPiece>() : nullptr)
            boxes[item.Cell(0)] = box->isStartOfSlots;
    }
    return boxes;
}

// A box with no start box on its left would shut once and never open again.
void CheckSets(const LevelData& level) {
    const std::map<BoardCoord, bool> boxes = SlotBoxesOf(level);
    for (const auto& [place, isStart] : boxes) {
        BoardCoord walk = place;
        bool isStarted = isStart;
        // Steps left one column at a time until it meets a start box or a gap. With a start in
        // column 3 and boxes in 4 and 5, the walk from 5 passes 4 and ends at 3; without the box
        // in 4 it throws.
        while (!isStarted) {
            walk.col -= 1;
            const auto found = boxes.find(walk);
            if (found == boxes.end()) {
                throw LevelFormatError(fmt::format("the slot box at {} has no start box on its left", place.Label()));
            }
            isStarted = found->second;
        }
    }
}

// Neighbouring sets are drawn apart: the start box of the right one, and the last box of the left one.
void SeparateSets(BoardBuild& build) {
    BoardData& board = build.renderer.Board();
    for (const BoardCoord place : build.level.Positions()) {
        const Ref<SlotBoxBoardPiece> box = board.At(place).GetComponent<SlotBoxBoardPiece>();
        if (!box) continue;
        const auto boxAt = [&](int col) -> Ref<SlotBoxBoardPiece> {
            // The neighbour of a box at the edge lies outside the board, so the column is tested
            // before the cell is looked up.
            if (col < 0 || col >= build.level.NumColumns()) return nullptr;
            return board.At({place.row, col}).GetComponent<SlotBoxBoardPiece>();
        };
        const Ref<SlotBoxBoardPiece> left = boxAt(place.col - 1), right = boxAt(place.col + 1);
        // Of boxes in columns 2 to 5 with starts in 2 and 4, only 3 and 4 are marked, the two that
        // meet. A box already marked is passed over because CheckForSeparatingNeed adds its shift
        // anew on each call.
        if (box->needsSeparating || !((box->isStartOfSlots && left) || (right && right->isStartOfSlots))) continue;
        box->needsSeparating = true;
        box->CheckForSeparatingNeed();
    }
}

const GrammarEntry slotBoxSets{BoardStepRow{.rank = 40, .run = SeparateSets, .validate = CheckSets}};

Ref<AbstractWinCondition> CreateWinDestroyPiecesSlotBox(SceneObject& object, const LevelData& /*level*/,
                                                        const Token& token) {
    const Ref<WinDestroyPiecesSlotBox> goal = object.AddComponent<WinDestroyPiecesSlotBox>();
    // The pair's type stays empty here; HandleOnResetColors fills it in from the first set that
    // arrives.
    goal->destroyBoardPieces.push_back({.number = token.Int(0)});
    return goal;
}

void CheckWinDestroyPiecesSlotBox(const LevelData& level, const Token& token) {
    if (token.Int(0) < 1) throw LevelFormatError("a slot box goal needs at least one set");
    const std::map<BoardCoord, bool> boxes = SlotBoxesOf(level);
    // One start is enough whatever the number asked for, since a set opens again after it is
    // completed and can count repeatedly.
    if (std::ranges::none_of(boxes, [](const auto& box) { return box.second; })) {
        throw LevelFormatError("the level places no start of slot boxes");
    }
}

const GrammarEntry slotBoxGoal{GoalRow{.rank = 31,
                                       .words = {"SlotBoxes("},
                                       .arguments = {Argument::Integer},
                                       .create = CreateWinDestroyPiecesSlotBox,
                                       .validate = CheckWinDestroyPiecesSlotBox}};

}  // namespace

void WinDestroyPiecesSlotBox::OnWake() {
    WinDestroyBoardPieces::OnWake();
    SlotBoxBoardPiece::OnResetColors.Subscribe(this, &WinDestroyPiecesSlotBox::HandleOnResetColors);
}

void WinDestroyPiecesSlotBox::OnDestroy() {
    SlotBoxBoardPiece::OnResetColors.UnsubscribeAll(this);
    WinDestroyBoardPieces::OnDestroy();
}

void WinDestroyPiecesSlotBox::HandleOnResetColors(SlotBoxBoardPiece& startBox) {
    // The pair stands for the slot-box cells by one of them.
    for (DestroyBoardPiecesPair& pair : destroyBoardPieces) {
        // Must be done before the next loop, which reads the type of each pair it looks at.
        if (!pair.type) pair.type = Ref<Match3BoardPiece>(&startBox);
    }
    for (int index = 0; index < std::ssize(destroyBoardPieces); ++index) {
        if (!startBox.Type().IsA(destroyBoardPieces[index].type->Type())) continue;
        RaiseOnStatusChanged(startBox.WorldPosition(), Ref<Match3BoardPiece>(&startBox), index);
        // Only the first fitting pair reports the change, so one set gives one status event.
        break;
    }
    UpdateBoardPiecesDestroyPairs(startBox);
}

AssetRef<Sprite> WinDestroyPiecesSlotBox::GetThumbnail(int /*index*/) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>("slot_box_goal");
}

std::string WinDestroyPiecesSlotBox::GetNumberLeft(int index) const {
    const DestroyBoardPiecesPair& pair = destroyBoardPieces.at(index);
    return fmt::format("{} / {}", pair.Counted(), pair.number);
}

// For 2 sets of 5 this gives a plain 5 when the current value is not wanted, and otherwise 2 / 5
// with the 2 in red. A finished pair falls back to the uncoloured form of GetNumberLeft.
std::string WinDestroyPiecesSlotBox::GetFormattedNumberLeft(int index, bool isDisplayingCurrentvalue) const {
    const DestroyBoardPiecesPair& pair = destroyBoardPieces.at(index);
    if (!isDisplayingCurrentvalue) return std::to_string(pair.number);
    if (pair.IsDone()) return GetNumberLeft(index);
    return fmt::format("<color=red>{}</color> / {}", pair.current, pair.number);
}

std::string WinDestroyPiecesSlotBox::GetLoseReason() const {
    const PairTotals totals(destroyBoardPieces);
    // With no sets left to fill, the slot boxes are not why the level was lost, so the inherited
    // reason is given.
    if (totals.Left() == 0) return WinDestroyBoardPieces::GetLoseReason();
    return Localization::Format("LOSE_OBJECTIVE_SLOTBOX", totals.counted, totals.needed);
}

std::string WinDestroyPiecesSlotBox::GetObjectiveString() const {
    return Localization::Format("WIN_OBJECTIVE_SLOTBOX", PairTotals(destroyBoardPieces).needed);
}
