#pragma once

#include <limits>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/tween/Keyframes.h"
#include "engine/world/Component.h"

/// A number drawn anew for each particle. In JSON: `[min, max]`, or one number.
struct RandomRange {
    RandomRange(float value = 0) : min(value), max(value) {}
    RandomRange(float min, float max) : min(min), max(max) {}

    float Draw() const;
    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;

    float min;
    float max;
};

/// Where particles start, and which way they set out. `Circle` and `Ring` (its rim) lie in the x-y plane and send them
/// outwards, as `Sphere` does in space; `Cone` and `Box` send them along `direction`, give or take `spread`.
NAMED_ENUM(EmitterShape, Circle, Ring, Sphere, Cone, Box);

/// Whether particles move with the emitter after their birth.
NAMED_ENUM(ParticleSpace, World, Local);

/// Whether an operation also reaches the particle systems below.
enum class WithChildren { No, Yes };

/// A live particle as it is to be drawn, in world space.
struct ParticleView {
    Vec3 position;
    Vec3 velocity;
    float size;
    float rotation;  ///< Degrees.
    float age;       ///< From 0 to 1.
    Color color;
    std::uint32_t seed;
};

/// Emits particles and keeps them for their lifetimes; a `ParticleRenderer` beside it gives them a look.
class ParticleSystem : public Component {
public:
    struct Burst {
        static void Describe(TypeBuilder<Burst>& type);

        float time = 0;
        int count = 0;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts from the beginning, unless it is emitting already.
    void Play(WithChildren children = WithChildren::Yes);
    /// Emits no more; the live particles see out their time.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    /// At once, whether it is playing or not.
    void Emit(int count);

    bool IsEmitting() const { return isEmitting; }
    /// Emitting, or some of its particles are still about.
    bool IsPlaying(WithChildren children = WithChildren::Yes) const;
    int ParticleCount() const;
    /// Appends the live particles, oldest first.
    void Snapshot(std::vector<ParticleView>& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false;  ///< Starts as if it had been running for a lifetime.
    float startDelay = 0;
    bool emissionEnabled = true;
    float emissionRate = 0;     ///< Per second.
    float emissionPerUnit = 0;  ///< Per unit of distance that the emitter travels.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Circle;
    float radius = 0;
    Vec3 boxSize{1, 1, 0};
    Vec3 direction{0, 1, 0};
    float spread = 0;  ///< Degrees to either side of `direction`.

    // Speeds, sizes and forces are in the emitter's units, and so grow with its scale.
    RandomRange startLifetime = 1;
    RandomRange startSpeed = 1;
    RandomRange startSize = 0.25f;
    RandomRange startRotation = 0;
    RandomRange spin = 0;  ///< Degrees per second.
    Color startColor;
    std::vector<Color> palette;  ///< Each particle takes one of these, times `startColor`.

    ParticleSpace space = ParticleSpace::World;
    float gravity = 0;  ///< Downwards, in units per second squared.
    float drag = 0;
    Curve sizeOverLife;
    Gradient colorOverLife;
    Ref<SceneObject> floor;  ///< World-space particles bounce at its height, and feel no drag.
    float bounce = 0.4f;

private:
    std::vector<Ref<ParticleSystem>> Family(WithChildren children);
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void Start();
    void AdvanceEmission(Vec3 travelled);
    void EmitSpread(float count, float seconds, Vec3 travelled);
    void EmitBurstsBetween(float from, float to);
    /// Where a world-space particle is born: the emitter's placement, the same for every birth of one emission.
    struct Birthplace {
        Mat4 toWorld{1};
        float unit = 1;
    };
    Birthplace WorldBirthplace() const;
    void Reserve(int births);
    void Spawn(float age, Vec3 offset, const Birthplace& place);
    Ray DrawLaunch() const;
    float UnitLength() const;

    void DropExpired();
    void RejoinLateFrames();

    std::vector<Particle> particles;
    /// When the first of `particles` expires, so that a frame in which none does need not look at each.
    double firstExpiry = std::numeric_limits<double>::infinity();
    /// `direction` as a rotation, worked out again only when the direction changes.
    mutable std::optional<std::pair<Vec3, Quat>> aim;
    bool isEmitting = false;
    /// Out of the late-frame hooks while it does not emit, and the mark of its place among them.
    std::optional<std::uint64_t> lateFramePlace;
    float playTime = 0;  ///< Negative during the start delay.
    float owedParticles = 0;
    std::optional<Vec3> lastPosition;
};
