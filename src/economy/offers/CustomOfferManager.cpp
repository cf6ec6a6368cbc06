/*
 * Moves a single current offer through cooldown, activity and succession. Initialize builds the
 * offers and restores the saved id, OnFrame ends cooldowns and detects expiry, and a purchase
 * advances the chain through a callback. The current offer is held as an id and looked up in the
 * map, while its start, cooldown flag and id live in the save. An empty saved id means the chain
 * has not begun; a saved "null" means it has finished.
 */
#include "economy/offers/CustomOfferManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/store/StoreManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(CustomOfferManager, Component);

namespace {

bool IsEndOfChain(std::string_view id) { return id == "null" || id == "Null" || id == "NULL"; }

}  // namespace

void CustomOfferManager::Describe(TypeBuilder<CustomOfferManager>& /*type*/) {}

void CustomOfferManager::OnStart() {
    SpecialOfferManager::OnOffersActive.Subscribe(this, &CustomOfferManager::PauseOffers);
    SpecialOfferManager::OnOffersInactive.Subscribe(this, &CustomOfferManager::UnPauseOffers);
    GameManager::Instance()->OnEnterRoom.Subscribe(this, &CustomOfferManager::CheckAutoPromptCustomOffer);
}

// Clears everything first, so it can run again, but lengths extended by a pause are lost with the
// old objects. A saved id is restored even while offers are disabled. One that no longer has an
// offer leaves no current offer, and the chain does not restart.
void CustomOfferManager::Initialize() {
    customOffers.clear();
    currentCustomOfferId.reset();
    for (const ConfigData::Row& row : ConfigManager::CustomOffers()) {
        const bool isComplete = std::ranges::all_of(std::array{"id", "product", "idBought", "idNotBought"},
                                                    [&](const char* name) { return row.attributes.contains(name); });
        // CreateCustomOffer reads the product with at(), which throws on a missing key, so
        // incomplete rows must be dropped here.
        if (!isComplete) {
            Log::Warning("[CustomOfferManager] Custom Offer {} is missing a value", row.id);
            continue;
        }
        if (std::optional<CustomOffer> offer = CreateCustomOffer(row.id, row.attributes)) {
            // With duplicate ids the first row wins, as try_emplace leaves an existing entry
            // alone.
            customOffers.try_emplace(offer->Id, std::move(*offer));
        }
    }
    const std::string saved = SaveKeys::CurrentCustomOfferId.Value();
    if (!saved.empty()) {
        if (customOffers.contains(saved)) currentCustomOfferId = saved;
    } else if (AreCustomOfferEnabled()) {
        // The General value names the first offer; the setting's own name is no offer's id.
        GetNewCustomOffer(ConfigManager::General().GetString("CUSTOM_OFFERS_INITIAL_ID"), 0);
    }
}

// All conditions must hold at once. The flag is matched in just these two spellings, and spending
// exactly at the maximum still qualifies.
bool CustomOfferManager::AreCustomOfferEnabled() const {
    const std::string enabled = ConfigManager::General().GetString("CUSTOM_OFFERS_ENABLED");
    return (enabled == "TRUE" || enabled == "true") &&
           GameManager::Instance()->Level() >= ConfigManager::General().GetInt("CUSTOM_OFFERS_MIN_LEVEL") &&
           !IsPaused() &&
           SaveKeys::LifetimeSpending.Value() <=
               static_cast<float>(ConfigManager::General().GetInt("CUSTOM_OFFER_MAX_SPENDING"));
}

std::optional<CustomOffer> CustomOfferManager::CreateCustomOffer(const std::string& id,
                                                                 const ConfigData::Attributes& attributes) {
    const std::string& productName = attributes.at("product");
    const StoreProduct* product = StoreManager::Instance()->GetProductNamed(productName);
    if (!product) {
        Log::Warning("[CustomOfferManager] Can't find the StoreProduct for : {} - {}", id, productName);
        return std::nullopt;
    }
    return CustomOffer(id, *product, attributes);
}

// The pointer leads into customOffers, so it must not be kept across Initialize, which clears the
// map.
CustomOffer* CustomOfferManager::CurrentCustomOffer() {
    if (!currentCustomOfferId) return nullptr;
    const auto found = customOffers.find(*currentCustomOfferId);
    return found == customOffers.end() ? nullptr : &found->second;
}

// Makes an offer current and saves it; when offers are disabled or the id is unknown, nothing
// changes. The start is set to the end of the cooldown: at 10,000 with a cooldown of 7200 it
// becomes 17,200.
void CustomOfferManager::GetNewCustomOffer(const std::string& offerId, std::int64_t cooldownTime) {
    if (!AreCustomOfferEnabled() || !customOffers.contains(offerId)) return;
    currentCustomOfferId = offerId;
    const CustomOffer& offer = customOffers.at(offerId);
    offer.SetStartTime(TimeManager::Now() + cooldownTime);
    // Too much hard currency also puts the offer on cooldown, even with a cooldown time of 0.
    // OnFrame then releases it once the balance has dropped far enough.
    offer.SetIsOnCooldown(cooldownTime != 0 || GameManager::Instance()->HardCurrency() > offer.MaxHardCurrency());
    SaveKeys::CurrentCustomOfferId.SetValue(offer.Id);
    RelayOutButtons();
    if (offer.IsOnCooldown()) autoPromptOffer.SetValue(true);
}

