#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

/// Base of the settings by which a scene would fit one odd device. They are kept, but no device is adjusted for.
class DeviceAdjustment : public Component {
public:
    static void Describe(TypeBuilder<DeviceAdjustment>& type);

    virtual void RunAdjustments() {}

private:
    bool simulateInEditor = true;
};

/// A move and a scale for a piece of the interface.
class DeviceUIAdjustment : public DeviceAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUIAdjustment>& type);

    virtual void UpdateScales() {}

private:
    void OnLateFrame() override;

    Vec3 positionAdjustment{0};
    bool isOffset = false;
    float uniformScale = 1;
    bool alwaysUpdate = false;
};

/// The same for a widget: its own, unless another is named.
class DeviceUIAnchorAdjustment : public DeviceUIAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUIAnchorAdjustment>& type);

private:
    void OnStart() override;

    Ref<Widget> rect;
};

/// The same for an object: its own, unless another is named.
class DeviceUITransformAdjustment : public DeviceUIAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUITransformAdjustment>& type);

private:
    void OnStart() override;

    Ref<SceneObject> uiElementToMove;
};

/// A size for the camera beside it.
class DeviceUICameraAdjustment : public DeviceAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUICameraAdjustment>& type);

private:
    void OnStart() override;

    float cameraWidthScale = 1;
    float cameraHeightScale = 1;
    float orthoCameraSize = 16;
    Ref<Camera> cameraComp;
};

/// A size for the image beside it.
class DeviceUIImageAdjustment : public DeviceAdjustment {
public:
    static void Describe(TypeBuilder<DeviceUIImageAdjustment>& type);

private:
    Vec2 newWidgetSize{100};
};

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
