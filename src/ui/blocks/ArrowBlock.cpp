/*
 * Keeps an arrow in step with the settings found under its object's name. Both setting events lead
 * to UpdatedState, which reads the settings afresh, so it also serves for the first update at the
 * end of OnStart.
 */
#include "ui/blocks/ArrowBlock.h"

#include "engine/Engine.h"
#include "ui/blocks/GenericSettings.h"

REGISTER_TYPE(ArrowBlock, InputBlock);

void ArrowBlock::OnStart() {
    InputBlock::OnStart();
    if (const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name())) {
        settings->OnAutoplayChanged.Subscribe(this, &ArrowBlock::OnSettingChanged);
        settings->OnArrowsChanged.Subscribe(this, &ArrowBlock::OnSettingChanged);
    }
    // An arrow with children leaves the handles empty, so the arrows setting does not touch it and
    // only autoplay shows or hides it.
    if (children.empty()) {
        cachedRenderWrapper = RenderWrapper::Instance();
        cachedRender = cachedRenderWrapper->GetRenderComponent(Object());
        cachedInputWrapper = InputWrapper::Instance();
        cachedInputReceiver = cachedInputWrapper->GetInputComponent(Object());
    }
    UpdatedState();
}

void ArrowBlock::UpdatedState() {
    const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name());
    const bool autoplay = settings && settings->Autoplay();
    const bool arrows = settings && settings->Arrows();
    // Without settings both flags are false: the object is active, but its render and input
    // components are disabled.
    Object().SetActive(!autoplay);
    if (!cachedRender) return;
    cachedRenderWrapper->SetEnabled(cachedRender, arrows);
    cachedInputWrapper->SetEnabled(cachedInputReceiver, arrows);
}

void ArrowBlock::OnSettingChanged(bool /*on*/) { UpdatedState(); }
