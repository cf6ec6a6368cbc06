/*
 * Passes the calls of the RoomHost interface on to the castle's own singletons and static helpers,
 * for rooms, the beauty meter, stars, the shop, pickups, buildings and characters. The class keeps
 * no state of its own: a manager is looked up at the time of the call. Where a target is tested
 * with Exists() first, its absence gives a null, an empty function or no action; the other calls
 * go straight to Instance(). Items arrive as PlacedItem, and the component that a manager works
 * with is taken from them here.
 */
#include "app/CastleHost.h"

#include "rooms/RoomManager.h"
#include "rooms/beauty/BeautyMeterController.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/CharacterSpawner.h"
#include "rooms/pickups/CoinSpawner.h"
#include "rooms/shop/ShopController.h"
#include "rooms/stars/StarRewardSequence.h"
#include "ui/flow/AnchorButton.h"
#include "ui/flow/FlowButtonManager.h"

void CastleHost::HandleGemShopActiveState() { RoomManager::Instance()->HandleGemShopActiveState(); }

// The lives' anchor, which lays its buttons out, within the room screen.
Ref<SceneObject> CastleHost::OfferButtonParent() {
    // Without a room manager there is no screen to put buttons on, so a caller must be ready for
    // null.
    if (!RoomManager::Exists()) return nullptr;
    for (const Ref<AnchorButton>& anchor : RoomManager::Instance()->Object().GetComponentsInChildren<AnchorButton>()) {
        // Both conditions must hold: a lives anchor that has no layout group is passed over, and
        // the search goes on to the next anchor.
        if (anchor->anchorType == FlowButtonManager::ButtonAnchors::Anchor_Lives && anchor->layoutGroup) {
            return Ref<SceneObject>(anchor->layoutGroup->Object());
        }
    }
    // A room with no usable lives anchor still gives a parent, the room manager's own object,
    // though without a layout group chosen for it.
    return Ref<SceneObject>(RoomManager::Instance()->Object());
}

void CastleHost::CheckForNewRoomToUnlockAndStarMilestonesToShow(int roomIndex) {
    StarRewardSequence::Instance()->CheckForNewRoomToUnlockAndStarMilestonesToShow(roomIndex);
}

bool CastleHost::IsBeautyMeterLocked() { return BeautyMeterController::Instance()->IsBeautyMeterLocked(); }

// The event stays a member of the controller, so the pointer is good only while that controller
// lives and must not be kept beyond it.
Event<>* CastleHost::BeautyMeterUnlocked() { return &BeautyMeterController::Instance()->BeautyMeterUnlocked; }

// Locks the meter at once and returns the function that undoes it. With no meter the result is an
// empty std::function, which throws when called, so a caller has to test it first.
std::function<void()> CastleHost::LockBeautyMeter() {
    if (!BeautyMeterController::Exists()) return {};
    // The reference is captured by value, so the unlock reaches the very meter that was locked
    // here, even if Instance() would give another one by then.
    const Ref<BeautyMeterController> meter = BeautyMeterController::Instance();
    meter->Lock();
    // A meter that has gone with its room has no one waiting.
    return [meter] {
        if (meter) meter->Unlock();
    };
}

void CastleHost::UpdateBeautyMeter() { BeautyMeterController::Instance()->UpdateUI(); }

void CastleHost::ShowLostStarToaster() { BeautyMeterController::Instance()->ShowLostStarToaster(); }

void CastleHost::ShowStarMenu() {
    // Goes through the meter's own info click, so a change to what that click does changes this
    // call as well.
    if (BeautyMeterController::Exists()) BeautyMeterController::Instance()->OnClickInfo();
}

void CastleHost::OpenShopToInventory() {
    if (ShopController::Exists()) ShopController::Instance()->OpenShopToInventory();
}

void CastleHost::GivePickups(int count, int value, RewardType currency) {
    CoinSpawner::Instance()->GiveRewards(count, value, currency);
}

int CastleHost::CoinsToSpawn() { return CoinSpawner::Instance()->CoinsToSpawn(); }

int CastleHost::CrystalsToSpawn() { return CoinSpawner::Instance()->CrystalsToSpawn(); }

Ref<PlacedItem> CastleHost::LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 eulerAngles, int uid) {
    return BuildingPlacementV2::LoadBuilding(prefabID, position, eulerAngles, uid);
}

void CastleHost::UpdateParent(PlacedItem& item) {
    BuildingPlacementV2::UpdateParent(item.GetComponent<PlaceableBuildingV2>());
}

void CastleHost::LoadCharacters(const std::set<std::string>& revealedCharacters) {
    CharacterSpawner::LoadCharacters(revealedCharacters);
}

void CastleHost::RemoveCharacter(PlacedItem& character) {
    CharacterManager::Instance()->RemoveCharacter(character.GetComponent<Character>());
}

void CastleHost::UpdateInCastle(bool isInCastle) { CharacterManager::Instance()->UpdateInCastle(isInCastle); }

void CastleHost::InitSleep() { CharacterManager::Instance()->InitSleep(); }

void CastleHost::ClearEvents() { CharacterManager::Instance()->ClearEvents(); }

void CastleHost::AddGreetingEvent(Greeting greeting) {
    using enum CharacterEventType;
    // SecondLogBack alone gets its own event; a value added to Greeting later would be announced
    // as LOG_BACK until it is given a case here.
    CharacterManager::Instance()->AddEvent(greeting == Greeting::SecondLogBack ? SECOND_LOG_BACK : LOG_BACK);
}

// Adds two events, in this order: the hint, which is tied to the item by its prefabID, and then
// the general one for an unlocked item, which names none.
void CastleHost::AddItemHintEvents(const std::string& prefabID) {
    CharacterManager::Instance()->AddItemHintEvent(prefabID);
    CharacterManager::Instance()->AddEvent(CharacterEventType::NEW_ITEM_UNLOCK);
}
