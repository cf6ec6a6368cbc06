#include "engine/render/FrameRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <unordered_map>

#include "engine/base/Guarded.h"
#include "engine/base/Heap.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Preparing.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/Warmup.h"
#include "engine/world/Scenes.h"

namespace {

using FrameRendererStage = Drawable::Stage;

constexpr float overlayDepth = 10000;
// A pass over a flat layer's few pictures costs less than one over a room's meshes, so its blocks are joined less.
constexpr int64_t layerPassPixels = 128 * 128;

/// Four corners over the whole view, with no vertices to read: `shown` is the part of the picture that they show,
/// as the lower left corner and the size.
constexpr std::string_view coverVertex = R"(
uniform vec4 shown;
out vec2 uv;

void main() {
    vec2 corner = vec2(gl_VertexID % 2, gl_VertexID / 2);
    uv = shown.xy + corner * shown.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view coverFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;

void main() {
    result = texture(picture, uv);
}
)";

/// Notes that the scene has changed since the last frame was drawn, and which scene was loaded last: the game makes
/// an empty scene the active one and loads what it shows beside it.
struct SceneWatch : Tracked {
    SceneWatch() {
        Scenes::OnActiveSceneChanged.Subscribe(this, &SceneWatch::OnChanged);
        Scenes::OnSceneLoaded.Subscribe(this, &SceneWatch::OnLoaded);
    }
    void OnChanged(const std::string& /*from*/, const std::string& /*to*/) { hasChanged = true; }
    void OnLoaded(const std::string& name, SceneMode /*mode*/) { shown = name; }

    bool hasChanged = true;
    std::optional<std::string> shown;
};

struct ScreenCover {
    bool isCovered = false;
};

View ViewOf(const Camera& camera) {
    const SceneObject& eye = camera.Object();
    const Rect pixels = camera.PixelRect();
    return {.viewProjection = camera.ViewProjection(),
            .pixels = glm::ivec4(pixels.Min(), pixels.Size()),
            .position = eye.Position(),
            .right = eye.Right(),
            .up = eye.Up(),
            .forward = eye.Forward()};
}

View WholeScreen() {
    const Vec2 size = Screen::Size();
    return {.viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -overlayDepth, overlayDepth),
            .pixels = glm::ivec4(0, 0, size)};
}

void RunEffects(const Camera& camera, Compositor& compositor, void (CameraEffect::*hook)(Compositor&)) {
    for (const Ref<CameraEffect>& effect : camera.Object().GetComponents<CameraEffect>()) {
        if (effect->IsActiveAndEnabled())
            Guarded("a camera effect", effect.Get(), [&] { (*effect.*hook)(compositor); });
    }
}

void DrawOne(DrawList& list, Drawable& drawable, void (Drawable::*draw)(DrawList&)) {
    list.BeginPiece(&drawable);
    Guarded("drawing", &drawable, [&] {
        list.SetTransform(drawable.Object().LocalToWorld());
        (drawable.*draw)(list);
    });
    Guarded("drawing", &drawable, [&] { list.Reset(); });
}

bool HasSolids(std::span<const DrawOrder::Item> items) {
    return std::ranges::count(items, FrameRendererStage::Solid, &DrawOrder::Item::stage) > 0;
}

bool UsesStencil(std::span<const DrawOrder::Item> items) {
    return std::ranges::any_of(items, [](const DrawOrder::Item& item) { return item.drawable->UsesStencil(); });
}

bool HasMasks(std::span<const DrawOrder::Item> items) {
    return !items.empty() && items.front().stage == FrameRendererStage::Mask;
}

LayerEffect* LayerEffectOf(const Camera& camera) {
    for (const Ref<LayerEffect>& effect : camera.Object().GetComponents<LayerEffect>()) {
        if (effect->IsActiveAndEnabled()) return effect.Get();
    }
    return nullptr;
}

bool KeepsLayer(const Camera& camera) { return camera.keepsPicture && camera.background.a <= 0 && !camera.target; }

/// The parts of the block that lie outside all the holes, which do not overlap.
std::vector<glm::ivec4> Outside(const glm::ivec4& block, std::span<const glm::ivec4> holes) {
    std::vector<glm::ivec4> parts;
    if (!Gl::IsEmpty(block)) parts.push_back(block);
    for (const glm::ivec4& hole : holes) {
        std::vector<glm::ivec4> left;
        for (const glm::ivec4& part : parts) {
            const glm::ivec4 cut = Gl::Overlap(part, hole);
            if (Gl::IsEmpty(cut)) {
                left.push_back(part);
                continue;
            }
            const int top = part.y + part.w;
            const int right = part.x + part.z;
            const glm::ivec4 pieces[] = {{part.x, part.y, part.z, cut.y - part.y},
                                         {part.x, cut.y + cut.w, part.z, top - cut.y - cut.w},
                                         {part.x, cut.y, cut.x - part.x, cut.w},
                                         {cut.x + cut.z, cut.y, right - cut.x - cut.z, cut.w}};
            for (const glm::ivec4& piece : pieces) {
                if (!Gl::IsEmpty(piece)) left.push_back(piece);
            }
        }
        parts = std::move(left);
    }
    return parts;
}

