#pragma once

#include "engine/base/Color.h"
#include "engine/base/NamedEnum.h"
#include "engine/render/Lighting.h"
#include "engine/world/Component.h"

/// A sun shines along its object's forward axis, and a lamp all round as far as `range`. Ambient light is `color` from
/// above and `groundColor` from below.
NAMED_ENUM(LightKind, Sun, Lamp, Ambient);

/// Lights the meshes of every camera that sees its layer. A scene with no sun or no ambient light gets a warm default,
/// and the first four lamps count.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    void AddTo(Lighting& lighting) const;

    LightKind kind = LightKind::Lamp;
    Color color{1, 0.8f, 0.55f, 1};
    Color groundColor{0.42f, 0.34f, 0.42f, 1};
    float intensity = 1;
    float range = 6;
};
