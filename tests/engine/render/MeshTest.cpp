/*
 * Checks when a mesh gives up its vertex memory and that what it reads back equals what was baked.
 * Strip builds the data, Pack turns it into an asset source, and RuntimeBytes shows whether the
 * vertices are held. The order of calls matters: reading through DataToUpload still lets them go
 * afterwards, while reading through Part and Data keeps them.
 */
#include "engine/render/Mesh.h"
#include "support/WorldTest.h"

namespace {

using MeshTest = WorldTest;

/// A strip of quads with a colour, a glow and a place in the picture for each vertex, in two parts.
MeshData Strip(int quads) {
    // Needs at least one quad, since the column number is divided by the count. Each column adds
    // two vertices, so 200 quads give 402 vertices and 1200 indices.
    MeshData data;
    for (int i = 0; i <= quads; ++i) {
        const auto x = static_cast<float>(i);
        for (const float y : {0.0f, 1.0f}) {
            data.vertices.emplace_back(x, y, x * 0.5f);
            data.normals.emplace_back(0, 0, -1);
            data.uvs.emplace_back(x / static_cast<float>(quads), y);
            data.colors.push_back(Color{x / static_cast<float>(quads), y, 0.5f, 1});
            data.glows.push_back(y * 0.25f);
        }
    }
    for (int i = 0; i < quads; ++i) {
        const int low = 2 * i;
        // Column i holds vertices 2i at the bottom and 2i + 1 at the top, so quad 0 becomes
        // triangles 0, 1, 2 and 2, 1, 3.
        data.triangles.insert(data.triangles.end(), {low, low + 1, low + 2, low + 2, low + 1, low + 3});
    }
    // Dividing before multiplying keeps the split on a whole quad: 200 quads start the second part
    // at index 600, and 5 would start it at 12.
    data.partStarts = {quads / 2 * 6};
    return data;
}

TEST_F(MeshTest, ALargeBakedMeshLetsGoOfItsVerticesAndReadsThemAgainWhole) {
    const MeshData baked = Strip(200);
    Assets::Add(Mesh::kind, "Bridge", baked.Pack());
    const AssetRef<Mesh> mesh = Assets::Require<Mesh>("Bridge");
    const std::int64_t wholeBytes = mesh->RuntimeBytes();
    const Bounds bounds = mesh->GetBounds();
    const uint64_t stamp = mesh->Stamp();

    mesh->LetGoOfVertices();
    const std::int64_t letGoBytes = mesh->RuntimeBytes();
    EXPECT_LT(letGoBytes, wholeBytes / 8);
    EXPECT_EQ(mesh->PartCount(), 2);
    EXPECT_EQ(mesh->PartRange(0).first, 0);
    EXPECT_EQ(mesh->PartRange(1).first, baked.triangles.size() / 2);
    EXPECT_EQ(mesh->PartRange(1).count, baked.triangles.size() / 2);
    EXPECT_EQ(mesh->GetBounds().center, bounds.center);
    EXPECT_EQ(mesh->GetBounds().size, bounds.size);
    // The parts and bounds were answered without bringing the vertices back, or the size would
    // have grown.
    EXPECT_EQ(mesh->RuntimeBytes(), letGoBytes);

    // The driver, making its copy again, needs them only until it holds it.
    EXPECT_EQ(mesh->DataToUpload().triangles, baked.triangles);
    EXPECT_EQ(mesh->DataToUpload().vertices, baked.vertices);
    mesh->LetGoOfVertices();
    EXPECT_EQ(mesh->RuntimeBytes(), letGoBytes);

    EXPECT_EQ(mesh->Part(1).size(), baked.triangles.size() / 2);
    // Part 1 begins at index 600 of the whole list, and its indices still count from the mesh's
    // first vertex.
    EXPECT_EQ(mesh->Part(1).front(), baked.triangles.at(baked.triangles.size() / 2));
    const MeshData& again = mesh->Data();
    EXPECT_EQ(again.vertices, baked.vertices);
    EXPECT_EQ(again.normals, baked.normals);
    EXPECT_EQ(again.uvs, baked.uvs);
    EXPECT_EQ(again.colors, baked.colors);
    EXPECT_EQ(again.glows, baked.glows);
    EXPECT_EQ(again.triangles, baked.triangles);
    // Letting go and reading again is no change to the mesh, so the stamp stays.
    EXPECT_EQ(mesh->Stamp(), stamp);

    // Read again, it is asked for by more than the driver.
    mesh->LetGoOfVertices();
    EXPECT_EQ(mesh->RuntimeBytes(), wholeBytes);
}

TEST_F(MeshTest, KeepsTheVerticesThatCannotBeReadAgainAsTheyAre) {
    Assets::Add(Mesh::kind, "Bridge", Strip(200).Pack());
    // The colours are set on a copy, which then differs from the baked source it came from.
    const AssetRef<Mesh> recoloured = Assets::Require<Mesh>("Bridge")->Copy();
    recoloured->SetColors({Colors::red});
    const std::pair<std::string, AssetRef<Mesh>> cases[] = {
        {"built by code", Mesh::Create(Strip(200))},
        {"changed since it was read", recoloured},
        {"small", Assets::Require<Mesh>("Quad")},
    };
    for (const auto& [what, mesh] : cases) {
        const std::int64_t wholeBytes = mesh->RuntimeBytes();
        mesh->LetGoOfVertices();
        EXPECT_EQ(mesh->RuntimeBytes(), wholeBytes) << what;
    }
    // The baked first vertex is (0, 0, 0.5), so red shows that the change was not lost to a fresh
    // read.
    EXPECT_EQ(recoloured->Colors().front(), Colors::red);
}

}  // namespace
