#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace Gl {

/// The driver's copies of textures, meshes and shaders: made when first drawn, dropped when no longer.
class Resources {
public:
    enum class Sampling {
        Shared,     ///< From the atlas, if the texture may lie there.
        Whole,      ///< Coordinates run from 0 to 1.
        Repeating,  ///< And on beyond that.
    };

    /// `shownScale` is how many pixels of the screen one of the texture's covers where it is drawn now; a picture
    /// drawn with the plain shader is kept no finer than the screen shows it. `shown` is the part of the picture, in
    /// its own coordinates, that can show where it is drawn now: one kept as an image of its own holds only what has
    /// shown of it since it was made, as a backdrop wider than the screen.
    Region RegionOf(const Texture& texture, Sampling sampling, float shownScale = 1, Rect shown = {0, 0, 1, 1});
    /// A picture from the atlas as the page's smaller level `halvings` holds it, copied into the page's own level, from
    /// which a software driver reads much faster than it picks among levels: read there, it gives the same pixels.
    /// Where the picture does not lie in the atlas, or `halvings` is 0, what `RegionOf` gives.
    Region ShrunkRegionOf(const Texture& texture, float shownScale, int halvings, Rect shown = {0, 0, 1, 1});
    /// Whether a picture may be kept as an image of its own, which then holds only the part of it that has shown.
    static bool MayKeepPartOf(const Texture& texture);
    /// The size at which a picture is kept where it is shown no larger than its design allows for.
    static glm::ivec2 UsualKeptSize(const Texture& texture);
    /// Whether the driver has the picture's pixels, in the atlas or in an image of its own.
    bool Holds(const Texture& texture) const;
    /// Throws when the texture is not a render target.
    Surface& SurfaceOf(const Texture& target);
    /// Surfaces of about an eighth of the target, in which it is drawn smoothly a piece at a time: one with several
    /// samples a pixel, and a plain one into which they are averaged.
    struct SmoothingTile {
        Surface& samples;
        Surface& averaged;
    };
    SmoothingTile SmoothingTileFor(const Texture& target);
    const Geometry& GeometryOf(const Mesh& mesh);
    /// `fragment` must lie at the same address whenever it is asked for.
    const Program& FlatProgram(std::string_view fragment);
    const Program& LitProgram(bool textured);
    /// Makes the next of the common programs, built in or of a shader made ahead, that is not made yet; false once
    /// all are. When they all are, the driver's compiler is let go at the end of each frame that made a program.
    bool MakeNextProgram();

    /// Frames since a target was last drawn into or with, this one being 0; the most there are if it has no surface.
    int FramesUnused(const Texture& target) const;
    /// Lets go of a target's surface now; it is made afresh, with nothing in it, if the target is drawn again.
    void Drop(const Texture& target);

    bool IsTarget(GLuint image) const;
    /// Changes whenever an image that has been drawn with may have been given other pixels, targets aside.
    size_t Revision() const { return revision; }

    /// Empties the atlas for the next scene, and drops at the end of the coming frame whatever that frame has not
    /// used.
    void StartAfresh();
    /// Names the scene whose pictures are drawn from now on, for the atlas to remember what they take.
    void ShowScene(std::string_view scene) { atlas.Show(scene); }
    /// For when the screen changes its size.
    void DropTargets();
    /// True when it let go of a target's depth buffer, which the driver holds until it has run jobs after it.
    bool EndFrame();

    size_t TextureBytes() const;

private:
    /// Something of the driver's, and when it was last wanted.
    template <class T>
    struct Entry {
        std::unique_ptr<T> object;
        uint32_t version = 0;
        int lastFrame = 0;
        size_t bytes = 0;
        Rect painted{0, 0, 1, 1};
        Vec2 texels{0, 0};
        float scale = 1;
        int lastDepthFrame = 0;
        glm::ivec4 part{0};  ///< Of the picture's kept pixels, the block that the image holds: x, y, width, height.
    };
    /// A picture's place in the atlas, and the share of its size at which it lies there.
    struct Placed {
        Region region;
        float scale = 1;
        int lastFrame = 0;
    };

    Region ImageOf(const Texture& texture, bool repeats, float scale = 1, Rect shown = {0, 0, 1, 1});
    void LetGoOfUndrawnPages();

    int frame = 0;
    size_t revision = 0;
    bool startedAfresh = false;
    Atlas atlas;
    std::unordered_map<uint64_t, Placed> atlasRegions;
    /// Pictures that the atlas could take, kept as images of their own until the next scene.
    std::unordered_set<uint64_t> keptApart;
    /// By picture and halvings, with the share of its size at which the picture it was made from lies in the atlas.
    std::map<std::pair<uint64_t, int>, Placed> shrunkRegions;
    std::map<std::pair<uint64_t, bool>, Entry<Image>> images;
    /// Images made again in this frame, which draws queued earlier may still read until its end.
    std::vector<std::unique_ptr<Image>> replaced;
    std::map<uint64_t, Entry<Surface>> targets;
    std::map<std::pair<int, int>, Entry<Surface>> multisampled;
    std::map<std::pair<int, int>, Entry<Surface>> averaged;
    std::map<uint64_t, Entry<Geometry>> meshes;
    std::map<std::pair<const char*, std::string>, Program> flatPrograms;
    std::map<bool, Program> litPrograms;
    size_t nextProgram = 0;
    bool madeProgram = false;
    size_t meshBytesLetGo = 0;
};

}  // namespace Gl
