#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace Gl {
class Device;
class Surface;
struct Batch;
}  // namespace Gl

/// Whole-picture drawing, for camera effects. Every destination must be a render target.
class Compositor {
public:
    /// Blocks of the target, none overlapping another: where a material lays a layer as it is, and where through its
    /// shader. Elsewhere it lays nothing.
    struct LayingParts {
        std::vector<glm::ivec4> asItIs;
        std::vector<glm::ivec4> through;
    };

    Compositor(Gl::Device& device, std::vector<TextureRef>& spareTargets, TextureRef target)
        : device(device), spareTargets(spareTargets), target(std::move(target)) {}

    /// What the camera draws into.
    const TextureRef& Target() const { return target; }
    /// A render target with undefined content, which is used again once nobody holds it.
    TextureRef Temporary(int width, int height);
    /// The same for a camera's layer, which is read only where it lies on the screen: the largest of the free ones,
    /// if that is large enough, so that the layers of several cameras in a frame come to share one.
    TextureRef Layer(int width, int height);

    void Clear(const TextureRef& destination, const Color& color);
    /// Stretches `source` over `destination`, replacing what was there.
    void Copy(const TextureRef& source, const TextureRef& destination);
    /// The same through a pass of the material, with `source` as "_MainTex", blended as its shader says.
    void Copy(const TextureRef& source, const TextureRef& destination, const Material& material, size_t pass = 0);
    /// Covers the camera's target with the material and its own picture.
    void DrawFullScreen(const Material& material);
    /// Blends a camera's layer over the target, as it is or through a pass of the material, with the layer as
    /// "_MainTex" and the target's coordinates. Only the blocks that the layer's shapes cover are touched.
    void Lay(const TextureRef& layer);
    void Lay(const TextureRef& layer, const Material& material, size_t pass = 0);
    /// The same over those parts alone, each laid the cheapest way that gives its pixels.
    void Lay(const TextureRef& layer, const Material& material, const LayingParts& parts, size_t pass = 0);
    /// Blends a layer as it is over those parts of the target alone, which must not overlap, in one draw.
    void LayOver(const TextureRef& layer, std::span<const glm::ivec4> parts);
    /// The same over a surface of the target's size other than the target.
    void LayOver(const TextureRef& layer, std::span<const glm::ivec4> parts, Gl::Surface& destination);
    /// Where the layers laid next have anything to show, in the target's pixels.
    void SetShownBlocks(std::vector<glm::ivec4> blocks) { shownBlocks = std::move(blocks); }

private:
    Gl::Batch LayingOf(const TextureRef& layer, const Material& material, size_t pass);
    void Lay(const Gl::Batch& batch, const Color& color);
    void LayConfined(const Gl::Batch& batch, const Color& color, const glm::ivec4& part);

    Gl::Device& device;
    std::vector<TextureRef>& spareTargets;
    TextureRef target;
    std::optional<std::vector<glm::ivec4>> shownBlocks;
};
