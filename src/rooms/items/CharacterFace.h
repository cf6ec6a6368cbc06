#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/world/Component.h"

/// Marks a character's head: the room editor keeps its buttons and its note off it. Every character model carries one,
/// the ones that can be moved about the room and the ones that only stand in it alike.
class CharacterFace : public Component {
public:
    /// The box around the head in the world; empty if the head draws nothing.
    std::optional<Bounds> WorldBounds() const;
    /// Whether the head belongs to the object, or to something within it.
    bool IsPartOf(const SceneObject& object) const;
};
