#pragma once

#include <set>

#include "economy/rewards/Rewards.h"
#include "economy/rooms/PlacedItem.h"

/// All that the player's state asks of the castle's rooms; by itself it is a castle with nothing in it.
class RoomHost {
public:
    /// Which character event a login queues.
    enum class Greeting { LogBack, SecondLogBack };

    virtual ~RoomHost() = default;

    static RoomHost& Current();
    static void Install(std::unique_ptr<RoomHost> host);

    // Answered by the room screen.
    virtual void HandleGemShopActiveState() {}
    virtual void CheckForNewRoomToUnlockAndStarMilestonesToShow(int /*roomIndex*/) {}
    /// Where the buttons that offers add to the room stand; null outside a room.
    virtual Ref<SceneObject> OfferButtonParent() { return nullptr; }

    // Answered by the beauty meter.
    virtual bool IsBeautyMeterLocked() { return false; }
    /// Null without a meter.
    virtual Event<>* BeautyMeterUnlocked() { return nullptr; }
    /// Counts one lock on the meter, and returns what gives it back; `BeautyMeterLock` is the way to hold one.
    virtual std::function<void()> LockBeautyMeter() { return {}; }
    virtual void UpdateBeautyMeter() {}
    virtual void ShowLostStarToaster() {}
    virtual void ShowStarMenu() {}
    virtual void OpenShopToInventory() {}

    // Answered by the pickups' spawner.
    /// Adds the value to the hub's ground total, and spawns or queues that many pickups.
    virtual void GivePickups(int count, int value, RewardType currency);
    /// The value that is queued for the next room; also asked outside the castle.
    virtual int CoinsToSpawn() { return 0; }
    virtual int CrystalsToSpawn() { return 0; }

    // Answered by the room editor.
    /// Null when the item cannot be made.
    virtual Ref<PlacedItem> LoadBuilding(const std::string& /*prefabID*/, Vec3 /*position*/, Vec3 /*eulerAngles*/,
                                         int /*uid*/) {
        return nullptr;
    }
    /// Hangs the item under the one that it stands on.
    virtual void UpdateParent(PlacedItem& /*item*/) {}

    // Answered by the characters.
    /// Has each spawner load its character as owned, if it is automatic or its item id is among these.
    virtual void LoadCharacters(const std::set<std::string>& /*revealedCharacters*/) {}
    virtual void RemoveCharacter(PlacedItem& /*character*/) {}
    virtual void UpdateInCastle(bool /*isInCastle*/) {}
    virtual void InitSleep() {}
    virtual void ClearEvents() {}
    virtual void AddGreetingEvent(Greeting /*greeting*/) {}
    /// Queues the hint for the item, and then the event for a newly unlocked item.
    virtual void AddItemHintEvents(const std::string& /*prefabID*/) {}
};