/// The same blocks with each two that overlap joined, so that none do.
std::vector<glm::ivec4> JoinedWhereTheyOverlap(std::vector<glm::ivec4> blocks) {
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (size_t i = 0; i < blocks.size() && !hasJoined; ++i) {
            for (size_t j = i + 1; j < blocks.size() && !hasJoined; ++j) {
                if (Gl::IsEmpty(Gl::Overlap(blocks[i], blocks[j]))) continue;
                blocks[i] = Gl::Around(blocks[i], blocks[j]);
                blocks.erase(blocks.begin() + static_cast<ptrdiff_t>(j));
                hasJoined = true;
            }
        }
    }
    return blocks;
}

bool HasEffects(const Camera& camera) {
    return std::ranges::any_of(camera.Object().GetComponents<CameraEffect>(),
                               [](const Ref<CameraEffect>& effect) { return effect->IsActiveAndEnabled(); });
}

/// True when `layer`'s kept layer would be laid as it is straight over `below`'s picture, inside its view: then it
/// can lie in below's kept picture, and be laid again only where either of them changes.
bool CanLayInto(const Camera& below, const glm::ivec4& belowPixels, const Camera& layer) {
    const glm::ivec4 layerPixels = ViewOf(layer).pixels;
    return KeepsLayer(layer) && !below.target && !HasEffects(below) && !HasEffects(layer) &&
           Gl::Overlap(layerPixels, belowPixels) == layerPixels;
}

/// True when the camera's background and all it draws lie over every pixel of the frame.
bool CoversTheFrame(const Camera& camera) {
    return camera.background.a >= 1 && !camera.target && LayerEffectOf(camera) == nullptr &&
           ViewOf(camera).pixels == glm::ivec4(0, 0, Screen::Width(), Screen::Height());
}

}  // namespace

/// The costly bottom of the screen, a room or a backdrop: kept between frames, and drawn again only where it changes.
struct FrameRenderer::KeptPicture {
    KeptPicture(int width, int height) : surface(width, height, Gl::Surface::Kind::Plain) {}

    /// The piece of the view, from the top left, that is to be drawn smoothly next.
    glm::ivec4 NextPiece(const glm::ivec4& viewPixels) {
        const int piece = pieces - roughPieces--;
        const int column = piece % piecesAcross;
        const int row = piece / piecesAcross;
        const int left = viewPixels.x + viewPixels.z * column / piecesAcross;
        const int right = viewPixels.x + viewPixels.z * (column + 1) / piecesAcross;
        const int top = viewPixels.y + viewPixels.w - viewPixels.w * row / piecesDown;
        const int bottom = viewPixels.y + viewPixels.w - viewPixels.w * (row + 1) / piecesDown;
        return {left, bottom, right - left, top - bottom};
    }

    // An eighth of the screen with samples costs about half a frame drawn whole without them, so that a frame which
    // smooths a piece costs no more than one in motion.
    static constexpr int piecesAcross = 4;
    static constexpr int piecesDown = 2;
    static constexpr int pieces = piecesAcross * piecesDown;

    Gl::Surface surface;
    Gl::Damage damage;
    std::optional<size_t> lastView;
    int roughPieces = 0;      ///< Of the view, drawn without samples while it moved.
    glm::ivec4 roughSince{};  ///< Around what changed, and was drawn without samples, while the view settled.
    bool isReadyForMotion = false;
    Ref<const Camera> laidCamera;        ///< Whose kept layer has been laid into the picture,
    std::vector<glm::ivec4> laidBlocks;  ///< around what of it,
    std::vector<glm::ivec4> heldOut;     ///< and where it is not, since something lies under it there.
};

/// What a camera that keeps its picture drew, on a clear surface of its own.
///
/// A layer reaches from the screen's corner only as far as what it shows: a board's layer is well under the screen's
/// size. Drawn where it lies on the screen, each of its pixels is the same as if drawn there, which a layer moved to
/// a corner of its own would not be, by the rounding of where triangles fall. A kept layer grows when it shows more,
/// and is painted whole again.
struct FrameRenderer::KeptLayer {
    explicit KeptLayer(const Camera& camera) : camera(&camera) {}

    Ref<const Camera> camera;
    TextureRef picture;
    glm::ivec2 reach{0, 0};
    Gl::Damage damage;
    TextureRef spare;  ///< In place of the picture, painted whole for this frame alone.

    /// How an item of the layer has looked in the last frames.
    struct Track {
        size_t look = 0;
        int changing = 0;  ///< Frames on end in which it changed,
        int still = 0;     ///< or did not.
        bool isLive = false;
    };
    std::unordered_map<const void*, Track> tracks;  ///< By the key of the piece.
    /// As they were before the frame that they were last surveyed in, which a frame drawn again starts from too.
    std::unordered_map<const void*, Track> tracksBefore;
    std::int64_t trackedFrame = -1;
};

namespace {

// How far from the screen's corner a layer must reach to hold the blocks, within the screen; in steps of 64 pixels,
// so that a layer made afresh each frame fits the one before as its shapes move.
glm::ivec2 ReachOf(std::span<const glm::ivec4> blocks, const TextureRef& frame, int step) {
    glm::ivec2 reach(0, 0);
    for (const glm::ivec4& block : blocks) {
        if (!Gl::IsEmpty(block)) reach = glm::max(reach, glm::ivec2(block.x + block.z, block.y + block.w));
    }
    reach = (reach + step - 1) / step * step;
    return glm::clamp(reach, glm::ivec2(1), glm::ivec2(frame->Width(), frame->Height()));
}

}  // namespace

