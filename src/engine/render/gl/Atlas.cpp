#include "engine/render/gl/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Gl {
namespace {

// A software driver keeps a whole page in memory, however little of it is used. So the first page, which is kept from
// scene to scene, is only as large as a room's or the title's pictures need, and those that take what it has no room
// for, as a level's many pictures, are only as large as the picture that starts each needs, for the last is mostly
// empty: most often it holds what a loading screen brings over a full page in the scene's last frames.
constexpr int pageWidth = 2048;
constexpr int pageHeight = 1024;
constexpr int firstPageHeight = 512;
constexpr int smallestPageWidth = 512;
constexpr int smallestPageHeight = 256;
// Pictures start on whole pixels of the smallest level, inside a margin that repeats their edge, so that neighbours
// never bleed into one another.
constexpr int cellSide = 1 << (Image::mipLevels - 1);
constexpr int margin = cellSide / 2;
// A page made for a scene's known need is only as tall as that takes with a little to spare for the packing's gaps,
// in steps that keep its smaller levels whole; what still finds no room goes on small pages as before.
constexpr int overflowRoomPercent = 110;
constexpr int overflowRowsStep = 64;

int CellsFor(int pixels) { return (pixels + 2 * margin + cellSide - 1) / cellSide; }

/// The least power of two, within the bounds, that holds so many pixels with their margins.
int PageSideFor(int pixels, int smallest, int largest) {
    const auto side = std::bit_ceil(static_cast<unsigned>(CellsFor(pixels) * cellSide));
    return Clamp(static_cast<int>(side), smallest, largest);
}

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(CellsFor(picture.Width()) * cellSide, CellsFor(picture.Height()) * cellSide);
    for (int y = 0; y < padded.Height(); ++y) {
        const Pixel* source = picture.Row(Clamp(y - margin, 0, picture.Height() - 1));
        Pixel* next = std::fill_n(padded.Row(y), margin, source[0]);
        next = std::copy_n(source, picture.Width(), next);
        std::fill(next, padded.Row(y) + padded.Width(), source[picture.Width() - 1]);
    }
    return padded;
}

}  // namespace

class Atlas::Page {
public:
    Page(int width, int height)
        : width(width), height(height), image(width, height, Image::mipLevels), nodes(width / cellSide) {
        Clear();
    }

    void Clear() {
        usedCells = 0;
        const int columns = width / cellSide;
        stbrp_init_target(&packer, columns, height / cellSide, nodes.data(), columns);
    }

    std::optional<Region> Add(const Bitmap& picture) {
        stbrp_rect place{};
        place.w = CellsFor(picture.Width());
        place.h = CellsFor(picture.Height());
        if (stbrp_pack_rects(&packer, &place, 1) == 0) return std::nullopt;
        usedCells += place.w * place.h;

        image.Write(place.x * cellSide, place.y * cellSide, WithMargin(picture));
        const Vec2 corner(place.x * cellSide + margin, place.y * cellSide + margin);
        const Vec2 page(width, height);
        const Vec2 size(picture.Width(), picture.Height());
        return Region{.image = image.Id(), .origin = corner / page, .extent = size / page, .texels = size};
    }

    size_t Bytes() const { return static_cast<size_t>(width) * height * sizeof(Pixel) * 4 / 3; }
    int UsedCells() const { return usedCells; }
    GLuint Id() const { return image.Id(); }

private:
    int width;
    int height;
    Image image;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
    int usedCells = 0;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

bool Atlas::Takes(int width, int height) {
    return width <= pageWidth * 3 / 4 && height <= pageHeight * 3 / 4 && width * height <= pageWidth * pageHeight / 5;
}

// As the page's image makes its levels when the picture is written.
Bitmap Atlas::LevelOf(const Bitmap& picture, int level) {
    Bitmap block = WithMargin(picture);
    block.Premultiply();
    for (int i = 0; i < level; ++i) block = block.Halved();
    return block;
}

float Atlas::MarginAt(int level) { return static_cast<float>(margin) / static_cast<float>(1 << level); }

bool Atlas::FillsMuchOfAPage(int width, int height) { return width * height > pageWidth * pageHeight / 16; }

std::optional<Region> Atlas::AddToAPage(const Bitmap& picture) {
    for (const auto& page : pages) {
        if (const std::optional<Region> region = page->Add(picture)) return region;
    }
    return std::nullopt;
}

Region Atlas::Add(const Bitmap& picture) {
    if (const std::optional<Region> region = AddToAPage(picture)) return *region;
    const bool isFirst = pages.empty();
    int width = isFirst ? pageWidth : PageSideFor(picture.Width(), smallestPageWidth, pageWidth);
    int height = PageSideFor(picture.Height(), isFirst ? firstPageHeight : smallestPageHeight, pageHeight);
    if (pages.size() == 1) spilling = scene;
    const auto need = overflowCells.find(spilling);
    const long long cells =
        need == overflowCells.end() ? 0 : static_cast<long long>(need->second) * overflowRoomPercent / 100;
    // A need that the page made for the picture alone holds, as a popup's one picture, takes only that page.
    const bool isSmallNeed = static_cast<long long>(width / cellSide) * (height / cellSide) >= cells;
    if (pages.size() == 1 && cellsLetGo == 0 && need != overflowCells.end() && !isSmallNeed) {
        // The scene's first spill: one page, as wide as the first, for all that its last visit spilled. What spills
        // after pages were let go is only what comes back, and goes on small pages.
        const long long needed = (cells + pageWidth / cellSide - 1) / (pageWidth / cellSide) * cellSide;
        const long long rows = std::max<long long>(needed, CellsFor(picture.Height()) * cellSide);
        const long long stepped = (rows + overflowRowsStep - 1) / overflowRowsStep * overflowRowsStep;
        width = pageWidth;
        height = static_cast<int>(std::min<long long>(stepped, pageHeight));
    }
    return pages.emplace_back(std::make_unique<Page>(width, height))->Add(picture).value();
}

void Atlas::Clear() {
    if (!pages.empty()) {
        int spilled = std::exchange(cellsLetGo, 0);
        for (auto page = pages.begin() + 1; page != pages.end(); ++page) spilled += (*page)->UsedCells();
        if (spilled > 0) {
            overflowCells.insert_or_assign(spilling, spilled);
        } else if (const auto known = overflowCells.find(scene); known != overflowCells.end()) {
            overflowCells.erase(known);
        }
        pages.resize(1);
        pages.front()->Clear();
    }
}

std::vector<GLuint> Atlas::LetGoOfPages(const std::function<bool(GLuint image)>& isDrawn) {
    std::vector<GLuint> gone;
    for (auto page = pages.begin() + std::min<ptrdiff_t>(1, std::ssize(pages)); page != pages.end();) {
        if (isDrawn((*page)->Id())) {
            ++page;
            continue;
        }
        gone.push_back((*page)->Id());
        cellsLetGo += (*page)->UsedCells();
        page = pages.erase(page);
    }
    return gone;
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const auto& page : pages) bytes += page->Bytes();
    return bytes;
}

}  // namespace Gl
