#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/gl/Surface.h"
#include "engine/render/gl/Warmup.h"
#include "engine/text/TextRenderer.h"
#include "support/WorldTest.h"

void PrintTo(const Pixel& pixel, std::ostream* out) { *out << fmt::format("({}, {}, {})", pixel.r, pixel.g, pixel.b); }

namespace {

MATCHER_P(Shows, color, "") {
    const Color difference = arg.ToColor() - color;
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < 0.03f;
}

const RegisterShader swapping({.name = "SwapChannels", .blend = BlendMode::Opaque, .passes = {R"(
    uniform float _Blue;
    void main() { result = vec4(texture(_MainTex, uv).gr, _Blue, 1.0); })"}});

class SwapEffect : public ImageEffect {
    void Rework(Compositor& compositor, const TextureRef& source, const TextureRef& destination) override {
        Material material("SwapChannels");
        material.SetFloat("_Blue", 0.5f);
        compositor.Copy(source, destination, material);
    }
};
REGISTER_TYPE(SwapEffect, ImageEffect);

const RegisterShader halving({.name = "HalfLayer", .blend = BlendMode::Alpha, .passes = {R"(
    uniform vec4 layerOrigin;
    void main() { result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy - layerOrigin.xy), 0) * 0.5; })"}});

/// Lays its camera's picture over the others at half strength.
class HalfLayerEffect : public LayerEffect {
    void Compose(Compositor& compositor, const TextureRef& layer) override {
        compositor.Lay(layer, Material("HalfLayer"));
    }
};
REGISTER_TYPE(HalfLayerEffect, LayerEffect);

/// Lays its camera's picture as it is, or nothing of it while told to hide it.
class HidingLayerEffect : public LayerEffect {
public:
    void Compose(Compositor& compositor, const TextureRef& layer) override { compositor.Lay(layer); }
    bool HidesLayer() const override { return hides; }

    bool hides = false;
};
REGISTER_TYPE(HidingLayerEffect, LayerEffect);

/// Sparks that add light, as a particle system's do: a large one read from its picture's own level, a small one
/// shown near where the driver would read a smaller level, and another large one; then a plain square over their
/// middle.
class SparksAndCover : public Drawable {
public:
    void Draw(DrawList& list) override {
        static const Material shining("Additive");
        list.SetMaterial(&shining);
        list.SetAddsInAnyOrder(true);
        list.AddSprite(spark.get(), {-2, -2, 3.2f, 3.2f}, Colors::red);
        list.AddSprite(spark.get(), {-0.75f, -0.75f, 1.5f, 1.5f}, Colors::green);
        list.AddSprite(spark.get(), {-1.2f, -1.2f, 3.2f, 3.2f}, Colors::blue);
        list.SetMaterial(nullptr);
        list.AddSprite(nullptr, {-0.25f, -0.25f, 0.5f, 0.5f}, cover);
        list.SetAddsInAnyOrder(false);
    }

    static constexpr Color cover{0.2f, 0.2f, 0.2f, 1};
    std::shared_ptr<Sprite> spark = Sprite::Create(Texture::CreateLazily(32, 32, [] {
        Bitmap soft(32, 32, Pixel::From(Colors::white));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) soft.Set(x, y, Pixel::From(Colors::white.WithAlpha((x + y) / 62.0f)));
        }
        return soft;
    }));
};
REGISTER_TYPE(SparksAndCover, Drawable);

bool LookAlike(const Bitmap& one, const Bitmap& other) {
    if (one.Width() != other.Width() || one.Height() != other.Height()) return false;
    for (int y = 0; y < one.Height(); ++y) {
        if (!std::ranges::equal(std::span(one.Row(y), one.Width()), std::span(other.Row(y), other.Width()))) {
            return false;
        }
    }
    return true;
}

/// A screen of 100 by 100 pixels, on which a camera shows ten units each way around the origin.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Screen::SetSize(100, 100);
        camera = AddCamera();
    }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> added = Spawn<Camera>();
        added->orthographic = true;
        added->Object().SetPosition({0, 0, -10});
        return added;
    }

    /// A camera drawn over the first, which sees only the given layer.
    static Ref<Camera> AddCameraAbove(int layer) {
        const Ref<Camera> above = AddCamera();
        above->depth = 1;
        above->layers = LayerMask::Of(layer);
        return above;
    }

    static Ref<SpriteRenderer> AddSquare(Color color, Vec3 position, float side, std::string_view shader = "Sprite") {
        const Ref<SpriteRenderer> square = Spawn<SpriteRenderer>();
        square->sprite =
            Sprite::Create(Texture::CreateLazily(8, 8, [color] { return Bitmap(8, 8, Pixel::From(color)); }));
        square->size = Vec2(side);
        square->SetMaterial(Material::Create(shader));
        square->Object().SetPosition(position);
        return square;
    }

    /// A flat solid of that colour, a unit square stretched by `scale`.
    static Ref<MeshRenderer> AddSolid(Color tint, Vec3 scale) {
        const Ref<MeshRenderer> solid = Spawn<MeshRenderer>();
        solid->SetMesh(Assets::Load<Mesh>("Quad"));
        solid->SetTint(tint);
        solid->Object().SetLocalScale(scale);
        return solid;
    }

    /// Over the first camera's blue, a camera of its own for layer 1, which lays its picture at half strength.
    Ref<Camera> AddHalfLayerCamera() {
        camera->background = Colors::blue;
        camera->layers = LayerMask::Of(0);
        const Ref<Camera> faded = AddCameraAbove(1);
        faded->Object().AddComponent<HalfLayerEffect>();
        return faded;
    }

    static Pixel At(const Bitmap& shot, float x, float y) {
        return shot.Get(RoundToInt(50 + x * 10), RoundToInt(50 + y * 10));
    }
    static Pixel Center() { return At(Offscreen::Screenshot(), 0, 0); }
    /// The frame as drawn with a way of drawing switched off, which is then switched on again.
    static Bitmap ShotWithout(bool& way) {
        way = false;
        Bitmap shot = Offscreen::Screenshot();
        way = true;
        return shot;
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDistanceThenHierarchy) {
    const Ref<SpriteRenderer> red = AddSquare(Colors::red, {0, 0, 0}, 2);
    const Ref<SpriteRenderer> green = AddSquare(Colors::green, {0, 0, 0}, 2);
    EXPECT_THAT(Center(), Shows(Colors::green));
    green->Object().SetPosition({0, 0, 1});
    EXPECT_THAT(Center(), Shows(Colors::red));
    green->sortingOrder = 1;
    EXPECT_THAT(Center(), Shows(Colors::green));
    red->sortingLayer = SortingLayer::Foreground;
    EXPECT_THAT(Center(), Shows(Colors::red));
    red->SetEnabled(false);
    EXPECT_THAT(Center(), Shows(Colors::green));
}

