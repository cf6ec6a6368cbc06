#pragma once

#include "engine/render/Camera.h"
#include "support/WorldTest.h"

/// The design's screen, on which a camera shows ten units from top to bottom: 72 pixels to a unit.
class DesignScreenTest : public WorldTest {
protected:
    DesignScreenTest() {
        Screen::SetSize(Screen::designWidth, Screen::designHeight);
        const Ref<Camera> camera = Spawn<Camera>();
        camera->orthographic = true;
        camera->Object().SetPosition({0, 0, -10});
    }
};
