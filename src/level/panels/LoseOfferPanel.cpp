/*
 * Offers extra moves, at some steps with boosters, for hard currency before a level counts as
 * lost. SetTimesLost picks the offer and fills in its texts, colours and rewards. OnContinue
 * checks the balance and starts a moveBonus item, whose events do the rest: ActuallyUsingItem pays
 * and grants the boosters, FinishUsing returns to the running state. OnNo goes to the lose state
 * instead. While item is set a purchase is under way, and both answers are ignored.
 */
#include "level/panels/LoseOfferPanel.h"

#include "board/boosters/Snowball.h"
#include "board/moves/BoardShuffleController.h"
#include "board/spawning/TileSpawnRule.h"
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/time/TimeManager.h"
#include "engine/audio/Sound.h"
#include "engine/tween/Tween.h"
#include "level/CurrentLevel.h"
#include "level/flow/GameFSM.h"
#include "level/hud/GamePowerUp.h"
#include "level/panels/BuyMorePower.h"
#include "level/panels/PowerupRewardUIGroup.h"
#include "localisation/Localization.h"
#include "services/analytics/AnalyticManager.h"
#include "services/audio/MusicManager.h"

REGISTER_TYPE(LoseOfferPanel, Component);

using Kind = Boosters::Kind;

void LoseOfferPanel::Describe(TypeBuilder<LoseOfferPanel>& type) {
    type.Field("hardCurrencyCostText", &LoseOfferPanel::hardCurrencyCostText);
    type.Field("bonusMovesText", &LoseOfferPanel::bonusMovesText);
    type.Field("balanceText", &LoseOfferPanel::balanceText);
    type.Field("hammerPowerup", &LoseOfferPanel::hammerPowerup);
    type.Field("objectivesRewardGroup", &LoseOfferPanel::objectivesRewardGroup);
    type.Field("powerupGroup", &LoseOfferPanel::powerupGroup);
    type.Field("canvasGroup", &LoseOfferPanel::canvasGroup);
    type.Field("moveBonus", &LoseOfferPanel::moveBonus);
    type.Method("OnContinue", &LoseOfferPanel::OnContinue);
    type.Method("OnNo", &LoseOfferPanel::OnNo);
}

void LoseOfferPanel::OnEnable() {
    viewingStartTime = TimeManager::Now();
    AnalyticManager::Instance()->LogPageView(AnalyticManager::Location::LoseOffer);
    objectivesRewardGroup->Show(true);
    balanceText->SetText(Localization::Format("MENU_OUT_OF_MOVES_BALANCE", GameManager::Instance()->HardCurrency()));
    // Undoes the fade of StartUsing, as the panel is only deactivated afterwards and can be shown
    // again.
    canvasGroup->alpha = 1;
    AndroidBackButtonManager::Instance()->Add(this);
}

void LoseOfferPanel::SetTimesLost(int timesLost) {
    // The dearer offers come with boosters, which a new player has not met yet.
    const std::vector<OutOfMovesPrices>& prices = GameManager::Instance()->OutOfMovesPriceList();
    // Steps count from 1. With three prices, a first loss reads prices[0] and a fifth is capped at
    // 3 and reads prices[2]; while the hammer is locked it is prices[0] each time. A timesLost of
    // 0 with the hammer unlocked, or an empty list, makes at() throw.
    const int step = Boosters::IsUnlocked(Kind::Hammer) ? std::min(timesLost, static_cast<int>(prices.size())) : 1;
    outOfMovesPrices = prices.at(step - 1);

    hardCurrencyCostText->SetText(Localization::Format("MENU_OUT_MOVES_BTN", outOfMovesPrices.hardCurrencyPrice));
    bonusMovesText->SetText(Localization::Format("MENU_OUT_OF_MOVES_AMOUNT", outOfMovesPrices.bonusMoves));
    ChoosePowerupColors();
    powerupGroup->SetRewards({outOfMovesPrices.powerups.begin(), outOfMovesPrices.powerups.end()});
}

// The colours are those in which the boosters can be used at once, where the board has such a place.
void LoseOfferPanel::ChoosePowerupColors() const {
    PossibleMatchesFinder& finder = BoardShuffleController::Instance()->possibleMatchesFinder;
    PowerupSelection& selection = CurrentLevel::Boosters();
    if (NumOffered(Kind::Bomb) > 0) {
        // None stands for no possible match found, and a random colour takes its place.
        const TileColorType color = finder.FoundPossibleMatchColor();
        selection.powerBombColor = color != TileColorType::None ? color : TileSpawnRule::GetRandomTileColor();
    }
    if (NumOffered(Kind::Directional) > 0) {
        // One pair supplies both colours, from its first and last tile. Without a pair each colour
        // is drawn on its own, so the two may differ or agree.
        const auto pair = finder.FindSingleRandomDirectionalPowerupMatch();
        selection.powerDirectionalColor1 = pair ? pair->front()->TileColor() : TileSpawnRule::GetRandomTileColor();
        selection.powerDirectionalColor2 = pair ? pair->back()->TileColor() : TileSpawnRule::GetRandomTileColor();
    }
}

