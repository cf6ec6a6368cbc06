#pragma once

#include <functional>

#include "core/tasks/TaskEnumerator.h"
#include "localisation/TextFormat.h"
#include "localisation/data/QuarvLocFilesManager.h"

namespace Quarvel::Localization {

/// Where every text on screen is looked up; it forwards to one active files manager.
class Localization {
public:
    using FileFactory = std::function<Data::FilePtr()>;

    // These follow whichever manager is active.
    static inline Event<const Data::KeySet&> EntriesChanged;
    static inline Event<CultureDefinition> LocaleChanged;
    static inline Event<const std::string&> FileRegistered;
    static inline Event<const std::string&> FileUnregistered;

    /// Changes whenever a text may have: a file registered, changed or let go, another language, another manager.
    static int Revision() { return revision; }
    static void NoteTextsChanged() { ++revision; }

    /// The key itself when no file holds it.
    static std::string GetString(std::string_view key);
    /// False when the result is just the key.
    static bool TryGetString(std::string_view key, std::string& result);
    /// The text with its placeholders filled. Throws when it needs more values.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... values) {
        return TextFormat::Fill(GetString(key), TextFormat::ToValues(values...));
    }

    static CultureDefinition Culture() { return FilesManager().Culture(); }
    static void SetCulture(CultureDefinition culture) { FilesManager().SetCulture(culture); }
    static std::string GetLocale() { return Culture().Name(); }
    static void SetLocale(std::string_view locale) { SetCulture(CultureDefinition(locale)); }

    /// A plain manager is made when none has been set.
    static Data::QuarvLocFilesManager& FilesManager();
    /// The old manager's files are not carried over.
    static void SetFilesManager(std::shared_ptr<Data::QuarvLocFilesManager> manager);

    // Loading a binary file does nothing when its id is registered already.
    static void Load(const std::filesystem::path& path) { Load(path, path.string()); }
    static void Load(const std::filesystem::path& path, const std::string& id);
    static void Load(const FileFactory& factory, const std::string& id);
    static void LoadBytes(std::string bytes, const std::string& id);

    // The same with the file read on a worker thread. A failure there ends the task with an error.
    static TaskEnumerator LoadAsync(const std::filesystem::path& path, std::string id);
    static TaskEnumerator LoadAsync(FileFactory factory, std::string id);
    static TaskEnumerator LoadBytesAsync(std::string bytes, std::string id);

    static void Unload(const std::string& id) { FilesManager().Unregister(id, true); }
    static void UnloadAll() { FilesManager().UnregisterAll(); }

    static std::vector<std::string> GetAllFileIds() { return FilesManager().GetAllRegisteredFileIds(); }
    static Data::KeyList GetAllKeys() { return FilesManager().GetAllRegisteredKeys(); }
    static Data::TextMap GetAllEntries() { return FilesManager().GetAllRegisteredEntries(); }
    static Data::TextMap GetAllEntries(const std::string& fileId) {
        return FilesManager().GetAllRegisteredEntries(fileId);
    }
    static std::set<CultureDefinition> GetAllCultureDefinitions() {
        return FilesManager().GetAllRegisteredCultureDefinitions();
    }
    static std::string OutputAllEntries();

private:
    static inline int revision = 0;
};

}  // namespace Quarvel::Localization

using Quarvel::Localization::Localization;
