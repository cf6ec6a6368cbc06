#pragma once

#include <memory>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

class Compositor;
class LayerEffect;

namespace Gl {
class Device;
class Surface;
}  // namespace Gl

/// What drawing one frame took.
struct FrameCost {
    int drawCalls = 0;
    size_t textureBytes = 0;
    int piecesApart = 0;  ///< Of kept layers, drawn over the frame instead, since they change in every frame.
};

/// Draws the world's cameras and overlays into a picture the size of the screen. Needs a window that outlives it.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Off, a layer that its effect hides is painted and laid all the same: what leaving it out must look the same as.
    static inline bool skipsHiddenLayers = true;
    /// Off, a kept layer that shows a sliver of itself is still kept whole: what painting it afresh must look the same
    /// as.
    static inline bool paintsSliversAfresh = true;
    /// Off, what changes in every frame of a kept layer is painted into it all the same: what drawing it over the frame
    /// must look like.
    static inline bool drawsRestlessPiecesApart = true;

    /// Said while a picture lies opaque over the whole screen, as a loading screen does. A room first drawn beneath
    /// it is not seen, so it goes without the costly samples, and is smoothed a piece a frame once the cover lifts.
    static void SetScreenCovered(bool isCovered);

    FrameCost Draw();
    /// One picture over the whole frame, cut to cover it: what a window shows before the world has anything to.
    /// Its colours are premultiplied by alpha.
    void DrawPicture(const Bitmap& premultiplied);
    /// Copies the picture to the window's back buffer.
    void Present();
    /// Waits until the driver has really drawn it.
    void Finish();
    Bitmap Capture();

private:
    using Items = std::span<const DrawOrder::Item>;

    /// Some of a camera's items with its background, and the block of a surface that they are drawn into.
    struct Pass {
        const View& view;
        Items items;
        Gl::Surface& surface;
        glm::ivec4 block;
    };
    /// A camera whose kept layer is laid straight into the kept picture below it.
    struct LaidLayer {
        const Camera& camera;
        const View& view;
        const Lighting& lighting;
        Items items;
        Items under;         ///< What the camera below draws over its kept picture.
        TextureRef picture;  ///< The layer, once painted.
    };
    struct KeptPicture;
    struct KeptLayer;

    void PrepareFrame(bool clears);
    void WarmUp();
    void ReleaseIdleSpares();
    /// True if it also drew `next`, by laying its kept layer into this camera's kept picture.
    bool DrawCamera(const Camera& camera, const DrawOrder& order, const Camera* next);
    void DrawKept(const Camera& camera, const View& view, const Lighting& lighting, Items items,
                  LaidLayer* laid = nullptr);
    void DrawLayered(const Camera& camera, const View& view, Items items, Compositor& compositor);
    void PaintLayer(const Camera& camera, const Pass& pass);
    void PaintLayerBlocks(const Camera& camera, const View& view, Items items, Gl::Surface& surface,
                          std::span<const glm::ivec4> blocks, const std::vector<const void*>* live);
    std::vector<glm::ivec4> BlocksDrawnOn(const Camera& camera, const View& view, Items items);
    KeptLayer& KeptLayerOf(const Camera& camera);
    void LetGoOfKeptLayer(const Camera& camera);
    std::vector<glm::ivec4> PrepareLaidLayer(const View& view, const Lighting& lighting, LaidLayer* laid);
    void DrawUnderLaidLayer(const View& view, const LaidLayer& laid);
    std::vector<glm::ivec4> BlocksShownBy(const View& view, Items items);
    /// Draws the layer again where it has changed, and gives those blocks. With `spares`, one that shows little of
    /// itself is let go, and painted on a spare layer for this frame alone.
    /// With `live` too, what changes in every frame and has nothing of the layer over it is left out of the layer,
    /// and given there to be drawn over the frame once the layer is laid.
    std::vector<glm::ivec4> RepaintKeptLayer(KeptLayer& layer, const Camera& camera, const View& view, Items items,
                                             Compositor* spares = nullptr, std::vector<const void*>* live = nullptr);
    /// Surveys the items into the layer's notes piece by piece, and takes back those of the pieces that are to be
    /// drawn over the frame instead; gives their keys, sorted.
    std::vector<const void*> SurveyLivePieces(KeptLayer& layer, const View& view, Items items);
    glm::ivec4 PrepareForMotion(const Camera& camera, const View& view, Items items);
    void FillSeams(const Camera& camera, const View& view, Gl::Surface& target, const glm::ivec4& block);
    void DrawPlainly(const Camera& camera, const Pass& pass);
    void DrawRoughly(const Pass& pass);
    void DrawSmoothly(const Camera& camera, const Pass& pass);
    void DrawBackground(const Color& color);
    void DrawItems(const View& view, Items items, bool usesDepth, bool cutsOccluders = false);
    void DrawOverlays(const DrawOrder& order);
    const TextureRef& TargetOf(const Camera& camera) const;

    std::unique_ptr<Gl::Device> device;
    std::unique_ptr<KeptPicture> kept;
    std::vector<std::unique_ptr<KeptLayer>> keptLayers;
    TextureRef frame;
    std::vector<TextureRef> spareTargets;
    const DrawList::Pieces* pieces = nullptr;  ///< Of what is drawn now, if not all.
    bool hasDroppedTargets = false;
    int piecesApart = 0;
};
