#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a save key holds: a text, or a stored null.
using SavedText = std::optional<std::string>;

struct SavedValue {
    std::string key;
    SavedText text;
};

enum class SaveDataPartialType {
    HighFreq,
    LowFreq,
    Analytics,
    Tutorials,
    SceneGS,
    SceneDinr,
    SceneQMR,
    Social_UNUSED,
    HappyHour,
    Local,
    Debug,
    Default,
    MailMessages
};

/// A group of save keys with its values and its own change flags.
class SaveDataPartial {
public:
    /// The partials of the live save, in the order that they are written.
    static std::vector<SaveDataPartial> CreateAll();
    /// The keys that sum a player up; not part of the live save.
    static SaveDataPartial FullProfile();

    SaveDataPartial(SaveDataPartialType type, std::initializer_list<std::string_view> dataNames);

    SaveDataPartialType Type() const { return type; }
    const std::vector<std::string_view>& DataNames() const { return dataNames; }
    bool IsLocalData() const { return type == SaveDataPartialType::Local; }

    /// In the order that the keys were first stored.
    const std::vector<SavedValue>& SavedValues() const { return savedValues; }
    const SavedText* Find(std::string_view key) const;
    /// Marks the partial changed only when the text is new.
    void Store(std::string_view key, SavedText text);
    void Remove(std::string_view key);
    void Clear();

    bool DirtyValuesLocal() const { return dirtyValuesLocal; }
    bool DirtyValuesRemote() const { return dirtyValuesRemote; }
    void SetDirty();
    void SetLocalClean() { dirtyValuesLocal = false; }

private:
    SaveDataPartialType type;
    std::vector<std::string_view> dataNames;
    std::vector<SavedValue> savedValues;
    bool dirtyValuesLocal = false;
    bool dirtyValuesRemote = false;
};
