/*
 * Emits particles over time, over distance and in bursts, and turns their stored birth states into
 * views to draw. Once started, each late frame drops what has expired, advances the play time and
 * spawns what has come due; a direct call to emit goes through the same reserving and spawning.
 * Nothing moves a particle in between: its flight is computed from its age when a snapshot is
 * taken. A system that does not emit leaves the late-frame hooks, so expired particles can linger
 * in the store, and whatever reads it has to skip them.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeBuilder.h"
#include "engine/world/HookLists.h"

REGISTER_TYPE(ParticleSystem, Component);

namespace {

double ExpiryOf(const Particle& particle) { return particle.birthTime + particle.lifetime; }

bool HasExpired(const Particle& particle) { return Time::Now() >= ExpiryOf(particle); }

float DrawSigned() { return Random::Effects().Range(-1.0f, 1.0f); }

}  // namespace

float RandomRange::Draw() const { return min == max ? min : Random::Effects().Range(min, max); }

void RandomRange::ReadJson(const Json& json, Reader& reader) {
    Vec2 bounds;
    Codec<Vec2>::Read(bounds, json, reader);
    *this = {bounds.x, bounds.y};
}

Json RandomRange::ToJson() const { return Json::Array({min, max}); }

void ParticleSystem::Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

// Play and Stop are bound through PlayAll and StopAll, because a pointer to a method does not
// carry its default argument.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("emissionPerUnit", &ParticleSystem::emissionPerUnit)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("palette", &ParticleSystem::palette)
        .Field("space", &ParticleSystem::space)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("floor", &ParticleSystem::floor)
        .Field("bounce", &ParticleSystem::bounce)
        .Method("Play", &ParticleSystem::PlayAll)
        .Method("Stop", &ParticleSystem::StopAll)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->Start();
}

void ParticleSystem::Stop(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->isEmitting = false;
}

void ParticleSystem::Clear(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // Makes room first, since Spawn refuses births while the store is full, and expired particles
    // count towards that.
    DropExpired();
    const Birthplace place = WorldBirthplace();
    const int births = std::min(count, maxParticles);
    Reserve(births);
    for (int i = 0; i < births; ++i) Spawn(0, Vec3(0), place);
}

bool ParticleSystem::IsPlaying(WithChildren children) const {
    if (isEmitting || ParticleCount() > 0) return true;
    if (children == WithChildren::No) return false;
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsPlaying(WithChildren::No); });
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(particles, std::not_fn(HasExpired)));
}

void ParticleSystem::Snapshot(std::vector<ParticleView>& out) const {
    if (particles.empty()) return;
    const bool isLocal = space == ParticleSpace::Local;
    const Mat4 toWorld = isLocal ? Object().LocalToWorld() : Mat4(1);
    // World-space particles took the scale into their size and speed at birth; local ones follow
    // the emitter's present scale.
    const float unit = isLocal ? UnitLength() : 1;
    for (const Particle& particle : particles) {
        // Also keeps a lifetime of 0 from reaching the division below, as such a particle expires
        // at birth.
        if (HasExpired(particle)) continue;
        const auto age = static_cast<float>(Time::Now() - particle.birthTime);
        const float life = age / particle.lifetime;
        // The floor's height is read now, so moving the floor also changes the bounces of
        // particles already in flight.
        const ParticleFlight flight =
            floor && !isLocal ? FlyOverFloor(particle, age, floor->Position().y, bounce) : Fly(particle, age, drag);
        out.push_back({.position = toWorld * Vec4(flight.position, 1),
                       .velocity = toWorld * Vec4(flight.velocity, 0),
                       .size = particle.size * unit * sizeOverLife.Evaluate(life, 1),
                       .rotation = particle.rotation + particle.spin * age,
                       .age = life,
                       .color = particle.color * colorOverLife.Evaluate(life, Colors::white),
                       .seed = particle.seed});
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    RejoinLateFrames();
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!isEmitting) {
        // Most systems wait for their next burst far longer than they emit, and their turn would do nothing.
        lateFramePlace = WorldState<HookLists>().SitOutLateFrames(*this);
        return;
    }
    DropExpired();
    const Vec3 position = Object().Position();
    const Vec3 travelled = position - lastPosition.value_or(position);
    // The exchange hands back the previous position, which is empty on the first step after a
    // start; that step counts no travel.
    const bool isFirstStep = !std::exchange(lastPosition, position);
    // Births reach back over the longest lifetime: at a rate of 10 and lifetimes of 1 to 2, 20 are
    // born with ages up to 1.9, and those that draw a shorter life than their age are never shown.
    if (isFirstStep && prewarm) EmitSpread(emissionRate * startLifetime.max, startLifetime.max, Vec3(0));
    AdvanceEmission(travelled);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(WithChildren children) {
    if (children == WithChildren::No) return {this};
    return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Start() {
    if (isEmitting || !IsActiveAndEnabled()) return;
    isEmitting = true;
    RejoinLateFrames();
    playTime = -startDelay;
    owedParticles = 0;
    lastPosition.reset();  // whoever starts it may still be about to put it in place
}

void ParticleSystem::RejoinLateFrames() {
    if (const std::optional<std::uint64_t> place = std::exchange(lateFramePlace, std::nullopt))
        WorldState<HookLists>().RejoinLateFrames(*this, *place);
}

void ParticleSystem::AdvanceEmission(Vec3 travelled) {
    // The start delay is clipped off: from -0.1, a frame of 0.3 gives 0.2 seconds of emission.
    const float from = std::max(playTime, 0.0f);
    playTime += Time::Delta();
    if (playTime <= 0) return;

    // Without a loop, emission ends at the duration, however far the frame runs past it. A loop
    // emits for the whole frame here, so after the wrap below only bursts are left to do.
    const float seconds = (loop ? playTime : std::min(playTime, duration)) - from;
    EmitSpread(emissionRate * seconds + emissionPerUnit * glm::length(travelled), seconds, travelled);
    EmitBurstsBetween(from, playTime);
    if (playTime < duration) return;
    isEmitting = loop;
    playTime = Repeat(playTime, duration);
    // With a duration of 1, a frame from 0.95 to 1.05 wraps to 0.05, and bursts from 0 up to 0.05
    // fire here.
    if (loop) EmitBurstsBetween(0, playTime);
}

/// Births are spread over the time and the way just passed, so that a fast emitter leaves an even trail.
void ParticleSystem::EmitSpread(float count, float seconds, Vec3 travelled) {
    if (!emissionEnabled || count <= 0) return;
    owedParticles += count;
    const int due = std::min(FloorToInt(owedParticles), maxParticles);
    // The fraction is carried over, so 0.4 births a frame give one in the third frame and leave
    // 0.2; whole ones beyond the maximum are forgotten.
    owedParticles = Repeat(owedParticles, 1);
    if (due <= 0) return;
    Reserve(due);
    const Birthplace place = WorldBirthplace();
    // Oldest first: 4 births over 0.1 seconds get the ages 0.075, 0.05, 0.025 and 0, each set back
    // along the way by the same share.
    for (int i = due - 1; i >= 0; --i) {
        const float lag = static_cast<float>(i) / static_cast<float>(due);
        Spawn(seconds * lag, -travelled * lag, place);
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    if (!emissionEnabled) return;
    for (const Burst& burst : bursts) {
        // Half open, so that a burst on the border between two frames fires once.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

/// Room for a whole emission at once, growing as the vector would, and never for more than the system may hold.
void ParticleSystem::Reserve(int births) {
    // Particles may outnumber a maximum that was lowered meanwhile, and the limit must not fall
    // below them.
    const std::size_t most = std::max(static_cast<std::size_t>(std::max(maxParticles, 0)), particles.size());
    const std::size_t wanted = std::min(particles.size() + static_cast<std::size_t>(std::max(births, 0)), most);
    if (wanted <= particles.capacity()) return;
    // With a maximum of 500, a capacity of 100 with 120 wanted grows to 200, and one of 300 with
    // 310 wanted grows to 500 rather than 600.
    particles.reserve(std::min(std::max(wanted, 2 * particles.capacity()), most));
}

ParticleSystem::Birthplace ParticleSystem::WorldBirthplace() const {
    if (space != ParticleSpace::World) return {};
    return {.toWorld = Object().LocalToWorld(), .unit = UnitLength()};
}

void ParticleSystem::Spawn(float age, Vec3 offset, const Birthplace& place) {
    if (std::ssize(particles) >= maxParticles) return;
    const Ray launch = DrawLaunch();
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * startSpeed.Draw(),
                      .acceleration = Axis::down * gravity,
                      .birthTime = Time::Now() - age,
                      .lifetime = startLifetime.Draw(),
                      .size = startSize.Draw(),
                      .rotation = startRotation.Draw(),
                      .spin = spin.Draw(),
                      .color = startColor,
                      .seed = static_cast<std::uint32_t>(Random::Effects().Next())};
    // Picking by the seed costs no further draw; seed 7 takes entry 1 of a palette of 3.
    if (!palette.empty()) particle.color = startColor * palette[particle.seed % palette.size()];
    if (space == ParticleSpace::World) {
        // The offset applies in world space alone; local particles travel with the emitter and
        // leave no trail.
        particle.position = Vec3(place.toWorld * Vec4(particle.position, 1)) + offset;
        particle.velocity = place.toWorld * Vec4(particle.velocity, 0);
        // Scaled but not turned, so gravity pulls down in the world; in local space it turns with
        // the emitter.
        particle.acceleration *= place.unit;
        particle.size *= place.unit;
    }
    particles.push_back(particle);
    firstExpiry = std::min(firstExpiry, ExpiryOf(particle));
}

// firstExpiry may be too early, as after Clear, which costs one needless pass, but it must not be
// too late, or expired particles would keep their room.
void ParticleSystem::DropExpired() {
    if (Time::Now() < firstExpiry) return;
    std::erase_if(particles, HasExpired);
    firstExpiry = std::numeric_limits<double>::infinity();
    for (const Particle& particle : particles) firstExpiry = std::min(firstExpiry, ExpiryOf(particle));
}

Ray ParticleSystem::DrawLaunch() const {
    RandomSource& random = Random::Effects();
    if (shape == EmitterShape::Sphere) {
        const Vec3 point = random.InsideUnitSphere();
        return {point * radius, Normalized(point)};
    }
    const Vec3 point(random.InsideUnitCircle(), 0);
    if (shape == EmitterShape::Circle) return {point * radius, Normalized(point)};
    if (shape == EmitterShape::Ring) return {Normalized(point) * radius, Normalized(point)};

    if (!aim || aim->first != direction) aim.emplace(direction, LookRotation(direction));
    const Quat turn = aim->second;
    // Pitch and yaw are drawn from a disc of spread degrees around forward, then turned to the
    // direction.
    const Vec3 heading = turn * FromEuler(Vec3(random.InsideUnitCircle() * spread, 0)) * Axis::forward;
    if (shape == EmitterShape::Cone) return {turn * point * radius, heading};
    // The box keeps to the emitter's axes, and only the heading follows the direction. A size of 4
    // gives -2 to 2.
    return {Vec3{DrawSigned(), DrawSigned(), DrawSigned()} * boxSize / 2.0f, heading};
}

// Taken from the y axis alone: a scale of (2, 3, 1) counts as 3.
float ParticleSystem::UnitLength() const { return glm::length(Vec3(Object().LocalToWorld()[1])); }
