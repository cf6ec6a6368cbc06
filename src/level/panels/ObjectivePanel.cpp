/*
 * Fills the panel shown before a level: OnWake puts the goals into their slots, picks colours for
 * the coloured boosters, stores them in CurrentLevel::Boosters() and refreshes slots and previews.
 * The panel then waits for StartGame or CancelGame, and a back press ends in CancelGame too.
 * OnWake puts the panel on the back button manager and both exits take it off, so a new way out
 * must do the same.
 */
#include "level/panels/ObjectivePanel.h"

#include "board/goals/WinDestroyTiles.h"
#include "board/level_text/LevelData.h"
#include "board/spawning/TileSpawnRule.h"
#include "config/SaveFileKeys.h"
#include "config/SonvardEvents.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/audio/Sound.h"
#include "level/CurrentLevel.h"
#include "level/Funnel.h"
#include "level/flow/GameFSM.h"
#include "level/panels/LevelTitle.h"
#include "rooms/characters/CharacterManager.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(ObjectivePanel, Component);

namespace {

using ColorList = std::vector<TileColorType>;

// Collects the colours that SetPowerupColors draws from; goals other than tile destruction add
// nothing. With matching on, the list is the goals' own colours. With it off, a single goal takes
// the colours in play and strikes out those it requires: four in play and one required leave
// three. An empty result is allowed and makes GetPowerupColor pick at random.
ColorList ColorsForPowerups(const WinConditionList& goals, bool powerupsMatchGoal) {
    ColorList colors;
    for (const Ref<AbstractWinCondition>& goal : goals.WinConditions()) {
        if (&goal->Type() != &TypeOf<WinDestroyTiles>()) continue;
        if (!powerupsMatchGoal) std::ranges::copy(Match3BoardRenderer::ColorsInPlay(), std::back_inserter(colors));
        for (const TileColorType color : goal->RequiredColors()) {
            if (color == TileColorType::None) continue;
            if (powerupsMatchGoal) {
                colors.push_back(color);
            } else if (const auto found = std::ranges::find(colors, color); found != colors.end()) {
                colors.erase(found);
            }
        }
    }
    return colors;
}

/// No colour comes twice before all have come once.
TileColorType GetPowerupColor(const ColorList& colorsToDestroy, ColorList& unused) {
    if (colorsToDestroy.empty()) return TileSpawnRule::GetRandomTileColor();
    // The caller keeps `unused` between draws. With two colours to destroy, the first two draws
    // use both, then the list is refilled and the third draw repeats one of them.
    if (unused.empty()) unused = colorsToDestroy;
    return Random::Take(unused);
}

}  // namespace

void ObjectivePanel::Describe(TypeBuilder<ObjectivePanel>& type) {
    type.Field("titleText", &ObjectivePanel::titleText);
    type.Field("_eventTitleText", &ObjectivePanel::_eventTitleText);
    type.Field("_defaultUI", &ObjectivePanel::_defaultUI);
    type.Field("_eventUI", &ObjectivePanel::_eventUI);
    type.Field("goalSlots", &ObjectivePanel::goalSlots);
    type.Field("boosterSlots", &ObjectivePanel::boosterSlots);
    type.Field("previews", &ObjectivePanel::previews);
    type.Method("StartGame", &ObjectivePanel::StartGame);
    type.Method("CancelGame", &ObjectivePanel::CancelGame);
    type.Method("TriggerTutorial", &ObjectivePanel::TriggerTutorial);
}

void ObjectivePanel::SetPowerupColors(const WinConditionList& goals, bool powerupsMatchGoal) {
    const ColorList colorsToDestroy = ColorsForPowerups(goals, powerupsMatchGoal);
    ColorList unused;
    PowerupSelection& selection = CurrentLevel::Boosters();
    selection.powerDirectionalColor1 = GetPowerupColor(colorsToDestroy, unused);
    selection.powerDirectionalColor2 = GetPowerupColor(colorsToDestroy, unused);
    selection.powerBombColor = GetPowerupColor(colorsToDestroy, unused);
}

void ObjectivePanel::OnWake() {
    AndroidBackButtonManager::Instance()->Add(this);
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::PreLevel);
    Funnel::Report(Funnel::Moment::PreviewShown);

    const WinConditionList& goals = CurrentLevel::Goals();
    // Stops at the shorter of the two, so goals beyond the last slot are not shown and spare slots
    // are left untouched.
    for (int index = 0; index < goals.GetNumConditions() && index < std::ssize(goalSlots); ++index) {
        goalSlots[index]->Show(index, std::to_string(goals.GetNumberTotal(index)));
    }
    GameFSM::Instance()->runningState.ResetPowerupState();
    // The colours must be chosen before UpdateButton, which refreshes the previews.
    SetPowerupColors(goals, CurrentLevel::Logic().Level().PowerupsMatchGoal());
    UpdateButton();

    const int level = GameManager::Instance()->Level();
    for (const auto& [number, kind] : {std::pair{2, "ColorBomb"}, {3, "Directional"}, {4, "Bomb"}}) {
        // An exact match, so the hook fires on the unlock level itself and not on later ones. The
        // first key of POWERUP_UNLOCK_2 to 4 that equals the level ends the search.
        if (level == ConfigManager::General().GetInt(fmt::format("POWERUP_UNLOCK_{}", number))) {
            TutorialHooks::Current().OnTrigger(TriggerHookType::UnlockPowerUp, {kind});
            break;
        }
    }
    ShowLevelTitle(_defaultUI, titleText, _eventUI, _eventTitleText);
}

void ObjectivePanel::TriggerTutorial(TutorialId id) {
    // One id is kept, so a second request before the scene gains focus replaces the first.
    waitingTutorialID = id;
    GameContext::Instance()->SceneFocusEvent.Subscribe(this, &ObjectivePanel::StartTutorial);
}

void ObjectivePanel::StartTutorial() {
    // Unsubscribing makes this a one-time start; later focus changes would otherwise start the
    // tutorial again.
    GameContext::Instance()->SceneFocusEvent.Unsubscribe(this, &ObjectivePanel::StartTutorial);
    TutorialHooks::Current().StartTutorial(waitingTutorialID);
}

void ObjectivePanel::UpdateButton() const {
    for (const Ref<BoosterSlot>& slot : boosterSlots) slot->Refresh();
    previews.Refresh();
}

void ObjectivePanel::StartGame() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    AndroidBackButtonManager::Instance()->Remove(this);
    onPlayButton.Raise();
    CharacterManager::Instance()->Stories().UpdateCooldown();
    SaveKeys::NumLevelsPlayed.Increment();
    Funnel::Report(Funnel::Moment::PlayPressed);
}

void ObjectivePanel::CancelGame() {
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
    AndroidBackButtonManager::Instance()->Remove(this);
    GameManager::Instance()->ReLoadCastleScene();
}

void ObjectivePanel::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    CancelGame();
}
