/*
 * Settles a won level as soon as the panel wakes: it lists the unlocks, adds up the three bonuses,
 * hands out the pickups and moves the progress of the current context on by one. All this happens
 * in OnWake, so OkButton only closes the panel and passes control to the unlock combo state. The
 * order in OnWake matters, because the unlock list and the item inventory read the level number
 * before it is raised.
 */
#include "level/panels/WinGamePanel.h"

#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/adverts/VideoAdsManager.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/events/EventsManager.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/rooms/ItemSpriteManager.h"
#include "engine/audio/Sound.h"
#include "level/CurrentLevel.h"
#include "level/Funnel.h"
#include "level/LevelIncome.h"
#include "level/flow/GameFSM.h"
#include "level/panels/LevelTitle.h"
#include "localisation/Localization.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/pickups/CoinSpawner.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/components/UnlockObject.h"

REGISTER_TYPE(WinGameBonus, Component);
REGISTER_TYPE(WinGamePanel, Component);

namespace {

std::string CoinsText(int amount) { return fmt::format("<sprite index=2>{}", amount); }

/// The pickups wait for the player in the castle.
void GrantPickups(int coins) {
    constexpr int numCoinPickups = 5;
    constexpr int numCrystalPickups = 3;
    constexpr int minCrystals = 7;
    constexpr int maxCrystals = 14;
    CoinSpawner::Instance()->AwardCoins(numCoinPickups, coins);
    // Range leaves out its upper bound, hence the + 1: the award is 7 to 14 crystals. They are
    // drawn here and do not show in the panel's total.
    CoinSpawner::Instance()->AwardCrystals(numCrystalPickups, Random::Range(minCrystals, maxCrystals + 1));
}

}  // namespace

void WinGameBonus::Describe(TypeBuilder<WinGameBonus>& type) {
    type.Field("text", &WinGameBonus::text);
    type.Field("icon", &WinGameBonus::icon);
    type.Field("coins", &WinGameBonus::coins);
}

// Switches the line and its icon on, so a caller that wants the line hidden must do that after
// Show.
void WinGameBonus::Show(std::string_view nameKey, int amount) const {
    Object().SetActive(true);
    text->SetText(Localization::GetString(nameKey));
    coins->SetText(CoinsText(amount));
    icon->Object().SetActive(true);
}

void WinGamePanel::Describe(TypeBuilder<WinGamePanel>& type) {
    type.Field("title", &WinGamePanel::title);
    type.Field("bonus01", &WinGamePanel::bonus01);
    type.Field("bonus02", &WinGamePanel::bonus02);
    type.Field("bonus03", &WinGamePanel::bonus03);
    type.Field("totalCoins", &WinGamePanel::totalCoins);
    type.Field("unlockContainer", &WinGamePanel::unlockContainer);
    type.Field("unlockPrefab", &WinGamePanel::unlockPrefab);
    type.Field("_keyRewardSprite", &WinGamePanel::_keyRewardSprite);
    type.Field("_defaultUI", &WinGamePanel::_defaultUI);
    type.Field("_eventUI", &WinGamePanel::_eventUI);
    type.Field("_eventTitleText", &WinGamePanel::_eventTitleText);
    type.Method("OkButton", &WinGamePanel::OkButton);
}

int WinGamePanel::GetExtraMoveAndComboBonus() {
    // Widened to 64 bits before multiplying, because an int product could overflow; Saturated then
    // brings the sum back to int. With an extra move bonus of 200, 3 trigger tiles and a combo
    // bonus of 50, the result is 200 + 3 * 50 = 350.
    return Saturated(LevelIncome::ExtraMoveBonus() +
                     std::int64_t{CurrentLevel::Logic().numberTriggerTilesAtWin} * LevelIncome::ComboBonus());
}

