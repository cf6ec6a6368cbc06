#pragma once

#include "engine/particles/ParticleSystem.h"

struct AnimTriggerInfo {
    static void Describe(TypeBuilder<AnimTriggerInfo>& type);

    int id = 0;
    Ref<ParticleSystem> particleSystem;
};

/// Lets clip events start and stop particle systems by number.
class AnimTriggers : public Component {
public:
    struct AnimEvent {
        static void Describe(TypeBuilder<AnimEvent>& type);

        int id = 0;
        std::string command;  ///< Anything but "stop" plays.
    };

    static void Describe(TypeBuilder<AnimTriggers>& type);

    void OnAnimTrigger(const AnimEvent& animEvent);

    std::vector<AnimTriggerInfo> animTriggerInfos;
};
