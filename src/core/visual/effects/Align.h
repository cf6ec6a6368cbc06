#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/render/Camera.h"

/// Keeps its object as far from an edge of the screen as it is on a screen of the reference shape.
class Align : public Component {
public:
    NAMED_MEMBER_ENUM(AlignType, None, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight);

    static void Describe(TypeBuilder<Align>& type);

    void Realign();
    void Realign(float referenceAspectRatio, AlignType alignment);
    void OrientationChanged() { Realign(); }

private:
    void OnWake() override { initialPos = Object().Position(); }
    void OnStart() override { Realign(); }

    Ref<Camera> renderCamera;
    float referenceAspectH = 4.0f / 3;
    float referenceAspectV = 0.75f;
    AlignType alignH = AlignType::None;
    AlignType alignV = AlignType::None;
    Vec3 initialPos{0};
};