FrameRenderer::FrameRenderer() : device(std::make_unique<Gl::Device>()) { Heap::KeepLargeBlocksApart(); }

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::SetScreenCovered(bool isCovered) { WorldState<ScreenCover>().isCovered = isCovered; }

FrameCost FrameRenderer::Draw() {
    SceneWatch& watch = WorldState<SceneWatch>();
    const bool isNewScene = std::exchange(watch.hasChanged, false);
    // The scene that ends files what its pictures took before the next is named.
    if (isNewScene) device->GetResources().StartAfresh();
    if (watch.shown) device->GetResources().ShowScene(*std::exchange(watch.shown, std::nullopt));
    if (isNewScene && kept) {
        kept->lastView.reset();  // a new scene's first view is not a move
        kept->isReadyForMotion = false;
    }
    std::erase_if(keptLayers, [&](const std::unique_ptr<KeptLayer>& layer) {
        if (!isNewScene && layer->camera) return false;
        if (layer->picture) device->GetResources().Drop(*layer->picture);
        hasDroppedTargets = true;
        return true;
    });
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Clearing the frame costs a pass over the whole screen, which a first camera that covers it hides.
    PrepareFrame(cameras.empty() || !CoversTheFrame(*cameras.front()));
    const DrawOrder order;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Camera* next = i + 1 < cameras.size() ? cameras[i + 1].Get() : nullptr;
        if (DrawCamera(*cameras[i], order, next)) ++i;
    }
    DrawOverlays(order);
    device->Flush();
    ReleaseIdleSpares();
    if (device->GetResources().EndFrame()) hasDroppedTargets = true;
    // What a target let go of holds stays with the driver until it runs jobs in the slots that drew with it.
    if (isNewScene || std::exchange(hasDroppedTargets, false)) device->ReleaseDropped();
    if (isNewScene) Heap::Trim();
    const FrameCost cost{device->TakeDrawCalls(), device->GetResources().TextureBytes(), std::exchange(piecesApart, 0)};
    WarmUp();
    return cost;
}

// A spare target is a whole screen's memory. One that no effect drew with in this frame is let go, so that a fade
// that has just ended does not lie under what the next scene's loading screen brings; an effect draws every frame.
void FrameRenderer::ReleaseIdleSpares() {
    Gl::Resources& resources = device->GetResources();
    std::erase_if(spareTargets, [&](const TextureRef& spare) {
        if (spare.use_count() > 1 || resources.FramesUnused(*spare) == 0) return false;
        resources.Drop(*spare);
        hasDroppedTargets = true;
        return true;
    });
}

// After the frame, so that it is not held up; its draw calls are no part of the frame's.
void FrameRenderer::WarmUp() {
    Gl::Preparing::Step(device->GetResources());
    Gl::Warmup::Step(*device);
    device->TakeDrawCalls();
}

// The window's first frame waits for the driver to make code for each shader that it draws with, and for the
// picture to reach the driver, so both are the least that will do: one level of the picture as it is, and a shader
// that only looks it up, without blending, over a frame that it covers whole and so need not be cleared.
void FrameRenderer::DrawPicture(const Bitmap& premultiplied) {
    PrepareFrame(false);
    // Made first, since making it binds its own image.
    Gl::Surface& target = device->GetResources().SurfaceOf(*frame);
    if (premultiplied.Width() == target.Width() && premultiplied.Height() == target.Height()) {
        // Already of the frame's size: handed to the driver as the frame itself, with no shader to make.
        glBindTexture(GL_TEXTURE_2D, target.ImageId());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, premultiplied.Width(), premultiplied.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, premultiplied.Row(0));
        return;
    }
    const Vec2 size(premultiplied.Width(), premultiplied.Height());
    const Vec2 scale = Screen::Size() / size;
    const Vec2 shown = scale / std::max(scale.x, scale.y);

    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, premultiplied.Width(), premultiplied.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, premultiplied.Width(), premultiplied.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.Row(0));

    const Gl::Program program(coverVertex, coverFragment);
    program.Use();
    program.Set("shown", Vec4(0.5f - shown * 0.5f, shown));
    target.Bind();
    glViewport(0, 0, target.Width(), target.Height());
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) {
        glDisable(capability);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDeleteTextures(1, &picture);  // the driver keeps it until it has drawn
}

void FrameRenderer::PrepareFrame(bool clears) {
    if (!frame || frame->Width() != Screen::Width() || frame->Height() != Screen::Height()) {
        frame = Texture::CreateTarget(Screen::Width(), Screen::Height());
        spareTargets.clear();
        kept.reset();
        keptLayers.clear();
        device->GetResources().DropTargets();
    }
    if (clears) Compositor(*device, spareTargets, frame).Clear(frame, Colors::black);
}

const TextureRef& FrameRenderer::TargetOf(const Camera& camera) const { return camera.target ? camera.target : frame; }

