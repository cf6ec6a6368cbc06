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

    /// Where the tail points, in pixels from the bottom left of the screen, asked anew each frame; nothing leaves the
    /// tail where it is. Set it to what the bubble tells of when that is not right below it.
    std::function<std::optional<Vec2>()> pointsAt;

    void OnBeginDrag(const PointerEvent& event) override;
    bool TakesPointer() const override { return static_cast<bool>(onDrag); }
    /// Puts the tail on the side of the body that faces the point, as near to it as that side reaches, turned to it.
    void PointTailAt(Vec2 screenPoint);

    Ref<Widget> body;
    Ref<SceneObject> tail;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
};