void LoseOfferPanel::OnContinue() {
    // A second press during the use would otherwise start, and charge for, another item.
    if (item) return;
    if (GameManager::Instance()->HardCurrency() < outOfMovesPrices.hardCurrencyPrice) {
        // Closing the message counts as a refusal, so a player who cannot pay goes on to the lose
        // state.
        ShowPurchaseFailedPopup([this] { OnNo(); });
    } else {
        StartUsing();
    }
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    AndroidBackButtonManager::Instance()->Remove(this);
}

void LoseOfferPanel::StartUsing() {
    // The panel gives way, so that the moves are seen to arrive.
    constexpr float fadeSeconds = 0.2f;
    Tween::On(canvasGroup->Object(), fadeSeconds).Alpha(0);

    LogShopAnalytics(true);
    item = Instantiate(moveBonus);
    item->extraMoves = outOfMovesPrices.bonusMoves;
    // The amount and both subscriptions are in place before StartUsingItem, so that an event
    // raised during that call is not missed.
    item->OnActuallyUsingItem.Subscribe(this, &LoseOfferPanel::ActuallyUsingItem);
    item->OnFinishUsingItem.Subscribe(this, &LoseOfferPanel::FinishUsing);
    item->StartUsingItem(CurrentLevel::Logic());
}

// Payment waits until the item reports its actual use, so an item that never gets that far costs
// nothing. The price and the boosters are handled in the same step.
void LoseOfferPanel::ActuallyUsingItem() const {
    GameManager::Instance()->AddHardCurrency(-outOfMovesPrices.hardCurrencyPrice, OfferName());
    AnalyticManager::Instance()->BuyExtraMoves(CurrentLevel::Goals().CalculateObjectiveProgress());
    GrantPowerups();
}

// All go into the stock; those that belong on the board are spent from it as they are placed.
void LoseOfferPanel::GrantPowerups() const {
    for (const Kind kind : Boosters::all) {
        // A count of zero or less means that the offer does not hold this kind.
        if (NumOffered(kind) <= 0) continue;
        GameManager::Instance()->AddPowerups(kind, NumOffered(kind), AnalyticManager::Location::LoseOffer, true);
    }
    // The hammer has no entry in the selection below; it stays in the stock, and its button has to
    // show the new count.
    hammerPowerup->UpdateCountLabels();

    PowerupSelection& selection = CurrentLevel::Boosters();
    // These assignments replace what was chosen before the level, so an earlier booster is not
    // placed again: an offer with one bomb leaves 0, 0 and 1. A negative count becomes 0.
    selection.powerColorBomb = std::max(0, NumOffered(Kind::ColorBomb));
    selection.powerDirectional = std::max(0, NumOffered(Kind::Directional));
    selection.powerBomb = std::max(0, NumOffered(Kind::Bomb));
    // Upper and lower case do not matter, and any text other than this one means Random.
    const bool isAdjacent = Strings::EqualIgnoringCase(outOfMovesPrices.powerupArrangement, "Adjacent");
    selection.powerupArrangement = isAdjacent ? PowerupArrangement::Adjacent : PowerupArrangement::Random;
}

void LoseOfferPanel::FinishUsing() {
    // The exchange clears item before CancelUsingItem runs, so code reached from that call already
    // finds no use under way.
    std::exchange(item, nullptr)->CancelUsingItem();
    GameFSM::Enter(&GameFSM::runningState);
    Match3BoardGameLogic::RaiseOnAcceptOfferEvent();
    Object().SetActive(false);
}

void LoseOfferPanel::OnNo() {
    // Once the item is in use the offer can no longer be refused, which also covers the back key.
    if (item) return;
    LogShopAnalytics(false);
    GameFSM::Enter(&GameFSM::loseState);
    Object().SetActive(false);
    Sound::Post(GameConstants::SonvardEvents::ButtonSfx);
    MusicManager::Instance()->PlayGameEndMusic(false);
    AndroidBackButtonManager::Instance()->Remove(this);
}

void LoseOfferPanel::OnBackPressed() {
    Sound::Post(GameConstants::SonvardEvents::PanelBackSfx);
    OnNo();
}

// The payment and the shop log both take their name from here, so a purchaseNumber of 2 appears as
// ExtraMove2 in each.
std::string LoseOfferPanel::OfferName() const { return fmt::format("ExtraMove{}", outOfMovesPrices.purchaseNumber); }

void LoseOfferPanel::LogShopAnalytics(bool isPurchased) const {
    const int duration = Saturated(TimeManager::Now() - viewingStartTime);
    AnalyticManager::Instance()->LogShopMenu(OfferName(), "extra_moves_popup", isPurchased, duration);
}
