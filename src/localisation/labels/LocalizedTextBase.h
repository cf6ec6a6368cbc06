#pragma once

#include "localisation/labels/LocalizedLabel.h"

namespace Quarvel::Localization {

/// Binds any carrier of text to a key, with capitals, a fallback text and refreshing as options.
class LocalizedTextBase : public LocalizedLabel {
public:
    static void Describe(TypeBuilder<LocalizedTextBase>& type);

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    bool AllCaps() const { return allCaps; }
    /// Switching it off also drops any values that were filled in.
    void SetAllCaps(bool capitals);
    void AutoRefresh(bool force);
    void AutoRefresh(const Data::KeySet& keys);

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool ApplyKey(Key key) override;
    std::string Pattern() const override { return baseText; }
    void Show(const std::string& text) override { SetText(allCaps ? Strings::ToUpper(text) : text); }

private:
    bool allCaps = false;
    bool keepTextIfKeyNotFound = false;
    bool autoRefresh = true;
};

}  // namespace Quarvel::Localization