void WinGamePanel::OnWake() {
    const Ref<GameManager> game = GameManager::Instance();
    ListUnlocks();
    GrantPickups(UpdateFieldsAndCalculateTotalCoins());
    ItemInventory::SetNewUnlocked(game->Level());
    ShowLevelTitle(_defaultUI, title, _eventUI, _eventTitleText);

    if (game->CurrentLevelContext() == GameManager::LevelContext::Default) game->SetLevel(game->Level() + 1);
    if (game->CurrentLevelContext() == GameManager::LevelContext::Event) {
        const Ref<EventsManager> events = EventsManager::Instance();
        // Without a state for the current event no progress is made, though the pickups have been
        // handed out by now.
        if (ActiveEventState* state = events->StateOf(events->CurrentEventInstanceId)) {
            state->PostLevelToDisplay = true;
            events->SetEventLevel(events->EventLevel() + 1);
        }
    }
    if (game->CurrentLevelContext() == GameManager::LevelContext::EndOfContent) {
        EndOfContentManager::SetEndOfContentLevel(EndOfContentManager::EndOfContentLevel() + 1);
        EndOfContentManager::SetDisplayedEndOfContentLevel(false);
    }
    CharacterManager::Instance()->AddEvent(CharacterEventType::WIN);
    ItemInventory::CalculateItemHintToShow();
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::WinScreen);
    Funnel::Report(Funnel::Moment::SummaryShown);
}

void WinGamePanel::ListUnlocks() const {
    // The trials and the events pay a key in place of new items.
    switch (GameManager::Instance()->CurrentLevelContext()) {
        case GameManager::LevelContext::EndOfContent:
            unlockContainer->SetActive(true);
            AddUnlockEntry("", _keyRewardSprite);
            return;
        case GameManager::LevelContext::Event:
            unlockContainer->SetActive(true);
            AddUnlockEntry("", QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>("Tex_ui_PageLargeIcon"));
            return;
        case GameManager::LevelContext::Default: break;
    }
    const std::vector<ShopObject> unlocks = ItemInventory::GetUnlockListAtLevel(GameManager::Instance()->Level());
    // With nothing new at this level the container is hidden and the loop does not run.
    unlockContainer->SetActive(!unlocks.empty());
    for (const ShopObject& item : unlocks) {
        const Ref<UnlockObject> entry = AddUnlockEntry(Localization::GetString("MENU_WIN_NEW_ITEM"), nullptr);
        // An item without a known sprite stays in the list with the prefab's own picture.
        if (!ItemSpriteManager::Contains(item.prefabID)) continue;
        // The sprite may arrive after the entry is gone, so the callback holds just the icon and
        // checks it before use.
        ItemSpriteManager::Instance()->GetSpriteAsync(item.prefabID,
                                                      [icon = entry->icon](const AssetRef<Sprite>& sprite) {
                                                          if (icon) icon->SetSprite(sprite);
                                                      });
    }
}

Ref<UnlockObject> WinGamePanel::AddUnlockEntry(std::string_view entryTitle, const AssetRef<Sprite>& icon) const {
    const Ref<UnlockObject> entry = Instantiate(unlockPrefab, unlockContainer)->GetComponent<UnlockObject>();
    entry->title->SetText(entryTitle);
    // A null icon leaves the prefab's picture in place, which ListUnlocks relies on until a sprite
    // has loaded.
    if (icon) entry->icon->SetSprite(icon);
    return entry;
}

int WinGamePanel::UpdateFieldsAndCalculateTotalCoins() const {
    const int levelBonus = LevelIncome::LevelReward();
    // Without a move limit the whole line pays 0, the combo part included.
    const int moveBonus = CurrentLevel::MoveLimit() ? GetExtraMoveAndComboBonus() : 0;
    const int starBonus = LevelIncome::StarBonus();
    bonus01->Show("MENU_WIN_LEVEL_BONUS", levelBonus);
    bonus02->Show("MENU_WIN_MOVE_BONUS", moveBonus);
    bonus03->Show("MENU_WIN_STAR_BONUS", starBonus);
    // Has to follow Show, which would switch the line on again. Hiding it affects the display
    // alone; starBonus goes into the total either way.
    bonus03->Object().SetActive(LevelIncome::CastleStars() > 0);

    // Widening the first operand makes the whole sum run in 64 bits: 100 + 350 + 50 gives 500, and
    // a sum too big for int cannot wrap before Saturated sees it.
    const int total = Saturated(std::int64_t{levelBonus} + moveBonus + starBonus);
    totalCoins->SetText(CoinsText(total));
    return total;
}

void WinGamePanel::OkButton() {
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    VideoAdsManager::Instance()->ShowInterstitialAfterSceneLoad(AnalyticModuleBase::Location::WinScreen);
    Object().SetActive(false);
    GameFSM::Enter(&GameFSM::unlockComboState);
    Funnel::Report(Funnel::Moment::SummaryLeft);
}
