#pragma once

#include "localisation/labels/LocalizedLabel.h"

class Label;

namespace Quarvel::Localization {

/// Keeps the label beside it showing the text of a key, active or not. Given no key at all, it hides its object.
class LocalizationGlyphane : public LocalizedLabel {
protected:
    void Init(bool autoSetTextKey) override;
    bool ApplyKey(Key key) override;
    std::string Pattern() const override { return Localization::GetString(localizationKey.value_or("")); }
    void Show(const std::string& text) override;

private:
    void OnEntriesChanged(const Data::KeySet& keys);

    Ref<Label> textComponent;
};

}  // namespace Quarvel::Localization

using Quarvel::Localization::LocalizationGlyphane;
