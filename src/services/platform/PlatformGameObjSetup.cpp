/*
 * Compares the build's platform with a configured list and, where the two agree, destroys,
 * switches and moves the configured scene objects. `Run` is the entry, called by one of the two
 * life-cycle hooks or from outside: `CanExecute` decides, and `ApplyPlatformSetup` does the work.
 * Either way the path ends in `TrySelfDestroy`, so the component can remove itself on a platform
 * where it had nothing to do.
 */
#include "services/platform/PlatformGameObjSetup.h"

#include "config/BuildInfo.h"
#include "engine/Engine.h"

REGISTER_TYPE(PlatformGameObjSetup, Component);

void PlatformGameObjSetup::Describe(TypeBuilder<PlatformGameObjSetup>& type) {
    type.Field("autoRun", &PlatformGameObjSetup::autoRun);
    type.Field("autoRunInAwake", &PlatformGameObjSetup::autoRunInAwake);
    type.Field("selfDestroyComponent", &PlatformGameObjSetup::selfDestroyComponent);
    type.Field("selfDestroyGameObj", &PlatformGameObjSetup::selfDestroyGameObj);
    type.Field("targetPlatforms", &PlatformGameObjSetup::targetPlatforms);
    type.Field("negateTargetPlaforms", &PlatformGameObjSetup::negateTargetPlaforms);
    type.Field("destroyGameObjects", &PlatformGameObjSetup::destroyGameObjects);
    type.Field("useImmediateDestroy", &PlatformGameObjSetup::useImmediateDestroy);
    type.Field("changeGameObjActiveFlag", &PlatformGameObjSetup::changeGameObjActiveFlag);
    type.Field("activateGameObjects", &PlatformGameObjSetup::activateGameObjects);
    type.Field("targetTransforms", &PlatformGameObjSetup::targetTransforms);
    type.Field("transformOffsets", &PlatformGameObjSetup::transformOffsets);
    type.Field("applyLocalOffset", &PlatformGameObjSetup::applyLocalOffset);
    type.Method("Run", &PlatformGameObjSetup::Run);
}

void PlatformGameObjSetup::Run() {
    if (CanExecute()) {
        ApplyPlatformSetup();
    } else {
        TrySelfDestroy();
    }
}

bool PlatformGameObjSetup::CanExecute() const {
    const TargetPlatform platform = BuildInfo::AppBuildTargetPlatform();
    Log::Info("[PlatformGameObjSetup] CanExecute: runtimePlatform = {}", EnumName(platform));
    const bool isListed = std::ranges::find(targetPlatforms, platform) != targetPlatforms.end();
    // A listed platform with negation on gives true != true, so nothing runs. An empty list
    // matches no platform, and with negation on it lets every platform through.
    return isListed != negateTargetPlaforms;
}

void PlatformGameObjSetup::ApplyPlatformSetup() {
    for (const Ref<SceneObject>& doomed : destroyGameObjects) {
        if (!doomed) continue;
        if (useImmediateDestroy) {
            doomed->DestroyNow();
        } else {
            doomed->Destroy();
        }
    }
    for (const Ref<SceneObject>& switched : changeGameObjActiveFlag) {
        if (switched) switched->SetActive(activateGameObjects);
    }
    MoveTargets();
    TrySelfDestroy();
}

void PlatformGameObjSetup::TrySelfDestroy() {
    // The component flag wins: with both flags on, the object itself stays.
    if (selfDestroyComponent) {
        RemoveComponent();
    } else if (selfDestroyGameObj) {
        Object().Destroy();
    }
}

void PlatformGameObjSetup::OnWake() {
    // `autoRunInAwake` picks one of the two hooks, so an automatic run happens here or in
    // `OnStart`, not in both.
    if (autoRun && autoRunInAwake) Run();
}

void PlatformGameObjSetup::OnStart() {
    if (autoRun && !autoRunInAwake) Run();
}

void PlatformGameObjSetup::MoveTargets() const {
    // Targets and offsets pair by index and the shorter list sets the count: 3 targets with 2
    // offsets move the first two. An empty target keeps its place, so the pairs after it do not
    // shift.
    for (std::size_t i = 0; i < std::min(transformOffsets.size(), targetTransforms.size()); ++i) {
        const Ref<SceneObject>& target = targetTransforms[i];
        if (!target) continue;
        if (applyLocalOffset) {
            target->SetLocalPosition(target->LocalPosition() + transformOffsets[i]);
        } else {
            target->SetPosition(target->Position() + transformOffsets[i]);
        }
    }
}
