/*
 * Runs on a chain of timers: OnStart gathers the renderers and books Play, which swaps the visible
 * mesh and books itself again.
 */
#include "core/visual/motion/MeshAnimator.h"

#include "engine/Engine.h"

REGISTER_TYPE(MeshAnimator, Component);

void MeshAnimator::Describe(TypeBuilder<MeshAnimator>& type) { type.Field("frameRate", &MeshAnimator::frameRate); }

void MeshAnimator::Play() {
    if (meshes.empty()) return;
    // Before the first frame previousFrame is -1, and there is nothing to hide.
    if (previousFrame >= 0) meshes[previousFrame]->SetEnabled(false);
    meshes[currentFrame]->SetEnabled(true);
    previousFrame = currentFrame;
    currentFrame = (currentFrame + 1) % static_cast<int>(meshes.size());
    PlayLater();
}

void MeshAnimator::OnStart() {
    meshes = GetComponentsInChildren<MeshRenderer>();
    PlayLater();
}

void MeshAnimator::PlayLater() {
    // A rate of zero or less books nothing, which halts the chain and avoids a division by zero.
    if (frameRate > 0) CallAfter(1 / frameRate, [this] { Play(); });
}
