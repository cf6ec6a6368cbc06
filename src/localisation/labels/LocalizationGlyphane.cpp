/*
 * Shows the text of a key on the Label of the same object. Init looks up the label and subscribes
 * before the base Init, because that one may already call ApplyKey and Show. Text or locale
 * changes come back through Refresh, which binds the same key again.
 */
#include "localisation/labels/LocalizationGlyphane.h"

#include "engine/widgets/Label.h"

namespace Quarvel::Localization {

REGISTER_TYPE(LocalizationGlyphane, LocalizedLabel);

void LocalizationGlyphane::Init(bool autoSetTextKey) {
    textComponent = GetComponent<Label>();
    Localization::EntriesChanged.Subscribe(this, &LocalizationGlyphane::OnEntriesChanged);
    Localization::LocaleChanged.Subscribe(this, &LocalizationGlyphane::Refresh);
    LocalizedLabel::Init(autoSetTextKey);
}

bool LocalizationGlyphane::ApplyKey(Key key) {
    if (!key) {
        Object().SetActive(false);
        return false;
    }
    localizationKey = std::move(key);
    // An unchanged text leaves the label alone, so values already filled in stay visible.
    if (std::string text = Pattern(); text != baseText) {
        baseText = std::move(text);
        Show(baseText);
    }
    return true;
}

void LocalizationGlyphane::Show(const std::string& text) { textComponent->SetText(text); }

void LocalizationGlyphane::OnEntriesChanged(const Data::KeySet& keys) {
    if (IsBoundToAny(keys)) Refresh();
}

}  // namespace Quarvel::Localization
