/*
 * Draws a mesh part by part, each with its own material, and lays a soft contact shadow as a decal
 * on the floor or wall it touches. The shadow is sized from the mesh's bounds in object space, so
 * it follows the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/SoftShapes.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(MeshRenderer, Renderer);

namespace {

constexpr Color shadowColor{0.12f, 0.05f, 0.14f, 0.5f};
// Enough to show on a rug, too little to be seen floating.
constexpr float mostShadowLift = 0.03f;

}  // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh).Field("shadow", &MeshRenderer::shadow);
}

const AssetRef<Mesh>& MeshRenderer::OwnMesh() {
    // Copies a shared mesh on the first call, so that changes stay with this renderer. Later calls
    // return the same copy, unless another mesh was assigned since.
    if (!mesh || mesh != ownCopy) mesh = ownCopy = mesh ? mesh->Copy() : Mesh::Create();
    return mesh;
}

const Material& MeshRenderer::DefaultMaterial() const {
    static const Material lit("Lit");
    return lit;
}

Bounds MeshRenderer::LocalBounds() const { return mesh ? mesh->GetBounds() : Bounds{}; }

Drawable::Stage MeshRenderer::DrawStage() const {
    const Material& material = MaterialAt(0);
    const Shader& shader = material.GetShader();
    // Anything see-through, even by tint alone, falls back to the base class's stage.
    const bool isSolid = shader.lit && shader.blend == BlendMode::Alpha && color.a * material.Tint().a >= 1;
    return isSolid ? Stage::Solid : Renderer::DrawStage();
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh) return;
    for (size_t part = 0; part < mesh->PartCount(); ++part) {
        list.SetMaterial(&MaterialAt(part));
        list.AddMesh(*mesh, part, color);
    }
}

void MeshRenderer::DrawDecals(DrawList& list) {
    if (shadow == ContactShadow::None || !mesh) return;
    const Bounds& box = mesh->GetBounds();
    const bool onFloor = shadow == ContactShadow::Floor;
    const Vec2 footprint(box.size.x, onFloor ? box.size.z : box.size.y);
    const float rise = onFloor ? box.size.y : box.size.z;
    const float lift = std::min(mostShadowLift, rise / 10);
    // A box 1 wide, 2 high and 1 deep on the floor has rise 2 and lift 0.03; its blur is the
    // smaller of 0.5 and 0.55, so 0.5.
    const float blur = std::min(std::min(footprint.x, footprint.y) / 2, 0.05f + rise / 4);

    Mat4 plane = Object().LocalToWorld();
    if (onFloor) {
        plane = glm::translate(plane, Vec3(box.center.x, box.Min().y + lift, box.center.z));
        // A quarter turn lays the flat shape, drawn in x and y, along the object's x and z.
        plane = glm::rotate(plane, pi / 2, Axis::right);
    } else {
        // The wall is at the box's greatest z; the shadow sits just in front of it and hangs half
        // a blur lower.
        plane = glm::translate(plane, Vec3(box.center.x, box.center.y - blur / 2, box.Max().z - lift));
    }
    list.SetTransform(plane);
    // The blur is added on every side, so that box's shadow reaches 1 from its centre.
    const Vec2 reach = footprint / 2.0f + blur;
    list.AddSliced(SoftShapes::Blob(), Rect::FromCorners(-reach, reach), shadowColor, 1.8f * blur);
}