// Pictures few enough pixels beside the text that drawing them the text's way costs less than a change of way.
TEST_F(DrawingTest, PicturesSparksAndTextShareOneDrawCall) {
    AddSquare(Colors::red, {0, 0, 0}, 7);
    AddSquare(Colors::green, {-3, 0, 0}, 2, "Additive");
    AddSquare(Colors::blue.WithAlpha(0.5f), {3, 0, 0}, 2);
    const Ref<TextRenderer> text = Spawn<TextRenderer>();
    text->SetText("I");
    text->size = 500;
    text->color = Colors::white;

    EXPECT_EQ(Offscreen::Draw().drawCalls, 1);
    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_THAT(At(shot, -3, 0), Shows(Color{1, 1, 0}));
    EXPECT_THAT(At(shot, 3, 0), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(shot, 0, 0), Shows(Colors::white));
    EXPECT_THAT(At(shot, 0.8f, 0), Shows(Colors::red));
}

// Light is a sum, so the sparks read the costlier way may be added after the others, but not after what follows them.
TEST_F(DrawingTest, LightAddedOutOfOrderLooksAsIfAddedInOrderAndStaysUnderWhatFollows) {
    Spawn<SparksAndCover>();
    const Bitmap reordered = Offscreen::Screenshot();
    const Bitmap inOrder = ShotWithout(DrawList::addsLightInAnyOrder);
    EXPECT_TRUE(LookAlike(reordered, inOrder));
    EXPECT_THAT(At(reordered, 0, 0), Shows(SparksAndCover::cover));
}

// White, and clear beyond a diamond of that reach about its centre, in half sides across plus half sides upwards.
std::shared_ptr<Sprite> DiamondPicture(float reach) {
    return Sprite::Create(Texture::CreateLazily(32, 32, [reach] {
        Bitmap picture(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const float away = (std::abs(x + 0.5f - 16) + std::abs(y + 0.5f - 16)) / 16;
                if (away <= reach) picture.Set(x, y, Pixel::From(Colors::white.WithAlpha(1 - away / reach * 0.8f)));
            }
        }
        return picture;
    }));
}

// Pictures whose corners are clear are drawn without them: one within its diamond, and one a little beyond it, whose
// corners spare more than an octagon's edges cost. Added as light and blended, turned, flipped and tinted, over what
// they lie on, they look the same drawn whole.
TEST_F(DrawingTest, PicturesCutToWhereTheyAreNotClearLookAsIfDrawnWhole) {
    AddSquare(Colors::blue.WithAlpha(0.8f), {0, 0, 1}, 20);
    for (const float reach : {0.8f, 1.05f}) {
        const std::shared_ptr<Sprite> picture = DiamondPicture(reach);
        const Ref<SpriteRenderer> light = AddSquare(Colors::white, {-1, 0, 0}, 18, "Additive");
        light->sprite = picture;
        light->SetTint({1, 0.5f, 0.2f, 0.9f});
        const Ref<SpriteRenderer> blended = AddSquare(Colors::white, {1.5f, 0.5f, -0.5f}, 17);
        blended->sprite = picture;
        blended->flipX = true;
        blended->Object().SetEulerAngles({0, 0, 30});

        const Bitmap cut = Offscreen::Screenshot();
        EXPECT_TRUE(LookAlike(cut, ShotWithout(DrawList::cutsClearCorners))) << reach;
        EXPECT_GT(At(cut, -1, 0).r, 100) << reach;  // the light is drawn
        light->Object().Destroy();
        blended->Object().Destroy();
    }
}

// A glyph's field is read with a bias of its own, so the size at which its smaller levels begin to be read is not
// a picture's: text of every size looks the same read from the field's own level where it may be.
TEST_F(DrawingTest, TextOfAnySizeReadFromItsOwnLevelLooksAsIfReadThroughItsLevels) {
    const Ref<TextRenderer> text = Spawn<TextRenderer>();
    text->SetText("Quill");
    text->color = Colors::white;
    for (const float size : {1200.0f, 600.0f, 320.0f, 240.0f, 180.0f, 140.0f, 100.0f, 70.0f}) {
        text->size = size;
        const Bitmap ownLevel = Offscreen::Screenshot();
        const Bitmap throughLevels = ShotWithout(Gl::Device::readsOwnLevels);
        EXPECT_TRUE(LookAlike(ownLevel, throughLevels)) << size;
    }
}

TEST_F(DrawingTest, MasksAndOccludersHideWithoutBeingSeen) {
    const Ref<SpriteRenderer> red = AddSquare(Colors::red, {0, 0, 0}, 8);
    const Ref<SpriteRenderer> mask = AddSquare(Colors::white, {0, 0, -1}, 2);
    // Occluders first, for the frame's depth to be made without a stencil, which the masks after them need.
    const std::tuple<std::string, std::string, Color, Color> cases[] = {
        {"Occluder", "Sprite", Colors::black, Colors::red},   {"Mask", "InsideMask", Colors::red, Colors::black},
        {"Mask", "OutsideMask", Colors::black, Colors::red},  {"Mask", "Sprite", Colors::red, Colors::red},
        {"Sprite", "InsideMask", Colors::white, Colors::red}, {"Occluder", "Sprite", Colors::black, Colors::red}};
    for (const auto& [maskShader, redShader, inside, outside] : cases) {
        mask->SetMaterial(Material::Create(maskShader));
        red->SetMaterial(Material::Create(redShader));
        const Bitmap shot = Offscreen::Screenshot();
        EXPECT_THAT(At(shot, 0, 0), Shows(inside)) << maskShader << " " << redShader;
        EXPECT_THAT(At(shot, 3, 0), Shows(outside)) << maskShader << " " << redShader;
    }
}

// Occluders whose pictures hide all they cover are cut out of what lies behind them, rather than drawn into a depth
// buffer: squares partly under them, one turned, one in front and a second occluder over the first look the same
// both ways, to within a step of rounding where a cut falls; one whose picture is partly clear is still drawn into
// the depth buffer, beside those that are cut.
TEST_F(DrawingTest, OccludersCutOutOfWhatLiesBehindLookAsIfDrawnIntoADepthBuffer) {
    AddSquare(Colors::red, {-1.3f, 0.7f, 0}, 4);
    const Ref<SpriteRenderer> turned = AddSquare(Colors::green.WithAlpha(0.6f), {2.1f, -1.7f, 0.5f}, 3.3f);
    turned->Object().SetEulerAngles({0, 0, 30});
    AddSquare(Colors::blue, {0.4f, -0.4f, -2}, 1.5f);
    const Ref<SpriteRenderer> occluder = AddSquare(Colors::white, {0.35f, 0.25f, -1}, 2.7f, "Occluder");
    const Ref<SpriteRenderer> over = AddSquare(Colors::white, {1.6f, -1.1f, -1.5f}, 1.9f, "Occluder");
    const auto aStepApart = [](const Bitmap& one, const Bitmap& other) {
        for (int y = 0; y < one.Height(); ++y) {
            for (int x = 0; x < one.Width(); ++x) {
                const Pixel a = one.Get(x, y);
                const Pixel b = other.Get(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) >
                    1) {
                    return false;
                }
            }
        }
        return true;
    };

    const Bitmap cut = Offscreen::Screenshot();
    const Bitmap inDepth = ShotWithout(DrawList::cutsOccluded);
    EXPECT_TRUE(aStepApart(cut, inDepth));
    EXPECT_THAT(At(cut, 0, 0.5f), Shows(Colors::black));
    EXPECT_THAT(At(cut, -3, 2.5f), Shows(Colors::red));
    EXPECT_THAT(At(cut, 0.4f, -0.4f), Shows(Colors::blue));

    over->sprite = Sprite::Create(Texture::CreateLazily(8, 8, [] {
        Bitmap halfClear(8, 8, Pixel::From(Colors::white));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 4; ++x) halfClear.Set(x, y, Pixel{});
        }
        return halfClear;
    }));
    const Bitmap partlyCut = Offscreen::Screenshot();
    EXPECT_TRUE(aStepApart(partlyCut, ShotWithout(DrawList::cutsOccluded)));
    EXPECT_THAT(At(partlyCut, 0, 0.5f), Shows(Colors::black));
    EXPECT_THAT(At(partlyCut, 2.3f, -1.6f), Shows(Colors::black));
}

