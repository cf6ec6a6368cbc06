/*
 * Swaps a renderer's shader for one that is looked up by name. OnStart only fills in a missing
 * renderer; the swap waits for a call to SetupLowResShader.
 */
#include "core/visual/camera/LowResShaderSetup.h"

#include "engine/Engine.h"

REGISTER_TYPE(LowResShaderSetup, Component);

void LowResShaderSetup::Describe(TypeBuilder<LowResShaderSetup>& type) {
    type.Field("targetRenderer", &LowResShaderSetup::targetRenderer)
        .Field("lowResShader", &LowResShaderSetup::lowResShader);
}

// Needs targetRenderer, either set as a field or found by OnStart, as the log line already reads
// it.
void LowResShaderSetup::SetupLowResShader() {
    Log::Info("[LowResPrefabSetup] Switching shader from {} with low res shader: {}", targetRenderer->Object().Name(),
              lowResShader);
    // A name that finds no shader leaves the material as it was.
    if (const Shader* shader = Shader::Find(lowResShader)) targetRenderer->OwnMaterial()->SetShader(*shader);
}

void LowResShaderSetup::OnStart() {
    if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
}
