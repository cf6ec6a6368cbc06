/*
 * Draws textures into targets and lends out scratch textures for the steps between. A draw takes
 * its batch from CopyOf, changes the blend and shader where needed, and flushes before it returns.
 * Copy draws into a given texture, whereas Lay puts a layer onto the current target, confined to
 * the shown blocks when those are set. LayOver ignores these blocks and draws just the parts it is
 * given.
 */
#include "engine/render/Compositor.h"

#include <stdexcept>

#include "engine/render/gl/Device.h"
#include "engine/render/gl/ShaderSources.h"

namespace {

void BeginWhole(Gl::Device& device, const TextureRef& destination) {
    if (!destination) throw std::invalid_argument("there is no texture to draw into");
    const View whole{.pixels = {0, 0, destination->Width(), destination->Height()}};
    device.Begin(device.GetResources().SurfaceOf(*destination), whole);
}

// The picture's own shader: a copy is drawn in white, by which it leaves each texel as it is.
Gl::Batch CopyOf(Gl::Device& device, const TextureRef& source) {
    // A null source stands for the white texture, as when DrawFullScreen gets a material without a
    // picture.
    const Texture& texture = source ? *source : Texture::White();
    return {.image = device.GetResources().RegionOf(texture, Gl::Resources::Sampling::Whole).image,
            .blend = BlendMode::Opaque,
            .fragment = Gl::ShaderSources::unshrunkPictureFragment.data(),
            .imageSize = Vec2(texture.Width(), texture.Height())};
}

}  // namespace

// A spare is free once only the list holds it, so a caller keeps the texture by holding the
// returned reference and gives it back by dropping it. A reused one may still hold its earlier
// picture.
TextureRef Compositor::Temporary(int width, int height) {
    for (const TextureRef& spare : spareTargets) {
        if (spare.use_count() == 1 && spare->Width() == std::max(width, 1) && spare->Height() == std::max(height, 1)) {
            return spare;
        }
    }
    return spareTargets.emplace_back(Texture::CreateTarget(width, height));
}

// Takes the largest free spare that fits, so the result may be bigger than asked: for 100 by 100,
// with 128 by 128 and 256 by 256 free, it is the latter. Go by the texture's own size.
TextureRef Compositor::Layer(int width, int height) {
    const TextureRef* largest = nullptr;
    for (const TextureRef& spare : spareTargets) {
        if (spare.use_count() > 1 || spare->Width() < width || spare->Height() < height) continue;
        if (largest == nullptr || spare->Width() * spare->Height() > (*largest)->Width() * (*largest)->Height()) {
            largest = &spare;
        }
    }
    return largest != nullptr ? *largest : Temporary(width, height);
}

void Compositor::Clear(const TextureRef& destination, const Color& color) {
    BeginWhole(device, destination);
    device.Clear(color);
}

void Compositor::Copy(const TextureRef& source, const TextureRef& destination) {
    BeginWhole(device, destination);
    device.Cover(CopyOf(device, source), Colors::white);
    device.Flush();
}

void Compositor::Copy(const TextureRef& source, const TextureRef& destination, const Material& material, size_t pass) {
    const Shader& shader = material.GetShader();
    BeginWhole(device, destination);
    Gl::Batch batch = CopyOf(device, source);
    batch.blend = shader.blend;
    // A shader without passes ignores `pass`; otherwise an index past the end throws.
    batch.fragment = shader.passes.empty() ? nullptr : shader.passes.at(pass).c_str();
    batch.properties = &material;
    device.Cover(batch, material.Tint());
    device.Flush();
}

void Compositor::Lay(const TextureRef& layer) {
    Gl::Batch batch = CopyOf(device, layer);
    batch.blend = BlendMode::Alpha;
    batch.fragment = Gl::ShaderSources::layerFragment.data();
    Lay(batch, Colors::white);
}

// The batch points into the material and its shader's text, so both must outlive the flush. Unlike
// in Copy, a shader without passes falls back to the plain layer fragment.
Gl::Batch Compositor::LayingOf(const TextureRef& layer, const Material& material, size_t pass) {
    const Shader& shader = material.GetShader();
    Gl::Batch batch = CopyOf(device, layer);
    batch.blend = shader.blend;
    batch.fragment = shader.passes.empty() ? Gl::ShaderSources::layerFragment.data() : shader.passes.at(pass).c_str();
    batch.properties = &material;
    return batch;
}

