/*
 * Gathers a block's children, steers other blocks and sends named messages. Waking fills
 * `children` and retargets the pairs in `setActiveBlocks`; Parse then picks from `children`
 * through ChildAt and moves `currentIndex`. SetActiveBlocks writes into the `activeBlock` of other
 * blocks, whose next Parse takes that in place of a child and clears it. `children` is a snapshot,
 * so UpdateChildren has to run again once the tree has changed.
 */
#include "ui/blocks/Block.h"

#include "engine/Engine.h"

REGISTER_TYPE(Block, Component);

void BlockPair::Describe(TypeBuilder<BlockPair>& type) {
    type.Field("targetBlock", &BlockPair::targetBlock).Field("valueBlock", &BlockPair::valueBlock);
}

void BlockSendEvent::Describe(TypeBuilder<BlockSendEvent>& type) {
    type.Field("type", &BlockSendEvent::type)
        .Field("target", &BlockSendEvent::target)
        .Field("message", &BlockSendEvent::message)
        .Field("parameters", &BlockSendEvent::parameters);
}

void Block::Describe(TypeBuilder<Block>& type) {
    // `children` and `cachedTransform` are left out, since OnWake builds them afresh.
    type.Field("parseType", &Block::parseType)
        .Field("activeBlock", &Block::activeBlock)
        .Field("setActiveBlocks", &Block::setActiveBlocks)
        .Field("eventsToSend", &Block::eventsToSend)
        .Field("currentIndex", &Block::currentIndex)
        .Method("Destroy", &Block::Destroy)
        .Method("DestroyGameObject", &Block::DestroyGameObject);
}

void Block::OnWake() {
    cachedTransform = Object();
    UpdateChildren();
    UpdateSetActiveBlocksWithExtendedType();
}

void Block::SetActiveBlocks() {
    for (const BlockPair& pair : setActiveBlocks) {
        // An empty value block clears what the target had pending, and of two pairs with the same
        // target the later one wins.
        if (pair.targetBlock) pair.targetBlock->activeBlock = pair.valueBlock;
    }
}

void Block::SendEvents(std::string_view type) {
    for (const BlockSendEvent& entry : eventsToSend) {
        Log::Info("Event: {} {}", entry.message, entry.parameters);
        if (entry.type != type) continue;
        Log::Info("Sent");
        if (entry.target) entry.target->SendMessage(entry.message, Json(entry.parameters));
    }
}

void Block::UpdateChildren() {
    children.clear();
    for (const Ref<SceneObject>& child : Object().Children()) {
        for (const Ref<Component>& component : child->Components()) {
            // Type() is the class of the actual object, so an InputBlock gathers input blocks and
            // passes over plain ones. The break below keeps one block for each child object, the
            // first that fits.
            if (!component->Type().IsA(Type())) continue;
            children.push_back(component.As<Block>());
            break;
        }
    }
}

void Block::UpdateSetActiveBlocksWithExtendedType() {
    const auto retarget = [this](Ref<Block>& block, int index, std::string_view fault) {
        // An empty reference stays empty without an error, and a block of exactly this class is
        // kept. Any other is looked up again on its own object.
        if (!block || &block->Type() == &Type()) return;
        // The object is taken first because `block` refers to the pair's own field, which the next
        // line empties. If no component fits, the field stays empty, and SetActiveBlocks skips a
        // pair without a target.
        const Ref<SceneObject> object = block->Object();
        block = nullptr;
        for (const Ref<Component>& component : object->Components()) {
            if (component->Type().IsA(Type())) {
                block = component.As<Block>();
                return;
            }
        }
        Log::Error("Set Active Blocks on object: {}{}{}. The provided object doesn't have a component of type: {}",
                   Object().Name(), fault, index, Type().Name());
    };
    for (int index = 0; index < static_cast<int>(setActiveBlocks.size()); ++index) {
        retarget(setActiveBlocks[index].targetBlock, index, " has bad target block at index: ");
        retarget(setActiveBlocks[index].valueBlock, index, " has bad value block at index: ");
    }
}

void Block::Destroy() { RemoveComponent(); }

void Block::DestroyGameObject() { Object().Destroy(); }

Ref<Block> Block::ChildAt(int index) const {
    // The range is checked here because `currentIndex` can be set from outside to any value. With
    // three children, 0 to 2 pass, while -1 and 3 give the warning and null.
    if (index >= 0 && index < static_cast<int>(children.size()) && children[index]) return children[index];
    WarnParseError();
    return nullptr;
}

void Block::WarnParseError() const {
    Log::Warning("Block parse error: the result is null for Block: {} with parse type: {}", Object().Name(),
                 EnumName(parseType));
}
