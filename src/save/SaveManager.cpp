/*
 * Keeps the save in memory and decides when it meets the disk. Waking loads it once, through
 * defaults or a migration where needed; after that, getters and setters touch only `saveData`. The
 * whole save is written by the autosave timer, on a pause, and wherever `Save` is called directly.
 * Neither the timer nor the pause writes anything before `Init` has run.
 */
#include "save/SaveManager.h"

#include "data/ConfigManager.h"
#include "engine/assets/Paths.h"
#include "engine/io/File.h"
#include "engine/world/World.h"
#include "save/SaveMigrationManager.h"

REGISTER_TYPE(SaveManager, Component);

void SaveManager::Describe(TypeBuilder<SaveManager>& type) {
    type.Field("symmetricKey", &SaveManager::symmetricKey);
    type.Field("encryptSaveFile", &SaveManager::encryptSaveFile);
    type.Field("saveVersion", &SaveManager::saveVersion);
    type.Field("pauseLocalSaving", &SaveManager::pauseLocalSaving);
}

// Without a live manager only the files go. With one, the fresh `SaveFile` also forgets the last
// good file, so the deleted save cannot return as the backup.
void SaveManager::DeleteAll() {
    SaveFile::DeleteBoth();
    if (Exists()) {
        Instance()->saveFile = {};
        Instance()->SetDefaultValues();
    }
}

void SaveManager::Init(std::function<bool()> loadingTest) {
    isLoadingScene = std::move(loadingTest);
    localTimer = TimeBetweenSaves();
    isInitialised = true;
}

void SaveManager::Load() {
    File::RemoveLeftoverTemporaries(Paths::Persistent());
    if (!SaveFile::AnyExists()) {
        SetDefaultValues();
        return;
    }
    for (SavedValue& value : saveFile.Read(CipherKey())) saveData.SetString(value.key, std::move(value.text));
    if (saveData.IsSaveNull()) {
        SetDefaultValues();
        showDeletedSaveGame = true;
    }
    // The defaults store the current version, so a new or unreadable save skips migration. Values
    // without a version read as 0 and do reach `Migrate`.
    const int savedVersion = GetInt(SaveFile::SAVE_KEY);
    if (savedVersion != saveVersion) SaveMigrationManager::Migrate(savedVersion, saveVersion);
}

bool SaveManager::Save() {
    // Cleared before the write, so that the file itself already holds false.
    SetBool(NEW_SAVE_KEY, false);
    try {
        saveFile.Write(saveData.GetCompleteSavedValues(), CipherKey());
        lastFailure.clear();
        return true;
    } catch (const std::exception& failure) {
        if (std::exchange(lastFailure, failure.what()) != failure.what()) {
            Log::Error("[SaveManager] The save could not be written: {}", lastFailure);
        }
        // Keeps the values dirty, so that the next autosave tries again.
        saveData.SetAllValuesDirty();
        if (!std::exchange(hasToldOfFailure, true)) OnCannotSave.Raise();
        return false;
    }
}

void SaveManager::SetDefaultValues() {
    saveData.SetDefaultValues();
    SetSaveVersion(saveVersion);
    SetBool(NEW_SAVE_KEY, true);
}

void SaveManager::OnFrame() {
    if (!isInitialised || pauseLocalSaving || (isLoadingScene && isLoadingScene())) return;
    // Once below zero the timer rests there until something changes, so a change after a quiet
    // spell is written on the next frame rather than after a full interval.
    if (localTimer >= 0) {
        localTimer -= Time::UnscaledDelta();
    } else if (saveData.AreLocalValuesDirty()) {
        // A write that failed is tried again at the same pace, not on every frame.
        if (Save()) saveData.SetLocalValuesClean();
        localTimer = TimeBetweenSaves();
    }
}

float SaveManager::TimeBetweenSaves() { return ConfigManager::General().GetFloat("TIME_BETWEEN_SAVES"); }

// `Load` may migrate, and the migration steps come back through `Instance()`, so the singleton
// must be reachable by now.
void SaveManager::OnSingletonAwake() {
    // This comes after every component's own pause hook, so what they store there is written too.
    World::OnPause.Subscribe(this, &SaveManager::OnPause);
    Load();
}

void SaveManager::OnPause(bool isPaused) {
    if (isPaused && isInitialised && !pauseLocalSaving) Save();
}

SaveFile::CipherKey SaveManager::CipherKey() const {
    return encryptSaveFile ? SaveFile::CipherKey(symmetricKey.text) : std::nullopt;
}
