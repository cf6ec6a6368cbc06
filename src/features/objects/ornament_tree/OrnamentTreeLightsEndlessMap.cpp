/*
 * Lights one group of lamps at a time by giving its material an alpha of 1 and the others 0. The
 * step and the time of the last change are static, so the first tree to find its delay passed
 * moves them all on together.
 */
#include "features/objects/ornament_tree/OrnamentTreeLightsEndlessMap.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(OrnamentTreeLightsEndlessMap, Component);

void OrnamentTreeLightsEndlessMap::Describe(TypeBuilder<OrnamentTreeLightsEndlessMap>& type) {
    type.Field("lightsDelaySecs", &OrnamentTreeLightsEndlessMap::lightsDelaySecs)
        .Field("treeMeshRenderer", &OrnamentTreeLightsEndlessMap::treeMeshRenderer)
        .Field("lightRenderers", &OrnamentTreeLightsEndlessMap::lightRenderers);
}

void OrnamentTreeLightsEndlessMap::OnWake() {
    for (const Ref<Renderer>& light : lightRenderers) {
        if (light) treeColorsMaterials.push_back(light->OwnMaterial());
    }
}

void OrnamentTreeLightsEndlessMap::OnFrame() {
    const double now = Time::Now() * 1000;
    // Times are in milliseconds, so a delay of 0.8 s is 800. A clock that reads less than the last
    // change has started again, and steps at once rather than waiting to catch up.
    if (now - lastLightChange > lightsDelaySecs * 1000 || now < lastLightChange) {
        lastLightChange = now;
        lightIndex = (lightIndex + 1) % TREE_LIGHTS;
    }
    currentLightIndex = lightIndex;
    for (int index = 0; index < std::ssize(treeColorsMaterials); ++index) {
        Color color = treeColorsMaterials[index]->GetColor();
        color.a = index == lightIndex ? 1 : 0;
        treeColorsMaterials[index]->SetColor("_Color", color);
    }
}
