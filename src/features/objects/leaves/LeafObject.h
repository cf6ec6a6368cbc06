#pragma once

#include "engine/world/Component.h"

class ClipPlayer;
class LeavesSpawnerTile;
class SphereCollider;

/// A leaf thrown out by a pile, which drifts down over the board and vanishes below it; a tap catches it for points.
class LeafObject : public Component {
public:
    /// Below the board's bottom edge, where its fall ends.
    static constexpr float leafHeight = 1.5f;

    static void Describe(TypeBuilder<LeafObject>& type);

    static inline Event<LeafObject&> OnLeafCreated;
    static inline Event<LeafObject&> OnLeafTouched;
    /// Its fall ended and nobody caught it.
    static inline Event<LeafObject&> OnLeafAutoDestroyed;

    void StartFalling();
    /// A tap on it; only a falling leaf can be caught.
    void OnInputReceived();
    bool HasStartedFalling() const { return startedFalling; }
    /// One of the clips of the player among its children, or none.
    static std::string RandomAnimationClipName(const ClipPlayer& animation);

    Ref<LeavesSpawnerTile> spawnOwner;
    std::string clipName;

protected:
    void OnStart() override;

private:
    void PlayMoveAnimationCompleted();
    void CreateDestroyEffect();
    void RaiseOnLeafCreated() { OnLeafCreated.Raise(*this); }
    void RaiseOnLeafTouched() { OnLeafTouched.Raise(*this); }
    void RaiseOnLeafAutoDestroyed() { OnLeafAutoDestroyed.Raise(*this); }

    int timeLife = 8;
    int timeRadiusRandom = 2;
    Ref<SceneObject> destroyLeafEffect;
    int score = 100;
    Ref<SphereCollider> sphereCollider;
    bool startedFalling = false;
};