// A mask starts the depth buffer for itself, and what it shows still lies under the occluders that are cut.
TEST_F(DrawingTest, OccludersCutBesideAMaskHideWhatTheMaskShowsAsADepthBufferWould) {
    AddSquare(Colors::red, {0, 0, 0}, 6, "InsideMask");
    AddSquare(Colors::white, {0, 0, -0.5f}, 4, "Mask");
    AddSquare(Colors::white, {1, 1, -1}, 2, "Occluder");

    const Bitmap cut = Offscreen::Screenshot();
    const Bitmap inDepth = ShotWithout(DrawList::cutsOccluded);
    EXPECT_TRUE(LookAlike(cut, inDepth));
    EXPECT_THAT(At(cut, 1, 1), Shows(Colors::black));
    EXPECT_THAT(At(cut, -1, -1), Shows(Colors::red));
    EXPECT_THAT(At(cut, 2.5f, -2.5f), Shows(Colors::black));
}

// The frame and a kept layer share one depth buffer, so each pass must find only its own masks in it.
TEST_F(DrawingTest, MasksOnSurfacesThatShareTheirDepthHideOnlyWhatTheirOwnMasksCover) {
    constexpr int upper = 1;
    const Ref<SpriteRenderer> red = AddSquare(Colors::red, {-2, 0, 0}, 4);
    red->SetMaterial(Material::Create("InsideMask"));
    const Ref<SpriteRenderer> redMask = AddSquare(Colors::white, {-2, 0, -1}, 2);
    redMask->SetMaterial(Material::Create("Mask"));
    const Ref<Camera> kept = AddCameraAbove(upper);
    kept->keepsPicture = true;
    camera->layers = LayerMask::Of(0);
    const Ref<SpriteRenderer> green = AddSquare(Colors::green, {2, 0, 0}, 4);
    green->SetMaterial(Material::Create("OutsideMask"));
    const Ref<SpriteRenderer> greenMask = AddSquare(Colors::white, {2, 0, -1}, 2);
    greenMask->SetMaterial(Material::Create("Mask"));
    for (const Ref<SpriteRenderer>& above : {green, greenMask}) above->Object().SetLayer(upper);

    for (const float shift : {0.0f, 0.5f, 1.0f}) {
        redMask->Object().SetPosition({-2 + shift, 0, -1});
        greenMask->Object().SetPosition({2 - shift, 0, -1});
        const Bitmap shot = Offscreen::Screenshot();
        EXPECT_THAT(At(shot, -2 + shift, 0), Shows(Colors::red)) << shift;
        EXPECT_THAT(At(shot, -3.5f, 1.5f), Shows(Colors::black)) << shift;
        EXPECT_THAT(At(shot, 2 - shift, 0), Shows(Colors::black)) << shift;
        EXPECT_THAT(At(shot, 3.5f, 1.5f), Shows(Colors::green)) << shift;
    }
}

TEST_F(DrawingTest, SurfacesShareADepthBufferAsLargeAsThemThatOutlivesTheFirstToDropIt) {
    Offscreen::Draw();  // for the driver to be there
    const auto depthOf = [](const Gl::Surface& surface) {
        surface.Bind();
        GLint name = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        return name;
    };
    Gl::Surface first(64, 32, Gl::Surface::Kind::Plain, Gl::Surface::Depth::Shared);
    Gl::Surface second(64, 32, Gl::Surface::Kind::Plain, Gl::Surface::Depth::Shared);
    Gl::Surface smaller(32, 32, Gl::Surface::Kind::Plain, Gl::Surface::Depth::Shared);
    Gl::Surface taller(32, 64, Gl::Surface::Kind::Plain, Gl::Surface::Depth::Shared);
    Gl::Surface own(64, 32, Gl::Surface::Kind::Plain);
    for (Gl::Surface* surface : {&first, &second, &smaller, &taller, &own}) surface->BindWithDepth();

    EXPECT_NE(depthOf(first), 0);
    EXPECT_EQ(depthOf(first), depthOf(second));
    EXPECT_EQ(depthOf(first), depthOf(smaller)) << "a smaller surface draws within a larger buffer";
    EXPECT_NE(depthOf(first), depthOf(taller)) << "but not beyond it";
    EXPECT_NE(depthOf(first), depthOf(own));
    smaller.DropDepth();
    const GLint shared = depthOf(second);
    first.DropDepth();
    EXPECT_EQ(depthOf(first), 0);
    EXPECT_EQ(depthOf(second), shared);
    EXPECT_EQ(glIsRenderbuffer(static_cast<GLuint>(shared)), GL_TRUE);
    second.DropDepth();
    EXPECT_EQ(glIsRenderbuffer(static_cast<GLuint>(shared)), GL_FALSE) << "the last to drop it frees it";
}

TEST_F(DrawingTest, ASharedDepthHasAStencilOnlyWhereAPassNeedsOne) {
    Offscreen::Draw();  // for the driver to be there
    const auto attached = [](const Gl::Surface& surface, GLenum attachment) {
        surface.Bind();
        GLint name = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        return name;
    };
    Gl::Surface first(64, 32, Gl::Surface::Kind::Plain, Gl::Surface::Depth::Shared);
    Gl::Surface second(64, 32, Gl::Surface::Kind::Plain, Gl::Surface::Depth::Shared);
    Gl::Surface own(64, 32, Gl::Surface::Kind::Plain);
    first.BindWithDepth(false);
    own.BindWithDepth(false);
    EXPECT_NE(attached(first, GL_DEPTH_ATTACHMENT), 0);
    EXPECT_EQ(attached(first, GL_STENCIL_ATTACHMENT), 0);
    EXPECT_NE(attached(own, GL_STENCIL_ATTACHMENT), 0) << "a depth that lasts between frames keeps all it has";
    first.Bind();
    first.ShowDepth(false);
    EXPECT_EQ(attached(first, GL_DEPTH_ATTACHMENT), 0);
    first.ShowDepth(true);
    EXPECT_NE(attached(first, GL_DEPTH_ATTACHMENT), 0);
    EXPECT_EQ(attached(first, GL_STENCIL_ATTACHMENT), 0);

    second.BindWithDepth(true);
    const GLint withStencil = attached(second, GL_STENCIL_ATTACHMENT);
    EXPECT_NE(withStencil, 0);
    EXPECT_EQ(attached(second, GL_DEPTH_ATTACHMENT), withStencil);
    first.BindWithDepth(true);
    EXPECT_EQ(attached(first, GL_STENCIL_ATTACHMENT), withStencil) << "made again with a stencil, and shared";
    first.DropDepth();
    first.BindWithDepth(false);
    EXPECT_EQ(attached(first, GL_DEPTH_ATTACHMENT), withStencil) << "one with a stencil serves where none is needed";
    first.BindWithDepthOf(own);
    EXPECT_EQ(attached(first, GL_STENCIL_ATTACHMENT), attached(own, GL_DEPTH_ATTACHMENT));
    first.BindWithOwnDepth();
    EXPECT_EQ(attached(first, GL_DEPTH_ATTACHMENT), withStencil);
}

