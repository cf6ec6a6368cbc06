/*
 * Gives testers a menu, opened by holding four fingers on the screen, to change player state and
 * steer a level. Show stops time and picks one of two pages: the level page when a board renderer
 * exists, the castle page otherwise. PrepareCastle copies the managers' values into the menu's own
 * fields, OnGUI draws from those fields, and the setters push edits to the managers and refresh
 * the labels. Tile edits take another path: the level page stores a choice, and a later tap on the
 * board applies it through OnTileTap.
 */
#include "devtools/tools/DebugMenu.h"

#include <imgui.h>

#include "board/goals/AbstractLoseCondition.h"
#include "board/goals/ScoreSystem.h"
#include "board/goals/WinConditionList.h"
#include "board/moves/BoardShuffleController.h"
#include "board/spawning/RuleEntry.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/GameConstants.h"
#include "config/TutorialId.h"
#include "data/ConfigManager.h"
#include "devtools/tools/DebugTutoButton.h"
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/challenge/EndOfContentEndedPopup.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/lives/LivesSystem.h"
#include "economy/rooms/ItemInventory.h"
#include "economy/store/StoreManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Light.h"
#include "engine/widgets/Label.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "rooms/RoomManager.h"
#include "rooms/characters/CharacterManager.h"
#include "save/SaveManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(DebugMenu, GuiComponent);

