#pragma once

#include <array>
#include <functional>
#include <map>

#include "board/tiles/TileColorType.h"
#include "board/tiles/TileType.h"
#include "economy/GameManager.h"
#include "engine/gui/ImmediateGui.h"

class NormalTile;

/// The game's cheat menu for development builds: four fingers held open it and stop game time; its castle page changes
/// currencies, levels, lives, time, rooms and tutorials, and its level page wins, loses, restarts or edits tiles.
class DebugMenu : public GuiComponent {
public:
    static void Describe(TypeBuilder<DebugMenu>& type);

    /// What the beauty of each room scene is moved by, in a development build.
    static inline std::map<std::string, int> ScenesDebugBeautyPointOffset;
    /// Ends the process with no quit path, which would write the state in memory over a save that was just reset.
    static inline std::function<void()> endProcess;

    void Show(bool show);
    bool IsShown() const { return _isShown; }

    void SetCoinsValue(float value);
    void SetCrystalsValue(float value);
    void SetPlayerLevel(float value);
    void SetEndLevel(float value);
    void SetPlayerLives(float value);
    void SetBeautyPointOffset(float value);
    void WarpHoursSliderChanged();
    void WarpDaysSliderChanged();
    void Warp();
    void SetWarpSliders(int days, int hours);
    void OnSceneSelected(int option);
    void ToggleFutureLevels();
    void ToggleBucketLevel(int bucket);
    void ToggleBrimoraLevels();
    void WinLevel();
    void LoseLevel();
    void RestartLevel();
    void NextLevel();
    void Reshuffle();
    void SetTileType(int option);
    void SetTileColor(int option);
    void ResetPlayerData();
    void ResetStoryCooldown();
    void OnResetSpecificFTUE(int option);
    void OnResetAllFTUE();
    void FinishTutorials();
    void SkipStep();
    void SleepCharacters();
    void TestLocalNotification();
    void OnLocalizationPrefixToggle();
    void OnHideHUDToggle();
    std::string GetLightsInScene();
    void CrashGame();
    void ShowCurrencies();
    void ShowProductsPopup();
    void ShowEndOfContentOverPopup();
    void ForceCalendarReward();
    void CalendarRewardProgress();
    void SetCalendarBucket(const std::string& bucket);
    /// Jumps to the calendar chosen in the dropdown; its first option chooses none.
    void SetCalendarOrder();
    void SetCalendarOption(int option) { _calendarRewardsDropdown = option; }
    const std::vector<std::string>& CalendarOptions() const { return _calendarOptions; }
    /// Where the store's currency symbol stands in the reference text of currency signs, in characters; -1 if not
    /// there.
    static int CurrencyIndex(const std::string& symbol);
    void SetCastleDebugTabActive(int tab);
    void OnCastleTab1StateChanged(bool on) {
        if (on) SetCastleDebugTabActive(0);
    }
    void OnCastleTab2StateChanged(bool on) {
        if (on) SetCastleDebugTabActive(1);
    }
    void OnCastleTab3StateChanged(bool on) {
        if (on) SetCastleDebugTabActive(2);
    }

    /// The labels as the player reads them.
    const std::string& CoinsText() const { return _coinsText; }
    const std::string& EndLevelText() const { return _levelEndText; }
    const std::string& WarpHoursText() const { return _timeWarpHoursText; }
    const std::string& WarpDaysText() const { return _timeWarpDaysText; }
    const std::string& FutureLevelsText() const { return _futureLevelsButton; }
    /// The four bucket buttons and then the Brimora button.
    std::vector<std::string> BucketTexts() const {
        return {_toggleBucketOneButton, _toggleBucketTwoButton, _toggleBucketThreeButton, _toggleBucketFourButton,
                _brimoraLevelsButton};
    }
    int ActiveTab() const;

    float _holdTime = 2;
    std::vector<std::string> _debugScenes;
    std::string _localNotificationDelay = "5";

    void OnGUI() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void StartOffsets();
    void PrepareCastle();
    void UpdateWarpValues();
    void UpdateCalendarValues();
    void UpdateBucketToggleButtons();
    void RebuildLevels();
    void OnTileTap(NormalTile& tile);
    void EndGame();
    void DrawCastle();
    void DrawLevel();
    void DrawCalendars();

    // The two pages; each is drawn only while it is active.
    bool _canvasCastle = false, _canvasGame = false;
    bool _isShown = false;
    float _touchTime = 0;
    TileType selectedTile;
    bool _quickCrowActive = false;
    TileColorType colorType = TileColorType::None;
    bool updatingScenes = false;
    Ref<SceneObject> _hudUI;

    // What the controls hold: a slider's value, a dropdown's option, a button's text, a checkmark, whether a control
    // shows.
    int _coinsSlider = 0, _crystalsSlider = 0, _levelSlider = 0, _levelSliderMax = 1, _levelEndSlider = 0,
        _levelEndSliderMax = 0, _livesSlider = 0, _beautySlider = 0, _beautySliderMax = 0;
    int _timeWarpHoursSlider = 0, _timeWarpDaysSlider = 0;
    std::string _coinsText, _crystalsText, _levelText, _levelEndText, _livesText, _beautyText;
    std::string _timeWarpHoursText, _timeWarpDaysText;
    int _scenesDropdown = -1, _tilesDropdown = 0, _colorsDropdown = 0, _ftueDropdown = 0, _calendarRewardsDropdown = 0;
    std::vector<std::string> _calendarOptions;
    bool _resetButton = true, _localizationPrefixButton = true;
    bool _localizationPrefixCheckmark = false, _hideHUDCheckmark = false;
    std::string _futureLevelsButton, _toggleBucketOneButton, _toggleBucketTwoButton, _toggleBucketThreeButton,
        _toggleBucketFourButton, _brimoraLevelsButton;
    std::string _testLocalNotificationButton = "Test local notification";
    std::string _getLightListButton = "Get Light List";
    /// The three pages of the castle and their tabs, side by side: tab i shows page i.
    std::array<bool, 3> _castleDebugContents{true, false, false};
    std::array<bool, 3> _castleDebugTabs{true, false, false};
    std::string _lightListOutput;
};
