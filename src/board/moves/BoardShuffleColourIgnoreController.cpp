/*
 * Lets a level name colours whose tiles sit out reshuffles: the token handler creates the
 * controller, hands it the colours and has it mark the tiles on the board, while an event
 * subscription marks tiles whose cell changes later.
 */
#include "board/moves/BoardShuffleColourIgnoreController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(BoardShuffleColourIgnoreController, Component);

namespace {

void CreateController(BoardBuild&, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<BoardShuffleColourIgnoreController>();
    // The colours go in before CheckTiles, which compares each tile with the list as it stands.
    for (int index = 0; index < token.Count(); ++index) controller->AddColour(token.Color(index));
    controller->CheckTiles();
}

const GrammarEntry controllerToken{ControllerRow{
    .name = "BoardShuffleColourIgnoreController", .repeatedArguments = {Argument::Color}, .create = CreateController}};

}  // namespace

void BoardShuffleColourIgnoreController::OnWake() {
    AbstractTile::OnGlobalBoardPieceChanged.Subscribe(this, &BoardShuffleColourIgnoreController::ProcessTile);
}

void BoardShuffleColourIgnoreController::CheckTiles() {
    for (const Ref<NormalTile>& tile : Match3BoardRenderer::Instance()->Board().Tiles()) ProcessTile(*tile);
}

// Sets the mark on a match and leaves it untouched otherwise.
void BoardShuffleColourIgnoreController::ProcessTile(NormalTile& tile) {
    if (std::ranges::find(ignoredColours, tile.TileColor()) != ignoredColours.end()) {
        tile.isIgnoredByReshufflingSystem = true;
    }
}
