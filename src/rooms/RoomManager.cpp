/*
 * Runs the room screen: it gathers the buttons on waking, registers for the back button and
 * decides what a press on Play leads to. Play passes through two gates, finished content and
 * missing lives, and loads the level only behind both. The other methods switch buttons and the
 * frost image on and off for the rest of the game, and tolerate a screen that lacks the optional
 * ones.
 */
#include "rooms/RoomManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesSystem.h"
#include "engine/audio/Sound.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RoomManager, Component);

namespace {

// Steps are logged just for the levels listed here; Play on level 6, for instance, finds no row
// and logs nothing.
constexpr struct {
    int level;
    const char* pressed;
    const char* loading;
} playFunnel[] = {
    {1, "17_Deco_level1_play_pressed", "18_level1_loading_displayed"},
    {2, "35_Deco_level2_play_pressed", "36_level2_loading_displayed"},
    {3, "45_Deco_level3_play_pressed", "46_level3_loading_displayed"},
    {4, "55_Deco_level4_play_pressed", "56_level4_loading_displayed"},
    {5, "65_Deco_level5_play_pressed", "66_level5_loading_displayed"},
    {8, "79_Deco_level8_play_pressed", "80_level8_loading_displayed"},
    {11, "93_Deco_level11_play_pressed", "94_level11_loading_displayed"},
    {13, "103_Deco_level13_play_pressed", "104_level13_loading_displayed"},
    // The blank is part of the step's name.
    {16, "113_Deco_level16_play_pressed", "114_level16_loading_displayed "},
};

void LogPlayFunnel(int level) {
    for (const auto& steps : playFunnel) {
        if (steps.level != level) continue;
        // The loading step follows at once, so both steps are logged within the same press, after
        // the load has been asked for.
        AnalyticManager::Instance()->LogFunnelStep(steps.pressed, level);
        AnalyticManager::Instance()->LogFunnelStep(steps.loading, level);
    }
}

// Past the last level, Play leads to Growlen's challenge.
void ShowEndOfContentRedirectPopup(Callback onOk) {
    const Ref<MessagePopup> popup =
        QuillaryPopupManager::Instance()->Create({.templateName = "EndOfContentRedirectPopup",
                                                  .pageView = GameManager::Location::EndOfContentRedirect,
                                                  .onPopupCamera = false});
    // The lambda holds its own copy of `onOk`, because the tap comes after this function has
    // returned and its parameter is gone.
    if (popup && onOk) popup->onOk.Subscribe(popup.Get(), [onOk] { onOk(); });
}

}  // namespace

void RoomManager::Describe(TypeBuilder<RoomManager>& type) {
    type.Field("defaultItemPrefab", &RoomManager::defaultItemPrefab);
    type.Field("speechBubbleGameObject", &RoomManager::speechBubbleGameObject);
    type.Field("thoughtBubbleController", &RoomManager::thoughtBubbleController);
    type.Field("bellButton", &RoomManager::bellButton);
    type.Field("editorCanvas", &RoomManager::editorCanvas);
    type.Field("shopButton", &RoomManager::shopButton);
    type.Field("gemButton", &RoomManager::gemButton);
    type.Field("frostImage", &RoomManager::frostImage);
    type.Method("GoToGame", &RoomManager::GoToGame);
    type.Method("GrowlenModeButtonClicked", &RoomManager::GrowlenModeButtonClicked);
    type.Method("EnableFrost", &RoomManager::EnableFrost);
    type.Method("DisableFrost", &RoomManager::DisableFrost);
}

void RoomManager::GrowlenModeButtonClicked() { ShowGrowlenModePopup(); }

void RoomManager::GoToGame() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    OnLeavingItemFocus.Raise();
    const Ref<GameManager> game = GameManager::Instance();
    // This is asked before the lives, so a player who has finished the levels gets the redirect
    // even with no life left.
    if (game->HasCompletedAllNormalLevels())
        return ShowEndOfContentRedirectPopup([] { RoomManager::Instance()->GrowlenModeButtonClicked(); });
    if (LivesSystem::Instance()->Lives() <= 0) return ShowBuyLivesPopup();

    // Reached only when a level really starts; a press that ends in one of the popups leaves the
    // current tutorial unsaved.
    TutorialHooks::Current().SaveCurrentTutorialAsCompleted();
    game->LoadGameScene(GameManager::LevelContext::Default);
    LogPlayFunnel(game->Level());
}

void RoomManager::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    QuillaryPopupManager::Instance()->ShowQuitPopup(/*doesBackQuit=*/true);
}

void RoomManager::DisableAllUIButtons() {
    for (const Ref<Button>& button : uiButtons) {
        // `exchange` returns the old state, so a button that was already off is not recorded and
        // will not be switched on by mistake later. A second call in a row therefore records
        // nothing new.
        if (button && std::exchange(button->interactable, false)) disabledButtons.push_back(button);
    }
}

void RoomManager::ReEnableUIButtons() {
    // The list is emptied as it is taken, so a repeated call has nothing left to switch on.
    for (const Ref<Button>& button : std::exchange(disabledButtons, {})) {
        if (button) button->interactable = true;
    }
}

void RoomManager::HandleGemShopActiveState() {
    if (!gemButton) return;
    const int firstLevel = ConfigManager::General().GetInt("GEM_STORE_LEVEL");
    // The configured level itself already counts: with a value of 5, the button is off at level 4
    // and on at level 5.
    gemButton->interactable = GameManager::Instance()->Level() >= firstLevel;
}

void RoomManager::SetupFlowButtons() {
    // The search comes first because the calls below go through the manager's instance without a
    // check of their own.
    if (!FindComponent<FlowButtonManager>()) {
        Log::Warning("Couldn't setup the buttons... FlowButtonManager.Instance was not assigned!");
        return;
    }
    FlowButtonManager::Instance()->SetAnchors();
    FlowButtonManager::Instance()->SetButtons(flowButtons);
}

void RoomManager::OnSingletonAwake() {
    editorCanvas->SetActive(true);

    AndroidBackButtonManager::Instance()->Add(this);
    flowButtons = FindComponents<FlowButton>();
    // This list is taken once, with inactive buttons included, so that buttons on hidden panels
    // are covered too. A button created later is not in it, and `DisableAllUIButtons` will pass it
    // by.
    uiButtons = GetComponentsInChildren<Button>(Search::IncludeInactive);
    // Flow buttons that announce themselves from here on join the list gathered above.
    FlowButtonManager::OnButtonAdded.Subscribe(this, &RoomManager::AddFlowButton);
    GameManager::Instance()->OnEnterRoom.Raise();
    SetupFlowButtons();
}

void RoomManager::SetShopButtonUsable(bool isUsable) {
    if (shopButton) shopButton->interactable = isUsable;
}

void RoomManager::ShowFrost(bool isShown) {
    if (frostImage) frostImage->SetActive(isShown);
}
