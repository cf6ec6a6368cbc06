#pragma once

#include <vector>

#include "engine/world/Component.h"

/// The older form, which lists the moves for groups of objects.
class DeviceUIAdjustmentOLD : public Component {
public:
    struct ElementGroupAdjustment {
        static void Describe(TypeBuilder<ElementGroupAdjustment>& type);

        Vec3 adjustment{0};
        bool simulateInEditor = false;
        std::vector<Ref<SceneObject>> uiElementsToMove;
    };

    static void Describe(TypeBuilder<DeviceUIAdjustmentOLD>& type);

private:
    std::vector<ElementGroupAdjustment> adjustmentGroups;
};
