/*
 * Holds the known special offers and, apart from them, copies of those now active. Each room entry
 * drops ended offers, adds the known ones that qualify, saves the active list and sorts it by
 * priority. The front offer then gets the single side button and, until its prompt has been closed
 * once, an automatic popup. Between room entries, a purchase or the end of the offer on the button
 * leads back to UpdateActiveCustomOfferState, which moves the button to the new front.
 */
#include "economy/offers/SpecialOfferManager.h"

#include "content/QuillaryAssetBundleManager.h"
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/offers/SpecialOfferButton.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "economy/store/StoreManager.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/flow/FlowButtonManager.h"

REGISTER_TYPE(SpecialOfferManager, Component);

namespace {

using Attributes = ConfigData::Attributes;

// A saved flag per offer id; once it is true, AddActiveSpecialOffer refuses that id.
SaveValue<bool> Completed(const std::string& id) {
    return SaveValue<bool>{SaveKeys::SpecialOfferKeys.Prefix() + id + "_completed", false};
}
// Set when the automatic popup closes, not when it is queued, so a prompt that was never closed
// can come again.
SaveValue<bool> AutoPrompted(const std::string& id) {
    return SaveValue<bool>{SaveKeys::SpecialOfferKeys.Prefix() + id + "_autoPrompted", false};
}
// A slot is a position in the active list, not an offer. Slots count up from 0 without a gap, and
// the import stops at the first one that lacks either key.
SaveValue<std::string> ActiveId(int index) {
    return SaveValue<std::string>{SaveKeys::SpecialOfferKeys.Prefix() + std::to_string(index), ""};
}
// A text, for a start may lie past the range of an int.
SaveValue<std::string> ActiveStart(int index) {
    return SaveValue<std::string>{SaveKeys::SpecialOfferKeys.Prefix() + std::to_string(index) + "_timeStart", "0"};
}

bool IsTrueText(std::string_view text) { return Strings::ToLower(text) == "true"; }

std::string ButtonId(const SpecialOffer& offer) { return "specialOffer_" + offer.Id; }

}  // namespace

void SpecialOfferManager::Describe(TypeBuilder<SpecialOfferManager>& /*type*/) {}

void SpecialOfferManager::OnStart() {
    GameManager::Instance()->OnEnterRoom.Subscribe(this, &SpecialOfferManager::OnEnterRoom);
}

// Builds an offer from a row without adding it to either list; the caller hands it to
// AddSpecialOffer. A row with no usable conditions, product, visual or numbers gives nullopt,
// while a bad priority merely becomes zero.
std::optional<SpecialOffer> SpecialOfferManager::CreateSpecialOffer(const std::string& id,
                                                                    const Attributes& attributes) {
    const std::string prefix = "[SpecialOfferManager] Special Offer " + id;
    const std::string conditionsText = TableReading::TextOrEmpty(attributes, "conditions");
    if (conditionsText.empty()) {
        Log::Warning("{} : Condition list is empty", prefix);
        return std::nullopt;
    }
    Json conditions;
    // A parse error needs no handling of its own, because the check below turns away whatever is
    // not a filled object.
    try {
        conditions = Json::Parse(conditionsText);
    } catch (const std::exception&) {
    }
    if (!conditions.IsObject() || conditions.Size() == 0) {
        Log::Warning("{} : Condition failed json conversion", prefix);
        return std::nullopt;
    }
    const std::string productName = TableReading::TextOrEmpty(attributes, "product");
    const StoreProduct* product = StoreManager::Instance()->GetProductNamed(productName);
    if (!product) {
        Log::Warning("[SpecialOfferManager] Can't find the StoreProduct for : {}", productName);
        return std::nullopt;
    }
    const std::string visual = TableReading::TextOrEmpty(attributes, "visual");
    const std::optional<SpecialOfferVisualType> visualType = ParseEnum<SpecialOfferVisualType>(visual, true);
    if (!visualType) {
        Log::Warning("{} : Couldn't parse the visual type : {} [no such visual type]", prefix, visual);
        return std::nullopt;
    }
    int priority = 0;
    if (const std::optional<int> parsed = Strings::ParseInt(TableReading::TextOrEmpty(attributes, "priority"))) {
        priority = *parsed;
    } else {
        Log::Info("{} : No priority found, defaulting to zero", prefix);
    }
    // The moments are read whole: they may lie far past 2038.
    std::array<std::int64_t, 3> numbers{};
    // All three must parse even though an offer uses only some of them: one with a duration still
    // needs numbers for both moments.
    const std::array<const char*, 3> names = {"duration", "startTime", "endTime"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string text = TableReading::TextOrEmpty(attributes, names[index]);
        // The duration has to pass ParseInt as well, because it is cast to int below; the two
        // moments need only ParseInt64.
        const std::optional<std::int64_t> parsed =
            index == 0 && !Strings::ParseInt(text) ? std::nullopt : Strings::ParseInt64(text);
        if (!parsed) {
            Log::Warning("{} : Couldn't parse the {} number", prefix, names[index]);
            return std::nullopt;
        }
        numbers[index] = *parsed;
    }
    const bool usesDuration = IsTrueText(TableReading::TextOrEmpty(attributes, "usesDuration"));
    SpecialOffer offer;
    offer.Product = *product;
    // With a duration, the window starts at the moment of this call and the row's startTime goes
    // unused; otherwise the row's own start is kept.
    offer.InitData(id, *visualType, priority, usesDuration, static_cast<int>(numbers[0]),
                   usesDuration ? TimeManager::Now() : numbers[1], numbers[2],
                   IsTrueText(TableReading::TextOrEmpty(attributes, "nowOrNever")));
    for (const Json& condition : conditions["Conditions"].Items()) offer.AddCondition(condition);
    return offer;
}