bool FrameRenderer::DrawCamera(const Camera& camera, const DrawOrder& order, const Camera* next) {
    Compositor compositor(*device, spareTargets, TargetOf(camera));
    RunEffects(camera, compositor, &CameraEffect::BeforeCamera);

    const View view = ViewOf(camera);
    const std::vector<DrawOrder::Item> items = order.For(camera);
    const Lighting lighting = order.LightingFor(camera);
    device->SetLighting(lighting);
    Gl::Surface& target = device->GetResources().SurfaceOf(*TargetOf(camera));

    // Only meshes have hard edges, so the costly samples end where the interface begins.
    const auto interface = std::ranges::find(items, FrameRendererStage::Interface, &DrawOrder::Item::stage);
    const bool coversScreen = camera.background.a >= 1 && !camera.target;
    Items rest;
    if (LayerEffectOf(camera) != nullptr || KeepsLayer(camera)) {
        DrawLayered(camera, view, items, compositor);
    } else if (HasSolids(items)) {
        const Items scenery(items.begin(), interface);
        rest = Items(interface, items.end());
        if (coversScreen) {
            DrawKept(camera, view, lighting, scenery);
        } else {
            DrawSmoothly(camera, {view, scenery, target, view.pixels});
        }
    } else if (coversScreen && !items.empty() && !HasMasks(items) && next != nullptr &&
               CanLayInto(camera, view.pixels, *next)) {
        // A board's layer over its backdrop: laid once into the kept backdrop, rather than over the frame each time.
        const View nextView = ViewOf(*next);
        const std::vector<DrawOrder::Item> nextItems = order.For(*next);
        const Lighting nextLighting = order.LightingFor(*next);
        const Items backdrop = Items(items).first(1);
        LaidLayer laid{*next, nextView, nextLighting, nextItems, Items(items).subspan(1)};
        DrawKept(camera, view, lighting, backdrop, &laid);
        DrawUnderLaidLayer(view, laid);
        return true;  // the camera has no effects to run
    } else if (coversScreen && !items.empty() && !HasMasks(items)) {
        DrawKept(camera, view, lighting, Items(items).first(1));  // the backdrop
        rest = Items(items).subspan(1);
    } else {
        DrawPlainly(camera, {view, items, target, view.pixels});
    }
    device->Begin(target, view);
    DrawItems(view, rest, false);
    RunEffects(camera, compositor, &CameraEffect::AfterCamera);
    return false;
}

// While the view moves, every frame is drawn whole, so its solids go without the costly samples: their edges
// are hard to see in motion. Once it rests, they are drawn smoothly again a piece at a time, so that no one frame
// pays for the whole screen.
void FrameRenderer::DrawKept(const Camera& camera, const View& view, const Lighting& lighting, Items items,
                             LaidLayer* laid) {
    if (!kept) kept = std::make_unique<KeptPicture>(frame->Width(), frame->Height());
    Gl::Resources& resources = device->GetResources();
    device->BeginSurvey(kept->damage, view);
    DrawItems(view, items, false);
    device->Begin(kept->surface, view);

    const bool hasSolids = HasSolids(items);
    const size_t viewPrint = Gl::Fingerprint(view);
    const bool isMoving = hasSolids && kept->lastView.value_or(viewPrint) != viewPrint;
    // A first view that nobody sees is drawn as a moving one: smoothing the whole screen at once is the costliest
    // drawing of a room's load.
    const bool isUnseenStart = hasSolids && !kept->lastView && WorldState<ScreenCover>().isCovered;
    const bool isRough = isMoving || isUnseenStart;
    kept->lastView = viewPrint;
    const bool isSmooth = hasSolids && !isRough;
    const size_t setting = Gl::Fingerprint(view, lighting, camera.background, hasSolids, resources.Revision());
    std::vector<glm::ivec4> blocks = kept->damage.Assess(setting, view.pixels);
    if (isRough || std::ranges::find(blocks, view.pixels) != blocks.end()) {
        kept->roughPieces = isRough ? KeptPicture::pieces : 0;
        kept->roughSince = {};
    } else if (kept->roughPieces > 0) {
        // What changes while the view settles, idling characters most of all, is drawn as in motion, and smoothed
        // once the last piece has been: so that no settling frame smooths both a piece and what moves.
        for (const glm::ivec4& block : blocks) {
            DrawRoughly({view, items, kept->surface, block});
            kept->roughSince = Gl::Around(kept->roughSince, block);
        }
        blocks = {kept->NextPiece(view.pixels)};
    } else if (!Gl::IsEmpty(kept->roughSince)) {
        blocks.push_back(std::exchange(kept->roughSince, {}));
        blocks = Gl::Gather(blocks);
    } else if (hasSolids && !kept->isReadyForMotion) {
        blocks.push_back(PrepareForMotion(camera, view, items));
        blocks = Gl::Gather(blocks);
    }
    std::vector<glm::ivec4> redrawn = PrepareLaidLayer(view, lighting, laid);
    if (!redrawn.empty()) {
        redrawn.insert(redrawn.end(), blocks.begin(), blocks.end());
        blocks = Gl::Gather(redrawn, layerPassPixels);
    }
    for (const glm::ivec4& block : blocks) {
        const Pass pass{view, items, kept->surface, block};
        if (isSmooth) {
            DrawSmoothly(camera, pass);
        } else if (hasSolids) {
            DrawRoughly(pass);
        } else {
            DrawPlainly(camera, pass);
        }
        if (laid == nullptr) continue;
        std::vector<glm::ivec4> parts;
        for (const glm::ivec4& part : kept->laidBlocks) {
            for (const glm::ivec4& piece : Outside(Gl::Overlap(part, block), kept->heldOut)) parts.push_back(piece);
        }
        if (!parts.empty()) Compositor(*device, spareTargets, frame).LayOver(laid->picture, parts, kept->surface);
    }
    Gl::Surface& target = resources.SurfaceOf(*frame);
    kept->surface.CopyTo(target.Framebuffer(), view.pixels);
    if (kept->roughPieces > 0 || !Gl::IsEmpty(kept->roughSince)) {
        FillSeams(camera, view, target, view.pixels);
    } else if (kept->surface.HasDepth()) {
        // Its depth only tells the seams of what was drawn roughly, and all of it has been drawn smoothly again.
        kept->surface.DropDepth();
        hasDroppedTargets = true;
    }
}

