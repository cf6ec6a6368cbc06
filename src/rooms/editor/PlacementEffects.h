#pragma once

#include "engine/world/Component.h"

class PlaceableBuildingV2;

/// The coloured plane under the edited item, and the sparkle on a new one; each is made when it is first needed.
class PlacementEffects : public Component {
public:
    static void Describe(TypeBuilder<PlacementEffects>& type);

    void ShowPlacementPlane(PlaceableBuildingV2& item);
    void HidePlacementPlane();
    void ColorPlacementPlane(bool isLegal);
    void PlayItemEffect(PlaceableBuildingV2& item);
    void PlayCharacterEffect(PlaceableBuildingV2& character);

private:
    /// False when there is no such template.
    bool Provide(Ref<SceneObject>& effect, const std::string& templateName);
    void UpdatePlacementPlane(PlaceableBuildingV2& item);

    // Templates of the bundle "popup".
    std::string itemPlacementVFXStr;
    std::string characterPlacementVFXStr;
    std::string placementPlaneVFXStr;

    Ref<SceneObject> itemPlacementVFX;
    Ref<SceneObject> characterPlacementVFX;
    Ref<SceneObject> placementPlaneVFX;
};