// Time that has passed since the expiry counts towards the cooldown. With a cooldown of 7200, an
// offer that ended 3000 seconds ago leaves 4200 to wait, and one that ended 9000 seconds ago
// leaves 0.
void CustomOfferManager::GetNextCustomOffer(bool wasCurrentOfferBought, std::int64_t alreadyExpiredCooldownTime) {
    const CustomOffer* current = CurrentCustomOffer();
    if (!current) return;
    const std::string next = wasCurrentOfferBought ? current->IdBought : current->IdNotBought;
    if (IsEndOfChain(next)) {
        currentCustomOfferId.reset();
        // Saving a word instead of clearing the key keeps Initialize and OnFrame from starting the
        // chain over, as both do so only for an empty id.
        SaveKeys::CurrentCustomOfferId.SetValue("null");
        RelayOutButtons();
        return;
    }
    const std::int64_t cooldown = wasCurrentOfferBought ? current->CooldownBought() : current->CooldownNotBought();
    GetNewCustomOffer(next, std::max<std::int64_t>(cooldown - alreadyExpiredCooldownTime, 0));
}

void CustomOfferManager::OnFrame() {
    if (!GameManager::IsInCastle() || !AreCustomOfferEnabled()) return;
    if (!CurrentCustomOffer()) {
        // Covers the case where offers were not yet enabled during Initialize, for instance
        // because the level was too low.
        if (SaveKeys::CurrentCustomOfferId.Value().empty()) {
            GetNewCustomOffer(ConfigManager::General().GetString("CUSTOM_OFFERS_INITIAL_ID"), 0);
        }
        if (!CurrentCustomOffer()) return;
    }
    const CustomOffer& offer = *CurrentCustomOffer();
    const std::int64_t now = TimeManager::Now();
    if (offer.IsOnCooldown()) {
        // Both the waiting time and the balance must allow it. The start is then moved to now, so
        // an offer held back by the balance still gets its full duration.
        if (now >= offer.StartTime() && GameManager::Instance()->HardCurrency() <= offer.MaxHardCurrency()) {
            offer.SetStartTime(now);
            offer.SetIsOnCooldown(false);
            RelayOutButtons();
            autoPromptOffer.SetValue(true);
        }
        return;
    }
    // The second argument is the number of seconds since the end time: a start of 1000 and a
    // duration of 7200 seen at 9000 give 800.
    if (!offer.IsStillActivated()) GetNextCustomOffer(false, now - offer.StartTime() - offer.Duration());
}

// The chain advances inside the callback handed to the store, not here. A purchase has no expired
// time to deduct, hence the 0.
void CustomOfferManager::BuyCustomOffer(const CustomOffer& customOffer) {
    StoreManager::Instance()->PurchaseStoreProduct(
        customOffer.Product, GameManager::Location::SpecialOffer, [this] { GetNextCustomOffer(true, 0); },
        customOffer.Id + "_custom_offer", "consumable");
}

// A repeated pause keeps the first time, so the whole stretch is counted.
void CustomOfferManager::PauseOffers() {
    if (!IsPaused()) pauseTime.SetValue(TimeManager::Now());
}

void CustomOfferManager::UnPauseOffers() {
    if (!IsPaused()) return;
    const int elapsed = Saturated(TimeManager::Now() - pauseTime.Value());
    // Reset before the offer is looked up, so the pause ends even when there is no current offer.
    pauseTime.SetValue(0);
    CustomOffer* offer = CurrentCustomOffer();
    if (!offer) return;
    if (offer->IsOnCooldown()) {
        offer->ExtendCooldowns(elapsed);
    } else {
        // Moves the end back by the length of the pause: an end at 8200 becomes 8800 after 600
        // seconds.
        offer->ExtendDuration(elapsed);
    }
}

void CustomOfferManager::CheckAutoPromptCustomOffer() { StartRoutine(AutoPrompt()); }

// Waits for the end of the frame in which the room was entered, and only then looks at the offer,
// so the checks see the state at that point.
Routine CustomOfferManager::AutoPrompt() {
    co_await EndOfFrame{};
    const CustomOffer* offer = CurrentCustomOffer();
    if (!AreCustomOfferEnabled() || !offer || !offer->IsStillActivated() || offer->IsOnCooldown() ||
        !autoPromptOffer.Value()) {
        co_return;
    }
    // The flag is cleared by the callback, not before the request, so until that runs, entering a
    // room asks again.
    QuillaryPopupManager::Instance()->ShowCustomOfferPopup([this] { autoPromptOffer.SetValue(false); });
}

void CustomOfferManager::RelayOutButtons() const {
    // The existence check lets offers change while there is no button manager.
    if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
}
