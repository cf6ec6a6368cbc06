#pragma once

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
    const std::string& WarpHoursText() const { return _timeWarpHoursText; }
    const std::string& WarpDaysText() const { return _timeWarpDaysText; }
    const std::string& FutureLevelsText() const { return _futureLevelsText; }
    const std::vector<std::string>& BucketTexts() const { return _bucketTexts; }
    int ActiveTab() const { return _activeTab; }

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
    void UpdateBucketToggleButtons();
    void RebuildLevels();
    void OnTileTap(NormalTile& tile);
    void EndGame();
    void DrawCastle();
    void DrawLevel();

    bool _isShown = false;
    float _touchTime = 0;
    TileType selectedTile;
    bool _quickCrowActive = false;
    TileColorType colorType = TileColorType::None;
    bool updatingScenes = false;
    Ref<SceneObject> _hudUI;
    bool _hudHidden = false;
    bool _localizationPrefix = false;
    int _activeTab = 0;
    int _tileOption = 0;
    int _sceneOption = -1;
    int _ftueOption = 0;
    int _coins = 0, _crystals = 0, _level = 0, _levelMax = 1, _lives = 0, _beauty = 0, _beautyMax = 0;
    int _warpHours = 0, _warpDays = 0;
    bool _resetShown = true;
    std::string _coinsText, _crystalsText, _levelText, _livesText, _beautyText;
    std::string _timeWarpHoursText, _timeWarpDaysText, _futureLevelsText;
    std::vector<std::string> _bucketTexts;
    std::string _lightListOutput;
    std::string _lightButtonText = "Get Light List";
};

/// A label that tells which tutorial runs and at which step.
class DebugTutoButton : public Component {
public:
    /// "NOT IN TUTORIAL", or the running tutorial and its next step.
    static std::string Text();
    void UpdateText();

private:
    void OnFrame() override { UpdateText(); }
};

/// Hides a debug object in a production build.
class DebugUI : public Component {
public:
    static void Describe(TypeBuilder<DebugUI>& type);
    void HandleVisibility();

    Ref<SceneObject> debugObject;

private:
    void OnWake() override { HandleVisibility(); }
    void OnStart() override { HandleVisibility(); }
};