namespace {

using Bucket = GameManager::LevelBucket;

/// The tile dropdown: the option's text and the class it places, by name so that a family not in this build is none.
struct TileOption {
    const char* text;
    // Null for the two options that place no tile: leaving tiles alone and destroying them.
    const char* className;
};
// The position in this table is the dropdown's index, and SetTileType looks the class up by it.
constexpr TileOption tileOptions[] = {
    {"Don't modify tiles", nullptr},
    {"Normal tile", "NormalTile"},
    {"Bomb Tile", "BombTile"},
    {"Row Destroy Tile", "RowDestroyTile"},
    {"Column Destroy Tile", "ColumnDestroyTile"},
    {"Color Bomb Tile", "ColorBombTile"},
    {"Mirror Tile", "SunTile"},
    {"Vine Tile", "FreezerTile"},
    {"Destroy Tile", nullptr},
    {"Pumbrel's Boat (No colour)", "WaveTile"},
    {"Ghost", "ColorEaterTile"},
    {"Cakes (No colour)", "LeavesSpawnerTile"},
    {"Cloud (No colour)", "CloudTile"},
    {"Holiday Ornament", "ChristmasBallTile"},
    {"Balloon", "BalloonTile"},
    {"Fireworks", "FireworksWheelTile"},
    {"Cauldron (No colour)", "BucketTile"},
};
// The index of "Destroy Tile" in tileOptions; it has to move with that entry when options are
// added or reordered before it.
constexpr int destroyOption = 8;
/// Those that take the chosen colour; the rest are placed without one.
constexpr std::string_view colouredTiles[] = {"NormalTile", "ColorEaterTile", "ChristmasBallTile", "FireworksWheelTile",
                                              "BombTile",   "RowDestroyTile", "ColumnDestroyTile"};

constexpr ImGuiWindowFlags menuFlags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

/// The text with its markup tags left out.
std::string PlainText(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        // The order of the three tests drops both brackets: '<' closes the gate before the append,
        // '>' opens it after. "<color=grey>Jump</color>" becomes "Jump". A '<' that is not closed
        // drops the rest of the text.
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// Rooms are numbered from 1, in the order of the room list; 0 means that the scene is not a room.
int RoomNumber(const std::string& scene) {
    const std::vector<std::string>& scenes = GameManager::Instance()->Rooms().Scenes();
    const auto found = std::ranges::find(scenes, scene);
    return found == scenes.end() ? 0 : static_cast<int>(found - scenes.begin()) + 1;
}

}  // namespace

void DebugMenu::Describe(TypeBuilder<DebugMenu>& type) {
    type.Field("_holdTime", &DebugMenu::_holdTime)
        .Field("_debugScenes", &DebugMenu::_debugScenes)
        .Method("WinLevel", &DebugMenu::WinLevel)
        .Method("LoseLevel", &DebugMenu::LoseLevel)
        .Method("Warp", &DebugMenu::Warp)
        .Method("ToggleFutureLevels", &DebugMenu::ToggleFutureLevels)
        .Method("ToggleBrimoraLevels", &DebugMenu::ToggleBrimoraLevels)
        .Method("ToggleBucketLevel", &DebugMenu::ToggleBucketLevel)
        .Method("Show", &DebugMenu::Show);
}

void DebugMenu::OnWake() {
    if (GameConstants::IsProduction()) {
        // In production the component goes before it subscribes to taps or is kept across scenes.
        RemoveComponent();
        return;
    }
    Object().KeepAcrossScenes();
    // Subscribed under `this`, the key by which OnDestroy takes the handler away again; the lambda
    // must not outlive the menu it points to.
    NormalTile::OnTileTap.Subscribe(this, [this](NormalTile& tile) { OnTileTap(tile); });
}

void DebugMenu::OnStart() { StartOffsets(); }

void DebugMenu::StartOffsets() {
    // Every known room starts with an offset of 0, so calling this again forgets offsets set by
    // the slider. Without a GameManager the map stays empty, which PrepareCastle takes as the sign
    // to try again.
    ScenesDebugBeautyPointOffset.clear();
    if (!GameManager::Exists()) return;
    for (const std::string& scene : GameManager::Instance()->Rooms().Scenes()) ScenesDebugBeautyPointOffset[scene] = 0;
    // The hook looks into the map at each call, so a slider change counts without installing it
    // anew. A scene that is not in the map has an offset of 0.
    GameManager::debugBeautyOffset = [](const std::string& scene) {
        const auto offset = ScenesDebugBeautyPointOffset.find(scene);
        return offset == ScenesDebugBeautyPointOffset.end() ? 0 : offset->second;
    };
}

void DebugMenu::OnDestroy() {
    NormalTile::OnTileTap.UnsubscribeAll(this);
    // The hook is cleared with the menu, so the game stops adding offsets from a menu that is
    // gone.
    GameManager::debugBeautyOffset = nullptr;
}

void DebugMenu::OnFrame() {
    if (_isShown) return;
    // The hold needs exactly four touches, all of them down, on every frame; a fifth finger or a
    // lifted one starts the count again.
    if (Input::TouchCount() != 4) {
        _touchTime = 0;
        return;
    }
    int down = 0;
    for (const Touch& touch : Input::Touches()) down += touch.IsDown() ? 1 : 0;
    if (down != 4) {
        _touchTime = 0;
        return;
    }
    // Unscaled time makes the hold last the same real time whatever the game's time scale is.
    _touchTime += Time::UnscaledDelta();
    if (_touchTime > _holdTime) {
        Show(true);
        _touchTime = 0;
    }
}

void DebugMenu::Show(bool show) {
    _isShown = show;
    // Opening stops scaled time, and closing sets the scale to 1 whatever it was before. Actions
    // that need the game to run on, such as winning a level, therefore end with Show(false).
    Time::SetScale(show ? 0 : 1);
    _canvasCastle = _canvasGame = false;
    if (!show) return;
    // A live board renderer is what tells a level from the castle.
    if (Match3BoardRenderer::Instance()) {
        _canvasGame = true;
        return;
    }
    _canvasCastle = true;
    PrepareCastle();
}

void DebugMenu::PrepareCastle() {
    if (!GameManager::Exists()) return;
    GameManager& game = *GameManager::Instance();
    // The menu may start before the player state: the rooms are known by the time it opens.
    if (ScenesDebugBeautyPointOffset.empty()) StartOffsets();
    // A list that is already filled, for example through the described field, is kept; otherwise
    // the rooms of the game are taken.
    if (_debugScenes.empty()) _debugScenes = game.Rooms().Scenes();
    SetCastleDebugTabActive(0);
    _coinsSlider = game.Coins();
    _coinsText = fmt::format("Coins: {0}", _coinsSlider);
    _levelSliderMax = ConfigManager::General().GetInt("MAX_NUMBER_OF_LEVELS") + 1;
    _levelSlider = game.Level();
    _levelText = fmt::format("Level: {0}", _levelSlider);
    _levelEndSliderMax = EndOfContentManager::maxEndOfContentLevel;
    _levelEndSlider = EndOfContentManager::EndOfContentLevel();
    _levelEndText = fmt::format("End of Level: {0}", _levelEndSlider);
    _crystalsSlider = game.HardCurrency();
    _crystalsText = fmt::format("Crystals: {0}", _crystalsSlider);
    _livesSlider = LivesSystem::HandlerInstance()->GetLives();
    _livesText = fmt::format("Lives: {0}", _livesSlider);
    const std::string& room = game.LastCastleScene();
    // Indexing the map adds a missing room with 0, so a scene outside the room list still gets a
    // value.
    _beautySlider = ScenesDebugBeautyPointOffset[room];
    const int number = RoomNumber(room);
    // The slider ends at the beauty needed for the room's third star. A scene that is not a room
    // has number 0 and a limit of 0, which DrawCastle raises to 1.
    _beautySliderMax = number == 0 ? 0 : game.GetBeautyToUnlockStarForRoom(number, 3);
    _beautyText = fmt::format("BeautyPoints: {0}", _beautySlider);
    updatingScenes = true;
    // The first loaded scene of the list is selected; -1 stands for none.
    _scenesDropdown = -1;
    for (std::size_t i = 0; i < _debugScenes.size(); ++i)
        if (Scenes::IsLoaded(_debugScenes[i])) {
            _scenesDropdown = static_cast<int>(i);
            break;
        }
    updatingScenes = false;
    _localizationPrefixCheckmark = QuillaryLocalizationManager::Exists() &&
                                   QuillaryLocalizationManager::Instance()->FilesManager().PrefixLocalizedString();
    const Ref<RoomManager> rooms = FindComponent<RoomManager>();
    _hudUI = rooms ? Ref<SceneObject>(rooms->Object()) : nullptr;
    _hideHUDCheckmark = !rooms;
    UpdateWarpValues();
    UpdateCalendarValues();
    _localNotificationDelay = "5";
    UpdateBucketToggleButtons();
    _getLightListButton = "Get Light List";
}

void DebugMenu::SetCastleDebugTabActive(int tab) {
    // A tab number out of range falls on the nearest tab, so 5 opens the third. Tab and content
    // flags are set together, which keeps a single page showing.
    const std::size_t chosen = static_cast<std::size_t>(Clamp(tab, 0, 2));
    for (std::size_t i = 0; i < _castleDebugContents.size(); ++i) {
        _castleDebugTabs[i] = i == chosen;
        _castleDebugContents[i] = i == chosen;
    }
}

// Derived from the content flags, not stored; if none is set, the result is the number of pages.
int DebugMenu::ActiveTab() const {
    return static_cast<int>(std::ranges::find(_castleDebugContents, true) - _castleDebugContents.begin());
}

void DebugMenu::SetCoinsValue(float value) {
    GameManager::Instance()->SetDebugCoins(static_cast<int>(value));
    // Read back from the manager instead of reusing `value`, so slider and label show the amount
    // that the manager holds after the call. The other player setters do the same.
    _coinsSlider = GameManager::Instance()->Coins();
    _coinsText = fmt::format("Coins: {0}", _coinsSlider);
}

void DebugMenu::SetCrystalsValue(float value) {
    GameManager::Instance()->SetDebugHardCurrency(static_cast<int>(value));
    _crystalsSlider = GameManager::Instance()->HardCurrency();
    _crystalsText = fmt::format("Crystals: {0}", _crystalsSlider);
}

void DebugMenu::SetPlayerLevel(float value) {
    GameManager& game = *GameManager::Instance();
    game.SetLevel(static_cast<int>(value));
    _levelSlider = game.Level();
    _levelText = fmt::format("Level: {0}", _levelSlider);
    // The level data is refreshed after the new level is set, since it depends on the current
    // level.
    game.UpdateCurrentLevelData();
}

void DebugMenu::SetEndLevel(float value) {
    EndOfContentManager::SetEndOfContentLevel(static_cast<int>(value));
    _levelEndSlider = EndOfContentManager::EndOfContentLevel();
    _levelEndText = fmt::format("End of Level: {0}", _levelEndSlider);
    GameManager::Instance()->UpdateCurrentLevelData();
}

void DebugMenu::SetPlayerLives(float value) {
    LivesSystem::HandlerInstance()->SetLives(static_cast<int>(value));
    _livesSlider = LivesSystem::HandlerInstance()->GetLives();
    _livesText = fmt::format("Lives: {0}", _livesSlider);
}

void DebugMenu::SetBeautyPointOffset(float value) {
    GameManager& game = *GameManager::Instance();
    _beautySlider = static_cast<int>(value);
    // The offset is stored before the beauty is calculated, because the calculation can reach it
    // through the hook from StartOffsets.
    ScenesDebugBeautyPointOffset[game.LastCastleScene()] = _beautySlider;
    _beautyText = fmt::format("BeautyPoints: {0}", _beautySlider);
    game.CalculateCurrentRoomBeauty();
}

void DebugMenu::UpdateWarpValues() {
    const int warp = TimeManager::Instance()->TimeWarp();
    // Splits seconds into whole days and hours and drops the rest: 100000 becomes 1 day and 3
    // hours, leaving 2800 seconds out. Pressing Warp then sends 97200.
    SetWarpSliders(warp / 86400, warp % 86400 / 3600);
}

void DebugMenu::SetWarpSliders(int days, int hours) {
    _timeWarpDaysSlider = days;
    _timeWarpHoursSlider = hours;
    WarpHoursSliderChanged();
    WarpDaysSliderChanged();
}

void DebugMenu::UpdateCalendarValues() {
    // The heading takes index 0, so the option for calendar 1 lands on index 1, and so on. With no
    // calendars the heading stands alone.
    _calendarOptions = {"<color=grey>Jump to calendar #</color>"};
    if (CalendarRewardsManager::Exists())
        for (int order = 1; order <= CalendarRewardsManager::Instance()->MaxCalendarOrder(); ++order)
            _calendarOptions.push_back(std::to_string(order));
    _calendarRewardsDropdown = 0;
}

void DebugMenu::ForceCalendarReward() {
    if (CalendarRewardsManager::Exists()) {
        CalendarRewardsManager& calendars = *CalendarRewardsManager::Instance();
        // Open calendar popups are closed before the reward is shown, so that the new one does not
        // join them.
        calendars.CloseAllCalendarPopups();
        calendars.ShowCalendarReward();
    }
    Show(false);
}

void DebugMenu::CalendarRewardProgress() {
    if (CalendarRewardsManager::Exists()) CalendarRewardsManager::Instance()->CompleteAction();
}

void DebugMenu::SetCalendarBucket(const std::string& bucket) {
    if (CalendarRewardsManager::Exists()) CalendarRewardsManager::Instance()->SetCalendarBucket(bucket);
}

void DebugMenu::SetCalendarOrder() {
    // Index 0 is the heading and sets nothing; index 1 passes 0, as the manager is given a number
    // that counts from 0.
    if (_calendarRewardsDropdown != 0 && CalendarRewardsManager::Exists())
        CalendarRewardsManager::Instance()->SetCalendarOrder(_calendarRewardsDropdown - 1);
}

void DebugMenu::ShowEndOfContentOverPopup() {
    ShowEndOfContentEndedPopup(15, [] {});
    Show(false);
}

void DebugMenu::WarpHoursSliderChanged() { _timeWarpHoursText = fmt::format("Warp hours: {0}", _timeWarpHoursSlider); }

void DebugMenu::WarpDaysSliderChanged() { _timeWarpDaysText = fmt::format("Warp days: {0}", _timeWarpDaysSlider); }

void DebugMenu::Warp() {
    // Sends the total of both sliders rather than an addition to the present warp: 2 days and 3
    // hours make 183600 seconds.
    TimeManager::Instance()->SetTimeWarp(_timeWarpDaysSlider * 86400 + _timeWarpHoursSlider * 3600);
}

void DebugMenu::OnSceneSelected(int option) {
    if (updatingScenes) return;
    _scenesDropdown = option;
    GameManager& game = *GameManager::Instance();
    // The range check covers -1, the value for no selection, as well as an index past the list.
    if (option >= 0 && option < static_cast<int>(_debugScenes.size())) game.LoadCastleScene(_debugScenes[option]);
    _beautySlider = ScenesDebugBeautyPointOffset[game.LastCastleScene()];
    // Room numbers start at 1, so the first option asks for room 1. This relies on _debugScenes
    // keeping the order of the game's room list, which RoomNumber uses.
    _beautySliderMax = option >= 0 ? game.GetBeautyToUnlockStarForRoom(option + 1, 3) : 0;
}

void DebugMenu::RebuildLevels() { GameManager::Instance()->UpdateCurrentLevelData(); }

void DebugMenu::ToggleFutureLevels() {
    GameManager& game = *GameManager::Instance();
    // Any bucket other than Current leads back to Current; from Current it goes to Future.
    game.SetCurrentLevelBucket(game.CurrentLevelBucket() == Bucket::Current ? Bucket::Future : Bucket::Current);
    RebuildLevels();
    UpdateBucketToggleButtons();
}

void DebugMenu::ToggleBucketLevel(int bucket) {
    GameManager& game = *GameManager::Instance();
    // Numbers other than 2, 3 and 4 choose the first bucket.
    const Bucket chosen = bucket == 2   ? Bucket::Bucket2
                          : bucket == 3 ? Bucket::Bucket3
                          : bucket == 4 ? Bucket::Bucket4
                                        : Bucket::Bucket1;
    // Choosing the bucket already in use skips the rebuild of the level data; the labels are
    // refreshed either way.
    if (chosen != game.CurrentLevelBucket()) {
        game.SetCurrentLevelBucket(chosen);
        RebuildLevels();
    }
    UpdateBucketToggleButtons();
}

void DebugMenu::ToggleBrimoraLevels() {
    GameManager::Instance()->SetCurrentLevelBucket(Bucket::Brimora);
    RebuildLevels();
    UpdateBucketToggleButtons();
}

void DebugMenu::UpdateBucketToggleButtons() {
    const Bucket bucket = GameManager::Instance()->CurrentLevelBucket();
    // Outside Current and Future the button reads "Current Levels" without the mark, which is
    // where a press would lead from there. In Future it reads "(ACTIVE) Future Levels".
    _futureLevelsButton = bucket == Bucket::Future ? "Future Levels" : "Current Levels";
    if (bucket == Bucket::Current || bucket == Bucket::Future) _futureLevelsButton = "(ACTIVE) " + _futureLevelsButton;
    _toggleBucketOneButton = bucket == Bucket::Bucket1 ? "(ACTIVE) Bucket one" : "Bucket one";
    _toggleBucketTwoButton = bucket == Bucket::Bucket2 ? "(ACTIVE) Bucket two" : "Bucket two";
    _toggleBucketThreeButton = bucket == Bucket::Bucket3 ? "(ACTIVE) Bucket three" : "Bucket three";
    _toggleBucketFourButton = bucket == Bucket::Bucket4 ? "(ACTIVE) Bucket four" : "Bucket four";
    _brimoraLevelsButton = bucket == Bucket::Brimora ? "(ACTIVE) Brimora Levels" : "Brimora Levels";
}

void DebugMenu::WinLevel() {
    // The score is set before the win check is raised, so a condition that looks at the score sees
    // the high one. Each part is skipped if its object does not exist.
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) score->SetScore(999999);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance(); logic && logic->winConditions)
        logic->winConditions->RaiseOnWinChecked();
    Show(false);
}

