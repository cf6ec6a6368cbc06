#pragma once

#include <map>

#include "engine/world/Component.h"
#include "features/objects/star/StarTile.h"

/// The star's look: a link toward each side, a glow, the spin and trail of its flight.
class StarTileRenderer : public Component {
public:
    static void Describe(TypeBuilder<StarTileRenderer>& type);

    /// A group has shown a new link and glows.
    static inline Event<StarTileRenderer&> OnStarGlow;
    /// A star of a group that flies swells.
    static inline Event<StarTileRenderer&> OnStarShine;
    /// A star sets off on its flight.
    static inline Event<StarTileRenderer&> OnStarOut;

    void EnableConnection(StarTile::Sense sense, const Ref<StarTile>& other, bool enabled);
    void DisableConnection(const Ref<SceneObject>& particle, StarTile::Sense position, StarTile::Sense direction);
    void DisableConnections();
    void DoGlowEffect();
    void ScaleUp();
    void ActiveRotationEffect();
    bool IsConnectionShown(StarTile::Sense sense) const;

    Ref<SceneObject> starQuad;
    Ref<SceneObject> tinyStarsQuad;
    Ref<SceneObject> backgroundQuad;
    float offsetAmount = 0.25f;
    Ref<SceneObject> starTrail;
    Ref<SceneObject> glowGOParticles;
    Ref<SceneObject> leftConn;
    Ref<SceneObject> topConn;
    Ref<SceneObject> rightConn;
    Ref<SceneObject> bottomConn;
    std::map<StarTile::Sense, Ref<StarTile>> connectedStarTiles;
    int newConnectionsInTurn = 0;

private:
    void OnStart() override;
    const Ref<SceneObject>& ConnectionOf(StarTile::Sense sense) const;
};
