#include "ui/popups/LegalPages.h"

#include "config/GameConstants.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "localisation/Localization.h"

namespace LegalPages {
namespace {

namespace WebLinks = GameConstants::WebLinks;

void OpenInLanguage(std::string_view link, std::string_view languageTokenKey) {
    Device::Current().OpenUrl(Strings::ReplaceAll(link, "{0}", Localization::GetString(languageTokenKey)));
}

}  // namespace

void OpenLegalUrl() { OpenInLanguage(WebLinks::TermsOfUse, "KALVORI_TERMS_OF_USE_URL_LANGUAGE_TOKEN"); }

void OpenEulaUrl() { OpenInLanguage(WebLinks::Eula, "KALVORI_EULA_URL_LANGUAGE_TOKEN"); }

void OpenPrivacyPolicyUrl() { OpenInLanguage(WebLinks::PrivacyPolicy, "KALVORI_PRIVACY_POLICY_URL_LANGUAGE_TOKEN"); }

void OpenDNSMIUrl() { Device::Current().OpenUrl(WebLinks::DNSMI); }

void OpenCPPUrl() { Device::Current().OpenUrl(WebLinks::CaliforniaPrivacyRights); }

void OpenChildrenPPUrl() { Device::Current().OpenUrl(WebLinks::ChildrenPrivacyPolicy); }

}  // namespace LegalPages
