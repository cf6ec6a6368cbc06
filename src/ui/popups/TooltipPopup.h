#pragma once

#include "ui/popups/MessagePopup.h"

/// A speech bubble that any tap dismisses.
class TooltipPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<TooltipPopup>& type);

    /// Moves the bubble's tip to a world position.
    void PointAt(Vec2 position);

    Ref<SceneObject> popup;
};
