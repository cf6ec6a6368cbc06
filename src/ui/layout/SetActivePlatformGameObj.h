#pragma once

#include "engine/world/Component.h"

/// Switches the objects that are listed for this platform on or off as it wakes.
class SetActivePlatformGameObj : public Component {
public:
    static void Describe(TypeBuilder<SetActivePlatformGameObj>& type);

private:
    void OnWake() override;

    bool dontDestroyOnLoad = false;
    bool setToActive = true;
    std::vector<Ref<SceneObject>> androidGameObjects;
};