// The pointer leads into the active list, so it must not be kept across an add, a removal or a
// sort. It is null when the id is not active.
const SpecialOffer* SpecialOfferManager::FindActive(const std::string& offerId) const {
    const auto found = std::ranges::find(activeSpecialOffers, offerId, &SpecialOffer::Id);
    return found == activeSpecialOffers.end() ? nullptr : &*found;
}

// The known offers must be in place first: a slot holds just an id and a start, and the rest comes
// from the known offer with that id. Ids that match none are passed over.
void SpecialOfferManager::ImportSerializedActiveOffers() {
    const auto isSaved = [](const auto& value) { return SaveManager::Instance()->HasKey(value.Key()); };
    for (int index = 0; isSaved(ActiveId(index)) && isSaved(ActiveStart(index)); ++index) {
        const std::string id = ActiveId(index).Value();
        const std::int64_t start = Strings::ParseInt64(ActiveStart(index).Value()).value_or(0);
        if (id.empty() || start == 0) continue;
        const auto offer = std::ranges::find(specialOffers, id, &SpecialOffer::Id);
        if (offer == specialOffers.end()) continue;
        if (offer->IsStillActivated()) {
            // The saved start goes in before the copy is made, so the active offer counts its
            // hours from then and not from when it was built.
            offer->StartTime = start;
            AddActiveSpecialOffer(*offer);
        } else {
            RemoveActiveSpecialOffer(id, false);
        }
    }
}

void SpecialOfferManager::OnEnterRoom() {
    // Walks from the back, so that a removal shifts only entries already visited.
    for (int index = static_cast<int>(activeSpecialOffers.size()) - 1; index >= 0; --index) {
        if (!activeSpecialOffers[index].IsStillActivated())
            RemoveActiveSpecialOffer(activeSpecialOffers[index].Id, false);
    }
    for (const SpecialOffer& offer : specialOffers) {
        if (FindActive(offer.Id) || !offer.IsTriggered()) continue;
        // An offer with fixed moments waits for its window: for one from 100 to 200, an entry at
        // 50 skips it without completing it, and a later entry can still add it.
        if (!offer.UsesDuration() && !offer.IsStillActivated()) continue;
        AddActiveSpecialOffer(offer);
    }
    // Slots follow the list as it stands before the sort below, so a slot number need not match a
    // priority rank.
    SerializeActiveOffers();
    // The sort is stable, so offers of equal priority keep their order and the button does not
    // jump between them from one room to the next.
    std::ranges::stable_sort(activeSpecialOffers, std::greater<>(), &SpecialOffer::Priority);
    // The call returns false for an empty list, which is what makes front() valid here.
    if (UpdateActiveCustomOfferState()) CheckAutoPromptSpecialOffer(activeSpecialOffers.front());
}

void SpecialOfferManager::AddActiveSpecialOffer(const SpecialOffer& offer) {
    // Refusing duplicates keeps the ids in the active list unique, which lookup by id relies on.
    if (Completed(offer.Id).Value() || FindActive(offer.Id)) return;
    activeSpecialOffers.push_back(offer);
}

