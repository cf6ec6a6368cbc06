#pragma once

/// Opens the support and legal pages that come with the game in the player's browser, in their language where there
/// is a choice. When nothing can open a page, the player is told so.
namespace LegalPages {

void OpenLegalUrl();
void OpenEulaUrl();
void OpenPrivacyPolicyUrl();
void OpenSupportUrl();
void OpenDNSMIUrl();
void OpenCPPUrl();
void OpenChildrenPPUrl();

}  // namespace LegalPages
