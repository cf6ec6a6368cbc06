#pragma once

#include <list>

#include "engine/animation/AnimatedProperty.h"

/// Poses a tree of objects by one clip at a time and calls its events; what the clip player and the animator share.
class ClipRunner {
public:
    /// What becomes of the properties that the last clip drove and the new one does not.
    enum class Leftovers { Stay, ReturnToRest };

    /// Over `fadeSeconds`, blends from the pose that the objects have now. The clip may be null.
    void Start(SceneObject& root, AssetRef<Clip> next, float fadeSeconds, Leftovers leftovers);
    /// Poses the objects for a time, which may lie beyond the clip's length.
    void Pose(float time, WrapMode wrap);
    void AdvanceFade(float seconds) { fadeElapsed += seconds; }
    bool IsFading() const { return fadeElapsed < fadeLength; }

    /// Calls the events after `from`, up to and including `to`, until one of them starts another clip or interrupts.
    void CallEvents(SceneObject& root, float from, float to, WrapMode wrap);
    void Interrupt() { ++run; }
    /// Changes with every start and interruption, so that a caller can tell whether an event caused one.
    int Run() const { return run; }

    /// A `from` that lets the events at time 0 through.
    static constexpr float beforeStart = -1e-3f;

private:
    struct Binding {
        AnimatedProperty* property;
        const Track* track;  ///< Null for a leftover on its way back to rest.
        Vec4 fadeFrom;
        bool isDiscrete;
    };

    AnimatedProperty* Bind(SceneObject& root, const TrackTarget& target);

    AssetRef<Clip> clip;
    std::list<AnimatedProperty> properties;  // a list keeps the bindings' pointers good
    std::vector<Binding> bindings;
    float fadeLength = 0;
    float fadeElapsed = 0;
    int run = 0;
};