void Compositor::Lay(const TextureRef& layer, const Material& material, size_t pass) {
    Lay(LayingOf(layer, material, pass), material.Tint());
}

// A fade's shader costs a software driver several times the plain laying of a pixel, and most of the screen is
// either still whole or already gone.
void Compositor::Lay(const TextureRef& layer, const Material& material, const LayingParts& parts, size_t pass) {
    Gl::Batch plain = CopyOf(device, layer);
    plain.blend = BlendMode::Alpha;
    plain.fragment = Gl::ShaderSources::layerFragment.data();
    const Gl::Batch through = LayingOf(layer, material, pass);
    BeginWhole(device, target);
    const glm::ivec4 whole(0, 0, target->Width(), target->Height());
    // Unset blocks mean the whole target, while a set but empty list draws nothing. Rectangles are
    // x, y, width and height: block (0, 0, 100, 100) and part (80, 0, 50, 50) leave (80, 0, 20,
    // 50). Where parts overlap, the layer is laid twice.
    for (const glm::ivec4& block : shownBlocks.value_or(std::vector{whole})) {
        for (const glm::ivec4& part : parts.asItIs) LayConfined(plain, Colors::white, Gl::Overlap(block, part));
        for (const glm::ivec4& part : parts.through) LayConfined(through, material.Tint(), Gl::Overlap(block, part));
    }
}

void Compositor::LayConfined(const Gl::Batch& batch, const Color& color, const glm::ivec4& part) {
    if (Gl::IsEmpty(part)) return;
    device.Confine(part);
    device.Cover(batch, color);
    device.Flush();
}

// Its fragment reads the layer where it draws, so each part is a quad of its own in one batch.
void Compositor::LayOver(const TextureRef& layer, std::span<const glm::ivec4> parts) {
    // Checked here because the target is dereferenced before the other overload begins drawing.
    if (!target) throw std::invalid_argument("there is no texture to draw into");
    LayOver(layer, parts, device.GetResources().SurfaceOf(*target));
}

void Compositor::LayOver(const TextureRef& layer, std::span<const glm::ivec4> parts, Gl::Surface& destination) {
    // Corners run lower left, lower right, upper left, upper right; the two triangles share the
    // edge from 1 to 2.
    static constexpr int cornerOrder[] = {0, 1, 2, 2, 1, 3};
    Gl::Batch batch = CopyOf(device, layer);
    batch.blend = BlendMode::Alpha;
    batch.fragment = Gl::ShaderSources::layerFragment.data();
    const glm::ivec4 whole(0, 0, destination.Width(), destination.Height());
    device.Begin(destination, View{.pixels = whole});
    const Vec2 size(whole.z, whole.w);
    batch.clip = whole;
    const Pixel white = Pixel::From(Colors::white);
    for (const glm::ivec4& part : parts) {
        const std::span<Gl::FlatVertex> corners = device.Append(batch, 4, cornerOrder);
        for (int i = 0; i < 4; ++i) {
            // With a destination of 200 by 100 and part (50, 0, 100, 50), corner 3 lies at (150,
            // 50), so its uv is (0.75, 0.5) and its clip position (0.5, 0).
            const Vec2 uv = (Vec2(part.x, part.y) + Vec2(i % 2 * part.z, i / 2 * part.w)) / size;
            corners[i] = {Vec3(uv * 2.0f - 1.0f, 0), uv, white, {}, {}};
        }
    }
    device.Flush();
}

void Compositor::Lay(const Gl::Batch& batch, const Color& color) {
    BeginWhole(device, target);
    const glm::ivec4 whole(0, 0, target->Width(), target->Height());
    for (const glm::ivec4& block : shownBlocks.value_or(std::vector{whole})) {
        device.Confine(block);
        device.Cover(batch, color);
        device.Flush();
    }
}

void Compositor::DrawFullScreen(const Material& material) {
    const AssetRef<Sprite>& picture = material.GetTexture();
    // Going through Copy, this covers the whole target, whatever blocks are shown.
    Copy(picture ? picture->GetTexture() : nullptr, target, material);
}
