#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A particle as it was born. Its flight has a closed form, so nothing is computed for one that is never drawn.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 acceleration{0};
    double birthTime = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color{1, 1, 1, 1};
    uint32_t seed = 0;
};

struct ParticleFlight {
    Vec3 position{0};
    Vec3 velocity{0};
};

/// Where the particle is at that age, when it loses the share `drag` of its speed per second.
ParticleFlight Fly(const Particle& particle, float age, float drag);

/// The same without drag, over a floor at height `floorY` that gives back the share `bounce` of each fall.
ParticleFlight FlyOverFloor(const Particle& particle, float age, float floorY, float bounce);
