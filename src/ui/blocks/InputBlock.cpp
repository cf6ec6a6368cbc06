/*
 * Passes taps and swipes on as the block's named moments and, when modal, claims input through the
 * InputManager. OnStart registers the claim and OnDestroy withdraws it. The manager asks HasChild
 * whether a touched block lies below the modal one.
 */
#include "ui/blocks/InputBlock.h"

#include "engine/Engine.h"

REGISTER_TYPE(InputBlock, Block);

void InputBlock::Describe(TypeBuilder<InputBlock>& type) {
    type.Field("modal", &InputBlock::modal).Field("modalMask", &InputBlock::modalMask);
}

void InputBlock::OnStart() {
    if (!modal) return;
    modalItem = {.inputBlock = this, .layerMask = modalMask};
    if (const Ref<InputManager> manager = InputManager::Instance()) {
        // Index 0 puts the newest modal block in front, where it is asked first.
        manager->RegisterModalItem(modalItem, 0);
        isRegistered = true;
    }
}

void InputBlock::OnDestroy() {
    if (!isRegistered) return;
    // The entry is found by equality of block and mask, so `modalItem` must not change after it
    // was registered. The manager may already be gone, in which case there is nothing to withdraw.
    if (const Ref<InputManager> manager = InputManager::Instance()) manager->UnregisterModalItem(modalItem);
}

void InputBlock::OnTapBegan(Vec2 /*position*/) { SendEvents("TapBegan"); }

void InputBlock::OnTapEnded(Vec2 /*position*/) { SendEvents("TapEnded"); }

void InputBlock::OnSwipeLeftRight(Vec2 /*start*/, Vec2 /*end*/) { SendEvents("SwipeLeftRight"); }

void InputBlock::OnSwipeRightLeft(Vec2 /*start*/, Vec2 /*end*/) { SendEvents("SwipeRightLeft"); }

bool InputBlock::HasChild(const InputBlock& block) const {
    for (const Ref<Block>& child : children) {
        const Ref<InputBlock> input = child.As<InputBlock>();
        if (!input) continue;
        // Searches depth first through `children`. A block is not its own child, so the caller
        // compares for equality separately.
        if (input == &block || input->HasChild(block)) return true;
    }
    return false;
}
