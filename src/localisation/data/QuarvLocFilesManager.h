#pragma once

#include <map>
#include <set>

#include "engine/base/Event.h"
#include "localisation/data/QuarvLocFileUtils.h"

namespace Quarvel::Localization::Data {

using KeySet = std::set<std::string>;
using TextMap = std::map<std::string, std::string>;

/// Keeps the registered files in the current culture, and knows which of them shows each key.
class QuarvLocFilesManager {
public:
    /// The file that the manager makes by itself when a culture is set and none is registered.
    static constexpr char defaultFileId[] = "default";

    virtual ~QuarvLocFilesManager() = default;

    /// `UnknownCulture` until one is set.
    CultureDefinition Culture() const { return culture.value_or(CultureDefinition::UnknownCulture); }
    void SetCulture(CultureDefinition newCulture);

    /// The key itself when no file holds it.
    virtual std::string GetString(const std::string& key) const;

    /// Throws when the file is already registered under another id.
    void Register(const FilePtr& file, const std::string& id);
    bool IsRegistered(const std::string& id) const;
    void Unregister(const FilePtr& file, bool dispose);
    void Unregister(const std::string& id, bool dispose);
    void UnregisterAll();

    KeyList GetAllRegisteredKeys() const;
    TextMap GetAllRegisteredEntries() const;
    TextMap GetAllRegisteredEntries(const std::string& fileId) const;
    std::vector<std::string> GetAllRegisteredFileIds() const;
    std::set<CultureDefinition> GetAllRegisteredCultureDefinitions() const;

    /// Raised with the keys whose visible text changed.
    Event<const KeySet&> EntriesChanged;
    Event<CultureDefinition> LocaleChanged;
    Event<const std::string&> FileRegistered;
    Event<const std::string&> FileUnregistered;

private:
    struct Registration {
        std::string id;
        FilePtr file;
        /// The manager's own file is known by its id only.
        bool isImplicit = false;
    };

    const Registration* Find(const std::string& id) const;
    const Registration* Find(const FilePtr& file) const;
    void DoUnregister(Registration registration, bool dispose);
    void ApplyCulturesToAllRegisteredFiles();
    bool ApplyCultureToFile(const FilePtr& file);
    void SynchKeys(const KeyList& previousKeys, const FilePtr& file);
    void MapKeys(const KeyList& keys, const FilePtr& file);
    void UnmapKeys(const KeyList& keys, const FilePtr& file);

    std::vector<Registration> registeredFiles;
    /// The first file of a key is the one whose text is shown.
    std::map<std::string, std::vector<FilePtr>> keyToFileMap;
    std::optional<CultureDefinition> culture;
};

}  // namespace Quarvel::Localization::Data
