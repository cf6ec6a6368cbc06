#pragma once

#include "engine/render/Renderer.h"

/// Shows the tiles of a texture sheet in turn, by the scene's clock.
class SpriteSheetAnimator : public Component {
public:
    static void Describe(TypeBuilder<SpriteSheetAnimator>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    int uvTieX = 1;  ///< Columns.
    int uvTieY = 1;  ///< Rows.
    float fps = 10;
    Ref<Renderer> myRenderer;
    int lastIndex = -1;
};
