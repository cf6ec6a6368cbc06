/*
 * Builds the list of packs on offer from the configuration and takes a purchase from request to
 * reward. LoadStore picks the list for the player's country, or else the default region's, and
 * keeps the entries that are enabled and meant for the player's age. A purchase leaves its
 * callback, location and analytics labels in members, because the result comes in later through
 * OnPurchaseCompleted. That calls the kept callback, which for PurchaseStoreProduct leads to
 * HandlePurchaseResult, where rewards are given, spending is recorded and the caller is told. The
 * product under way is held in currentPurchase.
 */
#include "economy/store/StoreManager.h"

#include "config/SonvardEvents.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/adverts/VideoAdsManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "localisation/culture/CultureUtils.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(StoreManager, Component);

namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// A field that is absent and one that is no string both read as empty, so numbers must be quoted:
// an Amount written as 50 without quotes ends up as 0.
std::string Member(const Json& element, std::string_view name) {
    const Json* member = element.Find(name);
    return member && member->IsString() ? member->AsString() : std::string();
}

}  // namespace

void StoreManager::Describe(TypeBuilder<StoreManager>& type) {
    type.Field("purchaseShield", &StoreManager::purchaseShield);
}

void StoreManager::LoadStore() {
    // Cleared before anything can fail, so each early return below leaves the store empty.
    // Pointers handed out by GetProduct end here too.
    products.clear();
    const ConfigData& table = ConfigManager::HCStore();
    const std::string country = CodeName(CultureUtils::GetCountryCode());
    std::string list;
    if (table.HasRessource(country)) {
        list = table.GetString(country);
    } else {
        const std::string region = ConfigManager::General().GetString("DEFAULT_STOREPRODUCT_REGION");
        if (region.empty()) {
            Log::Warning("[StoreManager] Can't find the default store products name in general config");
            return;
        }
        list = table.GetString(region);
        if (list.empty()) {
            Log::Warning("[StoreManager] Can't find the default store products definition");
            return;
        }
    }
    Json elements;
    try {
        elements = Json::Parse(list);
    } catch (const std::exception& error) {
        Log::Error("[StoreManager] The store products cannot be read: {}", error.what());
        return;
    }
    for (const Json& element : elements.Items()) CreateStoreProduct(element);
    storeAvailable = false;
}

void StoreManager::CreateStoreProduct(const Json& element) {
    if (!element.IsObject()) {
        Log::Error("[StoreManager] A store product is no object, and is left out: {}", element.Dump());
        return;
    }
    const bool isUnder13 = GameManager::IsUnder13();
    // Only the exact text "TRUE" disables a product; "true" does not.
    if (Member(element, "Disabled") == "TRUE") return;
    const std::string coppa = Member(element, "Coppa");
    // A player under 13 gets the products marked "under" or "both", other players those marked
    // "over" or "both". A product with an empty or different mark is offered to nobody.
    const bool isForPlayer = isUnder13 ? (coppa == "under" || coppa == "both") : (coppa == "over" || coppa == "both");
    if (!isForPlayer) return;
    const std::string get = Member(element, "Amount");
    // Nearly all arguments are strings matched by position alone, so two that are swapped would
    // still compile. An Amount that is no number becomes 0.
    products.push_back(StoreProduct::Create(
        Member(element, "AndroidBundle"), Member(element, "Price"), Strings::ParseInt(get).value_or(0),
        Member(element, "Name"), Member(element, "OriginalAndroidBundle"), Member(element, "ValueDescription"),
        Member(element, "Tag"), Member(element, "Tab"), Member(element, "SoftCurrency"), Member(element, "Lives"),
        Member(element, "Powerup1"), Member(element, "Powerup2"), Member(element, "Powerup3"),
        Member(element, "Powerup4"), Member(element, "InfiniteLivesPayer"), Member(element, "InfiniteLivesNonPayer")));
}

// Returns null for an unknown bundle, and the first entry if a bundle occurs twice. The pointer
// leads into the product list, so a caller that needs the product for longer has to copy it.
const StoreProduct* StoreManager::GetProduct(const std::string& productBundle) const {
    const auto found = std::ranges::find(products, productBundle, &StoreProduct::Bundle);
    return found == products.end() ? nullptr : &*found;
}