// A layer laid into the picture is laid again wherever the picture is drawn again, and wherever it has changed
// itself; where one was laid before and is not now, the picture is drawn again without it. Where what the lower
// camera draws over its backdrop meets the layer, it is held out of the picture, and laid over the frame instead.
// Gives the blocks of the picture to be drawn again for that.
std::vector<glm::ivec4> FrameRenderer::PrepareLaidLayer(const View& view, const Lighting& lighting, LaidLayer* laid) {
    const bool isSameLayer = laid != nullptr && kept->laidCamera.Get() == &laid->camera;
    std::vector<glm::ivec4> redrawn;
    if (!isSameLayer) {
        redrawn = std::exchange(kept->laidBlocks, {});
        redrawn.insert(redrawn.end(), kept->heldOut.begin(), kept->heldOut.end());
        kept->heldOut.clear();
        kept->laidCamera = laid != nullptr ? Ref<const Camera>(&laid->camera) : Ref<const Camera>();
    }
    if (laid == nullptr) return redrawn;

    // Surveyed before the layer is painted, so that pictures are packed into the atlas in the order drawn.
    const std::vector<glm::ivec4> underBlocks =
        laid->under.empty() ? std::vector<glm::ivec4>{} : BlocksShownBy(view, laid->under);
    KeptLayer& painted = KeptLayerOf(laid->camera);
    device->SetLighting(laid->lighting);
    std::vector<glm::ivec4> changed = RepaintKeptLayer(painted, laid->camera, laid->view, laid->items);
    device->SetLighting(lighting);
    redrawn.insert(redrawn.end(), changed.begin(), changed.end());
    laid->picture = painted.picture;
    kept->laidBlocks = painted.damage.Shown();
    if (!isSameLayer) redrawn.insert(redrawn.end(), kept->laidBlocks.begin(), kept->laidBlocks.end());

    // Held out with a margin, so that what drifts slowly moves the held blocks seldom.
    constexpr int heldMargin = 8;
    std::vector<glm::ivec4> under;
    bool isHeld = true;
    for (const glm::ivec4& drawn : underBlocks) {
        for (const glm::ivec4& shown : kept->laidBlocks) {
            const glm::ivec4 piece = Gl::Overlap(drawn, shown);
            if (Gl::IsEmpty(piece)) continue;
            under.push_back(
                Gl::Overlap(view.pixels, piece + glm::ivec4(-heldMargin, -heldMargin, 2 * heldMargin, 2 * heldMargin)));
            isHeld = isHeld && std::ranges::any_of(kept->heldOut, [&](const glm::ivec4& held) {
                         return Gl::Overlap(held, piece) == piece;
                     });
        }
    }
    if (!isHeld || under.empty() != kept->heldOut.empty()) {
        redrawn.insert(redrawn.end(), kept->heldOut.begin(), kept->heldOut.end());
        kept->heldOut = JoinedWhereTheyOverlap(std::move(under));
        redrawn.insert(redrawn.end(), kept->heldOut.begin(), kept->heldOut.end());
    }
    return redrawn;
}

// The driver makes its code for each way of drawing when first asked to, which would hold up the first frame in
// motion. So a still scene draws one pixel as motion would, in a frame of its own, and gives back that pixel to be
// drawn smoothly again.
glm::ivec4 FrameRenderer::PrepareForMotion(const Camera& camera, const View& view, Items items) {
    const glm::ivec4 pixel(view.pixels.x + view.pixels.z / 2, view.pixels.y + view.pixels.w / 2, 1, 1);
    DrawRoughly({view, items, kept->surface, pixel});
    FillSeams(camera, view, device->GetResources().SurfaceOf(*frame), pixel);
    kept->isReadyForMotion = true;
    return pixel;
}

// Solids drawn without samples leave seams between meshes, and only a pixel that none of them covered can lie on
// one. So the filling lies at the far end of their depth, and the driver skips the pixels they covered.
void FrameRenderer::FillSeams(const Camera& camera, const View& view, Gl::Surface& target, const glm::ivec4& block) {
    target.BindWithDepthOf(kept->surface);
    device->Begin(target, view);
    device->Confine(block);
    device->SetDepthTest(true);
    glDepthRangef(1, 1);
    const Gl::Batch seamFilling{.image = kept->surface.ImageId(),
                                .blend = BlendMode::Opaque,
                                .fragment = Gl::ShaderSources::seamFillingFragment.data()};
    device->Cover(seamFilling, camera.background);
    device->Flush();
    glDepthRangef(0, 1);
    target.BindWithOwnDepth();
}

