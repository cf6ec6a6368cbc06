/*
 * Works from the head's own object: its box comes from the Renderer beside it, and belonging is
 * tested by walking up the parents, itself included.
 */
#include "rooms/items/CharacterFace.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(CharacterFace, Component);

std::optional<Bounds> CharacterFace::WorldBounds() const {
    const Ref<Renderer> head = GetComponent<Renderer>();
    if (!head) return std::nullopt;
    return head->WorldBounds();
}

bool CharacterFace::IsPartOf(const SceneObject& object) const {
    for (const SceneObject* part = &Object(); part; part = part->Parent().Get()) {
        if (part == &object) return true;
    }
    return false;
}
