#include "engine/render/gl/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <optional>

namespace Gl {
namespace {

// A software driver keeps a whole page in memory, however little of it is used. So a scene's first page is tall, and
// those that take what it has no room for are half as tall where they can be, for the last is mostly empty.
constexpr int pageWidth = 2048;
constexpr int pageHeight = 1024;
constexpr int shortPageHeight = pageHeight / 2;
// Pictures start on whole pixels of the smallest level, inside a margin that repeats their edge, so that neighbours
// never bleed into one another.
constexpr int cellSide = 1 << (Image::mipLevels - 1);
constexpr int margin = cellSide / 2;
constexpr int columns = pageWidth / cellSide;

int CellsFor(int pixels) { return (pixels + 2 * margin + cellSide - 1) / cellSide; }

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(CellsFor(picture.Width()) * cellSide, CellsFor(picture.Height()) * cellSide);
    for (int y = 0; y < padded.Height(); ++y) {
        const Pixel* source = picture.Row(std::clamp(y - margin, 0, picture.Height() - 1));
        Pixel* next = std::fill_n(padded.Row(y), margin, source[0]);
        next = std::copy_n(source, picture.Width(), next);
        std::fill(next, padded.Row(y) + padded.Width(), source[picture.Width() - 1]);
    }
    return padded;
}

}  // namespace

class Atlas::Page {
public:
    explicit Page(int height) : height(height), image(pageWidth, height, Image::mipLevels) { Clear(); }

    void Clear() { stbrp_init_target(&packer, columns, height / cellSide, nodes.data(), columns); }

    std::optional<Region> Add(const Bitmap& picture) {
        stbrp_rect place{};
        place.w = CellsFor(picture.Width());
        place.h = CellsFor(picture.Height());
        if (stbrp_pack_rects(&packer, &place, 1) == 0) return std::nullopt;

        image.Write(place.x * cellSide, place.y * cellSide, WithMargin(picture));
        const Vec2 corner(place.x * cellSide + margin, place.y * cellSide + margin);
        const Vec2 page(pageWidth, height);
        const Vec2 size(picture.Width(), picture.Height());
        return Region{.image = image.Id(), .origin = corner / page, .extent = size / page, .texels = size};
    }

    size_t Bytes() const { return size_t{pageWidth} * height * sizeof(Pixel) * 4 / 3; }

private:
    int height;
    Image image;
    stbrp_context packer{};
    std::array<stbrp_node, columns> nodes{};
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

bool Atlas::Takes(int width, int height) {
    return width <= pageWidth * 3 / 4 && height <= pageHeight * 3 / 4 && width * height <= pageWidth * pageHeight / 5;
}

bool Atlas::FillsMuchOfAPage(int width, int height) { return width * height > pageWidth * pageHeight / 16; }

std::optional<Region> Atlas::AddToAPage(const Bitmap& picture) {
    for (const auto& page : pages) {
        if (const std::optional<Region> region = page->Add(picture)) return region;
    }
    return std::nullopt;
}

Region Atlas::Add(const Bitmap& picture) {
    if (const std::optional<Region> region = AddToAPage(picture)) return *region;
    const bool isShort = !pages.empty() && CellsFor(picture.Height()) * cellSide <= shortPageHeight;
    return pages.emplace_back(std::make_unique<Page>(isShort ? shortPageHeight : pageHeight))->Add(picture).value();
}

void Atlas::Clear() {
    if (pages.empty()) return;
    pages.resize(1);
    pages.front()->Clear();
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const auto& page : pages) bytes += page->Bytes();
    return bytes;
}

}  // namespace Gl
