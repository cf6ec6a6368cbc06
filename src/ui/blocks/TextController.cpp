/*
 * Looks a text block up by name, starts its fade and then registers it for the finished event. A
 * name that finds no block does nothing.
 */
#include "ui/blocks/TextController.h"

#include "engine/Engine.h"

REGISTER_TYPE(TextController, Component);

void TextController::Describe(TypeBuilder<TextController>& type) { DescribeBlocks(type); }

void TextController::FadeInText(std::string_view name, float time) {
    const Ref<TextBlock> block = GetBlock(name);
    if (!block) return;
    block->FadeIn(time);
    RegisterFinishedEvent(*block);
}

void TextController::FadeOutText(std::string_view name, float time) {
    const Ref<TextBlock> block = GetBlock(name);
    if (!block) return;
    block->FadeOut(time);
    RegisterFinishedEvent(*block);
}
