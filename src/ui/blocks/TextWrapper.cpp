/*
 * Reads and writes a text through a plain component handle, which is cast back to the renderer on
 * each use. A handle that doesn't cast to one reads as empty text and ignores writes.
 */
#include "ui/blocks/TextWrapper.h"

#include "engine/Engine.h"
#include "engine/text/TextRenderer.h"

Ref<TextWrapper> TextWrapper::Instance() { return WorldState<TextWrapper>(); }

Ref<Component> TextWrapper::GetTextComponent(const SceneObject& object) { return object.GetComponent<TextRenderer>(); }

std::string TextWrapper::GetText(const Ref<Component>& component) {
    const Ref<TextRenderer> text = component.As<TextRenderer>();
    return text ? text->Text() : std::string();
}

void TextWrapper::SetText(const Ref<Component>& component, std::string text) {
    if (const Ref<TextRenderer> renderer = component.As<TextRenderer>()) renderer->SetText(std::move(text));
}
