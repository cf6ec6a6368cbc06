/*
 * Listens to the toggle on the same object and changes the picture whenever its value does.
 */
#include "ui/components/ToggleSwapSprite.h"

#include "engine/Engine.h"
#include "engine/widgets/Toggle.h"

REGISTER_TYPE(ToggleSwapSprite, Component);

void ToggleSwapSprite::Describe(TypeBuilder<ToggleSwapSprite>& type) {
    type.Field("targetGraphic", &ToggleSwapSprite::targetGraphic);
    type.Field("spriteToggledON", &ToggleSwapSprite::spriteToggledON);
    type.Field("spriteToggledOFF", &ToggleSwapSprite::spriteToggledOFF);
}

void ToggleSwapSprite::OnWake() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    toggle->onValueChanged.Subscribe(this, &ToggleSwapSprite::OnValueChanged);
    // The subscription tells only of later changes, so the picture for the present state is set
    // here.
    OnValueChanged(toggle->IsOn());
}