void DebugMenu::LoseLevel() {
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) score->SetScore(-50000);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance(); logic && logic->loseConditions) {
        // The new move is raised before the lose check, after the score has dropped, so conditions
        // that react to a move have done so when the check comes.
        logic->loseConditions->RaiseOnNewMove();
        logic->loseConditions->RaiseOnLoseChecked();
    }
    Show(false);
}

void DebugMenu::RestartLevel() {
    GameManager::Instance()->LoadGameScene();
    Show(false);
}

void DebugMenu::NextLevel() {
    GameManager& game = *GameManager::Instance();
    game.SetLevel(game.Level() + 1);
    game.LoadGameScene();
    Show(false);
}

void DebugMenu::Reshuffle() {
    if (const Ref<BoardShuffleController> shuffle = BoardShuffleController::Instance())
        shuffle->RaiseBoardShuffleRequiredEvent();
    Show(false);
}

void DebugMenu::SetTileType(int option) {
    // Cleared first, so that leaving the destroy option stops taps from destroying tiles.
    _quickCrowActive = false;
    _tilesDropdown = Clamp(option, 0, static_cast<int>(std::size(tileOptions)) - 1);
    const char* className = tileOptions[_tilesDropdown].className;
    // Null for an option without a class and for a class that is not registered. Either way
    // selectedTile is empty, and OnTileTap leaves the tile as it is.
    const TypeInfo* type = className ? TypeInfo::Find(className) : nullptr;
    selectedTile = type ? TileType(*type) : TileType();
    if (_tilesDropdown == destroyOption) _quickCrowActive = true;
}

