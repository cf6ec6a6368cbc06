/*
 * Lets the board ask about the level, boosters, tokens, banner and tutorial without knowing who
 * holds the answers; each call is passed on to the system that does.
 */
#include "level/flow/LevelHost.h"

#include "economy/GameManager.h"
#include "economy/TokensSystem.h"
#include "level/flow/GameFSM.h"
#include "ui/TutorialHooks.h"

namespace {

GameConstants::Powerups KindOf(BoardPowerup powerup) {
    switch (powerup) {
        case BoardPowerup::ColorBomb: return GameConstants::Powerups::ColorBomb;
        case BoardPowerup::Directional: return GameConstants::Powerups::Directional;
        // Bomb shares the return after the switch, which gives the function a result on every
        // path.
        case BoardPowerup::Bomb: break;
    }
    return GameConstants::Powerups::Bomb;
}

}  // namespace

std::shared_ptr<const LevelData> LevelHost::CurrentLevelData() { return GameManager::Instance()->CurrentLevelData(); }

void LevelHost::UsePowerups(BoardPowerup powerup) { GameManager::Instance()->UsePowerups(KindOf(powerup)); }

int LevelHost::NumTokens(LimitBooster booster) {
    const Ref<TokensSystem> tokens = TokensSystem::Instance();
    // Without a token system the player simply has no tokens.
    if (!tokens) return 0;
    // Any booster other than Snowball is answered with the hourglasses.
    return booster == LimitBooster::Snowball ? tokens->Snowballs() : tokens->Hourglasses();
}

bool LevelHost::IsLevelCompletedBannerShown() {
    const Ref<GameFSM> flow = GameFSM::Instance();
    // Outside a level flow the answer is false, and the banner is not touched.
    return flow && flow->runningState.levelCompletedBanner->IsActiveSelf();
}

bool LevelHost::IsInTutorial() { return TutorialHooks::Current().IsInTutorial(); }
