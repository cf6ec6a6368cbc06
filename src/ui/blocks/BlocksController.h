#pragma once

#include "engine/types/TypeBuilder.h"
#include "ui/blocks/PlayableBlock.h"
#include "ui/blocks/PlayableController.h"

/// Collects blocks of one class by the names of their objects, and tells when none of them plays any more.
template <class T>
class BlocksController : public Component {
public:
    virtual int CurrentIndex() const { return currentIndex; }
    virtual void SetCurrentIndex(int index) { currentIndex = index; }
    virtual int IndexCount() const { return static_cast<int>(blocks.size()); }
    /// Apart from those that repeat.
    virtual bool IsPlaying() const;

    /// The first of `blocks` whose object has that name.
    Ref<T> GetBlock(std::string_view name) const;
    /// Hears of the block's next finish, once.
    void RegisterFinishedEvent(PlayableBlock& block);
    void OnBlockFinished(PlayableBlock& block);

    /// Set in the scene.
    std::vector<Ref<T>> blocks;
    PlayableControllerDelegates::PlayingFinishedEventHandler OnPlayingFinished;

protected:
    template <class Derived>
    static void DescribeBlocks(TypeBuilder<Derived>& type) {
        type.Field("blocks", &Derived::blocks).Field("currentIndex", &Derived::currentIndex);
    }

    int currentIndex = -1;
};

template <class T>
bool BlocksController<T>::IsPlaying() const {
    return std::ranges::any_of(blocks, [](const Ref<T>& element) {
        const Ref<PlayableBlock> block = element.template As<PlayableBlock>();
        return block && block->IsPlaying() && !block->IsLooped();
    });
}

template <class T>
Ref<T> BlocksController<T>::GetBlock(std::string_view name) const {
    const auto found =
        std::ranges::find_if(blocks, [name](const Ref<T>& block) { return block && block->Object().Name() == name; });
    return found == blocks.end() ? nullptr : *found;
}

template <class T>
void BlocksController<T>::RegisterFinishedEvent(PlayableBlock& block) {
    block.OnPlayingFinished.Unsubscribe(this, &BlocksController::OnBlockFinished);
    block.OnPlayingFinished.Subscribe(this, &BlocksController::OnBlockFinished);
}

template <class T>
void BlocksController<T>::OnBlockFinished(PlayableBlock& block) {
    block.OnPlayingFinished.Unsubscribe(this, &BlocksController::OnBlockFinished);
    if (IsPlaying() || !OnPlayingFinished.HasHandlers()) return;
    if (auto* controller = dynamic_cast<PlayableController*>(this)) OnPlayingFinished.Raise(*controller);
}
