#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "save/SaveData.h"
#include "save/SaveFile.h"

/// The player's save: read when this wakes, and written on a timer after a change and whenever the game pauses.
class SaveManager : public SingletonBehaviour<SaveManager> {
public:
    static constexpr char NEW_SAVE_KEY[] = "isNewSave";

    static void Describe(TypeBuilder<SaveManager>& type);
    /// Deletes both files and starts a new game.
    static void DeleteAll();

    /// Starts the autosave, which holds back for as long as `loadingTest` says that a scene is loading.
    void Init(std::function<bool()> loadingTest = {});
    void Load();
    /// A failure is logged, harms neither file, and leaves the save marked as changed.
    bool Save();
    /// The first time in a run that the save cannot be written, so that the player can be told once.
    static inline Event<> OnCannotSave;
    void SetDefaultValues();
    void SetSaveVersion(int newSaveVersion) { saveData.SetSaveVersion(SaveFile::SAVE_KEY, newSaveVersion); }
    /// True until the first write.
    bool IsNewSave() const { return GetBool(NEW_SAVE_KEY, true); }

    /// A stored null reads as the empty text.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        return saveData.GetString(key, defaultValue);
    }
    SavedText GetNullableString(std::string_view key, SavedText defaultValue = {}) const {
        return saveData.GetNullableString(key, std::move(defaultValue));
    }
    int GetInt(std::string_view key, int defaultValue = 0) const { return saveData.GetInt(key, defaultValue); }
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const {
        return saveData.GetInt64(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0) const { return saveData.GetFloat(key, defaultValue); }
    bool GetBool(std::string_view key, bool defaultValue = false) const { return saveData.GetBool(key, defaultValue); }
    void SetString(std::string_view key, SavedText value) { saveData.SetString(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { saveData.SetInt(key, value); }
    void SetInt64(std::string_view key, std::int64_t value) { saveData.SetInt64(key, value); }
    void SetFloat(std::string_view key, float value) { saveData.SetFloat(key, value); }
    void SetBool(std::string_view key, bool value) { saveData.SetBool(key, value); }
    bool HasKey(std::string_view key) const { return saveData.HasKey(key); }
    void DeleteKey(std::string_view key) { saveData.DeleteKey(key); }

    void OnFrame() override;

    /// There were files but none could be read. The title screen tells the player, and clears this.
    bool showDeletedSaveGame = false;
    bool mainMenuAnimationEnded = false;

private:
    /// A text that a scene can set but that is never written out, so no inspector shows it.
    struct Secret {
        void ReadJson(const Json& json, Reader&) { text = json.AsString(); }
        Json ToJson() const { return {}; }

        std::string text;
    };

    static float TimeBetweenSaves();

    void OnSingletonAwake() override;
    void OnPause(bool isPaused);
    SaveFile::CipherKey CipherKey() const;

    Secret symmetricKey;
    bool encryptSaveFile = true;
    int saveVersion = 16;
    bool pauseLocalSaving = false;

    SaveData saveData;
    SaveFile saveFile;
    std::function<bool()> isLoadingScene;
    bool isInitialised = false;
    float localTimer = 2;
    /// A write that fails is tried again and again, so a failure is logged only when it differs from the one before.
    std::string lastFailure;
    bool hasToldOfFailure = false;
};