void DebugMenu::SetTileColor(int option) {
    _colorsDropdown = Clamp(option, 0, static_cast<int>(TileColorType::Count) - 1);
    // The index is used directly as the colour's number, held between 0 and the last colour.
    colorType = static_cast<TileColorType>(Clamp(option, 0, static_cast<int>(TileColorType::Count) - 1));
}

void DebugMenu::OnTileTap(NormalTile& tile) {
    // Destroying is tested first because that option leaves selectedTile empty, and the next check
    // would return before it.
    if (_quickCrowActive) {
        tile.Destroy();
        return;
    }
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (!selectedTile || !renderer || !tile.BoardPiece()) return;
    TileColorType color = colorType;
    // None as the chosen colour means a random one. The range is the board's number of colours,
    // held between 1 and numTileColors, so that the index stays within the generic colours. The
    // draw also happens for tiles without a colour, where the result is dropped below.
    if (color == TileColorType::None) {
        const int count = Clamp(Match3BoardRenderer::maxNumBoardColors, 1, numTileColors);
        color = RuleEntry::genericColors[Random::Rules().Range(0, count)];
    }
    const bool coloured = std::ranges::find(colouredTiles, selectedTile.Name()) != std::end(colouredTiles);
    // Replaced on its cell in one step: the old tile leaves the cell before it goes, so nothing holds it after.
    renderer->ReplaceTile(tile, selectedTile, coloured ? color : TileColorType::None);
}

