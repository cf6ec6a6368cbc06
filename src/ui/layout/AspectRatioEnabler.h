#pragma once

#include "engine/world/Component.h"

/// Keeps its object only on screens of about 4:3, or only on wider ones.
class AspectRatioEnabler : public Component {
public:
    static void Describe(TypeBuilder<AspectRatioEnabler>& type);

private:
    void OnStart() override;

    bool is4_3 = false;
};
