#pragma once

#include "engine/world/Component.h"

class Light;

/// Logs the lights below its object when it wakes.
class LightChecker : public Component {
public:
    std::vector<Ref<Light>> LightList;

private:
    void OnWake() override;
};
