#pragma once

/// Opens the publisher's legal pages in the player's browser, in their language where there is a choice.
namespace LegalPages {

void OpenLegalUrl();
void OpenEulaUrl();
void OpenPrivacyPolicyUrl();
void OpenDNSMIUrl();
void OpenCPPUrl();
void OpenChildrenPPUrl();

}  // namespace LegalPages
