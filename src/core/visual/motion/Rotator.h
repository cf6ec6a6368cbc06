#pragma once

#include "engine/world/Component.h"

/// A motion that can be posed for any moment, so that it can be captured frame by frame.
class SpritePackerAnimation : public Component {
public:
    static void Describe(TypeBuilder<SpritePackerAnimation>& type);

    virtual void Init() {}
    virtual void Sample(float /*time*/, Vec3 /*cameraPos*/) {}

    float animationLength = 1;
    bool loop = false;
};

/// Spins its object about its own axes.
class Rotator : public SpritePackerAnimation {
public:
    static void Describe(TypeBuilder<Rotator>& type);

    void Sample(float time, Vec3 cameraPos) override;

    Vec3 rotate{0};  ///< Degrees per second.

private:
    void OnFrame() override;
};
