/*
 * Registers the drawable type with its two sorting fields, and by default decides visibility from
 * the object's layer.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Drawable, Component);

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer).Field("sortingOrder", &Drawable::sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.Sees(Object().Layer()); }
