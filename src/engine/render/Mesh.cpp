#include "engine/render/Mesh.h"

#include "engine/assets/Fallbacks.h"

namespace {

uint64_t lastStamp = 0;

std::optional<AssetSource> BuiltInMesh(std::string_view name) {
    if (name != "Quad") return std::nullopt;
    const MeshData quad{.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                        .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                        .triangles = {0, 1, 2, 0, 2, 3}};
    return AssetSource{"Quad", quad.Pack()};
}

const RegisterFallback builtInMeshes(Mesh::kind, BuiltInMesh);

void Validate(const MeshData& data) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(data.vertices); };
    if (data.triangles.size() % 3 != 0 || !std::ranges::all_of(data.triangles, isVertex)) {
        throw std::out_of_range("a triangle of the mesh lacks a vertex");
    }
    const auto isTriangle = [&](int start) {
        return start >= 0 && start <= std::ssize(data.triangles) && start % 3 == 0;
    };
    if (!std::ranges::is_sorted(data.partStarts) || !std::ranges::all_of(data.partStarts, isTriangle)) {
        throw std::out_of_range("a part of the mesh does not start at a triangle");
    }
}

}  // namespace

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

std::int64_t Mesh::RuntimeBytes() const {
    const auto bytes = [](const auto& list) { return static_cast<std::int64_t>(list.size() * sizeof(list[0])); };
    return bytes(data.vertices) + bytes(data.normals) + bytes(data.uvs) + bytes(data.colors) + bytes(data.glows) +
           bytes(data.triangles);
}

AssetRef<Mesh> Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

AssetRef<Mesh> Mesh::Decode(const AssetSource& source) { return Create(MeshData::Unpack(source.bytes)); }

AssetRef<Mesh> Mesh::Copy() const { return std::make_shared<Mesh>(*this); }

void Mesh::SetData(MeshData value) {
    Validate(value);
    data = std::move(value);
    const size_t count = data.vertices.size();
    data.normals.resize(count, Axis::back);
    data.uvs.resize(count, Vec2(0));
    data.colors.resize(count, Colors::white);
    data.glows.resize(count, 0);
    bounds = BoundsOf(data.vertices);
    stamp = ++lastStamp;
}

void Mesh::SetColors(std::vector<Color> colors) {
    data.colors = std::move(colors);
    data.colors.resize(data.vertices.size(), Colors::white);
    stamp = ++lastStamp;
}

std::span<const int> Mesh::Part(size_t index) const {
    const size_t start = index == 0 ? 0 : data.partStarts.at(index - 1);
    const size_t end = index < data.partStarts.size() ? data.partStarts[index] : data.triangles.size();
    return std::span(data.triangles).subspan(start, end - start);
}