// A layer that is kept is drawn again only where it has changed, and laid over the picture only where it shows. One
// that its effect hides is not laid, nor painted: the board's cameras stay faded out all through a won level's end,
// the costliest frames of a level, over which the loading screen comes. A kept layer is let go while it is hidden,
// and painted whole again if it shows again.
void FrameRenderer::DrawLayered(const Camera& camera, const View& view, Items items, Compositor& compositor) {
    LayerEffect* effect = LayerEffectOf(camera);
    const bool isHidden = skipsHiddenLayers && effect != nullptr && effect->HidesLayer();
    const TextureRef& target = TargetOf(camera);
    if (isHidden) {
        if (KeepsLayer(camera)) LetGoOfKeptLayer(camera);
        return;
    }
    TextureRef layer;
    if (KeepsLayer(camera)) {
        KeptLayer& kept = KeptLayerOf(camera);
        std::vector<const void*> live;
        const bool mayDrawApart = effect == nullptr && drawsRestlessPiecesApart;
        RepaintKeptLayer(kept, camera, view, items, effect == nullptr ? &compositor : nullptr,
                         mayDrawApart ? &live : nullptr);
        piecesApart += static_cast<int>(live.size());
        layer = kept.spare ? std::exchange(kept.spare, {}) : kept.picture;
        if (effect == nullptr) {
            if (layer) compositor.LayOver(layer, kept.damage.Shown());
            if (!live.empty()) {
                const DrawList::Pieces alone{.apart = live, .addsOnlyApart = true};
                pieces = &alone;
                device->Begin(device->GetResources().SurfaceOf(*target), view);
                DrawItems(view, items, false);
                device->Flush();
                pieces = nullptr;
            }
            return;
        }
        compositor.SetShownBlocks(kept.damage.Shown());
    } else {
        const std::vector<glm::ivec4> blocks = BlocksDrawnOn(camera, view, items);
        // Masks need a depth buffer: the screen's own, which serves any smaller surface.
        const glm::ivec2 reach = ReachOf(blocks, target, 64);
        layer = compositor.Layer(reach.x, reach.y);
        for (const glm::ivec4& block : blocks) {
            PaintLayer(camera, {view, items, device->GetResources().SurfaceOf(*layer), block});
        }
        compositor.SetShownBlocks(blocks);
    }
    if (effect != nullptr) {
        Guarded("a camera effect", effect, [&] { effect->Compose(compositor, layer); });
    } else {
        compositor.Lay(layer);
    }
}

void FrameRenderer::PaintLayer(const Camera& camera, const Pass& pass) {
    device->Begin(pass.surface, pass.view);
    device->Confine(pass.block);
    device->Clear(Colors::clear);
    const auto interface = std::ranges::find(pass.items, FrameRendererStage::Interface, &DrawOrder::Item::stage);
    if (HasSolids(pass.items)) {
        DrawSmoothly(camera, {pass.view, Items(pass.items.begin(), interface), pass.surface, pass.block});
        device->Begin(pass.surface, pass.view);
        device->Confine(pass.block);
        DrawItems(pass.view, Items(interface, pass.items.end()), false);
        device->Flush();
    } else {
        DrawPlainly(camera, pass);
    }
}

// A layer that is made afresh is painted and laid only around what it shows: a fade over a board costs a pass over
// each pixel that the layer covers, and the board covers less than half the screen. Where the layer is clear, laying
// it changes nothing; a background, though, shows everywhere.
std::vector<glm::ivec4> FrameRenderer::BlocksDrawnOn(const Camera& camera, const View& view, Items items) {
    if (camera.background.a > 0) return {view.pixels};
    return BlocksShownBy(view, items);
}

// What a camera draws over its kept backdrop lies under the layer laid into that picture, which is held out of it
// wherever they meet, and laid there over what the camera draws.
void FrameRenderer::DrawUnderLaidLayer(const View& view, const LaidLayer& laid) {
    device->Begin(device->GetResources().SurfaceOf(*frame), view);
    DrawItems(view, laid.under, false);
    device->Flush();
    std::vector<glm::ivec4> parts;
    for (const glm::ivec4& held : kept->heldOut) {
        for (const glm::ivec4& shown : kept->laidBlocks) {
            const glm::ivec4 part = Gl::Overlap(held, shown);
            if (!Gl::IsEmpty(part)) parts.push_back(part);
        }
    }
    if (!parts.empty()) Compositor(*device, spareTargets, frame).LayOver(laid.picture, parts);
}

std::vector<glm::ivec4> FrameRenderer::BlocksShownBy(const View& view, Items items) {
    Gl::Damage notes;
    device->BeginSurvey(notes, view);
    DrawItems(view, items, false);
    device->Flush();
    notes.Assess(0, view.pixels, layerPassPixels);
    return notes.Shown();
}

void FrameRenderer::LetGoOfKeptLayer(const Camera& camera) {
    std::erase_if(keptLayers, [&](const std::unique_ptr<KeptLayer>& layer) {
        if (layer->camera.Get() != &camera) return false;
        if (layer->picture) device->GetResources().Drop(*layer->picture);
        hasDroppedTargets = true;
        return true;
    });
}

// Paints the blocks of a kept layer, leaving out the pieces that are drawn over the frame instead.
void FrameRenderer::PaintLayerBlocks(const Camera& camera, const View& view, Items items, Gl::Surface& surface,
                                     std::span<const glm::ivec4> blocks, const std::vector<const void*>* live) {
    const DrawList::Pieces held{.apart = live != nullptr ? *live : std::span<const void* const>{}};
    pieces = &held;
    for (const glm::ivec4& block : blocks) PaintLayer(camera, {view, items, surface, block});
    pieces = nullptr;
}

