/*
 * Holds a mesh's geometry and decides how long its vertex lists stay in memory. SetData checks the
 * data, fills in the short lists and gives a new stamp. A baked mesh can drop its lists once they
 * are uploaded and read them again by name, for good through Data or until the next release
 * through DataToUpload. Bounds, part starts and the index count are kept throughout, so they can
 * be asked for without a read.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Fallbacks.h"
#include "engine/base/Log.h"

namespace {

// Shared by all meshes, so new data never gets a stamp already in use; a copy keeps its stamp
// until it is changed.
uint64_t lastStamp = 0;
// A smaller mesh is not worth reading again.
constexpr size_t leastVerticesLetGo = 256;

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
        // A start equal to the size is allowed and makes an empty last part: with 6 indices, 0, 3
        // and 6 pass, while 4 and 9 throw.
        return start >= 0 && start <= std::ssize(data.triangles) && start % 3 == 0;
    };
    if (!std::ranges::is_sorted(data.partStarts) || !std::ranges::all_of(data.partStarts, isTriangle)) {
        throw std::out_of_range("a part of the mesh does not start at a triangle");
    }
}

// Emptying a list keeps its memory; this gives it back.
template <class T>
void LetGo(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

void FillIn(MeshData& data) {
    // Resizing pads short lists and also cuts those longer than the vertices, so one index fits
    // every list.
    const size_t count = data.vertices.size();
    data.normals.resize(count, Axis::back);
    data.uvs.resize(count, Vec2(0));
    data.colors.resize(count, Colors::white);
    data.glows.resize(count, 0);
}

}  // namespace

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

const MeshData& Mesh::Data() const {
    if (!isHeldWhole) {
        // Set only when the lists had to be read again; from then on LetGoOfVertices leaves this
        // mesh alone.
        ReadVerticesAgain();
        isKeptWhole = true;
    }
    return data;
}

const MeshData& Mesh::DataToUpload() const {
    if (!isHeldWhole) ReadVerticesAgain();
    return data;
}

void Mesh::LetGoOfVertices() const {
    // Only unchanged baked data can be read again, so anything else must stay. References and
    // spans taken from the lists earlier must not be used after this.
    if (!isAsBaked || !isHeldWhole || isKeptWhole || data.vertices.size() < leastVerticesLetGo) return;
    LetGo(data.vertices);
    LetGo(data.normals);
    LetGo(data.uvs);
    LetGo(data.colors);
    LetGo(data.glows);
    LetGo(data.triangles);
    isHeldWhole = false;
}

// Asked for by more than the driver, a mesh keeps what it read again; the driver, which drops a mesh's copy once it
// has not been drawn for a while, only needs it until it holds its copy again.
void Mesh::ReadVerticesAgain() const {
    const std::optional<AssetSource> source = Assets::Read(kind, Name());
    if (!source) throw std::runtime_error(fmt::format("the mesh \"{}\" cannot be read again", Name()));
    MeshData again = MeshData::Unpack(source->bytes);
    // The baked lists may be short, so they need the same filling as in SetData. Nothing is moved
    // into the mesh until reading has succeeded.
    FillIn(again);
    data.vertices = std::move(again.vertices);
    data.normals = std::move(again.normals);
    data.uvs = std::move(again.uvs);
    data.colors = std::move(again.colors);
    data.glows = std::move(again.glows);
    data.triangles = std::move(again.triangles);
    isHeldWhole = true;
}

std::int64_t Mesh::RuntimeBytes() const {
    // Capacity counts the memory really held; lists that were let go have none and add 0.
    const auto bytes = [](const auto& list) { return static_cast<std::int64_t>(list.capacity() * sizeof(list[0])); };
    return bytes(data.vertices) + bytes(data.normals) + bytes(data.uvs) + bytes(data.colors) + bytes(data.glows) +
           bytes(data.triangles);
}

AssetRef<Mesh> Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

AssetRef<Mesh> Mesh::Decode(const AssetSource& source) {
    AssetRef<Mesh> mesh = Create(MeshData::Unpack(source.bytes));
    // Has to follow Create, since SetData clears the flag.
    mesh->isAsBaked = true;
    return mesh;
}

AssetRef<Mesh> Mesh::Copy() const { return std::make_shared<Mesh>(*this); }

void Mesh::SetData(MeshData value) {
    // Checked before anything is assigned, so a throw leaves a mesh's earlier data as it was.
    Validate(value);
    data = std::move(value);
    FillIn(data);
    bounds = BoundsOf(data.vertices);
    stamp = ++lastStamp;
    triangleIndexCount = data.triangles.size();
    isAsBaked = false;
    isHeldWhole = true;
}

void Mesh::SetColors(std::vector<Color> colors) {
    // Brings back lists that were let go before the flag below rules out reading them again;
    // without it the vertex count would be 0 and the colours would be cut to nothing.
    Data();
    data.colors = std::move(colors);
    data.colors.resize(data.vertices.size(), Colors::white);
    stamp = ++lastStamp;
    isAsBaked = false;
}

std::span<const int> Mesh::Part(size_t index) const {
    const IndexRange range = PartRange(index);
    return std::span(Data().triangles).subspan(range.first, range.count);
}

Mesh::IndexRange Mesh::PartRange(size_t index) const {
    const size_t start = index == 0 ? 0 : data.partStarts.at(index - 1);
    // With 12 indices and part starts 3 and 9, the parts are (0, 3), (3, 6) and (9, 3). The stored
    // count ends the last part because the triangles may have been let go.
    const size_t end = index < data.partStarts.size() ? data.partStarts[index] : triangleIndexCount;
    return {start, end - start};
}
