#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"

/// The speech bubble of a tutorial's step. Not a popup of the queue: the step that shows it takes it away.
class TutorialMessagePopup : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<TutorialMessagePopup>& type);

    /// Calls `onClick` once.
    void OnClicked();

    Ref<Label> contentText;
    /// The part of the bubble that moves to where the step wants it.
    Ref<SceneObject> popup;
    Callback onClick;
    /// Given what stands under the bubble, a drag that begins on it is for that: from where the finger came down to
    /// where it has gone. Without it, the bubble takes no drags.
    std::function<void(Vec2 pressPosition, Vec2 position)> onDrag;

    void OnBeginDrag(const PointerEvent& event) override;
    bool TakesPointer() const override { return static_cast<bool>(onDrag); }

private:
    void OnStart() override;
    void OnDestroy() override;
};