TEST_F(DrawingTest, ATargetsDepthIsLetGoOnceUnusedForASecondAndMadeAgainWhenNeeded) {
    Offscreen::Draw();  // for the driver to be there
    Gl::Resources resources;
    const TextureRef target = Texture::CreateTarget(16, 16);
    resources.SurfaceOf(*target).BindWithDepth();
    EXPECT_FALSE(resources.EndFrame());
    for (int frame = 1; frame < 30; ++frame) {
        resources.SurfaceOf(*target);
        EXPECT_FALSE(resources.EndFrame()) << frame;
    }
    EXPECT_TRUE(resources.SurfaceOf(*target).HasDepth());
    resources.SurfaceOf(*target);
    EXPECT_TRUE(resources.EndFrame()) << "a second after its last use";
    EXPECT_FALSE(resources.SurfaceOf(*target).HasDepth());
    resources.SurfaceOf(*target).BindWithDepth();
    EXPECT_TRUE(resources.SurfaceOf(*target).HasDepth());
}

// The frame's depth goes while no camera draws masks, and masks drawn after that hide as they did before.
TEST_F(DrawingTest, MasksHideAsBeforeOnceTheirDepthHasBeenLetGoAndMadeAgain) {
    const Ref<SpriteRenderer> red = AddSquare(Colors::red, {0, 0, 0}, 8);
    const Ref<SpriteRenderer> mask = AddSquare(Colors::white, {0, 0, -1}, 2);
    const auto masked = [&](bool isMasked) {
        mask->SetMaterial(Material::Create(isMasked ? "Mask" : "Sprite"));
        red->SetMaterial(Material::Create(isMasked ? "InsideMask" : "Sprite"));
    };
    masked(true);
    EXPECT_THAT(At(Offscreen::Screenshot(), 3, 0), Shows(Colors::black));
    masked(false);
    for (int frame = 0; frame < 40; ++frame) Offscreen::Draw();
    EXPECT_THAT(At(Offscreen::Screenshot(), 3, 0), Shows(Colors::red));
    masked(true);
    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_THAT(At(shot, 0, 0), Shows(Colors::red));
    EXPECT_THAT(At(shot, 3, 0), Shows(Colors::black));
}

TEST_F(DrawingTest, ALaterCameraDrawsSmoothSolidsOverAnEarlierOne) {
    camera->background = Colors::blue;
    camera->layers = {};
    AddCamera()->depth = 1;
    const Ref<MeshRenderer> solid = AddSolid(Colors::red, {-4.1f, 4, 1});
    AddSquare(Colors::green, {0, 2, 1}, 2)->sortingOrder = 5;

    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_THAT(At(shot, 4, 0), Shows(Colors::blue));
    EXPECT_THAT(At(shot, 0, 2.5f), Shows(Colors::green));
    EXPECT_GT(At(shot, 0, 1.5f).r, 128) << "the solid hides what lies behind it, mirrored or not";
    EXPECT_NEAR(At(shot, 2, 0).b, 128, 32) << "its edge covers half of this pixel";
}

TEST_F(DrawingTest, WhatNoCameraCoversIsBlackInEveryFrame) {
    camera->background = Colors::blue;
    AddSquare(Colors::red, {0, 0, 0}, 4);
    EXPECT_THAT(Center(), Shows(Colors::red));
    camera->viewport = {0.5f, 0, 0.5f, 1};
    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_THAT(shot.Get(25, 50), Shows(Colors::black)) << "the part left of the view";
    EXPECT_THAT(shot.Get(98, 50), Shows(Colors::blue));
    camera->viewport = {0, 0, 1, 1};
    camera->background = Color{0, 0, 1, 0.5f};
    EXPECT_THAT(At(Offscreen::Screenshot(), -4, 0), Shows(Color{0, 0, 0.5f})) << "a clear background lies over black";
}

TEST_F(DrawingTest, ASolidAsTallAsTheViewIsSmoothAndWholeInEveryPartOfItsHeight) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> solid = AddSolid(Colors::red, {4.1f, 9, 1});

    const Bitmap shot = Offscreen::Screenshot();
    for (int row = 6; row < 95; ++row) {
        EXPECT_NEAR(shot.Get(70, row).b, 128, 32) << "its edge covers half of this pixel, on row " << row;
        EXPECT_TRUE(shot.Get(50, row) == shot.Get(50, 50)) << "its face is one colour, on row " << row;
        EXPECT_THAT(shot.Get(80, row), Shows(Colors::blue)) << "on row " << row;
    }
}

TEST_F(DrawingTest, APictureKeptBetweenFramesShowsEveryChange) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> solid = Spawn<MeshRenderer>();
    solid->SetMesh(Assets::Load<Mesh>("Quad"));
    solid->Object().SetLocalScale({3.05f, 3, 1});
    const Ref<SpriteRenderer> square = AddSquare(Colors::green, {1, 1, -1}, 2);
    const Ref<SpriteRenderer> painted = AddSquare(Colors::white, {-3, -3, -1}, 2);
    const TextureRef canvas = Texture::Create(Bitmap(1, 1, Pixel::From(Colors::red)));
    painted->sprite = Sprite::Create(canvas);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a solid moves",
         [&] {
             solid->Object().SetPosition({2, 0, 0});
         }},
        {"it is tinted", [&] { solid->SetTint(Colors::red); }},
        {"a picture goes behind it",
         [&] {
             square->Object().SetPosition({1, 1, 1});
         }},
        {"a texture is painted", [&] { canvas->Edit().Set(0, 0, Pixel::From(Colors::white)); }},
        {"the camera moves",
         [&] {
             camera->Object().SetPosition({1, 0, -10});
         }},
        {"the solid goes", [&] { solid->Object().SetActive(false); }},
        {"two far corners change",
         [&] {
             square->Object().SetPosition({7, 7, -1});
             painted->Object().SetPosition({-7, -7, -1});
         }},
        {"the backdrop moves", [&] {
             square->Object().SetPosition({-1, 2, 1});
         }}};
    for (const auto& [what, change] : changes) {
        const std::string before = Offscreen::Screenshot().Pack();
        change();
        for (int frame = 0; frame < 8; ++frame) Offscreen::Draw();  // a moving view is smooth again once it rests
        const std::string patched = Offscreen::Screenshot().Pack();
        camera->background = Colors::black;  // so that nothing of the picture can be kept
        Offscreen::Draw();
        camera->background = Colors::blue;
        EXPECT_TRUE(patched != before) << what;
        EXPECT_TRUE(patched == Offscreen::Screenshot().Pack()) << what;
    }
    EXPECT_EQ(Offscreen::Draw().drawCalls, 1) << "only what lies over the backdrop is drawn again";
}

