/*
 * Finds audio blocks by name and starts them on one shared path, which plays the block and then
 * registers for its finish. Music and narration share the sounds' lookup and add a check of the
 * block's type.
 */
#include "ui/blocks/AudioController.h"

#include "engine/Engine.h"
#include "ui/blocks/MusicBlock.h"
#include "ui/blocks/NarrationBlock.h"

REGISTER_TYPE(AudioController, Component);

void AudioController::Describe(TypeBuilder<AudioController>& type) { DescribeBlocks(type); }

// Takes a block of any kind, so music and narration can be started this way too.
void AudioController::PlaySound(std::string_view name) { Start(GetBlock(name)); }

void AudioController::PlayMusic(std::string_view name) {
    if (const Ref<AudioBlock> block = GetBlock(name); block.Is<MusicBlock>()) Start(block);
}

void AudioController::PlayNarration(std::string_view name) {
    if (const Ref<AudioBlock> block = GetBlock(name); block.Is<NarrationBlock>()) Start(block);
}

void AudioController::Start(const Ref<AudioBlock>& block) {
    if (!block) return;
    block->Play();
    RegisterFinishedEvent(*block);
}
