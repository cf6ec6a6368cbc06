#pragma once

#include "engine/assets/Asset.h"

/// Base of a data asset that may draw its own page in an inspector.
class CoreScriptableObject : public Asset {
public:
    /// False leaves the drawing to the inspector.
    virtual bool OnInspectorGUI() { return false; }

protected:
    CoreScriptableObject() = default;
};
