#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/gl/Damage.h"
#include "engine/render/gl/Resources.h"

namespace Gl {

/// A corner of a picture, a glyph or an unlit mesh, in world space.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;  ///< Premultiplied; with no alpha it adds light.
    Pixel glow;   ///< Its alpha is the greyness.
    Vec2 edge;    ///< For a glyph: where its distance field is cut, and how sharply.
};

/// What triangles must have in common to share a draw call.
struct Batch {
    bool operator==(const Batch&) const = default;

    GLuint image = 0;
    BlendMode blend = BlendMode::Alpha;
    MaskMode mask = MaskMode::None;
    glm::ivec4 clip{};
    const char* fragment = nullptr;        ///< GLSL in place of the built-in, if any,
    const Material* properties = nullptr;  ///< with the values for it
    Vec2 imageSize{0, 0};                  ///< and the pixels in its picture.
};

/// How triangles read their pictures.
struct Reading {
    /// Their pictures neither repeat nor are shown small enough for their image's smaller levels to be read; for
    /// glyphs, with the bias of their fields.
    bool ownLevel = false;
    float pixels = 0;  ///< That they cover.
    bool isGlyph = false;
};

/// Issues the draw calls, and owns all the driver state that they need.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Resources& GetResources() { return resources; }

    /// Off, every picture is read through its levels as if shrunk: what the faster reading must look the same as.
    static inline bool readsOwnLevels = true;
    /// Off, a picture shown small is read through its image's levels rather than from a copy of the level that the
    /// driver would read: what the copy must look the same as.
    static inline bool readsShrunkCopies = true;
    /// Off, what is queued is drawn in the order queued, rather than with the pictures that must be read through their
    /// levels put off past what lies elsewhere on the screen: what putting them off must look the same as.
    static inline bool putsOffReadingThroughLevels = true;
    /// Off, what is drawn reaches the driver's workers only as a surface or the frame is done, rather than in parts
    /// while the rest is worked out: what handing it over sooner must look the same as.
    static inline bool handsOverWhilePreparing = true;

    /// What follows is drawn into the surface from that point of view, with no depth or masks.
    void Begin(Surface& target, const View& pointOfView);
    /// What follows is not drawn, only noted.
    void BeginSurvey(Damage& notes, const View& pointOfView);
    /// Until the next `Begin`, no pixel outside the block is touched.
    void Confine(const glm::ivec4& block) { confines = block; }
    /// Clears the depth and the masks, and heeds them from here on. Without the stencil, nothing may draw a mask
    /// or inside one; what cuts out by depth alone still does.
    void StartDepth(bool withStencil = true);
    void SetDepthTest(bool enabled);
    void SetLighting(const Lighting& value) { lighting = value; }
    void Clear(const Color& color);

    /// Queues triangles, and gives the room for their vertices.
    std::span<FlatVertex> Append(const Batch& batch, size_t vertexCount, std::span<const int> triangles,
                                 Reading reading = {});
    /// Queues a quad over the whole view.
    void Cover(Batch batch, const Color& color);
    void DrawLit(const Mesh& mesh, size_t part, const Material& material, const Mat4& transform, const Color& tint);
    /// Draws what is queued.
    void Flush();
    /// Makes the driver let go of what has been dropped. Call it when a frame has been queued.
    void ReleaseDropped();
    /// Waits for the driver.
    void Finish() { glFinish(); }

    /// Since last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls, 0); }

private:
    void DrawQueued();
    void HandOver();
    void NoteQueued();
    void Note(const Batch& batch, size_t look, const glm::ivec4& block);
    void Scissor(const glm::ivec4& clip) const;
    void Apply(const Batch& batch, bool writesDepth);
    void ApplyProperties(const Program& program, const Batch& batch);
    void ApplyLighting(const Program& program) const;

    Resources resources;
    Surface* surface = nullptr;
    Damage* survey = nullptr;
    size_t trianglesNoted = 0;
    View view;
    glm::ivec4 confines{};
    Lighting lighting;
    bool testsDepth = false;
    bool hasMasks = false;
    int drawCalls = 0;
    size_t trianglesHeld = 0;
    float pixelsHeld = 0;  ///< Drawn since the workers were last handed a part.
    GLsync handedOver = nullptr;

    /// Reads only a picture's own level, which a software driver does much faster than it picks among levels.
    GLuint ownLevelSampler = 0;
    Geometry stream;
    /// Of the queued triangles, up to an index, all read alike.
    struct Run {
        size_t end = 0;
        Reading reading;
    };
    /// The triangles and corners that one `Append` queued.
    struct Added {
        size_t firstIndex = 0;
        size_t endIndex = 0;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        Reading reading;
    };
    void OrderQueued(bool putsOff);
    struct Segment {
        size_t end = 0;
        std::string_view fragment;
        bool readsOwnLevel = false;
    };
    std::vector<Segment> SegmentsOfQueued(std::string_view fragment) const;

    Batch queued;
    std::vector<Run> runs;
    std::vector<Added> added;
    std::vector<FlatVertex> vertices;
    std::vector<int> indices;
};

}  // namespace Gl