void DebugMenu::ResetPlayerData() {
    // Hides the button, which DrawCastle draws while this is true, so that the reset cannot be
    // pressed again during the wait in EndGame.
    _resetButton = false;
    SaveManager::DeleteAll();
    Preferences::DeleteAll();
    Preferences::Save();
    EndGame();
}

void DebugMenu::EndGame() {
    // The menu is passed as a parameter, not captured: a coroutine copies its parameters into its
    // frame, while captures would die with the temporary lambda at its first suspension.
    StartRoutine([](DebugMenu* menu) -> Routine {
        co_await Seconds{1};
        // Not the quit path: that would write the player state still in memory over the save just removed.
        if (menu->endProcess)
            menu->endProcess();
        else
            std::_Exit(EXIT_SUCCESS);
    }(this));
}

void DebugMenu::ResetStoryCooldown() {
    if (CharacterManager::Exists()) CharacterManager::Instance()->Stories().ClearCooldown();
}

void DebugMenu::OnResetSpecificFTUE(int option) {
    _ftueDropdown = option;
    // The save key is the enumerator's name. The dropdown's index is cast to the enum, so the
    // values must run from 0 without gaps, in the order in which DrawCastle lists them.
    SaveManager::Instance()->DeleteKey(EnumName(static_cast<TutorialId>(option)));
}

void DebugMenu::OnResetAllFTUE() {
    for (const TutorialId id : EnumValues<TutorialId>()) SaveManager::Instance()->DeleteKey(EnumName(id));
}

void DebugMenu::FinishTutorials() {
    if (const Ref<TutorialManager> tutorials = TutorialManager::Instance()) tutorials->ForceFinish(true);
}

void DebugMenu::SkipStep() {
    if (const Ref<TutorialManager> tutorials = TutorialManager::Instance()) tutorials->ForceSkipStep();
}

void DebugMenu::SleepCharacters() {
    if (CharacterManager::Exists()) CharacterManager::Instance()->SleepCharacters(true);
}

void DebugMenu::TestLocalNotification() {
    const std::optional<long long> delay = Strings::ParseInt64(_localNotificationDelay);
    // A text that does not parse is logged and schedules nothing; the field keeps what was typed.
    if (!delay) {
        Log::Error("[DebugMenu] The delay '{0}' is not a whole number of seconds", _localNotificationDelay);
        return;
    }
    Device::Current().ScheduleNotification({.delay = std::chrono::seconds(*delay),
                                            .title = "[K9WZ] Test Title",
                                            .message = "[K9WZ] Test Local Notification",
                                            .icon = "notification_icon",
                                            .ticker = "[K9WZ] Test Ticker Title"});
}

void DebugMenu::OnLocalizationPrefixToggle() {
    if (!QuillaryLocalizationManager::Exists()) return;
    auto& files = QuillaryLocalizationManager::Instance()->FilesManager();
    // Flips the stored setting and reads the tick back from it, rather than trusting the value
    // that the checkbox wrote.
    files.SetPrefixLocalizedString(!files.PrefixLocalizedString());
    _localizationPrefixCheckmark = files.PrefixLocalizedString();
    // Hides the checkbox while the game waits to end, so the setting is not flipped a second time.
    _localizationPrefixButton = false;
    // Saved before EndGame, whose exit does not give anything else a chance to write.
    Preferences::Save();
    EndGame();
}

