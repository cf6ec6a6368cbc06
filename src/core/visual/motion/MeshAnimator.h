#pragma once

#include "engine/render/MeshRenderer.h"

/// Shows the meshes of its tree one after another, as the frames of a film.
class MeshAnimator : public Component {
public:
    static void Describe(TypeBuilder<MeshAnimator>& type);

    /// Shows the next frame, and goes on from there.
    void Play();

    float frameRate = 30;

private:
    void OnStart() override;
    void PlayLater();

    std::vector<Ref<MeshRenderer>> meshes;
    int currentFrame = 0;
    int previousFrame = -1;
};
