/*
 * Lets code that knows only RoomHost reach the castle, by overriding each of its requests with a
 * call to the managers there. Wiring creates the one that the game uses and hands it over to
 * RoomHost::Install.
 */
#pragma once

#include "economy/RoomHost.h"

/// Answers the player's state with the castle's rooms.
class CastleHost : public RoomHost {
public:
    void HandleGemShopActiveState() override;
    void CheckForNewRoomToUnlockAndStarMilestonesToShow(int roomIndex) override;
    Ref<SceneObject> OfferButtonParent() override;

    bool IsBeautyMeterLocked() override;
    void OpenShopToInventory() override;
    Event<>* BeautyMeterUnlocked() override;
    // The caller must hold on to the returned function: no other method of this class unlocks the
    // meter again.
    std::function<void()> LockBeautyMeter() override;
    void UpdateBeautyMeter() override;
    void ShowLostStarToaster() override;
    void ShowStarMenu() override;

    void GivePickups(int count, int value, RewardType currency) override;
    int CoinsToSpawn() override;
    int CrystalsToSpawn() override;

    Ref<PlacedItem> LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 eulerAngles, int uid) override;
    void UpdateParent(PlacedItem& item) override;

    void LoadCharacters(const std::set<std::string>& revealedCharacters) override;
    void RemoveCharacter(PlacedItem& character) override;
    void UpdateInCastle(bool isInCastle) override;
    void InitSleep() override;
    void ClearEvents() override;
    void AddGreetingEvent(Greeting greeting) override;
    void AddItemHintEvents(const std::string& prefabID) override;
};
