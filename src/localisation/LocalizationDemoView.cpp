/*
 * Shows the device's native strings, its culture and the culture resolved from it. OnWake
 * subscribes Refresh to text and locale changes, and enabling the view refreshes it as well, so
 * the labels are filled without either event.
 */
#include "localisation/LocalizationDemoView.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "localisation/Localization.h"
#include "localisation/culture/CultureUtils.h"
#include "localisation/culture/DefaultCountryCodeResolver.h"

REGISTER_TYPE(LocalizationDemoView, Component);

namespace {

// Adds no supported cultures to the resolver, so the answer can differ from the one that
// QuillaryLocalizationManager reaches with its list.
CultureDefinition ResolvedCulture() {
    const Quarvel::Localization::Culture::DefaultCountryCodeResolver resolver(LanguageCode::en, false);
    return CultureUtils::GetDeviceCulture(&resolver);
}

}  // namespace

void LocalizationDemoView::Describe(TypeBuilder<LocalizationDemoView>& type) {
    type.Field("nativeLanguageString", &LocalizationDemoView::nativeLanguageString);
    type.Field("nativeCountryString", &LocalizationDemoView::nativeCountryString);
    type.Field("deviceLocaleLanguageCode", &LocalizationDemoView::deviceLocaleLanguageCode);
    type.Field("deviceLocaleCountryCode", &LocalizationDemoView::deviceLocaleCountryCode);
    type.Field("deviceCultureName", &LocalizationDemoView::deviceCultureName);
    type.Field("resolvedCultureName", &LocalizationDemoView::resolvedCultureName);
    type.Method("TestLoadFile", &LocalizationDemoView::TestLoadFile);
}

void LocalizationDemoView::TestLoadFile() {
    // A missing resource skips only the loading; the culture is still set and whatever entries
    // exist are logged.
    if (const std::optional<std::string> bytes = Resources::LoadText("Localization/localization_test.quarvloc")) {
        Localization::LoadBytes(*bytes, Quarvel::Localization::Data::QuarvLocFilesManager::defaultFileId);
    }
    Localization::SetCulture(ResolvedCulture());
    Log::Info("{}", Localization::OutputAllEntries());
}

void LocalizationDemoView::OnWake() {
    Localization::EntriesChanged.Subscribe(this, &LocalizationDemoView::Refresh);
    Localization::LocaleChanged.Subscribe(this, &LocalizationDemoView::Refresh);
}

void LocalizationDemoView::Refresh() {
    // The labels are read from the device and not from Localization, so the SetCulture in
    // TestLoadFile triggers a refresh at most and does not change what they say.
    const CultureDefinition device = CultureUtils::GetDeviceCulture();
    nativeLanguageString->SetText(CultureUtils::GetNativeLanguageString());
    nativeCountryString->SetText(CultureUtils::GetNativeCountryString());
    deviceLocaleLanguageCode->SetText(CodeName(device.Language()));
    deviceLocaleCountryCode->SetText(CodeName(device.Country()));
    deviceCultureName->SetText(device.Name());
    resolvedCultureName->SetText(ResolvedCulture().Name());
}
