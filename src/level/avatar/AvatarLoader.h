#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

/// Loads the level's character, and stands it halfway between the board and the right edge of the screen.
class AvatarLoader : public Component {
public:
    static void Describe(TypeBuilder<AvatarLoader>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnAssetLoaded(const Ref<SceneObject>& character);
    void OnBoardFinishedSetup();
    void PlaceAvatar();

    Ref<Camera> bgCamera;
    Ref<Camera> gameBoardCamera;
    Ref<Renderer> gameBoardMesh;
    float offsetX = -0.5f;
    float offsetX4_3 = -0.35f;
    /// Such a screen leaves less room beside the board.
    float scale4_3 = 0.78f;

    Ref<SceneObject> avatar;
};
