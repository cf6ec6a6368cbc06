#include "ui/popups/TutorialMessagePopup.h"

#include "config/SonvardEvents.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(TutorialMessagePopup, Component);

void TutorialMessagePopup::Describe(TypeBuilder<TutorialMessagePopup>& type) {
    type.Field("contentText", &TutorialMessagePopup::contentText)
        .Field("popup", &TutorialMessagePopup::popup)
        .Method("OnClicked", &TutorialMessagePopup::OnClicked);
}

void TutorialMessagePopup::OnStart() { Sound::Post(GameConstants::SonvardEvents::PanelInSfx); }

void TutorialMessagePopup::OnClicked() {
    const Callback clicked = std::move(onClick);
    onClick = {};
    if (clicked) clicked();
}

void TutorialMessagePopup::OnDestroy() {
    onClick = {};
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
}
