/*
 * Puts the window goal into the level grammar and supplies its texts. The "Window(" word makes the
 * component without reading the level or the token. Counting the frost is left to the base class.
 */
#include "features/covers/windows/WinDestroyTilesWindow.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinDestroyTilesWindow, WinDestroyTilesFrost);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesWindow(SceneObject& object, const LevelData& /*level*/,
                                                      const Token& /*token*/) {
    return object.AddComponent<WinDestroyTilesWindow>();
}

const GrammarEntry windowGoal{GoalRow{.rank = 21, .words = {"Window("}, .create = CreateWinDestroyTilesWindow}};

}  // namespace

std::string WinDestroyTilesWindow::GetLoseReason() const {
    // With the frost goal met, something else lost the level, so the score's reason is given.
    return IsCompleted(0) ? WinScore::GetLoseReason() : Localization::GetString("LOSE_OBJECTIVE_WINDOW");
}

std::string WinDestroyTilesWindow::GetObjectiveString() const {
    return Localization::GetString("WIN_OBJECTIVE_WINDOW");
}
