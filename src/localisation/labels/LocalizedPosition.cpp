/*
 * Places an object once, when it wakes, by trying positions from the most specific to the least:
 * the entry for the device's language, then the general custom entry, then defaultPosition.
 */
#include "localisation/labels/LocalizedPosition.h"

#include "localisation/culture/CultureUtils.h"

REGISTER_TYPE(LocalizedPosition, Component);
REGISTER_TYPE(IgnoreFontTranslations, Component);

namespace {

template <class Entry, class Language>
Vec3 PositionOr(const std::vector<Entry>& entries, const Language& language, Vec3 fallback) {
    // The first match wins if a language is listed twice.
    const auto entry = std::ranges::find(entries, language, &Entry::lang);
    return entry == entries.end() ? fallback : entry->localPos;
}

}  // namespace

void LocalizedPosition::Describe(TypeBuilder<LocalizedPosition>& type) {
    type.Field("defaultPosition", &LocalizedPosition::defaultPosition);
    type.Field("customPositions", &LocalizedPosition::customPositions);
    type.Field("customDeviceLangPositions", &LocalizedPosition::customDeviceLangPositions);
}

void LocalizedPosition::OnWake() {
    // Worked out first because it is the fallback of the next lookup.
    const Vec3 general = PositionOr(customPositions, std::string(), defaultPosition);
    Object().SetLocalPosition(PositionOr(customDeviceLangPositions, CultureUtils::GetSystemLanguage(), general));
}
