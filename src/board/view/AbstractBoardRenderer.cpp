/*
 * Finds and wakes the board on its own object, then has the derived class build it between two
 * static events. `OnWake` must run before `Board()` is used, since it sets the reference.
 */
#include "board/view/AbstractBoardRenderer.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(AbstractBoardRenderer, Component);

void AbstractBoardRenderer::OnWake() {
    boardData = GetComponent<BoardData>();
    boardData->Wake();
}

void AbstractBoardRenderer::InitComponent() {
    OnBoardStartedSetup.Raise();
    SetupBoardRendering();
    OnBoardFinishedSetup.Raise();
}

void AbstractBoardRenderer::CalculateRecursiveAABB(const SceneObject& parent, Bounds& bounds) {
    for (const Ref<Renderer>& renderer : parent.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (renderer->Object().ChildCount() == 0) bounds.Encapsulate(renderer->WorldBounds());
    }
}
