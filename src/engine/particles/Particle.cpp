/*
 * Works out a particle's flight from its birth state and age alone, so any age can be asked for in
 * any order; the flight over a floor starts from the one without drag and corrects only its height
 * and vertical speed.
 */
#include "engine/particles/Particle.h"

#include <cmath>

ParticleFlight Fly(const Particle& particle, float age, float drag) {
    constexpr float noticeableDrag = 0.01f;  // below this the formula with drag loses its precision
    if (drag < noticeableDrag) {
        return {particle.position + (particle.velocity + particle.acceleration * (age / 2)) * age,
                particle.velocity + particle.acceleration * age};
    }
    // Drag pulls the velocity towards acceleration / drag, and only the excess over that decays.
    const Vec3 terminal = particle.acceleration / drag;
    const Vec3 excess = particle.velocity - terminal;
    const float kept = std::exp(-drag * age);
    return {particle.position + terminal * age + excess * ((1 - kept) / drag), terminal + excess * kept};
}

ParticleFlight FlyOverFloor(const Particle& particle, float age, float floorY, float bounce) {
    constexpr int maxBounces = 6;
    ParticleFlight flight = Fly(particle, age, 0);
    const float pull = -particle.acceleration.y;
    const float height = particle.position.y - floorY;
    // A particle born below the floor is left to fall.
    if (flight.position.y >= floorY || pull <= 0 || height < 0) return flight;

    float speed = std::sqrt(particle.velocity.y * particle.velocity.y + 2 * pull * height);
    // Dropped from height 5 with a pull of 10, it lands at speed 10 after 1 second; at a bounce of
    // 0.4 the first hop starts at 4 and lasts 0.8.
    float sinceImpact = age - (particle.velocity.y + speed) / pull;
    for (int hop = 0; hop < maxBounces; ++hop) {
        speed *= bounce;
        const float hopSeconds = 2 * speed / pull;
        if (sinceImpact < hopSeconds) {
            flight.position.y = floorY + (speed - pull * sinceImpact / 2) * sinceImpact;
            flight.velocity.y = speed - pull * sinceImpact;
            return flight;
        }
        sinceImpact -= hopSeconds;
    }
    flight.position.y = floorY;
    flight.velocity.y = 0;
    return flight;
}
