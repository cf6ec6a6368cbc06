#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Where a mesh darkens what it touches: under it, or behind it on its +z side.
NAMED_ENUM(ContactShadow, None, Floor, Wall);

/// Shows a mesh, lit by the scene unless its material says otherwise.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const AssetRef<Mesh>& SharedMesh() const { return mesh; }
    /// Copies the mesh when first asked, so that changing it changes this renderer alone. Never empty.
    const AssetRef<Mesh>& OwnMesh();
    void SetMesh(AssetRef<Mesh> value) { mesh = std::move(value); }

    Bounds LocalBounds() const override;
    std::optional<Bounds> CullingBounds() const override { return WorldBounds(); }
    Stage DrawStage() const override;
    void Draw(DrawList& list) override;
    void DrawDecals(DrawList& list) override;

    ContactShadow shadow = ContactShadow::None;

private:
    const Material& DefaultMaterial() const override;

    AssetRef<Mesh> mesh;
    AssetRef<Mesh> ownCopy;
};