void DebugMenu::OnHideHUDToggle() {
    if (!_hudUI) {
        // Without an object to hide, the tick that the checkbox has just set is taken back.
        _hideHUDCheckmark = false;
        return;
    }
    _hudUI->SetActive(!_hudUI->IsActiveSelf());
    // The tick follows the object's real state after the change, and is set while the object is
    // inactive.
    _hideHUDCheckmark = !_hudUI->IsActiveSelf();
}

std::string DebugMenu::GetLightsInScene() {
    // Lights on inactive objects are listed too, but the first line counts by the component's own
    // switch. Two lights switched on out of three give "2/3 enabled".
    const std::vector<Ref<Light>> lights = FindComponents<Light>(Search::IncludeInactive);
    const auto enabled = std::ranges::count_if(lights, [](const Ref<Light>& light) { return light->IsEnabled(); });
    std::string text = fmt::format("{0}/{1} enabled\n", enabled, lights.size());
    for (const Ref<Light>& light : lights)
        text += fmt::format("[{0}] - '{1}'  ({2})\n", light->IsEnabled() ? "enabled " : "disabled",
                            light->Object().Name(), EnumName(light->kind));
    // Kept for DrawCastle, which shows the last list below its button until another is taken.
    _lightListOutput = text;
    Log::Info("DEBUG DEV: GetLightsInScene() - {0}", text);
    return text;
}

void DebugMenu::CrashGame() { throw std::runtime_error("Force debug crash"); }

namespace {
// The fullwidth yen sign, then the dollar, euro, cent, pound, yen twice, won, shekel, dong, hryvnia, rupee and rouble.
constexpr char currencyReference[] = "￥$€¢£¥¥₩₪₫₴₹₽";
}  // namespace

int DebugMenu::CurrencyIndex(const std::string& symbol) {
    const std::string_view reference = currencyReference;
    // An empty symbol is refused first, because searching for an empty text would succeed at
    // position 0.
    const std::size_t at = symbol.empty() ? std::string_view::npos : reference.find(symbol);
    // Gives -1 for a symbol that is not in the list. The euro is found at byte 4, after the three
    // bytes of the fullwidth yen and the one of the dollar, and counts as index 2. The plain yen
    // stands there twice and gives the first place, 5.
    if (at == std::string_view::npos) return -1;
    // Characters, not bytes: every byte that does not continue a character begins one.
    return static_cast<int>(std::ranges::count_if(reference.substr(0, at), [](char c) { return (c & 0xC0) != 0x80; }));
}

void DebugMenu::ShowCurrencies() {
    const std::string symbol = StoreManager::Exists() ? StoreManager::Instance()->CurrencySymbol() : "";
    QuillaryPopupManager::Instance()->ShowMessagePopup(
        "(DEBUG) CURRENCY CHECK",
        fmt::format("{0}\n index of current currency: {1}", currencyReference, CurrencyIndex(symbol)), "OK", {}, true);
    // Apart from the popup, each check also adds these two items to the inventory.
    ItemInventory::AddInventoryItem("ITEM_RP_CPrize01_Dragon01");
    ItemInventory::AddInventoryItem("ITEM_RP_CPrize01_Dragon02");
    Show(false);
}

void DebugMenu::ShowProductsPopup() {
    std::string message;
    if (StoreManager::Exists())
        for (const StoreProduct& product : StoreManager::Instance()->Products()) message += product.Bundle + " ";
    QuillaryPopupManager::Instance()->ShowScrollingMessagePopup("DEBUG: Store products", message, "Kewl");
    Show(false);
}

void DebugMenu::OnGUI() {
    if (!_isShown) return;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    ImGui::SetNextWindowPos({w * 0.2f, h * 0.08f});
    // On the level page the window reaches from 8% to 58% of the height and leaves the lower part
    // of the board open to taps; on the castle page it reaches 92%.
    ImGui::SetNextWindowSize({w * 0.6f, _canvasGame ? h * 0.5f : h * 0.84f});
    // In front of the debugger's windows, which the same four fingers may open when they are in the corners, unless
    // one of those is in use.
    if (!ImGui::IsAnyItemActive()) ImGui::SetNextWindowFocus();
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.12f, 0.14f, 0.28f, 0.96f));
    // Both titles share the identity after "###", so ImGui treats the two pages as one window.
    if (ImGui::Begin(_canvasGame ? "Debug menu: level###debugmenu" : "Debug menu: castle###debugmenu", nullptr,
                     menuFlags)) {
        // A button that closes the menu clears the flags at once, yet the page it sits on is drawn
        // to its end; the next call returns at the top.
        if (_canvasGame)
            DrawLevel();
        else if (_canvasCastle)
            DrawCastle();
        ImGui::Separator();
        if (ImGui::Button("Close", {-1, 44})) Show(false);
    }
    // End and the colour pop run whether or not Begin returned true, as ImGui needs each window
    // and each pushed colour closed.
    ImGui::End();
    ImGui::PopStyleColor();
}

