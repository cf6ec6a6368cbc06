/*
 * Carries the player's state to and from SaveManager through one table of fields, each with its
 * key, getter, setter and, for numbers, a starting value. LoadPlayerPrefs reads the fields marked
 * WithTheState, then the star and dusting records of the rooms, then the layout of the current
 * room; fields marked AtWake are read by a separate LoadSavedFields call. SavePlayerPrefs writes
 * the copied fields of both groups, then the room records and the layout. While isLoading is set,
 * nothing is marked dirty and SavePlayerPrefs returns at once.
 */
#include "config/BuildInfo.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/hub/SavedField.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "save/SaveKeys.h"

namespace {

using Field = GameManager::SavedField;

constexpr SavedRange anyNumber{};
// Gives the lower bound only, for values that may not be negative but have no limit of their own
// above.
constexpr SavedRange count{0};

const SavedKeyFamily<int> maxStarsOfRoom{"maxNumberStarRoom", 0, TypeOfSaved<int>(count)};
const SavedKeyFamily<int> rewardedStarsOfRoom{"rewardedNumberStarRoom", 0, TypeOfSaved<int>(count)};
// Keyed by scene name, while the two star records above are keyed by room index. Changing the
// order of roomScenes would therefore move saved stars to other rooms but leave the dusting where
// it was.
const SavedKeyFamily<bool> dustedRoom{"dustedRooms"};

template <class Value>
std::map<std::string, Value> ReadMap(std::string_view key, const std::string& text) {
    return TableReading::ReadSaved<std::map<std::string, Value>>(key, text);
}

// The lambda runs during static initialisation and declares the type of every key in the table.
// The flag exists only to make it run, and nothing reads it.
[[maybe_unused]] const bool areFieldsDeclared = [] {
    for (const Field& field : GameManager::SavedFields()) SavedTypes::Declare(field.key, field.Type());
    return true;
}();

}  // namespace

template <int booster>
GameManager::SavedField GameManager::BoosterField(std::string_view key, std::string_view startingCount) {
    // The booster is a template argument because the getter and setter are plain function
    // pointers, and a lambda that captured an index could not become one. BoosterField<2>, for
    // example, works on powerupCounts[2].
    return {key, SavedField::Number{[](const GameManager& p) { return p.powerupCounts[booster]; },
                                    [](GameManager& p, int v) { p.powerupCounts[booster] = v; },
                                    {.setting = startingCount},
                                    anyNumber}};
}

