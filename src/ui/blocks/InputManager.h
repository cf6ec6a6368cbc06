#pragma once

#include "engine/world/Layers.h"
#include "ui/blocks/InputWrapper.h"

class Camera;
class InputBlock;

/// A modal block and the layers whose input it takes.
struct ModalItem {
    bool operator==(const ModalItem&) const = default;

    Ref<InputBlock> inputBlock;
    LayerMask layerMask;
};

/// Sends each tap and swipe to the input block under the finger, as the input cameras see it, unless a modal block
/// keeps it for itself and the blocks below it.
class InputManager : public Component {
public:
    static void Describe(TypeBuilder<InputManager>& type);

    /// Made on first use, and none once the one in use is destroyed.
    static Ref<InputManager> Instance();

    /// Below 0 or past the end: at the end.
    void RegisterModalItem(ModalItem item, int index);
    void UnregisterModalItem(const ModalItem& item);
    void RegisterInputCamera(const Ref<Camera>& camera, int index);
    void UnregisterInputCamera(const Ref<Camera>& camera);
    /// The block that input at that point goes to, if any.
    Ref<InputBlock> GetInputBlock(Vec2 screenPosition);
    Ref<InputBlock> GetInputBlock(const Camera& camera, Vec2 screenPosition);

    void OnWake() override;
    void OnFrame() override;

private:
    void OnTapBegan(Vec2 position);
    void OnTapEnded(Vec2 position);
    void OnSwipeLeftRight(Vec2 start, Vec2 end);
    void OnSwipeRightLeft(Vec2 start, Vec2 end);

    /// In the order in which they are asked; set in the scene.
    std::vector<Ref<Camera>> inputCameras;
    /// The first is asked first.
    std::vector<ModalItem> modalStack;
    Ref<InputWrapper> cachedInputWrapper;
};
