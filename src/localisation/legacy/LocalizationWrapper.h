#pragma once

#include "engine/text/TextRenderer.h"

/// Finds the component that shows an object's text in the 3D world.
class LocalizationWrapper {
public:
    static LocalizationWrapper& Instance() {
        static LocalizationWrapper wrapper;
        return wrapper;
    }

    Ref<TextRenderer> GetLocalizationComponent(const SceneObject& object) const {
        return object.GetComponent<TextRenderer>();
    }
};
