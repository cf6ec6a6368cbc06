// How a level's text lays out belts.

#include <set>

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/covers/belts/ConveyorBeltController.h"

namespace {

using Belt = ConveyorBeltBoardPiece;

// The layer count is the direction's number: 1 is up, 2 right, 3 down, 4 left. Any other number
// survives the cast, but `StepOf` turns it into a zero step, so the belt feeds itself and
// `ValidateLoops` rejects it.
Belt::MoveDirection DirectionOf(LayoutValue value) { return static_cast<Belt::MoveDirection>(value.Layers()); }

// No special text means 0, which is `None`. The number's range is not checked here;
// `UpdateBoardBackground` ignores what lies outside its table.
Belt::BoardPieceBackgroundType BackgroundOf(const LayoutCell& cell) {
    return static_cast<Belt::BoardPieceBackgroundType>(cell.special.empty() ? 0 : LevelText::ReadInt(cell.special));
}

void SetUpBelt(Match3BoardPiece& piece, const LayoutCell& cell) {
    Belt& belt = dynamic_cast<Belt&>(piece);
    belt.SetDirection(DirectionOf(cell.value));
    belt.SetBoardPieceBackground(BackgroundOf(cell));
}

/// The cell that the belt there feeds; nothing if that is no belt.
std::optional<BoardCoord> FindTarget(const LevelData& level, BoardCoord position) {
    // Equal outcomes collapse in the set: two choices that both feed the same cell are fine, while
    // a belt or no belt gives two entries and is refused.
    std::set<std::optional<BoardCoord>> targets;
    for (const LayoutValue value : level.PossibleValues(position)) {
        const bool isBelt = value.PieceKind() == Belt::cellKind;
        targets.insert(isBelt ? std::optional(position + Belt::StepOf(DirectionOf(value))) : std::nullopt);
    }
    if (targets.size() > 1) {
        throw LevelFormatError(fmt::format("the belt at {} depends on a choice", position.Label()));
    }
    return targets.empty() ? std::nullopt : *targets.begin();
}

// Where every belt feeds another and none is fed twice, they can only form loops.
void ValidateLoops(const LevelData& level) {
    std::set<BoardCoord> fed;
    for (const BoardCoord position : level.Positions()) {
        const std::optional<BoardCoord> target = FindTarget(level, position);
        // The self-test comes first because a belt feeding itself would pass the other two. A to B
        // and B to A is accepted; with C to B added, the second insert of B fails.
        if (target && (*target == position || !FindTarget(level, *target) || !fed.insert(*target).second)) {
            throw LevelFormatError(fmt::format("the belt at {} is not part of a closed loop", position.Label()));
        }
    }
}

void CreateBeltGrammar(BoardBuild& build) {
    Ref<ConveyorBeltController> controller;
    for (const LayoutCell& cell : build.cells) {
        const Ref<Belt> belt = build.renderer.Board().Find(cell.position).As<Belt>();
        if (!belt) continue;
        // Spawned at the first belt found, so a level without belts gets no controller and its
        // tiles are not fitted for belts.
        if (!controller) controller = Match3BoardRenderer::SpawnSpecialController<ConveyorBeltController>();
        controller->RegisterConveyorBeltBoardPiece(*belt);
    }
}

const GrammarEntry beltCell{CellKindRow{
    .kind = Belt::cellKind, .templateName = "ConveyorBeltBoardPiece", .setUp = SetUpBelt, .validate = BackgroundOf}};
const GrammarEntry beltStep{BoardStepRow{.rank = 2, .run = CreateBeltGrammar, .validate = ValidateLoops}};

}  // namespace
