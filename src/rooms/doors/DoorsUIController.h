#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "rooms/doors/Door.h"
#include "rooms/stars/NextStarRewardPopup.h"
#include "rooms/stars/StarsController.h"

class CanvasGroup;

/// The panel over a door: how far its room has come, what it takes to unlock it, or that more is on the way.
class DoorsUIController : public Component {
public:
    static void Describe(TypeBuilder<DoorsUIController>& type);

    void UpdateUI(const std::string& scene, int roomIndex, Door::DoorState state);
    void UpdateNotificationsUI();
    /// Moves the panel to where the main camera sees that point.
    void PlaceOver(Vec3 worldPoint);

    void OnClickNotificationButton();
    void OnClickNextStarBubble();

private:
    void OnFrame() override;
    void ShowProgress(const std::string& scene, int roomNumber);
    void ShowNextStar(int roomNumber, int stars, int beauty);
    void ShowStarRewardPopup(bool isShown);
    Routine AllowDismissal();

    Ref<StarsController> starsController;
    Ref<Slider> beautySlider;
    Ref<SceneObject> beautySliderContainer;
    Ref<Label> roomNameText;
    Ref<NextStarRewardPopup> nextStarRewardPopup;
    Ref<SceneObject> nextStarRewardButton;
    Ref<SceneObject> nextStarRewardPosition;
    /// By the number of stars that the room has.
    std::array<Ref<SceneObject>, StarsController::NUM_STAR_OBJECTS> nextStarRewardButtonPositions;
    Ref<Widget> uiPositioner;
    /// The sign, which fades as the screen's edge cuts into it, and the group that fades it.
    Ref<Widget> sign;
    Ref<CanvasGroup> edgeFade;
    Ref<SceneObject> comingSoonContainer;
    Ref<SceneObject> comingSoonNotificationsContainer;
    Ref<SceneObject> underAgeText;
    Ref<Button> notifyButton;

    bool canDismissStarRewardPopup = false;
};