// The lower camera's picture changes every frame, so the kept layer must be laid again wherever it does.
TEST_F(DrawingTest, AKeptLayerShowsEveryChangeOverTheCamerasBefore) {
    constexpr int upper = 1;
    camera->background = Colors::blue;
    camera->layers = LayerMask::Of(0);
    const Ref<SpriteRenderer> below = AddSquare(Colors::white, {0, 0, 0}, 4);
    const Ref<Camera> kept = AddCameraAbove(upper);
    kept->keepsPicture = true;
    const auto addAbove = [&](Color color, Vec3 position, float side) {
        const Ref<SpriteRenderer> square = AddSquare(color, position, side);
        square->Object().SetLayer(upper);
        return square;
    };
    const Ref<SpriteRenderer> square = addAbove(Colors::green, {1, 1, 0}, 2);
    const Ref<SpriteRenderer> painted = addAbove(Colors::white, {-3, -3, 0}, 2);
    const TextureRef canvas = Texture::Create(Bitmap(1, 1, Pixel::From(Colors::red)));
    painted->sprite = Sprite::Create(canvas);
    const Ref<SpriteRenderer> last = addAbove(Color{1, 0, 0, 0.5f}, {5, -5, 0}, 3);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the last one drawn moves",
         [&] {
             last->Object().SetPosition({3, -3, 0});
         }},
        {"a square moves",
         [&] {
             square->Object().SetPosition({2, 0, 0});
         }},
        {"it is tinted", [&] { square->SetTint(Colors::red); }},
        {"a texture is painted", [&] { canvas->Edit().Set(0, 0, Pixel::From(Colors::white)); }},
        {"two far corners change",
         [&] {
             square->Object().SetPosition({4, 4, 0});
             painted->Object().SetPosition({-4, -4, 0});
         }},
        {"the camera moves",
         [&] {
             kept->Object().SetPosition({0.5f, 0, -10});
         }},
        {"a square goes", [&] { square->Object().SetActive(false); }}};
    for (const auto& [what, change] : changes) {
        below->Object().SetPosition(below->Object().Position() + Vec3(0.5f, 0, 0));
        const std::string before = Offscreen::Screenshot().Pack();
        change();
        const std::string patched = Offscreen::Screenshot().Pack();
        kept->keepsPicture = false;
        const std::string whole = Offscreen::Screenshot().Pack();
        kept->keepsPicture = true;
        EXPECT_TRUE(patched != before) << what;
        EXPECT_TRUE(patched == whole) << what;
    }
    Offscreen::Draw();
    EXPECT_EQ(Offscreen::Draw().drawCalls, 0) << "the kept layer lies in the kept picture below, and neither changed";
    camera->background = Colors::clear;  // a lower camera whose picture is not kept
    Offscreen::Draw();
    EXPECT_EQ(Offscreen::Draw().drawCalls, 2) << "the lower camera's square, and the kept layer laid over it";
}

// A kept layer straight over a kept backdrop lies in that picture. What the lower camera draws over its backdrop
// still lies under the layer, and a layer with an effect is laid over the frame as before.
TEST_F(DrawingTest, AKeptLayerInTheBackdropBelowLooksAsIfLaidOverTheFrame) {
    constexpr int upper = 1;
    camera->background = Colors::blue;
    camera->layers = LayerMask::Of(0);
    const Ref<SpriteRenderer> backdrop = AddSquare(Colors::white, {-2, 0, 2}, 12);
    const Ref<SpriteRenderer> drifting = AddSquare(Color{1, 1, 0, 0.5f}, {-8, 0, 0}, 3);
    const Ref<Camera> kept = AddCameraAbove(upper);
    kept->keepsPicture = true;
    const Ref<SpriteRenderer> glass = AddSquare(Color{1, 0, 0, 0.5f}, {0, 0, 0}, 6);
    const Ref<SpriteRenderer> wall = AddSquare(Colors::green, {5, 5, 0}, 4);
    glass->Object().SetLayer(upper);
    wall->Object().SetLayer(upper);
    Ref<HalfLayerEffect> effect;

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"what lies over the backdrop goes under the layer",
         [&] {
             drifting->Object().SetPosition({-2, 1, 0});
         }},
        {"and under another part of it",
         [&] {
             drifting->Object().SetPosition({5, 4, 0});
         }},
        {"and out from under it",
         [&] {
             drifting->Object().SetPosition({-9, -8, 0});
         }},
        {"a square of the layer moves",
         [&] {
             wall->Object().SetPosition({2, -5, 0});
         }},
        {"the layer takes an effect", [&] { effect = kept->Object().AddComponent<HalfLayerEffect>(); }},
        {"and loses it", [&] { effect->SetEnabled(false); }},
        {"the backdrop is tinted", [&] {
             backdrop->SetTint({0.5f, 0.5f, 1, 1});
         }}};
    const auto drift = [&] { drifting->Object().SetPosition(drifting->Object().Position() + Vec3(0.5f, 0.25f, 0)); };
    for (const auto& [what, change] : changes) {
        // The change comes in the second of two frames in a row with the layer kept, while what lies under it
        // drifts, and the third follows a frame drawn without it.
        drift();
        Offscreen::Draw();
        change();
        for (int frame = 1; frame < 3; ++frame) {
            drift();
            const std::string patched = Offscreen::Screenshot().Pack();
            kept->keepsPicture = false;
            const std::string whole = Offscreen::Screenshot().Pack();
            kept->keepsPicture = true;
            EXPECT_TRUE(patched == whole) << what << ", frame " << frame;
        }
    }
}

// Where a kept layer is wholly opaque it is copied over the picture below, from the frame after it was drawn; where
// it has just been drawn again, or shows anything below, it is blended.
TEST_F(DrawingTest, AKeptLayerLaidInPartsLooksAsIfDrawnWhole) {
    constexpr int upper = 1;
    camera->background = Colors::blue;
    camera->layers = LayerMask::Of(0);
    const Ref<SpriteRenderer> below = AddSquare(Colors::white, {-8, 0, 0}, 6);
    const Ref<Camera> kept = AddCameraAbove(upper);
    kept->keepsPicture = true;
    // Over several of the layer's tiles, whichever way they fall.
    const Ref<SpriteRenderer> wall = AddSquare(Colors::green, {1, 1, 0}, 15);
    const Ref<SpriteRenderer> glass = AddSquare(Color{1, 0, 0, 0.5f}, {-4, -6, 0}, 6);
    wall->Object().SetLayer(upper);
    glass->Object().SetLayer(upper);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing in the layer", [] {}},
        {"the opaque square turns translucent",
         [&] {
             wall->SetTint({1, 1, 1, 0.5f});
         }},
        {"it turns opaque again", [&] { wall->SetTint(Colors::white); }},
        {"it moves",
         [&] {
             wall->Object().SetPosition({-2, 3, 0});
         }},
        {"it goes", [&] { wall->Object().SetActive(false); }}};
    for (const auto& [what, change] : changes) {
        change();
        // The frame that draws the change, and those after it that lay what it drew, while the picture below moves.
        for (int frame = 0; frame < 3; ++frame) {
            below->Object().SetPosition(below->Object().Position() + Vec3(2, 0, 0));
            const std::string patched = Offscreen::Screenshot().Pack();
            kept->keepsPicture = false;
            const std::string whole = Offscreen::Screenshot().Pack();
            kept->keepsPicture = true;
            EXPECT_TRUE(patched == whole) << what << ", frame " << frame;
        }
    }
}

