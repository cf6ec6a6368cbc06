#pragma once

#include "engine/Engine.h"

/// Moves its object to the root and keeps it through scene loads.
class DontDestroyOnLoad : public Component {
public:
    /// A widget keeps its local pose, anything else its place in the world.
    static void MoveToRoot(SceneObject& object);

    void OnWake() override;

protected:
    virtual void ReparentToRoot() { MoveToRoot(Object()); }
};

/// Keeps the tree that its object is in through scene loads.
class DontDestroyDummy : public Component {
public:
    void OnWake() override { Object().KeepAcrossScenes(); }
};

namespace Ombrel::Core::Utils {

/// The library's name for `DontDestroyDummy`.
class Persistent : public DontDestroyDummy {};

}  // namespace Ombrel::Core::Utils

/// Destroys, as it wakes, objects that the game's platform does without.
class DestroyOnAndroid : public Component {
public:
    static void Describe(TypeBuilder<DestroyOnAndroid>& type);

    void OnWake() override;

private:
    std::vector<Ref<SceneObject>> objectsToDestroy;
};

/// Lists objects that only a phone needs. The game always behaves as on one, so they stay.
class DestroyOnNotAndroidIPhone : public Component {
public:
    static void Describe(TypeBuilder<DestroyOnNotAndroidIPhone>& type);

private:
    std::vector<Ref<SceneObject>> objToDestroy;
};