void DebugMenu::DrawCastle() {
    if (!GameManager::Exists()) return;
    // The negative height leaves 56 pixels below the scrolling part, room for the separator and
    // the "Close" button of OnGUI.
    ImGui::BeginChild("pages", {0, -56});
    if (ImGui::BeginTabBar("tabs")) {
        const char* names[] = {"Player", "Time and levels", "Rooms and more"};
        for (int tab = 0; tab < 3; ++tab) {
            // The menu's own flag selects the tab on each frame, so a tab change made in code
            // shows up as well. The page drawn below follows _castleDebugContents, not the tab
            // that ImGui reports as open.
            const ImGuiTabItemFlags flags = _castleDebugTabs[tab] ? ImGuiTabItemFlags_SetSelected : 0;
            const bool open = ImGui::BeginTabItem(names[tab], nullptr, flags);
            // The tab is asked whether it was pressed whether or not it is the one showing.
            if (ImGui::IsItemClicked()) {
                if (tab == 0) OnCastleTab1StateChanged(true);
                if (tab == 1) OnCastleTab2StateChanged(true);
                if (tab == 2) OnCastleTab3StateChanged(true);
            }
            // Unlike EndChild, EndTabItem may be called just when its Begin returned true; the
            // same holds for EndTabBar.
            if (open) ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    // Room for the longest label beside its slider.
    ImGui::PushItemWidth(-230);
    if (_castleDebugContents[0]) {
        if (ImGui::SliderInt(_coinsText.c_str(), &_coinsSlider, 0, 100000))
            SetCoinsValue(static_cast<float>(_coinsSlider));
        if (ImGui::SliderInt(_crystalsText.c_str(), &_crystalsSlider, 0, 10000))
            SetCrystalsValue(static_cast<float>(_crystalsSlider));
        // The upper end is kept at 1 or more, so the range stays valid when the maximum is not
        // filled in or is 0. The end level and the beauty slider do the same.
        if (ImGui::SliderInt(_levelText.c_str(), &_levelSlider, 1, std::max(_levelSliderMax, 1)))
            SetPlayerLevel(static_cast<float>(_levelSlider));
        if (ImGui::SliderInt(_levelEndText.c_str(), &_levelEndSlider, 0, std::max(_levelEndSliderMax, 1)))
            SetEndLevel(static_cast<float>(_levelEndSlider));
        if (ImGui::SliderInt(_livesText.c_str(), &_livesSlider, 0, 10))
            SetPlayerLives(static_cast<float>(_livesSlider));
        if (ImGui::SliderInt(_beautyText.c_str(), &_beautySlider, 0, std::max(_beautySliderMax, 1)))
            SetBeautyPointOffset(static_cast<float>(_beautySlider));
        if (_resetButton && ImGui::Button("Reset player data", {-1, 40})) ResetPlayerData();
    } else if (_castleDebugContents[1]) {
        if (ImGui::SliderInt(_timeWarpDaysText.c_str(), &_timeWarpDaysSlider, 0, 30)) WarpDaysSliderChanged();
        if (ImGui::SliderInt(_timeWarpHoursText.c_str(), &_timeWarpHoursSlider, 0, 23)) WarpHoursSliderChanged();
        if (ImGui::Button("Warp", {-1, 36})) Warp();
        if (ImGui::Button(_futureLevelsButton.c_str(), {-1, 36})) ToggleFutureLevels();
        const std::string* buckets[] = {&_toggleBucketOneButton, &_toggleBucketTwoButton, &_toggleBucketThreeButton,
                                        &_toggleBucketFourButton};
        for (int i = 0; i < 4; ++i) {
            // Each button takes an equal share of the width still free: a quarter, then a third, a
            // half and all of the rest. This fills the row whatever the spacing. Button 0 stands
            // for bucket 1.
            if (ImGui::Button(buckets[i]->c_str(), {ImGui::GetContentRegionAvail().x / static_cast<float>(4 - i), 36}))
                ToggleBucketLevel(i + 1);
            if (i < 3) ImGui::SameLine();
        }
        if (ImGui::Button(_brimoraLevelsButton.c_str(), {-1, 36})) ToggleBrimoraLevels();
        ImGui::Separator();
        DrawCalendars();
        if (ImGui::Button("End of content over", {-1, 32})) ShowEndOfContentOverPopup();
    } else {
        std::vector<const char*> scenes;
        for (const std::string& scene : _debugScenes) scenes.push_back(scene.c_str());
        // The combo writes to a copy, so _scenesDropdown changes through OnSceneSelected together
        // with the room and its beauty values.
        int option = _scenesDropdown;
        if (!scenes.empty() && ImGui::Combo("Room", &option, scenes.data(), static_cast<int>(scenes.size())))
            OnSceneSelected(option);
        std::vector<std::string> tutorials;
        for (const TutorialId id : EnumValues<TutorialId>()) tutorials.push_back(EnumName(id));
        // Filled after `tutorials` is complete: a growing vector moves its strings, which could
        // leave earlier pointers dangling. Both must live until the combo is drawn.
        std::vector<const char*> names;
        for (const std::string& name : tutorials) names.push_back(name.c_str());
        ImGui::SetNextItemWidth(-260);
        ImGui::Combo("##ftue", &_ftueDropdown, names.data(), static_cast<int>(names.size()));
        ImGui::SameLine();
        if (ImGui::Button("Reset tutorial", {-1, 0})) OnResetSpecificFTUE(_ftueDropdown);
        if (ImGui::Button("Reset all tutorials", {-1, 32})) OnResetAllFTUE();
        ImGui::TextUnformatted(DebugTutoButton::Text().c_str());
        if (ImGui::Button("Finish the tutorial", {ImGui::GetContentRegionAvail().x / 2, 32})) FinishTutorials();
        ImGui::SameLine();
        if (ImGui::Button("Skip its step", {-1, 32})) SkipStep();
        if (ImGui::Button("Reset story cooldowns", {-1, 32})) ResetStoryCooldown();
        if (ImGui::Button("Sleep characters", {-1, 32})) SleepCharacters();
        if (ImGui::Checkbox("Hide the room's buttons", &_hideHUDCheckmark)) OnHideHUDToggle();
        if (_localizationPrefixButton &&
            ImGui::Checkbox("Show text keys before texts (restarts)", &_localizationPrefixCheckmark))
            OnLocalizationPrefixToggle();
        ImGui::SetNextItemWidth(120);
        char delay[24];
        // The buffer holds 23 characters and the end mark; a longer text is cut, not written past
        // the end. The field takes the typed text back when ImGui reports an edit.
        std::snprintf(delay, sizeof delay, "%s", _localNotificationDelay.c_str());
        if (ImGui::InputText("##delay", delay, sizeof delay)) _localNotificationDelay = delay;
        ImGui::SameLine();
        if (ImGui::Button(_testLocalNotificationButton.c_str(), {-1, 0})) TestLocalNotification();
        if (ImGui::Button(_getLightListButton.c_str(), {-1, 32})) GetLightsInScene();
        if (!_lightListOutput.empty()) ImGui::TextWrapped("%s", _lightListOutput.c_str());
        if (ImGui::Button("Currency check", {-1, 32})) ShowCurrencies();
        if (ImGui::Button("Store products", {-1, 32})) ShowProductsPopup();
        if (ImGui::Button("Crash the game", {-1, 32})) CrashGame();
    }
    ImGui::PopItemWidth();
    ImGui::EndChild();
}

void DebugMenu::DrawLevel() {
    // Two buttons share a row with 8 pixels taken off for the gap: a width of 408 gives 200 each.
    const float half = (ImGui::GetContentRegionAvail().x - 8) / 2;
    if (ImGui::Button("Win", {half, 48})) WinLevel();
    ImGui::SameLine();
    if (ImGui::Button("Lose", {half, 48})) LoseLevel();
    if (ImGui::Button("Restart", {half, 48})) RestartLevel();
    ImGui::SameLine();
    if (ImGui::Button("Next level", {half, 48})) NextLevel();
    if (ImGui::Button("Reshuffle", {-1, 48})) Reshuffle();
    std::vector<const char*> tiles;
    for (const TileOption& option : tileOptions) tiles.push_back(option.text);
    // A copy, so that the choice goes through SetTileType, which also updates the tile class and
    // the destroy mode.
    int option = _tilesDropdown;
    if (ImGui::Combo("Tapped tile", &option, tiles.data(), static_cast<int>(tiles.size()))) SetTileType(option);
    // The position in this list is the number that SetTileColor casts to TileColorType, so the
    // names must follow the enum's order.
    const std::vector<std::string> colourNames = {"None", "Red", "Green", "Blue", "Yellow", "Orange", "Purple"};
    std::vector<const char*> colours;
    for (const std::string& name : colourNames) colours.push_back(name.c_str());
    int colour = _colorsDropdown;
    if (ImGui::Combo("Colour", &colour, colours.data(), static_cast<int>(colours.size()))) SetTileColor(colour);
}

void DebugMenu::DrawCalendars() {
    // The options are written as rich text; the window shows them plain.
    std::vector<std::string> shown;
    // The plain copies are stored first and pointed to afterwards, and they must last until the
    // combo has been drawn.
    for (const std::string& option : _calendarOptions) shown.push_back(PlainText(option));
    std::vector<const char*> options;
    for (const std::string& option : shown) options.push_back(option.c_str());
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x / 2);
    int option = _calendarRewardsDropdown;
    if (!options.empty() && ImGui::Combo("##calendar", &option, options.data(), static_cast<int>(options.size()))) {
        SetCalendarOption(option);
        // SetCalendarOrder takes no argument and reads _calendarRewardsDropdown, so it has to come
        // after the new option is handed over.
        SetCalendarOrder();
    }
    ImGui::SameLine();
    if (ImGui::Button("Calendar step", {-1, 0})) CalendarRewardProgress();
    constexpr std::pair<const char*, const char*> calendarBuckets[] = {
        {"Calendar one", "Calendar_Bucket_One"},
        {"Calendar two", "Calendar_Bucket_Two"},
        {"Calendar three", "Calendar_Bucket_Three"},
        {"Calendar four", "Calendar_Bucket_Four"},
    };
    for (std::size_t i = 0; i < std::size(calendarBuckets); ++i) {
        // The same even split as for the level buckets: the free width is divided by the number of
        // buttons still to come, so the last one divides by 1.
        const float width = ImGui::GetContentRegionAvail().x / static_cast<float>(std::size(calendarBuckets) - i);
        if (ImGui::Button(calendarBuckets[i].first, {width, 32})) SetCalendarBucket(calendarBuckets[i].second);
        if (i + 1 < std::size(calendarBuckets)) ImGui::SameLine();
    }
    if (ImGui::Button("Show the calendar", {-1, 32})) ForceCalendarReward();
}
