#pragma once

#include "engine/Engine.h"
#include "localisation/Localization.h"

namespace Quarvel::Localization {

/// What the components that bind a label to a text key share: the key, its text, and the values last filled in.
class LocalizedLabel : public Component {
public:
    using Key = std::optional<std::string>;

    static void Describe(TypeBuilder<LocalizedLabel>& type);

    /// Without values, a label whose text has not changed stays as it is, formatted or not.
    void SetTextKey(Key key, const TextFormat::Values& vars);
    /// Too few values log an error and leave the label as it was.
    void FormatText(const TextFormat::Values& vars);

    template <class... Args>
    void SetTextKey(Key key, const Args&... vars) {
        SetTextKey(std::move(key), TextFormat::ToValues(vars...));
    }
    template <class... Args>
    void FormatText(const Args&... vars) {
        FormatText(TextFormat::ToValues(vars...));
    }

    const Key& TextKey() const { return localizationKey; }
    /// Looks the text up again and fills in the last values.
    void Refresh() { SetTextKey(localizationKey, TextFormat::Values(appliedParams)); }

    void OnWake() override;

protected:
    virtual void Init(bool autoSetTextKey);
    /// Binds the key and shows its text; false when there is nothing to format.
    virtual bool ApplyKey(Key key) = 0;
    /// The text whose placeholders get filled.
    virtual std::string Pattern() const = 0;
    virtual void Show(const std::string& text) = 0;

    bool IsInitialised() const { return isInitialised; }
    bool IsBoundToAny(const Data::KeySet& keys) const { return localizationKey && keys.contains(*localizationKey); }

    Key localizationKey = "";
    std::string baseText;

private:
    TextFormat::Values appliedParams;
    bool isInitialised = false;
};

}  // namespace Quarvel::Localization
