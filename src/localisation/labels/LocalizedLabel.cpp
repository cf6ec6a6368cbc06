/*
 * Runs the steps that localized labels share: wake, bind a key, fill in values. Init runs once,
 * from OnWake or from whichever call comes first, and subclasses supply ApplyKey, Pattern and
 * Show.
 */
#include "localisation/labels/LocalizedLabel.h"

namespace Quarvel::Localization {

REGISTER_TYPE(LocalizedLabel, Component);

void LocalizedLabel::Describe(TypeBuilder<LocalizedLabel>& type) {
    type.Field("localizationKey", &LocalizedLabel::localizationKey);
}

void LocalizedLabel::OnWake() {
    if (!isInitialised) Init(true);
}

void LocalizedLabel::Init(bool autoSetTextKey) {
    // Set before SetTextKey, which would otherwise call Init again.
    isInitialised = true;
    if (autoSetTextKey && localizationKey != "") SetTextKey(localizationKey);
}

void LocalizedLabel::SetTextKey(Key key, const TextFormat::Values& vars) {
    // False, because the key passed in is about to replace the stored one.
    if (!isInitialised) Init(false);
    if (ApplyKey(std::move(key)) && !vars.empty()) FormatText(vars);
}

void LocalizedLabel::FormatText(const TextFormat::Values& vars) {
    if (!isInitialised) Init(true);
    try {
        Show(TextFormat::Fill(Pattern(), vars));
        // Reached only when filling succeeded, so Refresh never repeats values that did not fit.
        appliedParams = vars;
    } catch (const fmt::format_error& error) {
        Log::Error("[{}] The text of {} does not fit {} values: {}", DebugName(), localizationKey.value_or(""),
                   vars.size(), error.what());
    }
}

}  // namespace Quarvel::Localization
