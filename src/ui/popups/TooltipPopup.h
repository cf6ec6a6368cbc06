#pragma once

#include "ui/popups/MessagePopup.h"

/// A speech bubble that any tap dismisses. Only a tap on the bubble itself ends there: any other goes on to what it
/// was aimed at.
class TooltipPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<TooltipPopup>& type);

    /// Moves the bubble's tip to a world position, and slides its body along the tip to keep it on the screen.
    void PointAt(Vec2 position);

    Ref<SceneObject> popup;

    void Close() override;

private:
    void OnFrame() override;

    Ref<Widget> body;
    /// The fingers that came down beside the bubble while it showed; it closes as the first of them lifts.
    std::vector<int> fingersBeside;
    bool isClosing = false;
};
