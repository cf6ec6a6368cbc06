/*
 * Binds a key to any text carrier that offers Text and SetText. While enabled, it follows text and
 * locale changes through AutoRefresh, which ends in ApplyKey. The text before filling is kept in
 * baseText, which Pattern returns.
 */
#include "localisation/labels/LocalizedTextBase.h"

namespace Quarvel::Localization {

REGISTER_TYPE(LocalizedTextBase, LocalizedLabel);

void LocalizedTextBase::Describe(TypeBuilder<LocalizedTextBase>& type) {
    type.Field("allCaps", &LocalizedTextBase::allCaps);
    type.Field("keepTextIfKeyNotFound", &LocalizedTextBase::keepTextIfKeyNotFound);
    type.Field("autoRefresh", &LocalizedTextBase::autoRefresh);
}

void LocalizedTextBase::SetAllCaps(bool capitals) {
    allCaps = capitals;
    // Capitals can be made from the text on show, filled values included, but not undone, so
    // switching off goes back to baseText.
    Show(allCaps ? Text() : baseText);
}

void LocalizedTextBase::AutoRefresh(bool force) {
    if (IsInitialised() && (autoRefresh || force)) Refresh();
}

void LocalizedTextBase::AutoRefresh(const Data::KeySet& keys) {
    if (IsBoundToAny(keys)) AutoRefresh(false);
}

void LocalizedTextBase::OnEnable() {
    Localization::EntriesChanged.Subscribe(this, [this](const Data::KeySet& keys) { AutoRefresh(keys); });
    Localization::LocaleChanged.Subscribe(this, [this] { AutoRefresh(false); });
    // Catches up with changes raised while the component was disabled and unsubscribed.
    AutoRefresh(false);
}

void LocalizedTextBase::OnDisable() {
    Localization::EntriesChanged.UnsubscribeAll(this);
    Localization::LocaleChanged.UnsubscribeAll(this);
}

bool LocalizedTextBase::ApplyKey(Key key) {
    localizationKey = std::move(key);
    const std::string text = Localization::GetString(localizationKey.value_or(""));
    if (text != baseText) {
        // GetString returns the key itself when it finds no text, so equality means "not found"
        // and the carrier's present text becomes the base.
        baseText = keepTextIfKeyNotFound && text == localizationKey ? Text() : text;
        Show(baseText);
    }
    return true;
}

}  // namespace Quarvel::Localization
