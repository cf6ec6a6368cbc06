#pragma once

#include "engine/base/Color.h"

/// A component with one colour that tweens and clips can drive: a sprite, a mesh, an image, a label, a group.
class Tintable {
public:
    virtual Color Tint() const = 0;
    virtual void SetTint(Color tint) = 0;

    float Alpha() const { return Tint().a; }
    void SetAlpha(float alpha) { SetTint(Tint().WithAlpha(alpha)); }

protected:
    ~Tintable() = default;
};
