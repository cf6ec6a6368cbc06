/*
 * Keeps points and normals in two parallel lists, in the object's own space, and turns them into a
 * strip of triangles on request. Init has to come first, because it creates the mesh that
 * UpdateMesh fills. Point edits only change the lists, so several can be made before one
 * UpdateMesh. SetAlpha recolours the existing mesh without rebuilding it.
 */
#include "core/visual/ribbons/CustomLineRender2.h"

#include "engine/Engine.h"

REGISTER_TYPE(CustomLineRender2, Component);

void CustomLineRender2::Describe(TypeBuilder<CustomLineRender2>& type) {
    type.Field("width", &CustomLineRender2::width)
        .Field("material", &CustomLineRender2::material)
        .Field("alpha", &CustomLineRender2::alpha);
}

void CustomLineRender2::Init(AssetRef<Material> ribbonMaterial, float ribbonWidth, float ribbonAlpha) {
    material = std::move(ribbonMaterial);
    width = ribbonWidth;
    alpha = ribbonAlpha;
    mesh = Mesh::Create();
    const Ref<MeshRenderer> meshRenderer = Object().AddComponent<MeshRenderer>();
    meshRenderer->SetMesh(mesh);
    // The renderer gets a copy, so changes to this ribbon's material leave the shared asset alone.
    meshRenderer->SetMaterial(material ? material->Copy() : Material::Create());
}

void CustomLineRender2::AddPoint(Vec3 point, Vec3 normal, int index) {
    if (index == atEnd) index = GetNVertices();
    // An index equal to the count is allowed and appends; negative values other than atEnd are
    // dropped.
    if (index < 0 || index > GetNVertices()) return;
    vertices.insert(vertices.begin() + index, Object().InverseTransformPoint(point));
    normals.insert(normals.begin() + index, Object().InverseTransformDirection(normal));
}

void CustomLineRender2::ChangePoint(Vec3 point, Vec3 normal, int index) {
    if (!HasPoint(index)) return;
    vertices[index] = Object().InverseTransformPoint(point);
    normals[index] = Object().InverseTransformDirection(normal);
}

void CustomLineRender2::RemovePoint(int index) {
    if (!HasPoint(index)) return;
    vertices.erase(vertices.begin() + index);
    normals.erase(normals.begin() + index);
}

void CustomLineRender2::Clear() {
    vertices.clear();
    normals.clear();
}

void CustomLineRender2::UpdateMesh(float meshAlpha) {
    if (vertices.empty() || !mesh) return;
    MeshData data;
    float travelled = 0;  // in ribbon widths, so that the picture keeps its shape
    for (int i = 0; i < GetNVertices(); ++i) {
        const Vec3 tangent = TangentAt(i);
        // Each point gives two vertices, half a width to either side, at right angles to both the
        // path and the facing direction.
        const Vec3 side = Normalized(glm::cross(tangent, normals[i])) * (width / 2);
        // Points at x = 0, 1 and 2 with width 0.5 have tangents of length 1, so v runs 2, 4, 6.
        // The check avoids dividing by a width of 0.
        if (width != 0) travelled += glm::length(tangent) / width;
        data.vertices.insert(data.vertices.end(), {vertices[i] - side, vertices[i] + side});
        data.uvs.insert(data.uvs.end(), {Vec2(0, travelled), Vec2(1, travelled)});
    }
    for (int first = 0; first < 2 * (GetNVertices() - 1); first += 2) {
        // Vertices first and first + 1 belong to one point, the next two to the following point.
        // Three points give 6 vertices and 4 triangles; a single point gives no triangles.
        data.triangles.insert(data.triangles.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    data.colors.assign(data.vertices.size(), Colors::white.WithAlpha(meshAlpha));

    // Two corners that no triangle uses keep the bounds wide, so that the ribbon is not culled.
    for (const float corner : {-10.0f, 10.0f}) {
        data.vertices.emplace_back(corner);
        data.uvs.emplace_back(0);
        data.colors.push_back(Colors::clear);
    }
    mesh->SetData(std::move(data));
}

// The alpha field stays as it is, so the next UpdateMesh() without an argument brings the ribbon's
// own opacity back.
void CustomLineRender2::SetAlpha(float meshAlpha) {
    if (!mesh) return;
    std::vector<Color> colors = mesh->Colors();
    for (Color& color : colors) color.a = meshAlpha;
    mesh->SetColors(std::move(colors));
}

// Inner points average the steps on both sides, end points use their one step. The divisor of at
// least 1 covers a single point, whose tangent is zero.
Vec3 CustomLineRender2::TangentAt(int index) const {
    const int before = std::max(index - 1, 0);
    const int after = std::min(index + 1, GetNVertices() - 1);
    return (vertices[after] - vertices[before]) / static_cast<float>(std::max(after - before, 1));
}
