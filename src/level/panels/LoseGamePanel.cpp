/*
 * Fills the panel of a lost level with its title, heart and lose reasons, and turns its buttons
 * into the retry and quit states of GameFSM. OnEnable logs the view and registers for the back key
 * at each showing, while OnStart writes the texts. LosePanel is a separate component that arranges
 * its icons by whether lives are unlimited.
 */
#include "level/panels/LoseGamePanel.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/lives/LivesSystem.h"
#include "engine/audio/Sound.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(LoseGamePanel, Component);
REGISTER_TYPE(LosePanel, Component);

void LoseGamePanel::Describe(TypeBuilder<LoseGamePanel>& type) {
    type.Field("titleText", &LoseGamePanel::titleText);
    type.Field("levelText", &LoseGamePanel::levelText);
    type.Field("retryButtonText", &LoseGamePanel::retryButtonText);
    type.Field("goalsText", &LoseGamePanel::goalsText);
    type.Field("baseHeart", &LoseGamePanel::baseHeart);
    type.Field("infiniteHeart", &LoseGamePanel::infiniteHeart);
    type.Field("amountLifeLostText", &LoseGamePanel::amountLifeLostText);
    type.Method("OnRetry", &LoseGamePanel::OnRetry);
    type.Method("OnClose", &LoseGamePanel::OnClose);
    type.Method("SetEmptyLives", &LoseGamePanel::SetEmptyLives);
}

void LoseGamePanel::OnEnable() {
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::LoseScreen);
    AndroidBackButtonManager::Instance()->Add(this);
}

void LoseGamePanel::OnStart() {
    levelText->SetText(GameManager::Instance()->GetLevelName());
    titleText->SetText(CurrentLevel::Logic().loseConditions->GetLoseString());

    // Uses the flag held by the running state, whereas LosePanel asks LivesSystem.
    const bool areLivesUnlimited = GameFSM::Instance()->runningState.isInfiniteLivesEnabled;
    baseHeart->SetActive(!areLivesUnlimited);
    infiniteHeart->SetActive(areLivesUnlimited);
    AnalyticManager::Instance()->LogInfiniteLivesSave();
    amountLifeLostText->SetText("-1");
    // This overwrites the button's key, so SetEmptyLives has to be called after OnStart for its
    // text to last.
    retryButtonText->SetTextKey("MENU_LOST_LIFE_BTN");

    const std::vector<std::string> reasons = CurrentLevel::Goals().GetLoseReasons();
    // Stops at the shorter list: of 3 reasons with 2 labels the third is dropped, and with 1
    // reason the second label's line is left untouched.
    for (size_t line = 0; line < std::min(reasons.size(), goalsText.size()); ++line) {
        goalsText[line]->SetText(reasons[line]);
        goalsText[line]->Object().Parent()->SetActive(true);
    }
}

void LoseGamePanel::OnRetry() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    GameFSM::Enter(&GameFSM::retryState);
    AndroidBackButtonManager::Instance()->Remove(this);
}

void LoseGamePanel::OnClose() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    GameFSM::Enter(&GameFSM::quitState);
    AndroidBackButtonManager::Instance()->Remove(this);
}

// Back means close here, so it leaves the level through the quit state.
void LoseGamePanel::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    OnClose();
}

void LoseGamePanel::SetEmptyLives() { retryButtonText->SetTextKey("MENU_INFINITELIVES_LIVESUSED_EMPTY_BUTTON"); }

void LosePanel::Describe(TypeBuilder<LosePanel>& type) {
    type.Field("pumbrelIcon", &LosePanel::pumbrelIcon);
    type.Field("lostLifeIcon", &LosePanel::lostLifeIcon);
    type.Field("lostLifeLabel", &LosePanel::lostLifeLabel);
}

void LosePanel::OnWake() {
    // The layout has to be up to date before the position is read, or a place from before it could
    // be stored as the icon's home.
    Widget::LayOutAll();
    initPumbrelIconPos = pumbrelIcon->LocalPosition();
    UpdatePanelByInfiniteLives();
}

// Starts from the stored position and not the current one, so that calls can be repeated: a stored
// x of -80 becomes 0 while lives are unlimited, and -80 again once they are not.
void LosePanel::UpdatePanelByInfiniteLives() const {
    const bool areLivesUnlimited = LivesSystem::HandlerInstance()->IsUnlimitedLives();
    Vec3 position = initPumbrelIconPos;
    if (areLivesUnlimited) position.x = 0;
    pumbrelIcon->SetLocalPosition(position);
    lostLifeIcon->SetActive(!areLivesUnlimited);
    lostLifeLabel->SetActive(!areLivesUnlimited);
}
