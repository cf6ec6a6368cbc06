#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/gl/Image.h"

namespace Gl {

/// Where a picture lies in the driver's memory.
struct Region {
    Vec2 Map(Vec2 uv) const { return origin + uv * extent; }

    GLuint image = 0;
    Vec2 origin{0, 0};
    Vec2 extent{1, 1};
    Rect painted{0, 0, 1, 1};  ///< Outside this part, the picture is transparent.
    /// How far from the painted part's centre, in its half sizes across plus those upwards, reading the picture from
    /// its own level can give anything but clear: the corners beyond are clear. 2 reaches them all.
    float reach = 2;
    /// The picture's size in texels where its image has smaller levels; none where it has only the one.
    Vec2 texels{0, 0};
};

/// Packs pictures and glyphs into shared pages as they are first drawn, so that a screen takes few draw calls and
/// only what it shows takes memory.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Whether a picture is small enough to share a page.
    static bool Takes(int width, int height);

    Region Add(const Bitmap& picture);
    /// On a page that there is already, if one has room.
    std::optional<Region> AddToAPage(const Bitmap& picture);
    /// What a page's smaller level holds of a picture placed on it, premultiplied, with its margin around it.
    static Bitmap LevelOf(const Bitmap& picture, int level);
    /// How many of that level's pixels the margin takes before the picture.
    static float MarginAt(int level);
    /// Whether a picture is too large to be worth a page of its own, and is better kept by itself than start one.
    static bool FillsMuchOfAPage(int width, int height);
    /// Forgets every picture, and frees all pages but the first. What the scene shown needed beyond the first page is
    /// kept under its name, so that its next visit takes as much on one page rather than on many.
    void Clear();
    /// Names the scene whose pictures are drawn from now on: the one last loaded, not the empty one that the game
    /// loads first to leave the last behind.
    void Show(std::string_view shown) { scene = shown; }
    /// Lets go of each page but the first that holds nothing `isDrawn` still, and gives their images: a picture that
    /// lay on one is placed afresh if it is drawn again. What they took still counts as the scene's need.
    std::vector<GLuint> LetGoOfPages(const std::function<bool(GLuint image)>& isDrawn);

    size_t PageCount() const { return pages.size(); }
    size_t Bytes() const;

private:
    class Page;

    std::vector<std::unique_ptr<Page>> pages;
    std::string scene;
    /// The scene shown when the first page was full, whose need the pages beyond it are for.
    std::string spilling;
    /// Of the cells that the scene's pictures took beyond the first page, those on pages let go since.
    int cellsLetGo = 0;
    /// By scene, the cells that its pictures took beyond the first page at its last visit.
    std::map<std::string, int, std::less<>> overflowCells;
};

}  // namespace Gl
