/*
 * Keeps the cells of the lights in the order in which they are to switch on, and has one flash at
 * a time. The level text fills the list, the start of the game drops cells without a light and
 * flashes the first, and the switch-on event of that light removes its cell and flashes the next.
 * The list holds cells rather than tiles, so what stands on them is looked up anew at each step.
 */
#include "features/objects/christmas/ChristmasLightsController.h"

#include "board/grid/BoardData.h"
#include "board/level_text/CellSpecials.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/christmas/ChristmasLightTile.h"

REGISTER_TYPE(ChristmasLightsController, Component);

namespace {

void CreateChristmasLightsController(BoardBuild& build, const Token& /*token*/) {
    const Ref<ChristmasLightsController> controller =
        Match3BoardRenderer::SpawnSpecialController<ChristmasLightsController>();
    for (const BoardCoord position : CellSpecials::LightsSequence(build.cells)) {
        // Positions without a cell on the board are left out; whether a light stands on the cell
        // is checked when the game starts.
        if (const Ref<Match3BoardPiece> cell = build.renderer.Board().Find(position)) {
            controller->lightsToSwitchOn.push_back(cell);
        }
    }
}

const GrammarEntry christmasLightsControllerRow{ControllerRow{.name = "ChristmasLightsController",
                                                              .repeatedArguments = {Argument::Text},
                                                              .create = CreateChristmasLightsController}};

bool HoldsLight(const Ref<Match3BoardPiece>& cell) {
    const Ref<NormalTile> tile = cell ? cell->Tile() : nullptr;
    if (!tile) return false;
    const NormalTile& standing = *tile;
    // The exact type is asked for, so a class derived from the light would not count. A true
    // answer is what lets FlashingNextLight use the cast tile without a null check.
    return typeid(standing) == typeid(ChristmasLightTile);
}

}  // namespace

void ChristmasLightsController::OnWake() {
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &ChristmasLightsController::HandleOnStartGame);
    ChristmasLightTile::OnChristmasLightSwitchOn.Subscribe(this,
                                                           &ChristmasLightsController::HandleOnChristmasLightSwitchOn);
}

void ChristmasLightsController::OnDestroy() {
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &ChristmasLightsController::HandleOnStartGame);
    ChristmasLightTile::OnChristmasLightSwitchOn.Unsubscribe(
        this, &ChristmasLightsController::HandleOnChristmasLightSwitchOn);
}

// Cleaning comes first, so cells that had no light from the start go silently and the warning is
// kept for lights lost during play.
void ChristmasLightsController::HandleOnStartGame() {
    CleanNextLights();
    FlashingNextLight();
}

void ChristmasLightsController::CleanNextLights() { std::erase_if(lightsToSwitchOn, std::not_fn(HoldsLight)); }

// With cells A, B, C and the light on B gone, switching on A removes A, then B is logged and
// removed, and C flashes. When the list runs out, nextLight keeps the last cell.
void ChristmasLightsController::FlashingNextLight() {
    // A cell of the order whose light has gone meanwhile is passed over, so that the order goes on.
    while (!lightsToSwitchOn.empty() && !HoldsLight(lightsToSwitchOn.front())) {
        Log::Warning("[ChristmasLightsController] No light is left on {}; the next one flashes",
                     lightsToSwitchOn.front() ? lightsToSwitchOn.front()->ToString() : "a cell that has gone");
        lightsToSwitchOn.erase(lightsToSwitchOn.begin());
    }
    if (lightsToSwitchOn.empty()) return;
    nextLight = lightsToSwitchOn.front();
    nextLight->Tile().As<ChristmasLightTile>()->StartFlashing();
}

void ChristmasLightsController::HandleOnChristmasLightSwitchOn(ChristmasLightTile& light) {
    if (!nextLight || light.BoardPiece() != nextLight) return;
    // This removes every entry equal to the cell, so a cell listed twice still flashes once.
    std::erase(lightsToSwitchOn, nextLight);
    FlashingNextLight();
}
