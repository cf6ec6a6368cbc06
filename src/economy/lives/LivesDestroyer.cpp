/*
 * Tracks whether the level may cost a life, and brings the saved count up to date from the time
 * that has passed. `OnStart` ties the flag to the board's events: a move or a used item puts the
 * life at stake, and the win event protects it. `UpdateLives` is independent of that flag and
 * works through the shared handler.
 */
#include "economy/lives/LivesDestroyer.h"

#include "board/boosters/BasicItem.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/TimeManager.h"

REGISTER_TYPE(LivesDestroyer, Component);

void LivesDestroyer::Describe(TypeBuilder<LivesDestroyer>& type) {
    type.Field("boardLogic", &LivesDestroyer::boardLogic);
}

int LivesDestroyer::UpdateLives() {
    const Ref<LivesSystemBase> handler = LivesSystem::HandlerInstance();
    // Must come first: the maximum and the refill time used below are read here.
    handler->LoadConfiguration();
    const std::int64_t now = TimeManager::Now();
    const int saved = handler->SavedLives();
    // At or above the maximum no refill is running, so the start becomes now and nothing is
    // gained.
    const std::int64_t start = saved < handler->MaxLives() ? handler->SavedWaitTime() : now;
    const std::int64_t gained = handler->LifeRefillTime() > 0 ? (now - start) / handler->LifeRefillTime() : 0;

    if (saved + gained < handler->MaxLives()) {
        // The start moves by whole intervals only. With 1800 seconds a life, 2 saved lives and
        // 4000 seconds passed, 2 are gained and the start moves by 3600, so the other 400 still
        // count.
        handler->SaveLivesAndNotify(static_cast<int>(saved + gained), start + gained * handler->LifeRefillTime(),
                                    false);
    } else {
        // A surplus survives: 7 saved lives with a maximum of 5 stay 7.
        handler->SaveLivesAndNotify(std::max(handler->MaxLives(), saved), now, false);
    }
    return handler->GetLives();
}

void LivesDestroyer::RetryLivesCheck() {
    if (UpdateLives() == 0) Log::Warning("SHOW BUY LIVES TRUE");
}

bool LivesDestroyer::CanDestroyLife() const {
    return canDestroyLife && !LivesSystem::HandlerInstance()->IsUnlimitedLives();
}

void LivesDestroyer::ThouShallObliterateLife() {
    canDestroyLife = true;
    if (boardLogic && boardLogic->loseConditions) {
        // Both triggers are dropped after the first, so a later move or item cannot undo the
        // protection.
        boardLogic->loseConditions->OnNewMove.Unsubscribe(this, &LivesDestroyer::ThouShallObliterateLife);
    }
    BasicItem::OnActuallyUsingAnyItem.Unsubscribe(this, &LivesDestroyer::OnActuallyUsingAnyItem);
    OnLifeProtectionChanged.Raise(false);
}

void LivesDestroyer::ThouShallProtectLife() {
    canDestroyLife = false;
    OnLifeProtectionChanged.Raise(true);
}

void LivesDestroyer::OnStart() {
    // Without a level nothing is subscribed and the flag stays false.
    if (!boardLogic->HasLevel()) return;
    boardLogic->loseConditions->OnNewMove.Subscribe(this, &LivesDestroyer::ThouShallObliterateLife);
    boardLogic->winConditions->OnWinChecked.Subscribe(this, &LivesDestroyer::ThouShallProtectLife);
    BasicItem::OnActuallyUsingAnyItem.Subscribe(this, &LivesDestroyer::OnActuallyUsingAnyItem);
}

void LivesDestroyer::OnAppPause(bool paused) {
    const int count = UpdateLives();
    if (paused || !std::exchange(pauseLifeDestroyed, false)) return;
    Log::Info("Restoring life");
    const int restored = std::min(std::max(LivesSystem::MaxLives(), pauseLives), count + 1);
    if (restored == count) return;
    Log::Info("Saving new lives");
    LivesSystem::SaveLivesAndNotify(restored, LivesSystem::HandlerInstance()->SavedWaitTime(), true);
}