// A layer that shows a sliver of what it holds, as an interface whose panels have slid out but for an edge, holds a
// whole screen for next to nothing: it is painted afresh in each frame on a spare layer, as a layer made afresh is, and
// kept again, painted whole, once it shows more. Its own picture is the first such spare.
std::vector<glm::ivec4> FrameRenderer::RepaintKeptLayer(KeptLayer& layer, const Camera& camera, const View& view,
                                                        Items items, Compositor* spares,
                                                        std::vector<const void*>* live) {
    if (live != nullptr && !HasMasks(items) && !HasSolids(items)) {
        *live = SurveyLivePieces(layer, view, items);
    } else {
        device->BeginSurvey(layer.damage, view);
        DrawItems(view, items, false);
        device->Flush();
        layer.tracks.clear();
        layer.tracksBefore.clear();
    }
    const size_t setting = Gl::Fingerprint(view, device->GetResources().Revision());
    std::vector<glm::ivec4> blocks = layer.damage.Assess(setting, view.pixels, layerPassPixels);
    const std::vector<glm::ivec4> shown = layer.damage.Shown();
    const glm::ivec2 shownReach = ReachOf(shown, frame, 1);
    int64_t shownPixels = 0;
    for (const glm::ivec4& block : shown) shownPixels += int64_t{block.z} * block.w;
    constexpr int64_t sliver = 16;
    if (paintsSliversAfresh && spares != nullptr && shownPixels * sliver < int64_t{shownReach.x} * shownReach.y) {
        if (layer.picture) {
            // Its picture becomes a spare, which this layer and the others made afresh take in turn, rather than
            // one more made beside it.
            spareTargets.push_back(std::exchange(layer.picture, {}));
            layer.reach = {0, 0};
        }
        if (shown.empty()) return {};
        const glm::ivec2 spareReach = ReachOf(shown, frame, 1);
        layer.spare = spares->Layer(spareReach.x, spareReach.y);
        Gl::Surface& surface = device->GetResources().SurfaceOf(*layer.spare);
        PaintLayerBlocks(camera, view, items, surface, shown, live);
        return shown;
    }
    const glm::ivec2 reach = glm::max(layer.reach, shownReach);
    if (!layer.picture || reach != layer.reach) {
        if (layer.picture) {
            device->GetResources().Drop(*layer.picture);
            hasDroppedTargets = true;
        }
        layer.reach = reach;
        layer.picture = Texture::CreateTarget(reach.x, reach.y);
        blocks = shown;
    }
    Gl::Surface& surface = device->GetResources().SurfaceOf(*layer.picture);
    PaintLayerBlocks(camera, view, items, surface, blocks, live);
    return blocks;
}

// A piece that changes in every frame, as an animated word of praise, would have its block of the layer painted again
// and laid in each of them. Where nothing of the layer lies over it, it is drawn over the frame after the layer
// instead, which gives the same pixels but for rounding, since it is blended over what lies below as the layer is:
// then the layer stays as it is while the piece moves. Only a piece that has changed in several frames on end is
// taken out, and it goes back once it has been still for several, so that a single change moves nothing.
std::vector<const void*> FrameRenderer::SurveyLivePieces(KeptLayer& layer, const View& view, Items items) {
    constexpr int changingToLeave = 3;
    constexpr int stillToReturn = 3;
    struct Mark {
        const void* key;
        size_t first;
    };
    std::vector<Mark> marks;
    const DrawList::Pieces noting{.onBegin = [&](const void* key) {
        device->Flush();
        marks.push_back({key, layer.damage.NotedCount()});
    }};
    device->BeginSurvey(layer.damage, view);
    pieces = &noting;
    DrawItems(view, items, false);
    pieces = nullptr;
    device->Flush();
    marks.push_back({nullptr, layer.damage.NotedCount()});

    // A frame drawn again is no frame more that a piece has changed or been still in, and must look as it did.
    if (layer.trackedFrame != Time::Frame()) {
        layer.tracksBefore = std::move(layer.tracks);
        layer.trackedFrame = Time::Frame();
    }
    std::unordered_map<const void*, KeptLayer::Track> tracks;
    std::vector<const void*> live;
    std::vector<size_t> liveMarks;
    std::vector<glm::ivec4> above;  // the blocks of what the layer holds over the piece
    for (size_t i = marks.size() - 1; i-- > 0;) {
        const Gl::Damage::Part part = layer.damage.Noted(marks[i].first, marks[i + 1].first);
        if (Gl::IsEmpty(part.block)) continue;
        const auto found = layer.tracksBefore.find(marks[i].key);
        KeptLayer::Track track = found != layer.tracksBefore.end() ? found->second : KeptLayer::Track{};
        const bool hasChanged = found == layer.tracksBefore.end() || track.look != part.look;
        track.changing = hasChanged ? track.changing + 1 : 0;
        track.still = hasChanged ? 0 : track.still + 1;
        track.look = part.look;
        const bool isRestless = track.isLive ? track.still < stillToReturn : track.changing >= changingToLeave;
        track.isLive = isRestless && part.isOver && std::ranges::none_of(above, [&](const glm::ivec4& block) {
                           return !Gl::IsEmpty(Gl::Overlap(block, part.block));
                       });
        if (track.isLive) {
            live.push_back(marks[i].key);
            liveMarks.push_back(i);
        } else {
            above.push_back(part.block);
        }
        tracks[marks[i].key] = track;
    }
    layer.tracks = std::move(tracks);
    std::ranges::sort(live);
    // A key met twice, as a drawable that adds more after its pieces, could not be drawn apart.
    if (std::ranges::adjacent_find(live) != live.end()) return {};
    // From the last, so that the marks before stay good.
    for (const size_t i : liveMarks) layer.damage.Forget(marks[i].first, marks[i + 1].first);
    return live;
}

