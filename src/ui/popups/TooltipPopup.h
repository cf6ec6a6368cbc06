#pragma once

#include "ui/popups/MessagePopup.h"

/// A speech bubble that any tap dismisses.
class TooltipPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<TooltipPopup>& type);

    /// Moves the bubble's tip to a world position, and slides its body along the tip to keep it on the screen.
    void PointAt(Vec2 position);

    Ref<SceneObject> popup;

private:
    Ref<Widget> body;
};