const StoreProduct* StoreManager::GetProductNamed(const std::string& name) const {
    const auto found = std::ranges::find(products, name, &StoreProduct::Name);
    return found == products.end() ? nullptr : &*found;
}

void StoreManager::PurchaseStoreProduct(const StoreProduct& product, Location location, Callback onSuccess,
                                        std::string type, std::string subtype) {
    // HandlePurchaseResult reads these when the result arrives, so they are set before Purchase is
    // called.
    purchaseSuccessCallback = std::move(onSuccess);
    purchaseLocation = location;
    purchaseType = std::move(type);
    purchaseSubtype = std::move(subtype);
    Purchase(product, [this](const StoreProduct* bought, bool success, bool testing, bool canceled) {
        HandlePurchaseResult(bought, success, testing, canceled);
    });
}

bool StoreManager::Purchase(const StoreProduct& product, PurchaseCallback callback) {
    Log::Info("[StoreManager] Purchase() - _currentPurchase: {}, storeAvailable: {}",
              currentPurchase ? currentPurchase->Bundle : "null", TrueOrFalse(storeAvailable));
    // While one purchase is under way a further request is dropped here, and its callback is
    // neither kept nor called.
    if (currentPurchase) return false;
    if (storeAvailable) {
        ShowPurchaseShield();
        currentPurchase = product;
        purchaseCallback = std::move(callback);
        return false;
    }
    // The pack is set aside while the message is up. The message's last callback drops pack and
    // callback together, after which HandlePendingPurchase finds nothing to do.
    pendingPurchase = product;
    purchaseCallback = std::move(callback);
    QuillaryPopupManager::Instance()->ShowMessagePopup(
        "MENU_HCSTORE_REFRESH_FAILED_TITLE", "MENU_HCSTORE_REFRESH_FAILED_BODY", "MENU_HCSTORE_REFRESH_FAILED_RETRY",
        [this] { storeAvailable = false; }, true,
        [this] {
            pendingPurchase.reset();
            purchaseCallback = {};
        });
    return false;
}

void StoreManager::SetPendingPurchase(const std::string& productId, PurchaseCallback callback) {
    const StoreProduct* product = GetProduct(productId);
    // An unknown id leaves nothing pending, and HandlePendingPurchase then returns at once,
    // whatever callback is stored.
    pendingPurchase = product ? std::optional(*product) : std::nullopt;
    purchaseCallback = std::move(callback);
}

void StoreManager::HandlePendingPurchase() {
    if (!pendingPurchase) return;
    // Emptied before the call, since Purchase may set the same pack aside again; clearing it
    // afterwards would lose that.
    const StoreProduct pending = *std::exchange(pendingPurchase, std::nullopt);
    Purchase(pending, purchaseCallback);
}

Routine StoreManager::OnPurchaseCompleted(bool result, bool didCancel) {
    Log::Warning("[StoreManager] OnPurchaseCompleted() - Result: {} didCancel: {}", TrueOrFalse(result),
                 TrueOrFalse(didCancel));
    co_await EndOfFrame{};
    HidePurchaseShield();
    if (purchaseCallback) {
        // The callback gets a pointer to this copy, which stays valid even if currentPurchase
        // changes during the call.
        const std::optional<StoreProduct> product = currentPurchase;
        purchaseCallback(product ? &*product : nullptr, result, IsInSandboxEnvironment(), didCancel);
    }
    // Clearing comes after the callback because both the copy above and IsInSandboxEnvironment
    // read currentPurchase.
    if (result || didCancel) {
        Log::Warning("[StoreManager] OnPurchaseCompleted() - clearing purchase");
        currentPurchase.reset();
    }
}

