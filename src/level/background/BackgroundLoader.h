#pragma once

#include "engine/world/Component.h"

/// Puts the level's backdrop on the renderer beside it, and counts through the backgrounds of default layouts.
class BackgroundLoader : public Component {
public:
    static void Describe(TypeBuilder<BackgroundLoader>& type);
    static Ref<BackgroundLoader> Instance() { return instance; }

    /// Which background is up; it lasts from scene to scene.
    static int LevelBgIdx();
    static void SetLevelBgIdx(int index);

private:
    void OnWake() override { instance = this; }
    void OnStart() override;

    static inline Ref<BackgroundLoader> instance;

    int maxBackgrounds = 8;
};
