/*
 * Draws a star's links to its neighbours and plays its glow, swelling and spin, raising events
 * that the sound rows here answer. EnableConnection is the centre: it shows or hides one link,
 * turns it toward the neighbour's facing link and records the neighbour in connectedStarTiles.
 * Hiding a recorded link makes that neighbour drop its links as well, so a break spreads along the
 * group. StarTileController reads newConnectionsInTurn to choose who glows, then calls ScaleUp,
 * ActiveRotationEffect and DisableConnections in that order as a group leaves.
 */
#include "features/objects/star/StarTileRenderer.h"

#include <cmath>

#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(StarTileRenderer, Component);

namespace {

const SoundRow glowSound{StarTileRenderer::OnStarGlow, PooledSound{.id = "sfx_qzv_star_line"}};
const SoundRow shineSound{StarTileRenderer::OnStarShine, PooledSound{.id = "sfx_qzv_star_shine"}};
// The event behind this row is raised by DoExitCurveAnim in StarTileController, not by this class.
const SoundRow outSound{StarTileRenderer::OnStarOut, PooledSound{.id = "sfx_qzv_star_out", .randomPitch = true}};

StarTile::Sense Facing(StarTile::Sense sense) {
    switch (sense) {
        case StarTile::Sense::Left: return StarTile::Sense::Right;
        case StarTile::Sense::Top: return StarTile::Sense::Bottom;
        case StarTile::Sense::Right: return StarTile::Sense::Left;
        default: return StarTile::Sense::Top;
    }
}

}  // namespace

void StarTileRenderer::Describe(TypeBuilder<StarTileRenderer>& type) {
    type.Field("starQuad", &StarTileRenderer::starQuad)
        .Field("tinyStarsQuad", &StarTileRenderer::tinyStarsQuad)
        .Field("backgroundQuad", &StarTileRenderer::backgroundQuad)
        .Field("offsetAmount", &StarTileRenderer::offsetAmount)
        .Field("starTrail", &StarTileRenderer::starTrail)
        .Field("glowGOParticles", &StarTileRenderer::glowGOParticles)
        .Field("leftConn", &StarTileRenderer::leftConn)
        .Field("topConn", &StarTileRenderer::topConn)
        .Field("rightConn", &StarTileRenderer::rightConn)
        .Field("bottomConn", &StarTileRenderer::bottomConn);
}

void StarTileRenderer::OnStart() {
    // One offset serves both star and background, so they stay aligned with each other; each keeps
    // its own z and with it its depth.
    const Vec3 offset{Random::Range(-offsetAmount, offsetAmount), Random::Range(-offsetAmount, offsetAmount), 0};
    for (const Ref<SceneObject>& part : {starQuad, backgroundQuad}) {
        if (part) part->SetLocalPosition({offset.x, offset.y, part->LocalPosition().z});
    }
    // Each of these two parts draws its own angle, so they do not turn as one.
    for (const Ref<SceneObject>& part : {starQuad, tinyStarsQuad}) {
        if (!part) continue;
        Vec3 angles = part->LocalEulerAngles();
        angles.z = static_cast<float>(Random::Range(0, 90));
        part->SetLocalEulerAngles(angles);
    }
}

const Ref<SceneObject>& StarTileRenderer::ConnectionOf(StarTile::Sense sense) const {
    switch (sense) {
        case StarTile::Sense::Left: return leftConn;
        case StarTile::Sense::Top: return topConn;
        case StarTile::Sense::Right: return rightConn;
        default: return bottomConn;
    }
}

// A link object that was not assigned counts as not shown.
bool StarTileRenderer::IsConnectionShown(StarTile::Sense sense) const {
    const Ref<SceneObject>& connection = ConnectionOf(sense);
    return connection && connection->IsActive();
}

