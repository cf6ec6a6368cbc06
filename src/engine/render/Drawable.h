#pragma once

#include <optional>

#include "engine/base/NamedEnum.h"
#include "engine/world/Component.h"

class Camera;
class DrawList;

NAMED_ENUM(SortingLayer, Background, Default, Foreground);

/// A component that is seen while it is enabled.
///
/// A camera draws masks first, then solid meshes, then the rest by sorting layer, by sorting order, from far to near,
/// and last in the order of the hierarchy.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    enum class Stage {
        Mask,
        Solid,
        Blended,
        Interface,  ///< Sorted among the blended, but never hidden by a solid.
    };

    virtual Stage DrawStage() const { return Stage::Blended; }
    /// Whether it may draw a mask, or draw only inside one; what cuts out by depth alone needs no stencil.
    virtual bool UsesStencil() const { return true; }
    /// An overlay is drawn over all cameras, with screen pixels for world units.
    virtual bool IsOverlay() const { return false; }
    /// By default, when the camera sees the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// A box around what it draws, in world space, for one that is worth skipping when out of view.
    virtual std::optional<Bounds> CullingBounds() const { return std::nullopt; }

    /// The list starts out in the object's own space, with the default material. Drawing must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// For a solid: draws what lies on other solids, once all of them are there.
    virtual void DrawDecals(DrawList& /*list*/) {}

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};
