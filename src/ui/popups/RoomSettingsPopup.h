#pragma once

#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// The settings. Each entry closes them and opens a popup of its own.
class RoomSettingsPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<RoomSettingsPopup>& type);

    void UpdateValues();

    void OnHelpPressed();
    void OnResetSaveGamePressed();
    void OnLegalInfoPressed();
    void OnEulaPressed();
    void OnSupportPressed();
    void OnPrivacyPolicyPressed();
    void OnDNSMIPressed();
    void OnCaliforniaPrivacyRightsPressed();
    void OnChildrenPrivacyPolicyPressed();
    void OnAboutPressed() { ShowAbout("MENU_ABOUT_CONTENTS"); }
    void OnAboutPressedInternational() { ShowAbout("MENU_ABOUT_CONTENTS_INT"); }

private:
    void OnWake() override;
    /// Says what the page holds, and opens it if the player asks.
    void ShowAddress(const std::string& messageKey, Callback openPage);
    void ShowAbout(std::string_view contentsKey);
    void AskBeforeOpening(Callback openPage);

    std::vector<Ref<SceneObject>> hideButtons;
    std::vector<Ref<SceneObject>> showButtons;
    Ref<Label> versionText;
    Ref<Label> accountIDText;
};
