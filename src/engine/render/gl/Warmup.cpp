#include "engine/render/gl/Warmup.h"

#include <bit>

#include "engine/base/Screen.h"
#include "engine/base/WorldState.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/ShaderSources.h"

namespace Gl::Warmup {
namespace {

// The driver's code depends on the kinds of surface and picture and on the way of blending, and of the sizes only on
// whether each side is a power of two.
constexpr glm::ivec4 block{0, 0, 3, 3};
constexpr Color background{0.3f, 0.2f, 0.4f, 1};

int SideLike(int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? 4 : 3; }

/// A little surface shaped as one of that size is.
Surface ShapedLike(glm::ivec2 size, Surface::Kind kind) { return {SideLike(size.x), SideLike(size.y), kind}; }

glm::ivec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

/// As the smoothing tile is, an eighth of the screen.
glm::ivec2 TileSize() { return {(Screen::Width() + 3) / 4, (Screen::Height() + 1) / 2}; }

struct Progress {
    bool isAsked = false;
    int nextPiece = 0;
};

/// Two faces of one square, so that one of them is drawn whichever way the driver culls.
AssetRef<Mesh> Square() {
    MeshData data;
    data.vertices = {{-1, -1, 0.5f}, {-1, 1, 0.5f}, {1, -1, 0.5f}, {1, 1, 0.5f}};
    data.triangles = {0, 1, 2, 2, 1, 3, 0, 2, 1, 2, 3, 1};
    return Mesh::Create(std::move(data));
}

/// Lit solids, see-through meshes and pictures over them, as a room's scenery has.
void DrawScenery(Device& device, const View& view) {
    static const AssetRef<Mesh> square = Square();
    const Material lit("Lit");
    device.DrawLit(*square, 0, lit, Mat4(1), Colors::white);
    device.DrawLit(*square, 0, lit, Mat4(1), Color{1, 1, 1, 0.5f});
    DrawList list(device, view);
    list.AddSprite(nullptr, Rect::FromCorners({-1, -1}, {1, 1}), Color{1, 1, 1, 0.5f});
    const Material additive("Additive");
    list.SetMaterial(&additive);
    list.AddSprite(nullptr, Rect::FromCorners({-1, -1}, {1, 1}), Color{1, 1, 1, 0.5f});
    list.Reset();
    device.Flush();
}

// As a still view is drawn: with samples, a tile at a time, averaged and copied into place.
void DrawSmoothly(Device& device) {
    Surface samples = ShapedLike(TileSize(), Surface::Kind::Multisampled);
    Surface averaged = ShapedLike(TileSize(), Surface::Kind::Plain);
    Surface kept = ShapedLike(ScreenSize(), Surface::Kind::Plain);
    const View view{.pixels = block};
    device.Begin(samples, view);
    device.Cover({.image = kept.ImageId(), .blend = BlendMode::Opaque}, Colors::white);
    device.Clear(background);
    device.StartDepth();
    DrawScenery(device, view);
    device.Flush();
    samples.CopyTo(averaged.Framebuffer(), block);
    averaged.CopyTo(kept.Framebuffer(), block, {0, 0});
    device.Finish();
}

// As a moving view is drawn: without samples, its seams filled, and copied onto the screen.
void DrawRoughly(Device& device) {
    Surface kept = ShapedLike(ScreenSize(), Surface::Kind::Plain);
    Surface screen = ShapedLike(ScreenSize(), Surface::Kind::Plain);
    const View view{.pixels = block};
    device.Begin(kept, view);
    device.Clear(Colors::clear);
    device.StartDepth();
    DrawScenery(device, view);
    device.Flush();

    screen.BindWithDepthOf(kept);
    device.Begin(screen, view);
    device.SetDepthTest(true);
    glDepthRangef(1, 1);
    device.Cover(
        {.image = kept.ImageId(), .blend = BlendMode::Opaque, .fragment = ShaderSources::seamFillingFragment.data()},
        background);
    device.Flush();
    glDepthRangef(0, 1);
    screen.BindWithOwnDepth();
    kept.CopyTo(screen.Framebuffer(), block);
    device.Finish();
}

using Piece = void (*)(Device&);
constexpr std::array<Piece, 2> pieces{DrawSmoothly, DrawRoughly};

}  // namespace

void Ask() { WorldState<Progress>().isAsked = true; }

void Step(Device& device) {
    device.GetResources().MakeNextProgram();
    Progress& progress = WorldState<Progress>();
    if (!progress.isAsked || IsDone()) return;
    if (progress.nextPiece == 0) {
        // A room's own programs, both in one frame, so that the driver builds its compiler for them once.
        device.GetResources().LitProgram(false);
        device.GetResources().FlatProgram(ShaderSources::seamFillingFragment);
    }
    pieces.at(progress.nextPiece++)(device);
}

bool IsDone() { return WorldState<Progress>().nextPiece == static_cast<int>(pieces.size()); }

}  // namespace Gl::Warmup