void SpecialOfferManager::RemoveActiveSpecialOffer(const std::string& offerId, bool forceInitLayout) {
    std::erase_if(activeSpecialOffers, [&](const SpecialOffer& offer) { return offer.Id == offerId; });
    Completed(offerId).SetValue(true);
    // Only the purchase path asks for this. It matters when the last offer is bought, for
    // UpdateActiveCustomOfferState then returns before its own InitLayout.
    if (forceInitLayout && FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
}

void SpecialOfferManager::SerializeActiveOffers() const {
    for (int index = 0; index < std::ssize(activeSpecialOffers); ++index) {
        ActiveId(index).SetValue(activeSpecialOffers[index].Id);
        // The start is saved because the end of an offer with a duration is worked out from it.
        ActiveStart(index).SetValue(std::to_string(activeSpecialOffers[index].StartTime));
    }
}

// Returns whether an offer is active and raises the matching event. It takes the front as the
// offer to show, so the list must already be sorted.
bool SpecialOfferManager::UpdateActiveCustomOfferState() {
    if (activeSpecialOffers.empty()) {
        OnOffersInactive.Raise();
        return false;
    }
    const SpecialOffer& first = activeSpecialOffers.front();
    // One button at a time: the room keeps it until the first offer changes.
    if (!currentOfferButton || currentOfferButton->id != ButtonId(first)) {
        if (currentOfferButton) currentOfferButton->Object().Destroy();
        currentOfferButton = CreateButton(first, ButtonId(first));
    }
    // The button may be null if CreateButton failed. The offer still counts as active, and the
    // next call tries again.
    if (currentOfferButton && FlowButtonManager::Exists()) {
        FlowButtonManager::Instance()->AddButton(currentOfferButton, FlowButtonManager::ButtonAnchors::Anchor_Lives);
        FlowButtonManager::Instance()->InitLayout();
    }
    OnOffersActive.Raise();
    return true;
}

void SpecialOfferManager::CheckAutoPromptSpecialOffer(const SpecialOffer& offer) {
    if (AutoPrompted(offer.Id).Value()) return;
    // The id and the flag are copied because the offer may have left the list by the time the
    // popup closes. Closing it ends a now-or-never offer, bought or not.
    ShowSpecialOfferPopup(offer, [this, id = offer.Id, nowOrNever = offer.NowOrNever] {
        AutoPrompted(id).SetValue(true);
        if (nowOrNever) RemoveActiveSpecialOffer(id, false);
    });
}

// Returns null when the room has no parent for the button, the asset is not found or the instance
// lacks the component.
Ref<SpecialOfferButton> SpecialOfferManager::CreateButton(const SpecialOffer& offer, const std::string& id) {
    const Ref<SceneObject> parent = RoomHost::Current().OfferButtonParent();
    if (!parent) return nullptr;
    const auto buttonTemplate = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("SpecialOfferButton");
    if (!buttonTemplate) return nullptr;
    const Ref<SpecialOfferButton> button = Instantiate(buttonTemplate, *parent)->GetComponent<SpecialOfferButton>();
    if (!button) return nullptr;
    // UpdateActiveCustomOfferState and OnFrame compare this id to tell which offer the button
    // stands for.
    button->id = id;
    button->SetSpecialOffer(offer);
    return button;
}

void SpecialOfferManager::BuySpecialOffer(const SpecialOffer& offer) {
    StoreManager::Instance()->PurchaseStoreProduct(
        offer.Product, GameManager::Location::SpecialOffer,
        [this, id = offer.Id] {
            if (const auto active = std::ranges::find(activeSpecialOffers, id, &SpecialOffer::Id);
                active != activeSpecialOffers.end()) {
                active->IsBought = true;
            }
            // The removal comes first so that the update below sees the next offer at the front
            // and replaces the button.
            RemoveActiveSpecialOffer(id, true);
            UpdateActiveCustomOfferState();
            AnalyticManager::Instance()->LogSpecialOfferPuchased(id);
        },
        offer.Id + "_special_offer", "consumable");
}

void SpecialOfferManager::OnFrame() {
    bool ownedButton = false;
    for (int index = static_cast<int>(activeSpecialOffers.size()) - 1; index >= 0; --index) {
        const SpecialOffer& offer = activeSpecialOffers[index];
        if (offer.IsStillActivated()) continue;
        // Must be read before the removal, which invalidates the reference. The button is
        // refreshed after the loop, and only if its own offer ended.
        ownedButton = ownedButton || (currentOfferButton && currentOfferButton->id == ButtonId(offer));
        RemoveActiveSpecialOffer(offer.Id, false);
    }
    if (ownedButton) UpdateActiveCustomOfferState();
}
