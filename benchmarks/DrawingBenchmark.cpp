/*
 * Times whole frames of a populated world drawn off screen beside frames of the plainer limit
 * scene, and reports both with their ratio. The world is built once from a camera, sprites and a
 * canvas of labels; after that one step function, which advances the world and draws it, is run
 * again and again. The camera comes from a template, so it has to be registered before it is
 * instantiated, as do the labels.
 */
#include "Benchmark.h"
#include "engine/Engine.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "playtest/Limit.h"

namespace {

constexpr int benchSpriteColumns = 20;
constexpr int labelColumns = 5;
constexpr std::array pictures = {"icon_coin", "icon_crystal", "icon_heart", "icon_star", "icon_lock", "icon_gear"};

// One world unit is one pixel, counted from the middle of the screen.
void AddCamera() {
    // The size is half the height of the view: 360 units up and 360 down cover the 720 pixels.
    Assets::Add(Templates::templateKind, "Eye",
                R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 360}})");
    Instantiate("Eye");
}

void AddSprite(AssetRef<Sprite> picture, Vec2 position, Vec2 size) {
    const Ref<SpriteRenderer> renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(picture);
    renderer->size = size;
    renderer->Object().SetPosition({position, 0});
}

void AddLabels(int count) {
    Assets::Add(Templates::templateKind, "Labels", R"({"Canvas": {}})");
    const Ref<SceneObject> canvas = Instantiate("Labels");
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("Label{}", i);
        // Doubled braces come out of the format as single ones. Label 7 stands in column 2 of row
        // 1, so it reads "Score 1259" at x 2 * 240 - 480 = 0 and y 110 - 275 = -165.
        Assets::Add(
            Templates::templateKind, name,
            fmt::format(
                R"({{"Label": {{"text": "Score {}", "outline": 3, "shadow": [0, -2], "size": [220, 50], "at": [{}, {}]}}}})",
                1000 + 37 * i, i % labelColumns * 240 - 480, i / labelColumns * 110 - 275));
        Instantiate(name, canvas);
    }
}

/// A backdrop, 300 sprites and 30 labels at 1280 by 720, beside the limit, which has no labels and one draw call.
/// The budget is 10 draw calls.
Json MeasureDrawing() {
    World world;
    AddCamera();
    AddSprite(Sprite::Create(Texture::Create(Bitmap(1920, 1080, {30, 36, 71, 255}))), {0, 0}, Screen::Size());
    for (int i = 0; i < 300; ++i) {
        // The grid is centred: sprite 0 lies at (-589, -322) and sprite 299, in column 19 of row
        // 14, at (589, 322). Steps of 62 by 46 are smaller than the 64 of a sprite, so neighbours
        // overlap and have to be blended.
        const Vec2 position = Vec2(i % benchSpriteColumns, i / benchSpriteColumns) * Vec2(62, 46) - Vec2(589, 322);
        AddSprite(Assets::Require<Sprite>(pictures.at(i % pictures.size())), position, Vec2(64));
    }
    AddLabels(30);

    // Overwritten by each step, so the draw calls reported are those of the last frame.
    FrameCost cost;
    const auto step = [&] { world.Step(1.0f / 30, [&] { cost = Offscreen::Draw(); }); };
    step();  // for the driver to be started, which the limit draws with
    Limit limit;
    const auto limitFrame = [&] { limit.DrawFrames(1); };
    const double limitBefore = MicrosecondsPerCall(20, limitFrame);
    const double microseconds = MicrosecondsPerCall(20, step);
    // The limit is timed on both sides of the world's frames and the faster result kept, so that a
    // slow spell during one of them does not flatter the ratio.
    const double limitMicroseconds = std::min(limitBefore, MicrosecondsPerCall(20, limitFrame));
    return Json::Object({{"frameMilliseconds", std::round(microseconds / 100) / 10},
                         {"drawCalls", cost.drawCalls},
                         {"limitMilliseconds", std::round(limitMicroseconds / 100) / 10},
                         {"frameRatio", std::round(microseconds / limitMicroseconds * 100) / 100}});
}

const Benchmark drawingBenchmark("drawing", MeasureDrawing);

}  // namespace
