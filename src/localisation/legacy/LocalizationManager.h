#pragma once

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "localisation/culture/SystemLanguage.h"

/// The story's own text table: for each language one resource, whose lines alternate between key and text.
namespace LocalizationManager {

inline constexpr char customizedPath[] = "Story/";

/// False when that language is the current one, or has no resource.
bool LoadLanguage(SystemLanguage language);
inline bool HasLanguageLoaded() { return true; }
const std::string& GetLanguageLoaded();

/// Empty before any table is loaded; the key itself when it is missing.
std::string GetText(const std::string& key);
/// How many parts "|" cuts the text into; 0 when it is missing.
int GetTextLines(const std::string& key);

template <class T>
Loaded<T> GetAsset(const std::string& key) {
    const Loaded<T> asset = Resources::Load<T>(GetLanguageLoaded() + "/" + key);
    return asset ? asset : Resources::Load<T>("default/AssetNotFound");
}

/// The recording of a line.
template <class Recording>
Loaded<Recording> GetLocution(const std::string& key, const std::string& path = customizedPath) {
    const Loaded<Recording> voice =
        Resources::Load<Recording>(path + "Sounds/Voices/" + GetLanguageLoaded() + "/" + key);
    return voice ? voice
                 : Resources::Load<Recording>(std::string(customizedPath) + "Sounds/Voices/default/AssetNotFound");
}

}  // namespace LocalizationManager