FrameRenderer::KeptLayer& FrameRenderer::KeptLayerOf(const Camera& camera) {
    for (const std::unique_ptr<KeptLayer>& layer : keptLayers) {
        if (layer->camera.Get() == &camera) return *layer;
    }
    return *keptLayers.emplace_back(std::make_unique<KeptLayer>(camera));
}

void FrameRenderer::DrawPlainly(const Camera& camera, const Pass& pass) {
    device->Begin(pass.surface, pass.view);
    device->Confine(pass.block);
    DrawBackground(camera.background);
    // Occluders that hide all they cover are cut out of what lies behind them, which spares a depth buffer.
    const bool hasMasks = HasMasks(pass.items);
    DrawItems(pass.view, pass.items, hasMasks && !DrawList::cutsOccluded, hasMasks);
    device->Flush();
}

// Over a clear background, so that the pixels which the solids leave uncovered can be told apart.
void FrameRenderer::DrawRoughly(const Pass& pass) {
    device->Begin(pass.surface, pass.view);
    device->Confine(pass.block);
    device->Clear(Colors::clear);
    DrawItems(pass.view, pass.items, true);
    device->Flush();
}

// A piece at a time, each drawn at the corner of the tile with the view moved by as much.
void FrameRenderer::DrawSmoothly(const Camera& camera, const Pass& pass) {
    const Gl::Resources::SmoothingTile tile = device->GetResources().SmoothingTileFor(*TargetOf(camera));
    const glm::ivec2 tileSize(tile.samples.Width(), tile.samples.Height());
    for (int y = pass.block.y; y < pass.block.y + pass.block.w; y += tileSize.y) {
        for (int x = pass.block.x; x < pass.block.x + pass.block.z; x += tileSize.x) {
            const glm::ivec4 piece = Gl::Overlap(pass.block, {x, y, tileSize});
            View moved = pass.view;
            moved.pixels -= glm::ivec4(x, y, 0, 0);
            if (camera.background.a < 1) {
                device->Begin(tile.samples, {.pixels = {-x, -y, pass.surface.Width(), pass.surface.Height()}});
                device->Cover({.image = pass.surface.ImageId(), .blend = BlendMode::Opaque}, Colors::white);
            }
            device->Begin(tile.samples, moved);
            device->Confine({0, 0, piece.z, piece.w});
            DrawBackground(camera.background);
            DrawItems(moved, pass.items, true);
            device->Flush();
            tile.samples.CopyTo(tile.averaged.Framebuffer(), {0, 0, piece.z, piece.w});
            tile.averaged.CopyTo(pass.surface.Framebuffer(), {0, 0, piece.z, piece.w}, {piece.x, piece.y});
        }
    }
}

void FrameRenderer::DrawBackground(const Color& color) {
    if (color.a >= 1) {
        device->Clear(color);
    } else if (color.a > 0) {
        const Gl::Region white = device->GetResources().RegionOf(Texture::White(), Gl::Resources::Sampling::Whole);
        device->Cover({.image = white.image}, color);
    }
}

void FrameRenderer::DrawItems(const View& view, Items items, bool usesDepth, bool cutsOccluders) {
    if (usesDepth) device->StartDepth(UsesStencil(items));
    DrawList list(*device, view);
    list.SetPieces(pieces);
    list.SetCutsOutOccluded(cutsOccluders);
    list.SetLiesUnderOccluders(true);
    const auto blended =
        std::ranges::find_if(items, [](const auto& item) { return item.stage > FrameRendererStage::Solid; });
    const Items solids(items.begin(), blended);
    for (const DrawOrder::Item& item : solids) DrawOne(list, *item.drawable, &Drawable::Draw);
    for (const DrawOrder::Item& item : solids) DrawOne(list, *item.drawable, &Drawable::DrawDecals);
    list.SetCutsOutOccluded(false);
    const bool testsDepth = usesDepth || list.HasStartedDepth();
    for (const DrawOrder::Item& item : Items(blended, items.end())) {
        const bool isUnder = item.stage != FrameRendererStage::Interface;
        device->SetDepthTest(testsDepth && isUnder);
        list.SetLiesUnderOccluders(isUnder);
        DrawOne(list, *item.drawable, &Drawable::Draw);
    }
}

void FrameRenderer::DrawOverlays(const DrawOrder& order) {
    const View view = WholeScreen();
    device->Begin(device->GetResources().SurfaceOf(*frame), view);
    DrawItems(view, order.Overlays(), false);
    // The developer windows lie over everything.
    DrawList list(*device, view);
    ImmediateGui::Draw(list);
}

void FrameRenderer::Present() {
    if (frame) device->GetResources().SurfaceOf(*frame).CopyTo(0, {0, 0, frame->Width(), frame->Height()});
}

void FrameRenderer::Finish() { device->Finish(); }

Bitmap FrameRenderer::Capture() { return frame ? device->GetResources().SurfaceOf(*frame).Read() : Bitmap(); }