TEST_F(DrawingTest, ALayerEffectLaysTheCamerasOwnPictureOverTheOthers) {
    const Ref<Camera> faded = AddHalfLayerCamera();
    const Ref<SpriteRenderer> square = AddSquare(Colors::red, {0, 0, 0}, 4);
    square->Object().SetLayer(1);
    for (const bool keepsPicture : {false, true}) {
        faded->keepsPicture = keepsPicture;
        square->Object().SetPosition({0, 0, 0});
        Bitmap shot = Offscreen::Screenshot();
        EXPECT_THAT(At(shot, 0, 0), Shows(Color{0.5f, 0, 0.5f})) << keepsPicture;
        EXPECT_THAT(At(shot, 4, 4), Shows(Colors::blue)) << keepsPicture;
        // The layer is laid only around what it shows, and what it showed before is gone from it.
        square->Object().SetPosition({3, 3, 0});
        shot = Offscreen::Screenshot();
        EXPECT_THAT(At(shot, 0, 0), Shows(Colors::blue)) << keepsPicture;
        EXPECT_THAT(At(shot, 3, 3), Shows(Color{0.5f, 0, 0.5f})) << keepsPicture;
        EXPECT_THAT(At(shot, -3, -3), Shows(Colors::blue)) << keepsPicture;
    }
}

// A layer is only as large as its camera's part of the screen, and is read back where that part lies.
TEST_F(DrawingTest, ALayerOfPartOfTheScreenIsLaidWhereItsCameraDraws) {
    camera->background = Colors::blue;
    camera->layers = LayerMask::Of(0);
    const Ref<Camera> upper = AddCameraAbove(1);
    upper->viewport = {0.3f, 0.2f, 0.5f, 0.6f};
    const Ref<SpriteRenderer> square = AddSquare(Colors::red, {2, -3, 0}, 3);
    square->Object().SetLayer(1);
    const std::string plain = Offscreen::Screenshot().Pack();
    const Vec2 middle = upper->WorldToScreen({2, -3, 0});
    ASSERT_GT(middle.x, 30);
    EXPECT_THAT(Offscreen::Screenshot().Get(RoundToInt(middle.x), RoundToInt(middle.y)), Shows(Colors::red));

    upper->keepsPicture = true;
    EXPECT_TRUE(Offscreen::Screenshot().Pack() == plain) << "kept, with no effect";
    upper->Object().AddComponent<HidingLayerEffect>();
    for (const bool keepsPicture : {false, true}) {
        upper->keepsPicture = keepsPicture;
        square->Object().SetPosition({-1, 2, 0});
        Offscreen::Screenshot();
        square->Object().SetPosition({2, -3, 0});
        EXPECT_TRUE(Offscreen::Screenshot().Pack() == plain) << "through an effect, kept " << keepsPicture;
    }
}

TEST_F(DrawingTest, SolidsGoWithoutSamplesWhileTheViewMovesAndAreSmoothSoonAfterItRests) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> solid = AddSolid(Colors::red, {4.1f, 4, 1});
    const Ref<MeshRenderer> behind = AddSolid(Colors::green, {2, 8, 1});
    behind->Object().SetPosition({-2, 0, 1});
    const auto edge = [] { return At(Offscreen::Screenshot(), 2, 0).b; };

    EXPECT_NEAR(edge(), 128, 32) << "at rest, the edge covers half of this pixel";
    for (const float depth : {-11.0f, -12.0f}) {
        camera->Object().SetPosition({0, 0, depth});  // the view moves, and the solid stays where it was on screen
        const Bitmap shot = Offscreen::Screenshot();
        const int moving = At(shot, 2, 0).b;
        EXPECT_TRUE(moving < 16 || moving > 240) << "in motion, a pixel is in or out: " << moving;
        const Pixel front = At(shot, -1.5f, 0);
        EXPECT_TRUE(front.r > 128 && front.g < 32) << "the nearer solid still hides the farther";
        EXPECT_GT(At(shot, -1.5f, 3).g, 128);
    }
    for (int frame = 0; frame < 7; ++frame) Offscreen::Draw();  // at rest, an eighth of the view at a time
    EXPECT_NEAR(edge(), 128, 32) << "smooth again once it has rested for eight frames";
    EXPECT_NEAR(edge(), 128, 32) << "and stays so";
}

// The depth of a rough picture is let go once it is all smooth, and made again when the view next moves.
TEST_F(DrawingTest, SolidsHideWhatLiesBehindThemInEachMotionAfterARest) {
    camera->background = Colors::blue;
    AddSolid(Colors::red, {4.1f, 4, 1});
    const Ref<MeshRenderer> behind = AddSolid(Colors::green, {2, 8, 1});
    behind->Object().SetPosition({-2, 0, 1});
    for (const float depth : {-11.0f, -12.0f}) {
        camera->Object().SetPosition({0, 0, depth});
        const Bitmap shot = Offscreen::Screenshot();
        const Pixel front = At(shot, -1.5f, 0);
        EXPECT_TRUE(front.r > 128 && front.g < 32) << "the nearer solid hides the farther at " << depth;
        EXPECT_GT(At(shot, -1.5f, 3).g, 128);
        for (int frame = 0; frame < 10; ++frame) Offscreen::Draw();
    }
}

// A view in motion is what the player sees, and while it settles the rest of it still is: a fold of cloth a hair in
// front of a wall must hide the wall there as it does at rest, whichever of the two is drawn first.
TEST_F(DrawingTest, SolidsAHairApartHideOneAnotherInMotionAsAtRest) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> red = AddSolid(Colors::red, {4, 4, 1});
    const Ref<MeshRenderer> green = AddSolid(Colors::green, {4, 4, 1});
    constexpr float hair = 0.002f;  // well under a step of 16 bits over the camera's reach
    const struct {
        const char* what;
        float redDepth;
        float greenDepth;
    } cases[] = {{"red in front", 0, hair}, {"green in front", hair, 0}, {"red in front, farther off", 40, 40 + hair}};
    float cameraDepth = -10;
    for (const auto& [what, redDepth, greenDepth] : cases) {
        red->Object().SetPosition({0, 0, redDepth});
        green->Object().SetPosition({0, 0, greenDepth});
        const bool isRedInFront = redDepth < greenDepth;
        for (const bool isMoving : {false, true}) {
            if (isMoving) {
                camera->Object().SetPosition({0, 0, cameraDepth -= 0.5f});
            } else {
                for (int frame = 0; frame < 10; ++frame) Offscreen::Draw();
            }
            const Pixel shown = Center();
            const char* when = isMoving ? "in motion" : "at rest";
            EXPECT_EQ(shown.r > 128, isRedInFront) << what << ", " << when;
            EXPECT_EQ(shown.g > 128, !isRedInFront) << what << ", " << when;
        }
    }
}

