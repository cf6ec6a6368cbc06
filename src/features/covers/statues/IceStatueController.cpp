/*
 * Turns a level's controller row into the list of cells an ice statue may move to, and answers
 * whether a cell is one of them. The row is checked against the level first, then built into a
 * component under the board's renderer. The statue tile reads the points and marks the visited
 * ones itself.
 */
#include "features/covers/statues/IceStatueController.h"

#include <fmt/format.h>

#include "board/grid/BoardData.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/view/Match3BoardRenderer.h"

REGISTER_TYPE(IceStatueController, Component);

namespace {

bool IsRandom(const Token& token) { return Strings::ToLower(Strings::Trim(token.Text(0))) == "random"; }

void CheckController(const LevelData& level, const Token& token) {
    if (!IsRandom(token) && Strings::ToLower(Strings::Trim(token.Text(0))) != "inorder") {
        throw LevelFormatError(fmt::format("the statue's points are visited Random or InOrder, not {}", token.Text(0)));
    }
    for (const BoardCoord point : token.Cells(1)) {
        // Bounds come first, so that the test for a hole is made only with a point on the board.
        if (!point.IsValid(level.NumColumns(), level.NumRows())) {
            throw LevelFormatError(fmt::format("the statue's point {} is off the board", point.Label()));
        }
        if (level.IsEmptyBoardPiece(point)) {
            throw LevelFormatError(fmt::format("the statue's point {} is a hole", point.Label()));
        }
    }
}

void CreateIceStatueController(BoardBuild& build, const Token& token) {
    const Ref<IceStatueController> controller =
        SceneObject::Create("IceStatueController", Ref(&build.renderer.Object()))->AddComponent<IceStatueController>();
    controller->randomSpawn = IsRandom(token);
    // The order of the row is kept, because a statue that visits in order uses the position in
    // this list as its step.
    for (const BoardCoord point : token.Cells(1)) {
        controller->statueSpawnPoints.push_back(Ref(&build.renderer.Board().At(point)));
    }
    // The points are added after the component, so the flags are sized again here to match them
    // one for one.
    controller->hasVisitedSpawnPoints.assign(controller->statueSpawnPoints.size(), false);
}

// One pair of integers is required and more may follow, so a row names at least one point.
const GrammarEntry iceStatueControllerRow{
    ControllerRow{.name = "IceStatueController",
                  .arguments = {Argument::Text, Argument::Integer, Argument::Integer},
                  .repeatedArguments = {Argument::Integer, Argument::Integer},
                  .create = CreateIceStatueController,
                  .validate = CheckController}};

}  // namespace

void IceStatueController::Describe(TypeBuilder<IceStatueController>& type) {
    type.Field("statueSpawnPoints", &IceStatueController::statueSpawnPoints)
        .Field("randomSpawn", &IceStatueController::randomSpawn);
}

void IceStatueController::OnWake() {
    VantleSingleton::OnWake();
    if (hasDuplicateInstances) return;
    hasVisitedSpawnPoints.assign(statueSpawnPoints.size(), false);
}

bool IceStatueController::IsStatueSpawnPoint(const Match3BoardPiece& piece) const {
    return std::ranges::any_of(statueSpawnPoints, [&](const Ref<Match3BoardPiece>& point) { return point == &piece; });
}
