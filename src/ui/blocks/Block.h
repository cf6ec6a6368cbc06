#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Random.h"
#include "engine/world/Component.h"

class Block;

/// When its owner plays, `targetBlock` will next play `valueBlock`.
struct BlockPair {
    static void Describe(TypeBuilder<BlockPair>& type);

    Ref<Block> targetBlock;
    Ref<Block> valueBlock;
};

/// A message that a block sends at one of its moments: `message` is called on the components of `target` with
/// `parameters`.
struct BlockSendEvent {
    static void Describe(TypeBuilder<BlockSendEvent>& type);

    std::string type;
    Ref<SceneObject> target;
    std::string message;
    std::string parameters;
};

/// A step of a scripted scene. Its children are the blocks of its own class on its child objects, of which it picks
/// the next to play by its `parseType`; when it plays it can steer other blocks and send messages.
class Block : public Component {
public:
    NAMED_MEMBER_ENUM(ParseType, Current, CurrentAdvance, CurrentAdvanceLoop, Random, Sequence, All);

    static void Describe(TypeBuilder<Block>& type);

    virtual int CurrentIndex() const { return currentIndex; }
    virtual void SetCurrentIndex(int index) { currentIndex = index; }
    virtual int IndexCount() const { return static_cast<int>(children.size()); }
    void OnWake() override;

    /// Chooses the block to play, and answers whether more of this block's children are to follow it.
    template <class T>
    bool Parse(Ref<T>& result);
    void SetActiveBlocks();
    /// Sends the messages of that moment.
    void SendEvents(std::string_view type);
    /// Finds the children again, after the tree has changed.
    void UpdateChildren();
    /// Points each pair at the block of this block's class on the object that it names.
    void UpdateSetActiveBlocksWithExtendedType();
    void Destroy();
    void DestroyGameObject();

    /// Played in place of the next choice, once.
    Ref<Block> activeBlock;

protected:
    /// The child at `index`, or none with a warning when there is no such child.
    Ref<Block> ChildAt(int index) const;
    void WarnParseError() const;

    ParseType parseType = ParseType::Current;
    std::vector<BlockPair> setActiveBlocks;
    std::vector<BlockSendEvent> eventsToSend;
    Ref<SceneObject> cachedTransform;
    std::vector<Ref<Block>> children;
    int currentIndex = 0;
};

template <class T>
bool Block::Parse(Ref<T>& result) {
    if (activeBlock) {
        result = std::exchange(activeBlock, nullptr).template As<T>();
        if (!result) WarnParseError();
        return false;
    }
    if (children.empty()) {
        result = Ref<Block>(this).template As<T>();
        return false;
    }
    const int count = static_cast<int>(children.size());
    const int index = currentIndex;
    bool more = false;
    switch (parseType) {
        case ParseType::Current: break;
        case ParseType::CurrentAdvance:
            if (index < count - 1) currentIndex = index + 1;
            break;
        case ParseType::CurrentAdvanceLoop: currentIndex = (index + 1) % count; break;
        case ParseType::Random: currentIndex = Random::Range(0, count); break;
        case ParseType::Sequence:
        case ParseType::All:
            more = index < count - 1;
            if (more) currentIndex = index + 1;
            break;
    }
    result = ChildAt(parseType == ParseType::Random ? currentIndex : index).template As<T>();
    return result && more;
}
