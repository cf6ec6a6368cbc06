/*
 * Answers text lookups across several registered files and keeps them all on one culture.
 * keyToFileMap lists, for each key, the files that hold it, the latest mapped first, and the first
 * one gives the text. Registering a file or changing the culture goes through ApplyCultureToFile,
 * which loads the locale and then updates the map by the difference in keys. Listeners run in the
 * middle of these calls, so the order of state changes and events matters.
 */
#include "localisation/data/QuarvLocFilesManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"

namespace Quarvel::Localization::Data {
namespace {

KeyList Without(KeyList keys, const KeyList& unwanted) {
    const KeySet unwantedSet(unwanted.begin(), unwanted.end());
    std::erase_if(keys, [&](const std::string& key) { return unwantedSet.contains(key); });
    return keys;
}

}  // namespace

void QuarvLocFilesManager::SetCulture(CultureDefinition newCulture) {
    ::Log::Info("Setting Culture to {}", newCulture.Name());
    // Set before the files are switched, because ApplyCultureToFile reads this member.
    // LocaleChanged comes last, when the files have been through the switch.
    culture = newCulture;
    ApplyCulturesToAllRegisteredFiles();
    LocaleChanged.Raise(newCulture);
}

std::string QuarvLocFilesManager::GetString(const std::string& key) const {
    const auto entry = keyToFileMap.find(key);
    // The list is never empty here, as UnmapKeys removes a key together with its last file.
    return entry == keyToFileMap.end() ? key : entry->second.front()->GetString(key);
}

void QuarvLocFilesManager::Register(const FilePtr& file, const std::string& id) {
    if (!file || id.empty() || IsRegistered(id)) {
        return;
    }
    // A known id was already ignored above, so this catches a known file under a new id.
    if (Find(file)) {
        throw std::invalid_argument("Registering the same QuarvLoc file under different ids is not supported");
    }
    // Added before the culture is applied, so listeners to EntriesChanged already find the file
    // registered.
    registeredFiles.push_back({id, file});
    ApplyCultureToFile(file);
    FileRegistered.Raise(id);
}

bool QuarvLocFilesManager::IsRegistered(const std::string& id) const { return Find(id) != nullptr; }

void QuarvLocFilesManager::Unregister(const FilePtr& file, bool dispose) {
    if (const Registration* registration = Find(file)) {
        DoUnregister(*registration, dispose);
    }
}

void QuarvLocFilesManager::Unregister(const std::string& id, bool dispose) {
    if (const Registration* registration = Find(id)) {
        DoUnregister(*registration, dispose);
    }
}

void QuarvLocFilesManager::UnregisterAll() {
    // Walks a list of ids made beforehand, since each call removes an element from
    // registeredFiles.
    for (const std::string& id : GetAllRegisteredFileIds()) {
        Unregister(id, true);
    }
    keyToFileMap.clear();
}

KeyList QuarvLocFilesManager::GetAllRegisteredKeys() const {
    KeyList keys;
    for (const auto& [key, files] : keyToFileMap) {
        keys.push_back(key);
    }
    return keys;
}

TextMap QuarvLocFilesManager::GetAllRegisteredEntries() const {
    TextMap entries;
    for (const auto& [key, files] : keyToFileMap) {
        entries.emplace(key, GetString(key));
    }
    return entries;
}

TextMap QuarvLocFilesManager::GetAllRegisteredEntries(const std::string& fileId) const {
    TextMap entries;
    if (const Registration* registration = Find(fileId)) {
        for (const std::string& key : registration->file->GetKeys()) {
            // Asks this file directly, so the text can differ from the manager's GetString when
            // another file comes first for the key.
            entries.emplace(key, registration->file->GetString(key));
        }
    }
    return entries;
}

std::vector<std::string> QuarvLocFilesManager::GetAllRegisteredFileIds() const {
    std::vector<std::string> ids;
    for (const Registration& registration : registeredFiles) {
        ids.push_back(registration.id);
    }
    return ids;
}

std::set<CultureDefinition> QuarvLocFilesManager::GetAllRegisteredCultureDefinitions() const {
    std::set<CultureDefinition> cultures;
    for (const Registration& registration : registeredFiles) {
        if (registration.isImplicit) {
            continue;
        }
        for (const Locale& locale : registration.file->LocaleMap()) {
            cultures.insert(locale.Culture());
        }
    }
    return cultures;
}

const QuarvLocFilesManager::Registration* QuarvLocFilesManager::Find(const std::string& id) const {
    const auto registration = std::ranges::find(registeredFiles, id, &Registration::id);
    return registration == registeredFiles.end() ? nullptr : &*registration;
}

const QuarvLocFilesManager::Registration* QuarvLocFilesManager::Find(const FilePtr& file) const {
    const auto registration = std::ranges::find(registeredFiles, file, &Registration::file);
    // An implicit file cannot be found by its pointer, only by its id, so Unregister with the file
    // itself leaves it in place.
    return registration == registeredFiles.end() || registration->isImplicit ? nullptr : &*registration;
}

// Takes a copy because callers pass an element of registeredFiles, which the erase below removes
// and a listener might move.
void QuarvLocFilesManager::DoUnregister(Registration registration, bool dispose) {
    // Must come before Dispose, after which the file has no current locale and GetKeys is empty.
    UnmapKeys(registration.file->GetKeys(), registration.file);
    if (dispose) {
        registration.file->Dispose();
    }
    std::erase_if(registeredFiles, [&](const Registration& other) { return other.id == registration.id; });
    FileUnregistered.Raise(registration.id);
}

void QuarvLocFilesManager::ApplyCulturesToAllRegisteredFiles() {
    if (registeredFiles.empty()) {
        const auto file = std::make_shared<QuarvLocFile>();
        // Gives the file a locale for this culture, which LoadLocale needs to find before it loads
        // any texts.
        file->GetOrCreateLocale(Culture());
        file->filePath = QuarvLocFile::ExportPath();
        registeredFiles.push_back({.id = defaultFileId, .file = file, .isImplicit = true});
    }
    // Over a copy: a listener may register or unregister files.
    for (const Registration& registration : std::vector(registeredFiles)) {
        ApplyCultureToFile(registration.file);
    }
}

bool QuarvLocFilesManager::ApplyCultureToFile(const FilePtr& file) {
    // The first test is needed because a file without a current locale reports UnknownCulture,
    // which could equal the culture asked for.
    if (file->CurrentLocale() && file->CurrentCulture() == culture) {
        return false;
    }
    // Taken before LoadLocale, which unloads the previous texts. If the file lacks the new culture
    // its key list becomes empty, and all of these keys are unmapped.
    const KeyList previousKeys = file->GetKeys();
    file->LoadLocale(culture, true);
    SynchKeys(previousKeys, file);
    return true;
}

void QuarvLocFilesManager::SynchKeys(const KeyList& previousKeys, const FilePtr& file) {
    const KeyList keys = file->GetKeys();
    // Going from keys A, B to B, C maps C and unmaps A. B keeps its place among the files and is
    // in neither EntriesChanged set.
    MapKeys(Without(keys, previousKeys), file);
    UnmapKeys(Without(previousKeys, keys), file);
}

void QuarvLocFilesManager::MapKeys(const KeyList& keys, const FilePtr& file) {
    KeySet changed;
    for (const std::string& key : keys) {
        if (!key.empty()) {
            std::vector<FilePtr>& files = keyToFileMap[key];
            // Goes to the front, so the file mapped last overrides the earlier ones for this key.
            files.insert(files.begin(), file);
            changed.insert(key);
        }
    }
    if (!changed.empty()) {
        // Raised once, after the loop, so listeners see the map with all of the keys in place.
        EntriesChanged.Raise(changed);
    }
}

void QuarvLocFilesManager::UnmapKeys(const KeyList& keys, const FilePtr& file) {
    KeySet changed;
    for (const std::string& key : keys) {
        const auto entry = keyToFileMap.find(key);
        if (entry == keyToFileMap.end()) {
            continue;
        }
        std::vector<FilePtr>& files = entry->second;
        // Only the front file gives the text. With files F2, F1, removing F1 changes nothing for
        // readers, while removing F2 lets F1 answer. This must be tested before the erase.
        if (files.front() == file) {
            changed.insert(key);
        }
        std::erase(files, file);
        if (files.empty()) {
            keyToFileMap.erase(entry);
        }
    }
    if (!changed.empty()) {
        EntriesChanged.Raise(changed);
    }
}

}  // namespace Quarvel::Localization::Data