TEST_F(DrawingTest, AFirstViewBeneathACoverGoesWithoutSamplesAndIsSmoothOnceUncovered) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> solid = AddSolid(Colors::red, {4.1f, 4, 1});
    const auto edge = [] { return At(Offscreen::Screenshot(), 2, 0).b; };

    FrameRenderer::SetScreenCovered(true);
    const int covered = edge();
    EXPECT_TRUE(covered < 16 || covered > 240) << "beneath the cover, a pixel is in or out: " << covered;
    FrameRenderer::SetScreenCovered(false);
    for (int frame = 0; frame < 7; ++frame) Offscreen::Draw();
    EXPECT_NEAR(edge(), 128, 32) << "smooth eight frames after";
    FrameRenderer::SetScreenCovered(true);
    EXPECT_NEAR(edge(), 128, 32) << "a cover over a view already shown changes nothing";
}

// While the view settles, what changes is drawn without samples; once it has settled, it is smoothed everywhere it
// went.
TEST_F(DrawingTest, WhatMovesWhileTheViewSettlesIsSmoothOnceItHasSettledAsIfDrawnWhole) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> solid = AddSolid(Colors::red, {3.05f, 3, 1});
    Offscreen::Draw();
    camera->Object().SetPosition({0.5f, 0, -10});
    Offscreen::Draw();
    for (int frame = 0; frame < 8; ++frame) {
        solid->Object().SetPosition({0.78f * static_cast<float>(frame) - 2.985f, 0.3f * static_cast<float>(frame), 0});
        Offscreen::Draw();
    }
    const Bitmap settled = Offscreen::Screenshot();
    camera->background = Colors::black;  // so that nothing of the picture can be kept
    Offscreen::Draw();
    camera->background = Colors::blue;
    const Bitmap whole = Offscreen::Screenshot();
    EXPECT_NEAR(At(whole, 0.4f, 1).b, 128, 32) << "the edge covers half of this pixel";
    EXPECT_TRUE(settled.Pack() == whole.Pack());
}

TEST_F(DrawingTest, InMotionASeamBetweenSolidsTakesTheirColourWhileOpenSpaceShowsTheBackground) {
    camera->background = Colors::blue;
    // The gap between them, from 0.02 to 0.08, holds the middle of the pixel in the middle of the screen.
    for (const auto& [middle, width] : {std::pair{-2.49f, 5.02f}, std::pair{2.54f, 4.92f}}) {
        const Ref<MeshRenderer> solid = AddSolid(Colors::red, {width, 4, 1});
        solid->Object().SetPosition({middle, 0, 0});
    }
    Offscreen::Draw();
    camera->Object().SetPosition({0, 0, -11});

    const Bitmap shot = Offscreen::Screenshot();
    const Pixel seam = At(shot, 0, 0);
    EXPECT_TRUE(seam.r > 128 && seam.b < 32) << "the seam is filled";
    EXPECT_THAT(At(shot, 0, 3), Shows(Colors::blue)) << "what no solid covers";
}

TEST_F(DrawingTest, AFirstPictureCoversTheScreenCutAtItsLongerSides) {
    // Three bands across, of which the square screen can show only the middle one whole, its top two rows yellow.
    Bitmap bands(30, 10, Pixel::From(Colors::green));
    bands.SetBlock(0, 0, Bitmap(10, 10, Pixel::From(Colors::red)));
    bands.SetBlock(20, 0, Bitmap(10, 10, Pixel::From(Colors::blue)));
    constexpr Color yellow{1, 1, 0, 1};
    bands.SetBlock(10, 8, Bitmap(10, 2, Pixel::From(yellow)));
    Offscreen::DrawPicture(bands);

    const Bitmap shot = Offscreen::LastFrame();
    for (const auto& [x, y] : {std::pair{-3.0f, -4.5f}, std::pair{0.0f, 0.0f}, std::pair{3.0f, 2.0f}}) {
        EXPECT_THAT(At(shot, x, y), Shows(Colors::green)) << x << ", " << y;
    }
    EXPECT_THAT(At(shot, 0, 4.8f), Shows(yellow)) << "the picture's top row";
}

TEST_F(DrawingTest, ATrailFollowsItsObjectAndThenFades) {
    AddTemplate("Comet", R"({"position": [-4, 0], "TrailRenderer": {"seconds": 1, "width": 4, "color": "#FF0000"}})");
    const Ref<SceneObject> comet = Instantiate("Comet");
    Step();
    comet->SetPosition({1, 0, 0});
    Step();
    EXPECT_THAT(Center(), Shows(Colors::red));
    Wait(1.2f);
    EXPECT_THAT(Center(), Shows(Colors::black));
}

TEST_F(DrawingTest, ShowsEditsToATextureAndTheWayUp) {
    const TextureRef texture = Texture::Create(Bitmap(20, 20, Pixel::From(Colors::red)));
    AddSquare(Colors::white, {0, 0, 0}, 10)->sprite = Sprite::Create(texture);
    EXPECT_THAT(Center(), Shows(Colors::red));

    texture->Edit().SetBlock(-5, -5, Bitmap(15, 15, Pixel::From(Colors::green)));
    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_THAT(At(shot, -3, -3), Shows(Colors::green));
    EXPECT_THAT(At(shot, -3, 3), Shows(Colors::red));
}

TEST_F(DrawingTest, AnEffectReworksWhatACameraDrewIntoATarget) {
    const Ref<Camera> inner = AddCamera();
    inner->depth = -1;
    inner->layers = {};
    inner->background = Colors::red;
    inner->target = Texture::CreateTarget(16, 16);
    inner->Object().AddComponent<SwapEffect>();
    AddSquare(Colors::white, {0, 0, 0}, 2)->OwnMaterial()->SetTexture("_MainTex", inner->target);

    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_THAT(At(shot, 0, 0), Shows(Color{0, 1, 0.5f}));
    EXPECT_THAT(At(shot, 3, 0), Shows(Colors::black));
}

TEST_F(DrawingTest, PixelsAreReadOnlyWhenDrawnAndDroppedWithTheirScene) {
    int paintings = 0;
    AddSquare(Colors::white, {0, 0, 0}, 2)->sprite = Sprite::Create(Texture::CreateLazily(1600, 900, [&] {
        ++paintings;
        return Bitmap(1600, 900);
    }));
    Step(3);
    EXPECT_EQ(paintings, 0);
    Offscreen::Draw();
    const size_t bytesWhileShown = Offscreen::Draw().textureBytes;
    EXPECT_EQ(paintings, 1);

    AddScene("Empty", "{}");
    LoadScene("Empty");
    EXPECT_EQ(bytesWhileShown - Offscreen::Draw().textureBytes, 1600 * 900 * sizeof(Pixel));
}

}  // namespace

