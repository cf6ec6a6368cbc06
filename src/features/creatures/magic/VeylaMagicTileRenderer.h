#pragma once

#include <functional>

#include "features/creatures/magic/VeylaMagicTile.h"

class NormalTile;

/// The magic tile's look, its trail and the sparkle on each Frimmy that the trail makes.
class VeylaMagicTileRenderer : public Component {
public:
    static void Describe(TypeBuilder<VeylaMagicTileRenderer>& type);

    static float GetZEulerRotation(VeylaMagicTile::Sense sense);

    void CreateTrailEffect(float timeToEnd, Vec3 initPos, Vec3 finalPos,
                           std::function<void(NormalTile&)> onTrailCollision);
    static void CreateMatchEffect(const Ref<SceneObject>& matchEffectPrefab, SceneObject& parent);

    float timeBetweenPieces = 0.15f;
    Ref<SceneObject> matchEffectPrefab;
    Ref<SceneObject> trailEffectPrefab;
};

/// The trail: a trigger that tells of each tile it touches.
class VeylaMagicTrailEffect : public Component {
public:
    Event<NormalTile&> OnCollision;

    void OnTriggerEnter(Collider& other) override;
};
