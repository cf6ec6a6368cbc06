#pragma once

#include "localisation/data/QuarvLocFilesManager.h"

/// The game's files manager, with a developer's switch that marks every found text so that the others stand out.
class QuillaryQuarvLocFilesManager : public Quarvel::Localization::Data::QuarvLocFilesManager {
public:
    QuillaryQuarvLocFilesManager();

    bool PrefixLocalizedString() const { return prefixLocalizedString; }
    /// Remembered in the preferences.
    void SetPrefixLocalizedString(bool prefix);

    std::string GetString(const std::string& key) const override;

private:
    bool prefixLocalizedString;
};
