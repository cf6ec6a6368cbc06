/*
 * Wraps the base manager's lookup so that, while a switch kept in the preferences is on, found
 * texts come back with an "x" in front.
 */
#include "localisation/QuillaryQuarvLocFilesManager.h"

#include "engine/assets/Preferences.h"
#include "localisation/Localization.h"

namespace {
constexpr char prefixPreference[] = "prefixLocalizedString";
}

QuillaryQuarvLocFilesManager::QuillaryQuarvLocFilesManager()
    : prefixLocalizedString(Preferences::GetInt(prefixPreference) == 1) {}

void QuillaryQuarvLocFilesManager::SetPrefixLocalizedString(bool prefix) {
    prefixLocalizedString = prefix;
    Quarvel::Localization::Localization::NoteTextsChanged();
    Preferences::SetInt(prefixPreference, prefix ? 1 : 0);
}

std::string QuillaryQuarvLocFilesManager::GetString(const std::string& key) const {
    const std::string text = QuarvLocFilesManager::GetString(key);
    // A text equal to its key counts as not found and stays unmarked; a found "Play" becomes
    // "xPlay".
    return prefixLocalizedString && text != key ? "x" + text : text;
}