void StarTileRenderer::EnableConnection(StarTile::Sense sense, const Ref<StarTile>& other, bool enabled) {
    // Starts from 0 on each call, so the count speaks for the latest call alone: 1 if that call
    // took a link from hidden to shown, otherwise 0.
    newConnectionsInTurn = 0;
    if (const Ref<SceneObject>& connection = ConnectionOf(sense)) {
        if (!connection->IsActive() && enabled) newConnectionsInTurn = 1;
        connection->SetActive(enabled);
        if (other && other->Renderer()) {
            if (const Ref<SceneObject>& facing = other->Renderer()->ConnectionOf(Facing(sense))) {
                // The link lies along its x axis, in the board's plane.
                const Vec3 toward = facing->Position() - connection->Position();
                // Two links at the same point give no direction, so the old angle stays.
                if (std::abs(toward.x) + std::abs(toward.y) > 1e-4f) {
                    // A neighbour straight along positive x gives 0 degrees, one along positive y
                    // gives 90.
                    connection->SetEulerAngles({0, 0, glm::degrees(std::atan2(toward.y, toward.x))});
                }
            }
        }
    }
    const auto recorded = connectedStarTiles.find(sense);
    if (enabled && recorded == connectedStarTiles.end()) {
        connectedStarTiles.emplace(sense, other);
    } else if (!enabled && recorded != connectedStarTiles.end()) {
        // Copied out because erasing destroys the map entry that holds it. The entry must be gone
        // and the link hidden before the neighbour is called: its DisableConnections comes back to
        // this star, and would otherwise find the same link still standing and go round again.
        const Ref<StarTile> neighbour = recorded->second;
        connectedStarTiles.erase(recorded);
        if (neighbour && neighbour->Renderer()) neighbour->Renderer()->DisableConnections();
    }
}

void StarTileRenderer::DisableConnection(const Ref<SceneObject>& particle, StarTile::Sense position,
                                         StarTile::Sense direction) {
    // A link already hidden ends the matter here, which is also what stops the spread from star to
    // star.
    if (!particle || !particle->IsActive()) return;
    const auto recorded = connectedStarTiles.find(position);
    const Ref<StarTile> neighbour = recorded != connectedStarTiles.end() ? recorded->second : Ref<StarTile>{};
    EnableConnection(position, nullptr, false);
    if (connectedStarTiles.contains(position) && neighbour && neighbour->Renderer()) {
        neighbour->Renderer()->EnableConnection(direction, nullptr, false);
    }
}

void StarTileRenderer::DisableConnections() {
    DisableConnection(leftConn, StarTile::Sense::Left, StarTile::Sense::Right);
    DisableConnection(topConn, StarTile::Sense::Top, StarTile::Sense::Bottom);
    DisableConnection(rightConn, StarTile::Sense::Right, StarTile::Sense::Left);
    DisableConnection(bottomConn, StarTile::Sense::Bottom, StarTile::Sense::Top);
}

void StarTileRenderer::DoGlowEffect() {
    if (glowGOParticles) {
        // Off and on again restarts a glow that is still active from an earlier turn; it then
        // shrinks from 1.6 to 1.
        glowGOParticles->SetActive(false);
        glowGOParticles->SetActive(true);
        glowGOParticles->SetLocalScale(Vec3(1.6f));
        Tween::On(glowGOParticles, 0.5f).LocalScale(1).Eased(Ease::OutQuad);
    }
    // Raised even without a glow object, so the sound does not depend on it.
    OnStarGlow.Raise(*this);
}

void StarTileRenderer::ScaleUp() {
    if (tinyStarsQuad) Tween::On(tinyStarsQuad, 0.5f).LocalScale(0);
    // The target comes from the scale of the star's own object, not of the quad: an object at 0.5
    // swells the quad to 1.25.
    if (starQuad) Tween::On(starQuad, 0.5f).LocalScale(Object().LocalScale() * 2.5f);
    OnStarShine.Raise(*this);
}

void StarTileRenderer::ActiveRotationEffect() {
    // One full turn each half second without end; in the group exit it stops when the look is
    // destroyed after its flight.
    if (starQuad) Tween::On(starQuad, 0.5f).RotateBy({0, 0, 360}).Loops(Tween::forever);
    if (starTrail) starTrail->SetActive(true);
}
