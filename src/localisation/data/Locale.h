/*
 * Joins a row of the locale table with the culture derived from its code and with texts that may
 * be absent. The constructor also goes through SetDefinition, which keeps the culture in step with
 * the code.
 */
#pragma once

#include <optional>

#include "localisation/culture/CultureDefinition.h"
#include "localisation/data/FileRecords.h"
#include "localisation/data/LocaleData.h"

namespace Quarvel::Localization::Data {

/// One culture of a localisation file, with its texts while they are loaded.
class Locale {
public:
    explicit Locale(LocaleDefinition definition) { SetDefinition(std::move(definition)); }

    CultureDefinition Culture() const { return culture; }
    const LocaleDefinition& Definition() const { return definition; }
    void SetDefinition(LocaleDefinition newDefinition) {
        definition = std::move(newDefinition);
        // Built from the member, because newDefinition has been moved from by now.
        culture = CultureDefinition(definition.code);
    }

    const std::optional<LocaleData>& Data() const { return data; }
    void SetData(LocaleData newData) { data = std::move(newData); }
    void UnloadData() { data.reset(); }

private:
    CultureDefinition culture;
    LocaleDefinition definition;
    std::optional<LocaleData> data;
};

}  // namespace Quarvel::Localization::Data