void StoreManager::HandlePurchaseResult(const StoreProduct* product, bool success, bool /*testing*/, bool canceled) {
    if (!success) {
        // A cancelled purchase ends without a message; other failures are shown to the player.
        if (canceled) return;
        if (product) Log::Warning("[StoreManager] HandlePurchaseResult() - Failed to purchase: {}", product->Bundle);
        QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_HCSTORE_PURCHASE_FAILED_TITLE",
                                                           "MENU_HCSTORE_PURCHASE_FAILED_BODY", "MENU_OK");
        return;
    }
    // A success reported with no purchase under way has nothing to grant.
    if (!product) {
        Log::Error("[StoreManager] A purchase succeeded with no product under way");
        return;
    }
    GameManager::Instance()->GiveRewards(product->ToRewards(), purchaseLocation, product->Bundle, true, true);
    // A price of "4.99" adds 4.99 to the lifetime total; a text that gives no number leaves the
    // total as it is.
    if (const std::optional<float> price = Strings::ParseFloat(product->LocalizedPrice)) {
        SaveKeys::LifetimeSpending.SetValue(SaveKeys::LifetimeSpending.Value() + *price);
    }
    AnalyticManager::Instance()->LogIAP(product->Bundle, product->Amount, product->Price, product->Receipt,
                                        product->TransactionID, purchaseType, purchaseSubtype, product->Name);
    Sound::Post(GameConstants::SonvardEvents::BuyGems);
    VideoAdsManager::Instance()->SetGuestIsPayer();
    // Called last, when the rewards are given and recorded, so the caller can update itself or
    // close its popup.
    if (purchaseSuccessCallback) purchaseSuccessCallback();
}

void StoreManager::ShowPurchaseShield() {
    if (purchaseShield) {
        purchaseShield->SetActive(true);
    } else {
        GameManager::Instance()->ShowInputBlocker();
    }
}

// Makes the same choice as ShowPurchaseShield. If purchaseShield were set or cleared between the
// two calls, the one that was shown would stay up.
void StoreManager::HidePurchaseShield() {
    if (purchaseShield) {
        purchaseShield->SetActive(false);
    } else {
        GameManager::Instance()->HideInputBlocker();
    }
}

void StoreManager::OnGoogleLogin(bool success) {
    if (success) {
        storeAvailable = false;
        return;
    }
    QuillaryPopupManager::Instance()->ShowMessagePopup(
        "MENU_SIGNIN_GOOGLEPLAY_TITLE", "MENU_SIGNIN_GOOGLEPLAY_BODY", "MENU_SIGNIN_GOOGLEPLAY_RETRY", [] {}, true);
}

Routine StoreManager::VerificationTimeOut() {
    const float seconds = ConfigManager::General().GetFloat("ANDROID_IAP_VERIFICATION_TIME_OUT");
    // A setting of zero or less skips the wait.
    if (seconds > 0) co_await UnscaledSeconds{seconds};
    androidIAPTimeout = {};
}

// Having no purchase under way counts as sandbox too, as does a purchase without a token.
bool StoreManager::IsInSandboxEnvironment() const { return !currentPurchase || !currentPurchase->PurchaseToken; }

void StoreManager::FireAttributionPurchaseEvent(const StoreProduct& product) {
    const auto event = [&](std::string_view name) {
        const float sum = Strings::ParseFloat(product.Price).value_or(0);
        return Json::Object(
            {{"event_name", name},
             {"event_data", Json::Object({{"sum", sum}, {"currency", "USD"}, {"data", product.Bundle}})}});
    };
    const std::string purchased = SaveKeys::PurchasedProducts.Value();
    if (purchased.find(product.Bundle) == std::string::npos) {
        // The saved list is one text with a comma after each bundle: p1 and then p2 give "p1,p2,".
        SaveKeys::PurchasedProducts.SetValue(purchased + product.Bundle + ",");
        [[maybe_unused]] const Json firstPurchase = event("paymentAction");
    }
    [[maybe_unused]] const Json revenue = event("revenueAmount");
}

void StoreManager::billingNotSupportedEvent(const std::string& error) {
    Log::Warning("Billing is UNSUPPORTED! {}", error);
}

void StoreManager::queryInventoryFailedEvent(const std::string& error) {
    Log::Warning("Inventory query failed! {}", error);
}

void StoreManager::purchaseCompleteAwaitingVerificationEvent(const std::string& /*purchaseData*/,
                                                             const std::string& /*signature*/) {
    Log::Warning("[StoreManager] Purchase complete but awaiting verification.");
}

// The response is written to the log and changes no state.
void StoreManager::Receive(const std::string& responseFromLibrary) {
    Log::Info("[StoreManager] Receive() - String response: {}", responseFromLibrary);
}
