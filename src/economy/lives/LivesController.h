#pragma once

#include "engine/widgets/Button.h"

class Label;
class TooltipPopup;

/// The lives counter of the room's display.
class LivesController : public Component {
public:
    static void Describe(TypeBuilder<LivesController>& type);

    void UpdateLifeText();
    void SetText(int lives);
    /// Opens the tooltip, or closes it.
    void OnClickInfiniteLivesPopup();
    /// Lives are not for sale here.
    void OnClickAddLives() {}

private:
    void OnWake() override;

    Ref<Label> lifeText;
    Ref<SceneObject> infiniteLiveIcon;
    Ref<SceneObject> addButton;
    Ref<Button> addLivesButton;
    Ref<TooltipPopup> tooltip;
};