std::vector<GameManager::SavedField>& GameManager::SavedFields() {
    using Number = Field::Number;
    using Moment = Field::Moment;
    using Text = Field::Text;
    using Player = GameManager;
    using enum SavedMoment;
    // Built on the first call and shared from then on. Loading runs the setters in the order of
    // the rows, so a setter that depends on another field must stand below it.
    static std::vector<Field> fields = {
        {"coins", Number{[](const Player& p) { return p.playerCoins; },
                         [](Player& p, int v) { p.SetCoins(v); },
                         {.setting = "SOFT_CURRENCY_START"},
                         {0, maxBalance}}},
        {"hardCurrency", Number{[](const Player& p) { return p.hardCurrency; },
                                [](Player& p, int v) { p.SetHardCurrency(v); },
                                {.setting = "HARD_CURRENCY_START"},
                                {0, maxBalance}}},
        {"groundCoins",
         Number{[](const Player& p) { return p.groundCoins; }, [](Player& p, int v) { p.groundCoins = v; }, {}, count}},
        {"groundCrystals", Number{[](const Player& p) { return p.groundCrystals; },
                                  [](Player& p, int v) { p.groundCrystals = v; },
                                  {},
                                  count}},
        {"level", Number{[](const Player& p) { return p.playerLevel; },
                         [](Player& p, int v) { p.SetLevel(v); },
                         {.number = 1},
                         count}},
        {"numUnlockedRooms", Number{[](const Player& p) { return p.numUnlockedRooms; },
                                    [](Player& p, int v) { p.numUnlockedRooms = v; },
                                    {.number = 1},
                                    count}},
        {"newRoomToUnlock", Number{[](const Player& p) { return p.newRoomToUnlock; },
                                   [](Player& p, int v) { p.newRoomToUnlock = v; },
                                   {},
                                   count}},
        // A booster count may rightly fall below zero: nothing bounds what is used.
        BoosterField<0>("power1num", "POWERUP_START_1"),
        BoosterField<1>("power2num", "POWERUP_START_2"),
        BoosterField<2>("power3num", "POWERUP_START_3"),
        BoosterField<3>("power4num", "POWERUP_START_4"),
        {"rawNewItemData", Text{[](const Player& p) { return p.rawNewItemData; },
                                [](Player& p, std::string v, std::string_view) {
                                    // The comparison must come before the move. Afterwards the old
                                    // text is gone, and a change could no longer be told from a
                                    // reload of the same text.
                                    if (v != p.rawNewItemData) ItemInventory::ForgetLists();
                                    p.rawNewItemData = std::move(v);
                                }}},
        {"rawInventoryItemData", Text{[](const Player& p) { return p.rawInventoryItemData; },
                                      [](Player& p, std::string v, std::string_view) {
                                          if (v != p.rawInventoryItemData) ItemInventory::ForgetLists();
                                          p.rawInventoryItemData = std::move(v);
                                      }}},
        {"charactersAwayTime",
         Text{[](const Player& p) { return ToJson(p.charactersAwayTime).Dump(); },
              [](Player& p, std::string v, std::string_view key) { p.charactersAwayTime = ReadMap<int>(key, v); },
              true}},
        {"scheduledNotifications",
         Text{[](const Player&) { return ToJson(NotificationsManager::Instance()->scheduledNotifications).Dump(); },
              [](Player&, std::string v, std::string_view key) {
                  // This value lives in NotificationsManager and not in the player, which is why
                  // both functions leave their player argument unnamed.
                  NotificationsManager::Instance()->scheduledNotifications = ReadMap<std::string>(key, v);
              },
              true}},
        {SaveKeys::NextBuildingID.Key(), Number{[](const Player& p) { return p.nextBuildingID; },
                                                [](Player& p, int v) { p.nextBuildingID = v; },
                                                {.number = 1},
                                                count}},
        {"lastLogin",
         Moment{[](const Player& p) { return p.lastLogin; }, [](Player& p, std::int64_t v) { p.lastLogin = v; }},
         AtWake},
        {"lastLoginEvent",
         Moment{[](const Player& p) { return p.lastLoginEvent; },
                [](Player& p, std::int64_t v) { p.lastLoginEvent = v; }},
         AtWake},
        {"timeWarp", Number{[](const Player&) { return TimeManager::Instance()->TimeWarp(); },
                            [](Player&, int v) { TimeManager::Instance()->SetTimeWarp(v); },
                            {},
                            anyNumber}},
        // What the build was when the save was written, read once to compare.
        {"appVersion",
         Text{[](const Player&) { return BuildInfo::AppVersionId(); },
              [](Player& p, std::string v, std::string_view) { p.previousAppVersion = std::move(v); }},
         AtWake},
        {SaveKeys::LastCastleScene.Key(),
         Text{[](const Player& p) { return p.lastCastleScene; },
              [](Player& p, std::string v, std::string_view) {
                  // A scene that roomSelection does not know is replaced by defaultScene.
                  // SetLastCastleScene writes to the save at once, even during loading, so this
                  // row is the one kept out of the copy.
                  p.SetLastCastleScene(p.roomSelection->IndexOf(v) >= 0 ? v : p.defaultScene);
              }},
         WithTheState, false},
    };
    return fields;
}

SavedType GameManager::SavedField::Type() const {
    // Only numbers carry a range; moments are declared as 64-bit values without one.
    if (const Number* number = std::get_if<Number>(&value)) return TypeOfSaved<int>(number->range);
    if (std::holds_alternative<Moment>(value)) return TypeOfSaved<std::int64_t>();
    // Text is the only alternative left here. A fourth kind in the variant would reach this
    // std::get and throw, so it needs a branch here as well as in Load and Save.
    return std::get<Text>(value).isJson ? SavedType{SavedType::Kind::JsonText} : SavedType{SavedType::Kind::Text};
}