TEST_F(DrawingTest, APictureOfHalfAMegabyteOrMoreIsLetGoInTheFirstFrameWithoutItAndPaintedAgainWhenShown) {
    int paintings = 0;
    const Ref<SpriteRenderer> large = AddSquare(Colors::white, {-2.5f, 0, 0}, 2);
    large->sprite = Sprite::Create(Texture::CreateLazily(1600, 900, [&] {
        ++paintings;
        return Bitmap(1600, 900, Pixel::From(Colors::red));
    }));
    // As a level's opening banner, under a megabyte.
    const Ref<SpriteRenderer> banner = AddSquare(Colors::white, {0, 2.5f, 0}, 1);
    banner->sprite = Sprite::Create(Texture::Create(Bitmap(1280, 170, Pixel::From(Colors::blue))));
    const Ref<SpriteRenderer> small = AddSquare(Colors::white, {2.5f, 0, 0}, 2);
    small->sprite = Sprite::Create(Texture::Create(Bitmap(100, 100, Pixel::From(Colors::green))));
    Offscreen::Draw();
    const size_t bytesWhileShown = Offscreen::Draw().textureBytes;

    large->Object().SetActive(false);
    banner->Object().SetActive(false);
    small->Object().SetActive(false);
    const size_t letGo = (1600 * 900 + 1280 * 170) * sizeof(Pixel);
    EXPECT_EQ(bytesWhileShown - Offscreen::Draw().textureBytes, letGo) << "the small one stays";
    EXPECT_EQ(bytesWhileShown - Offscreen::Draw().textureBytes, letGo);

    large->Object().SetActive(true);
    banner->Object().SetActive(true);
    small->Object().SetActive(true);
    const Bitmap shot = Offscreen::Screenshot();
    EXPECT_EQ(paintings, 2);
    EXPECT_THAT(At(shot, -2.5f, 0), Shows(Colors::red));
    EXPECT_THAT(At(shot, 0, 2.5f), Shows(Colors::blue));
    EXPECT_THAT(At(shot, 2.5f, 0), Shows(Colors::green));
}

TEST_F(DrawingTest, AKeptLayerIsLetGoWhileItsEffectHidesItAndPaintedWholeWhenShownAgain) {
    camera->background = Colors::blue;
    camera->layers = LayerMask::Of(0);
    const Ref<Camera> kept = AddCameraAbove(1);
    kept->keepsPicture = true;
    const Ref<HidingLayerEffect> effect = kept->Object().AddComponent<HidingLayerEffect>();
    const Ref<SpriteRenderer> square = AddSquare(Colors::red, {0, 0, 0}, 4);
    square->Object().SetLayer(1);
    Offscreen::Draw();
    const size_t bytesWithTheLayer = Offscreen::Draw().textureBytes;

    effect->hides = true;
    const size_t bytesWithout = Offscreen::Draw().textureBytes;
    // The layer reaches from the screen's corner just past the square, whose far corner is at 70 pixels.
    EXPECT_GE(bytesWithTheLayer - bytesWithout, 70 * 70 * sizeof(Pixel));
    EXPECT_LT(bytesWithTheLayer - bytesWithout, 80 * 80 * sizeof(Pixel));
    EXPECT_THAT(Center(), Shows(Colors::blue));
    square->Object().SetPosition({3, 3, 0});  // while hidden

    effect->hides = false;
    const Bitmap shown = Offscreen::Screenshot();
    EXPECT_THAT(At(shown, 3, 3), Shows(Colors::red));
    EXPECT_THAT(At(shown, 0, 0), Shows(Colors::blue)) << "nothing of the layer as it was before it was hidden";
    EXPECT_EQ(Offscreen::Draw().textureBytes, bytesWithout + 100 * 100 * sizeof(Pixel)) << "to the screen's far corner";
}

// Masks need a depth buffer, shared only between surfaces of one size: a layer with masks is the screen's size, so
// that it uses the screen's own, however little of the screen it shows.
// Its masks are drawn in the screen's depth, which serves a smaller layer too.
TEST_F(DrawingTest, ALayerMadeAfreshWithMasksReachesOnlyAsFarAsItsSquaresAndMasksAsTheScreenWould) {
    const Ref<HalfLayerEffect> effect = AddHalfLayerCamera()->Object().GetComponent<HalfLayerEffect>();
    const Ref<SpriteRenderer> red = AddSquare(Colors::red, {-3, -3, 0}, 2);
    red->SetMaterial(Material::Create("InsideMask"));
    const Ref<SpriteRenderer> mask = AddSquare(Colors::white, {-3.5f, -3, -1}, 1);
    for (const Ref<SpriteRenderer>& square : {red, mask}) square->Object().SetLayer(1);
    // Without a mask the white square is drawn over the red.
    const std::tuple<std::string, size_t, Color, Color> cases[] = {
        {"Mask", 64 * 64, Color{0.5f, 0, 0.5f}, Colors::blue},
        {"Sprite", 64 * 64, Color{0.5f, 0.5f, 1}, Color{0.5f, 0, 0.5f}},
    };
    for (const auto& [maskShader, layerPixels, insideTheMask, outsideTheMask] : cases) {
        mask->SetMaterial(Material::Create(maskShader));
        effect->SetEnabled(true);
        Offscreen::Draw();
        const size_t bytesWithTheLayer = Offscreen::Draw().textureBytes;
        const Bitmap shot = Offscreen::Screenshot();
        EXPECT_THAT(At(shot, -3.5f, -3), Shows(insideTheMask)) << maskShader;
        EXPECT_THAT(At(shot, -2.5f, -3), Shows(outsideTheMask)) << maskShader;
        EXPECT_THAT(At(shot, 3, 3), Shows(Colors::blue)) << maskShader;
        effect->SetEnabled(false);
        EXPECT_EQ(bytesWithTheLayer - Offscreen::Draw().textureBytes, layerPixels * sizeof(Pixel)) << maskShader;
    }
}

TEST_F(DrawingTest, ALayerMadeAfreshForAnEffectIsLetGoInTheFirstFrameWithoutTheEffect) {
    const Ref<HalfLayerEffect> effect = AddHalfLayerCamera()->Object().GetComponent<HalfLayerEffect>();
    AddSquare(Colors::red, {0, 0, 0}, 4)->Object().SetLayer(1);
    Offscreen::Draw();
    const size_t bytesWithTheLayer = Offscreen::Draw().textureBytes;

    effect->SetEnabled(false);
    EXPECT_EQ(bytesWithTheLayer - Offscreen::Draw().textureBytes, 100 * 100 * sizeof(Pixel));
    EXPECT_THAT(Center(), Shows(Colors::red));

    effect->SetEnabled(true);
    EXPECT_THAT(Center(), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_EQ(Offscreen::Draw().textureBytes, bytesWithTheLayer);
}

TEST_F(DrawingTest, WarmingTheDriverUpChangesNothingThatIsDrawnAtRestOrInMotion) {
    camera->background = Colors::blue;
    const Ref<MeshRenderer> solid = AddSolid(Colors::red, {4.1f, 4, 1});
    AddSquare(Color{0, 1, 0, 0.5f}, {0, 2, 1}, 2);  // partly behind the solid
    const auto drawn = [&] {
        std::vector<std::string> shots;
        for (const float depth : {-10.0f, -11.0f}) {
            camera->Object().SetPosition({0, 0, depth});
            shots.push_back(Offscreen::Screenshot().Pack());  // in motion, but for the first
            for (int frame = 0; frame < 4; ++frame) Offscreen::Draw();
            shots.push_back(Offscreen::Screenshot().Pack());  // at rest
        }
        camera->Object().SetPosition({0, 0, -10});
        for (int frame = 0; frame < 5; ++frame) Offscreen::Draw();
        return shots;
    };
    const std::vector<std::string> before = drawn();

    Gl::Warmup::Ask();
    Offscreen::Draw();
    EXPECT_FALSE(Gl::Warmup::IsDone()) << "a piece a frame";
    for (int frame = 0; frame < 4; ++frame) Offscreen::Draw();
    EXPECT_TRUE(Gl::Warmup::IsDone());
    const std::vector<std::string> after = drawn();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(before[i] == after[i]) << "shot " << i;
}
