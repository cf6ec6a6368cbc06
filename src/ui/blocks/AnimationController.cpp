/*
 * Looks up an animation block by name, plays it and then registers for its finish; an unknown name
 * does nothing.
 */
#include "ui/blocks/AnimationController.h"

#include "engine/Engine.h"

REGISTER_TYPE(AnimationController, Component);

void AnimationController::Describe(TypeBuilder<AnimationController>& type) { DescribeBlocks(type); }

void AnimationController::PlayAnimation(std::string_view name) {
    const Ref<AnimationBlock> block = GetBlock(name);
    if (!block) return;
    block->Play();
    RegisterFinishedEvent(*block);
}
