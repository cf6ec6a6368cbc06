/*
 * Turns each configured link into an address and asks the device to open it. The terms, licence
 * and privacy links first have their language placeholder filled from a localised token; the
 * others go straight to Open. A failed attempt ends in a message popup.
 */
#include "ui/popups/LegalPages.h"

#include "config/GameConstants.h"
#include "engine/assets/Paths.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "localisation/Localization.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace LegalPages {
namespace {

namespace WebLinks = GameConstants::WebLinks;

// Mail links have no "://", so they need their own test.
bool IsFullAddress(std::string_view link) { return link.find("://") != link.npos || link.starts_with("mailto:"); }

void Open(std::string_view link) {
    // A link without a scheme is taken as a path below the game's data folder.
    const std::string address = IsFullAddress(link) ? std::string(link) : "file://" + (Paths::Data() / link).string();
    if (Device::Current().OpenUrl(address)) return;
    // Silence would look like a broken button; a path into the game's own folder would lead the player nowhere.
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_PAGE_NOT_OPENED_TITLE", "MENU_PAGE_NOT_OPENED", "MENU_OK");
}

void OpenInLanguage(std::string_view link, std::string_view languageTokenKey) {
    // The token itself is localised text, so the current language decides which page is opened.
    Open(Strings::ReplaceAll(link, "{0}", Localization::GetString(languageTokenKey)));
}

}  // namespace

void OpenLegalUrl() { OpenInLanguage(WebLinks::TermsOfUse, "KALVORI_TERMS_OF_USE_URL_LANGUAGE_TOKEN"); }

void OpenEulaUrl() { OpenInLanguage(WebLinks::Eula, "KALVORI_EULA_URL_LANGUAGE_TOKEN"); }

void OpenPrivacyPolicyUrl() { OpenInLanguage(WebLinks::PrivacyPolicy, "KALVORI_PRIVACY_POLICY_URL_LANGUAGE_TOKEN"); }

void OpenSupportUrl() { Open(WebLinks::CustomerSupport); }

void OpenDNSMIUrl() { Open(WebLinks::DNSMI); }

void OpenCPPUrl() { Open(WebLinks::CaliforniaPrivacyRights); }

void OpenChildrenPPUrl() { Open(WebLinks::ChildrenPrivacyPolicy); }

}  // namespace LegalPages
