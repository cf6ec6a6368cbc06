/*
 * Fills in the settings popup as it wakes, and turns each button press into a popup of another
 * kind. Apart from help and reset, the handlers go through one of three private helpers, which
 * differ in the texts they show and in whether a page opens afterwards. Each path calls `OkButton`
 * on the settings first and then asks the popup manager for the next popup, which appears at once
 * rather than through the queue.
 */
#include "ui/popups/RoomSettingsPopup.h"

#include "config/BuildInfo.h"
#include "ui/popups/LegalPages.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(RoomSettingsPopup, MessagePopup);

// The strings are separate from the C++ names, so renaming a member leaves the name it is
// registered under as it was.
void RoomSettingsPopup::Describe(TypeBuilder<RoomSettingsPopup>& type) {
    type.Field("hideButtons", &RoomSettingsPopup::hideButtons);
    type.Field("showButtons", &RoomSettingsPopup::showButtons);
    type.Field("versionText", &RoomSettingsPopup::versionText);
    type.Field("accountIDText", &RoomSettingsPopup::accountIDText);
    type.Method("OnHelpPressed", &RoomSettingsPopup::OnHelpPressed);
    type.Method("OnResetSaveGamePressed", &RoomSettingsPopup::OnResetSaveGamePressed);
    type.Method("OnLegalInfoPressed", &RoomSettingsPopup::OnLegalInfoPressed);
    type.Method("OnEulaPressed", &RoomSettingsPopup::OnEulaPressed);
    type.Method("OnSupportPressed", &RoomSettingsPopup::OnSupportPressed);
    type.Method("OnPrivacyPolicyPressed", &RoomSettingsPopup::OnPrivacyPolicyPressed);
    type.Method("OnDNSMIPressed", &RoomSettingsPopup::OnDNSMIPressed);
    type.Method("OnCaliforniaPrivacyRightsPressed", &RoomSettingsPopup::OnCaliforniaPrivacyRightsPressed);
    type.Method("OnChildrenPrivacyPolicyPressed", &RoomSettingsPopup::OnChildrenPrivacyPolicyPressed);
    type.Method("OnAboutPressed", &RoomSettingsPopup::OnAboutPressed);
    type.Method("OnAboutPressedInternational", &RoomSettingsPopup::OnAboutPressedInternational);
}

void RoomSettingsPopup::UpdateValues() {
    if (accountIDText) accountIDText->SetText(Localization::Format("MENU_SETTINGS_USER_ID_BTN", "nid"));
}

void RoomSettingsPopup::OnHelpPressed() {
    OkButton();
    QuillaryPopupManager::Instance()->ShowHelpLoop();
}

void RoomSettingsPopup::OnResetSaveGamePressed() {
    OkButton();
    QuillaryPopupManager::Instance()->ShowResetSaveGamePopup();
}

// The function is handed over uncalled; it runs as the `onOk` of the question.
void RoomSettingsPopup::OnLegalInfoPressed() { AskBeforeOpening(LegalPages::OpenLegalUrl); }

void RoomSettingsPopup::OnEulaPressed() { AskBeforeOpening(LegalPages::OpenEulaUrl); }

void RoomSettingsPopup::OnSupportPressed() { ShowAddress("MENU_SETTINGS_TOS_URL", LegalPages::OpenSupportUrl); }

void RoomSettingsPopup::OnPrivacyPolicyPressed() {
    ShowAddress("MENU_SETTINGS_PP_URL", LegalPages::OpenPrivacyPolicyUrl);
}

void RoomSettingsPopup::OnDNSMIPressed() { ShowAddress("MENU_SETTINGS_DNSMI_URL", LegalPages::OpenDNSMIUrl); }

void RoomSettingsPopup::OnCaliforniaPrivacyRightsPressed() {
    ShowAddress("MENU_SETTINGS_YCPR_URL", LegalPages::OpenCPPUrl);
}

void RoomSettingsPopup::OnChildrenPrivacyPolicyPressed() {
    ShowAddress("MENU_SETTINGS_COPP_URL", LegalPages::OpenChildrenPPUrl);
}

// Hiding comes before showing, so an object in both lists ends up shown. The label may be absent,
// but the lists are used without a test and must hold no empty entries.
void RoomSettingsPopup::OnWake() {
    for (const Ref<SceneObject>& button : hideButtons) button->SetActive(false);
    for (const Ref<SceneObject>& button : showButtons) button->SetActive(true);
    if (versionText) {
        versionText->SetText(Localization::Format("MENU_SETTINGS_VERSION", BuildInfo::AppVersionId()));
        Log::Info("version= {}", versionText->Text());
    }
}

void RoomSettingsPopup::ShowAddress(const std::string& messageKey, Callback openPage) {
    OkButton();
    // The last argument lets the player cancel. Without it, closing the message in whatever way
    // would call `onOk` and so open the page.
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_SETTINGS_VISITUS", messageKey, "MENU_SETTINGS_OPEN_PAGE",
                                                       std::move(openPage), true);
}

void RoomSettingsPopup::ShowAbout(std::string_view contentsKey) {
    // The text is formatted here because it takes the version, which the popup manager is not
    // given. With no callback passed, closing the popup does nothing more.
    OkButton();
    // A text that is no key is shown as it stands.
    const std::string text = Localization::Format(contentsKey, BuildInfo::AppVersionId());
    QuillaryPopupManager::Instance()->ShowScrollingMessagePopup("MENU_ABOUT_TITLE", text, "MENU_OK");
}

void RoomSettingsPopup::AskBeforeOpening(Callback openPage) {
    OkButton();
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_CONFIRM_NAVIGATE_AWAY_TITLE", "MENU_CONFIRM_NAVIGATE_AWAY",
                                                       "MENU_OK", std::move(openPage), true);
}
