#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/MeshData.h"

/// Triangles, baked or built by code. The mesh "Quad" is a unit square that faces the camera.
class Mesh : public Asset {
public:
    static constexpr std::string_view kind = "mesh";

    explicit Mesh(MeshData data);

    /// Throws when a triangle names a vertex that is not there; so does `SetData`.
    static AssetRef<Mesh> Create(MeshData data = {});
    static AssetRef<Mesh> Decode(const AssetSource& source);
    AssetRef<Mesh> Copy() const;

    /// Every vertex has an entry in each list: what was left out is filled in as white, unlit and facing the camera.
    const MeshData& Data() const;
    /// The same, for the driver to copy: what was let go is read again only until `LetGoOfVertices`.
    const MeshData& DataToUpload() const;
    void SetData(MeshData value);
    const std::vector<Color>& Colors() const { return Data().colors; }
    void SetColors(std::vector<Color> colors);
    /// For when the driver holds the vertices: a large mesh read from a bundle and not changed since lets go of its
    /// own copy of them and of its triangles, and reads them again, for good, if anything but the driver asks for
    /// them. Where its parts lie stays known.
    void LetGoOfVertices() const;

    const Bounds& GetBounds() const { return bounds; }
    std::int64_t RuntimeBytes() const override;

    /// Each part is drawn with a material of its own.
    size_t PartCount() const { return data.partStarts.size() + 1; }
    std::span<const int> Part(size_t index) const;
    /// Where a part lies among the triangles' vertex numbers, without reading them.
    struct IndexRange {
        size_t first = 0;
        size_t count = 0;
    };
    IndexRange PartRange(size_t index) const;

    /// Changes with the data: two meshes with the same stamp look the same.
    uint64_t Stamp() const { return stamp; }

private:
    void ReadVerticesAgain() const;

    mutable MeshData data;
    /// Of `data.triangles`, also once they are let go.
    size_t triangleIndexCount = 0;
    Bounds bounds;
    uint64_t stamp = 0;
    bool isAsBaked = false;
    mutable bool isHeldWhole = true;
    mutable bool isKeptWhole = false;
};