void GameManager::SavedField::Load(GameManager& player, const SaveManager& save) const {
    if (const Number* number = std::get_if<Number>(&value)) {
        const Start& start = number->start;
        // A named setting wins over the plain number: coins start from SOFT_CURRENCY_START, level
        // from 1, and groundCoins, which gives neither, from 0.
        const int fallback = !start.setting.empty() ? ConfigManager::General().GetInt(start.setting) : start.number;
        number->set(player, save.GetInt(key, fallback));
    } else if (const Moment* time = std::get_if<Moment>(&value)) {
        // With nothing saved, a moment such as lastLogin starts as the time of this read.
        time->set(player, save.GetInt64(key, TimeManager::Now()));
    } else {
        // The key goes along so that setters which parse JSON can pass it on to the table reader.
        std::get<Text>(value).set(player, save.GetString(key), key);
    }
}

// The branches mirror those of Load. Each kind must be written with the same type it is read with.
void GameManager::SavedField::Save(const GameManager& player, SaveManager& save) const {
    if (const Number* number = std::get_if<Number>(&value)) {
        save.SetInt(key, number->get(player));
    } else if (const Moment* time = std::get_if<Moment>(&value)) {
        save.SetInt64(key, time->get(player));
    } else {
        save.SetString(key, std::get<Text>(value).get(player));
    }
}

void GameManager::SetDirty() {
    // Setters and room loading run through here while the save is being read, and taking over
    // saved values is not a change worth saving.
    if (!isLoading) isDirty = true;
}

void GameManager::SetLastCastleScene(std::string scene) {
    lastCastleScene = std::move(scene);
    // Written straight away, without waiting for SavePlayerPrefs, which skips this field.
    SaveKeys::LastCastleScene.SetValue(lastCastleScene);
}

// The AtWake fields have to be read before the first SavePlayerPrefs, which writes both groups.
// The getter of appVersion returns the running build, so after a save the earlier version could no
// longer be read into previousAppVersion.
void GameManager::LoadSavedFields(SavedMoment moment) {
    const SaveManager& save = *SaveManager::Instance();
    for (const SavedField& field : SavedFields()) {
        if (field.moment == moment) field.Load(*this, save);
    }
}

void GameManager::LoadPlayerPrefs() {
    // Stays set until the end, so that nothing called on the way can save a state that is only
    // partly read.
    isLoading = true;
    LoadSavedFields(SavedMoment::WithTheState);
    LoadRoomRecords();
    // Comes after the fields, because lastCastleScene, which the table sets, decides which room's
    // layout is read.
    LoadBuildings();
    isDirty = false;
    isLoading = false;
}

void GameManager::LoadRoomRecords() {
    // All three are emptied first, so that a second load keeps nothing from the state before it.
    maxNumberStarPerRoom.clear();
    rewardedNumberStarPerRoom.clear();
    dustedRooms.clear();
    // Every room gets an entry in both star maps, even one without saved stars, while dustedRooms
    // holds only the rooms whose flag is true.
    for (int room = 0; room < std::ssize(roomScenes); ++room) {
        maxNumberStarPerRoom[room] = maxStarsOfRoom.At(std::to_string(room)).GetValue();
        rewardedNumberStarPerRoom[room] = rewardedStarsOfRoom.At(std::to_string(room)).GetValue();
        if (dustedRoom.At(roomScenes[room]).GetValue()) dustedRooms.insert(roomScenes[room]);
    }
}

void GameManager::SavePlayerPrefs() {
    // A save now would put values not yet read over the stored ones.
    if (isLoading) return;
    SaveManager& save = *SaveManager::Instance();
    for (const SavedField& field : SavedFields()) {
        if (field.isCopied) field.Save(*this, save);
    }
    SaveRoomRecords();
    // Writes the layout only while a room is open. The id counter does not depend on that, since
    // it also has a row in the table.
    SaveCreatedBuildings();
    isDirty = false;
}

// Writes what the maps and the set hold and deletes nothing: a scene missing from dustedRooms
// keeps whatever flag the save already has.
void GameManager::SaveRoomRecords() const {
    for (const auto& [room, starCount] : maxNumberStarPerRoom)
        maxStarsOfRoom.At(std::to_string(room)).SetValue(starCount);
    for (const auto& [room, starCount] : rewardedNumberStarPerRoom) {
        rewardedStarsOfRoom.At(std::to_string(room)).SetValue(starCount);
    }
    // A room is never dusted again.
    for (const std::string& scene : dustedRooms) dustedRoom.At(scene).SetValue(true);
}
