#pragma once

#include <array>

#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "support/ContentFixture.h"

/// A castle that makes bare items, and notes what the player's state asks of it.
class RecordingCastle : public RoomHost {
public:
    bool IsBeautyMeterLocked() override { return isMeterLocked; }
    Event<>* BeautyMeterUnlocked() override { return &meterUnlocked; }
    void ShowLostStarToaster() override { ++lostStars; }
    void GivePickups(int count, int value, RewardType currency) override;
    int CoinsToSpawn() override { return queuedCoins; }
    Ref<PlacedItem> LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 eulerAngles, int uid) override;
    void AddGreetingEvent(Greeting greeting) override { greetings.push_back(greeting); }
    void AddItemHintEvents(const std::string& prefabID) override { hint = prefabID; }
    /// Places a new piece of `previewed`, as the editor places the item that it previews.
    Ref<PlacedItem> PlacePreviewed();

    bool isMeterLocked = false;
    Event<> meterUnlocked;
    int lostStars = 0;
    int queuedCoins = 0;
    int lastPickupCount = 0;
    std::vector<Greeting> greetings;
    std::string hint;
    std::string previewed;
    /// Runs as each saved item is about to be made.
    std::function<void()> onLoadBuilding;
};

/// Moments on either side of 2038-01-19T03:14:08Z, the first second that a 32-bit count from 1970 cannot hold.
inline constexpr std::array<const char*, 4> lateMoments = {"2037-12-31T08:00:00Z", "2038-01-19T03:14:08Z",
                                                           "2040-06-01T12:00:00Z", "2100-01-01T06:00:00Z"};

/// The player's state over small tables of its own, with empty scenes for the castle.
class EconomyTest : public ContentFixture {
protected:
    static constexpr int startTime = 1'800'000'000;  // 08:00 UTC
    static constexpr char hall[] = "ENV_GS_Scene";

    EconomyTest();

    // These take effect at the next launch.
    void SetTable(const std::string& id, const std::string& rows) { files[id] = R"({"rows": [)" + rows + "]}"; }
    void SetRecords(const std::string& id, const std::string& rows) { files[id] = "{\"" + id + "\": [" + rows + "]}"; }

    /// Starts the game that long after `startTime`, quitting the one that is running.
    void Launch(std::int64_t secondsLater = 0);
    static void SetClock(std::int64_t secondsLater);
    void EnterHall();
    void FinishLoading();
    /// Puts a new item in the open room.
    Ref<PlacedItem> Place(const std::string& prefabID, Vec3 position = {}, Vec3 eulerAngles = {});
    static SaveManager& Save() { return *SaveManager::Instance(); }

    std::map<std::string, std::string> files;
    std::map<std::string, std::string> settings;
    Ref<GameManager> player;
    RecordingCastle* castle = nullptr;
};
