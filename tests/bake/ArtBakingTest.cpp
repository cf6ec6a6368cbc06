/*
 * Bakes small drawings and mesh descriptions that each test writes for itself, then checks the
 * loaded sprites, materials and meshes, or the errors reported. Sources must be written before the
 * bake and assets asked for after it, since the fixture's `Bake` points the data path at the new
 * output and restarts the world. Solids are judged by signed volume, which shows a wrong shape as
 * well as triangles wound the wrong way.
 */
#include "bake/BakeTest.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ArtBakingTest = BakeTest;

std::string Svg(std::string_view attributes, std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="40" {}>{}</svg>)", attributes,
                       body);
}

// Positive for a closed surface whose triangles all face outwards.
float VolumeOf(const MeshData& mesh) {
    float volume = 0;
    // Adds up the signed tetrahedra between the origin and each triangle. On a closed surface the
    // choice of origin cancels out, so a shape moved by `at` keeps its volume.
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.triangles[i + n]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ArtBakingTest, ADrawingGivesItsVariantsWithSharedDefinitionsRecoloured) {
    // The fill takes two steps to resolve: `paint` borrows its stop from `base`, and both sit in a
    // file of their own. The variants name `#aaa` where the stop says `#AAA`, so case must not
    // matter.
    Write("resources/paints.defs.svg", Svg("", R"(<linearGradient id="base"><stop stop-color="#AAA"/></linearGradient>
                                                  <linearGradient id="paint" href="#base"/>)"));
    Write("resources/flag.svg",
          Svg(R"(data-pivot="0 1" data-ppu="10" data-border="1 2 3 4" data-variants="red: #aaa=#f00; blue: #aaa=#00f")",
              R"x(<rect width="20" height="20" fill="url(#paint)"/>)x"));
    BakeCleanly();

    const AssetRef<Sprite> red = Assets::Require<Sprite>("flag_red");
    // At 10 to the unit, 20 by 40 becomes 2 by 4. The pivot "0 1" is the top left corner, so the
    // rectangle runs from -4 up to 0.
    EXPECT_EQ(red->AroundPivot(red->WorldSize()), (Rect{0, -4, 2, 4}));
    EXPECT_EQ(red->GetBorder().bottom, 4);
    const Bitmap pixels = red->GetTexture()->Pixels();
    // Rows count from the bottom and the rectangle fills the drawing's upper half, so row 50 is
    // painted and row 10 is clear.
    EXPECT_EQ(pixels.Get(15, 50), Pixel::From(Colors::red));
    EXPECT_EQ(pixels.Get(15, 10).a, 0);

    const AssetRef<Material> blue = Assets::Require<Material>("flag_blue");
    EXPECT_EQ(blue->GetTexture()->GetTexture()->Pixels().Get(15, 50), Pixel::From(Colors::blue));
}

TEST_F(ArtBakingTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from the sizes: the sphere takes radii, 4/3 * pi * 1 * 2 * 1 = 8 * pi /
    // 3; the mirror over two axes makes four unit boxes; the extruded L has an area of 3 and a
    // depth of 2, so 6. A 48-sided polygon inside a circle lacks about 0.3% of its area, well
    // within the 3% allowed below.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "bevel": 1)", 3.8f},
        {R"("box": 1, "at": [3, 4, 5], "mirror": "xz")", 4},
        {R"("box": 1, "at": [3, 0, 0], "repeat": {"count": 5, "turn": [0, 72, 0]})", 5},
        {R"("sphere": [1, 2, 1], "sides": 48)", 8 * pi / 3},
        {R"("cylinder": [1, 2], "sides": 48)", 2 * pi},
        {R"("cone": [1, 3], "sides": 48)", pi},
        {R"("lathe": [[1, 2], [1, 0]], "sides": 48)", 2 * pi},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("tube": [[0, 0, 0], [0, 5, 0], [0, 10, 0]], "radius": 0.1, "sides": 48)", pi / 10},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The group adds an offset of its own, so a shape's `at` is tested inside a moved parent
        // too.
        const std::string shape = R"({"at": [1, 1, 1], "group": [{)" + cases[i].first + "}]}";
        Write(fmt::format("resources/{}.mesh.json", i), R"({"shapes": [)" + shape + "]}");
    }
    BakeCleanly();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [shape, volume] = cases[i];
        EXPECT_NEAR(VolumeOf(Assets::Require<Mesh>(std::to_string(i))->Data()), volume, volume * 0.03f) << shape;
    }
}

TEST_F(ArtBakingTest, AMeshReusesAnotherInItsOwnColoursAndPosesForAPicture) {
    Write("resources/block.mesh.json", R"({"colors": {"paint": "#0000FF"}, "shapes": [{"box": 1, "color": "paint"}]})");
    Write("resources/tower.mesh.json", R"({"picture": "tower_picture", "colors": {"paint": "#FF0000"},
        "shapes": [{"mesh": "block"}, {"mesh": "block", "at": [0, 1, 0], "part": 1}]})");
    BakeCleanly();

    const AssetRef<Mesh> tower = Assets::Require<Mesh>("tower");
    // Two unit boxes, the second raised by 1, stand 2 high.
    EXPECT_NEAR(tower->GetBounds().size.y, 2, 1e-4);
    EXPECT_EQ(tower->Part(0).size(), tower->Part(1).size());
    const Bitmap picture = Assets::Require<Sprite>("tower_picture")->GetTexture()->Pixels();
    EXPECT_GT(picture.Get(110, 100).r, 100);
    // Any blue would mean that the block had kept its own `paint` instead of taking the tower's.
    EXPECT_EQ(picture.Get(110, 100).b, 0);
    EXPECT_EQ(picture.Get(5, 128).a, 0);
}

TEST_F(ArtBakingTest, ABadSourceIsNamedWithThePlaceOfItsFault) {
    const std::array<std::string, 3> cases[] = {
        {"bad.svg", "<svg>\n\n<g></svg>", "line 3"},
        {"bad.svg", Svg("", R"x(<rect fill="url(#gone)"/>)x"), "#gone"},
        {"bad.svg", Svg(R"(data-border="30")", ""), "data-border"},
        {"bad.svg", Svg(R"(data-pivot="middle")", ""), "data-pivot"},
        {"bad.mesh.json", R"({"shapes": [{"box": 1}, {"box": 1, "color": "teak"}]})", "shape 1: \"teak\""},
        {"bad.mesh.json", R"({"shapes": [{"bocks": 1}]})", "bocks"},
        {"bad.mesh.json", R"({"shapes": [{"mesh": "bad"}]})", "contains itself"},
        {"bad.font.json", R"({"file": "Missing.ttf"})", "Missing.ttf"},
    };
    // `ElementsAre` with one matcher demands exactly one error. Shapes are counted from 0, so
    // "shape 1" is the second in the list.
    for (const auto& [file, text, mention] : cases) {
        Write("resources/" + file, text);
        EXPECT_THAT(Bake().errors, ElementsAre(AllOf(HasSubstr(file), HasSubstr(mention))));
        // Left in place, `bad.svg` would add its error to those of the mesh cases that follow.
        std::filesystem::remove(folder / "assets/resources" / file);
    }
}

}  // namespace
