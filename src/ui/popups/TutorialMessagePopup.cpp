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

void TutorialMessagePopup::OnBeginDrag(const PointerEvent& event) {
    if (onDrag) onDrag(event.pressPosition, event.position);
}

void TutorialMessagePopup::OnDestroy() {
    onClick = {};
    onDrag = {};
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
}
