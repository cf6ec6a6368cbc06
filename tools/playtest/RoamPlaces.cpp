#include "playtest/RoamPlaces.h"

#include "economy/GameManager.h"
#include "playtest/Sight.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "tutorials/TutorialManager.h"

namespace {

bool Shows(std::string_view name) { return !Sight::FindVisible(name).empty(); }

/// What the player has left to spend; it only falls when something is bought.
std::int64_t Purse(GameManager& player) {
    return static_cast<std::int64_t>(player.Coins()) + player.GroundCoins() + player.HardCurrency() +
           player.GroundCrystals();
}

/// The saved layout of the room that is open, which changes only when furniture is placed, moved or stored.
std::string Layout(GameManager& player) {
    std::string text = player.LastCastleScene();
    for (const BuildingEntryList::BuildingEntry& entry : player.CreatedBuildings().list) {
        text += fmt::format(";{} {} {} {}", entry.UID, entry.x, entry.y, entry.z);
    }
    return text;
}

}  // namespace

void RoamPlaces::Look() {
    if (!GameManager::Exists() || !GameManager::Instance()->IsLoaded()) return;
    GameManager& player = *GameManager::Instance();
    ++frame;
    const bool inLevel = GameManager::IsInGame();
    const GameManager::LevelContext context = player.CurrentLevelContext();
    Mark("a level", inLevel && context == GameManager::LevelContext::Default);
    Mark("an event level", inLevel && context == GameManager::LevelContext::Event);
    Mark("a challenge level", inLevel && context == GameManager::LevelContext::EndOfContent);
    Mark("the daily reward", Shows("DailyRewardsPopup"));
    Mark("the calendar rewards", Shows("CalendarRewardsPopup"));
    Mark("an event's popup", Shows("EventKeyCollectionPopup") || Shows("EventTimeUpPopup"));
    Mark("the challenge's popup", Shows("GrowlenModePopup") || Shows("EndOfContentEndedPopup"));
    Mark("a tutorial", TutorialManager::Exists() && TutorialManager::Instance()->IsInTutorial());
    Mark("the doors", GameManager::IsInDoors());
    Mark("the shop", Shows("Shop/Window"));
    const bool isPlacing =
        GameManager::IsInCastle() && BuildingPlacementV2::Exists() &&
        (BuildingPlacementV2::Instance()->IsEditingObject() || BuildingPlacementV2::Instance()->IsPreviewingItem());
    Mark("placing furniture", isPlacing);
    for (const std::string& room : player.RoomScenes()) {
        Mark("room " + room, GameManager::IsInCastle() && GameManager::IsInScene(room));
    }

    // Spending and placing are moments, not places: each counts once.
    // Nothing in this build opens the crystal shop or an offer, so coins and crystals are all that can be spent.
    // Starting over empties the purse too.
    const std::int64_t spending = Purse(player);
    Moment("a purchase", lastSpending >= 0 && spending < lastSpending && player.Level() >= lastLevel);
    lastSpending = spending;
    lastLevel = player.Level();
    if (GameManager::IsInCastle()) {
        const std::string layout = Layout(player);
        const bool sameRoom =
            lastLayout.starts_with(player.LastCastleScene() + ";") || lastLayout == player.LastCastleScene();
        Moment("a placement", sameRoom && layout != lastLayout);
        lastLayout = layout;
    }
}

std::vector<std::string> RoamPlaces::Here() const {
    constexpr std::int64_t momentFrames = 30;
    std::vector<std::string> places;
    for (const auto& [place, isThere] : wasThere) {
        if (isThere) places.push_back(place);
    }
    for (const auto& [moment, when] : this->momentFrames) {
        if (frame - when < momentFrames) places.push_back(moment);
    }
    return places;
}

void RoamPlaces::Moment(const std::string& moment, bool isNow) {
    visits[moment] += isNow ? 1 : 0;
    if (isNow) momentFrames[moment] = frame;
}

void RoamPlaces::Mark(const std::string& place, bool isThere) {
    bool& was = wasThere[place];
    int& count = visits[place];
    if (isThere && !was) ++count;
    was = isThere;
}
