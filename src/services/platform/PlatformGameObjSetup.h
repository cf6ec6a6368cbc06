/*
 * Declares a component that is steered by data: flags say when it runs, a platform list says
 * whether, and the object lists say what it changes.
 */
#pragma once

#include "config/BuildEnums.h"
#include "engine/world/Component.h"

/// Removes, switches and moves objects of its scene on chosen platforms.
class PlatformGameObjSetup : public Component {
public:
    using TargetPlatform = Quarvel::Vantle::BuildTools::TargetPlatform;

    static void Describe(TypeBuilder<PlatformGameObjSetup>& type);

    void Run();
    bool CanExecute() const;
    void ApplyPlatformSetup();
    void TrySelfDestroy();

private:
    void OnWake() override;
    void OnStart() override;
    void MoveTargets() const;

    bool autoRun = true;
    bool autoRunInAwake = true;
    bool selfDestroyComponent = true;
    bool selfDestroyGameObj = false;
    std::vector<TargetPlatform> targetPlatforms;
    // Turns `targetPlatforms` from the platforms to act on into the ones to spare.
    bool negateTargetPlaforms = false;

    std::vector<Ref<SceneObject>> destroyGameObjects;
    bool useImmediateDestroy = true;
    std::vector<Ref<SceneObject>> changeGameObjActiveFlag;
    // One state for all of `changeGameObjActiveFlag`; by default they are switched off.
    bool activateGameObjects = false;
    std::vector<Ref<SceneObject>> targetTransforms;
    std::vector<Vec3> transformOffsets;
    bool applyLocalOffset = true;
};
