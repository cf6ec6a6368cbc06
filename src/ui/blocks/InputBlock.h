#pragma once

#include "ui/blocks/Block.h"
#include "ui/blocks/InputManager.h"

/// A block that passes the taps and swipes on its collider on as its moments. A modal one takes, while it exists, all
/// input of its layers for itself and the blocks below it.
class InputBlock : public Block {
public:
    static void Describe(TypeBuilder<InputBlock>& type);

    void OnStart() override;
    void OnDestroy() override;

    void OnTapBegan(Vec2 position);
    void OnTapEnded(Vec2 position);
    void OnSwipeLeftRight(Vec2 start, Vec2 end);
    void OnSwipeRightLeft(Vec2 start, Vec2 end);
    /// Whether the block lies below this one, through input blocks all the way.
    bool HasChild(const InputBlock& block) const;

private:
    bool modal = false;
    LayerMask modalMask;
    ModalItem modalItem;
    bool isRegistered = false;
};
