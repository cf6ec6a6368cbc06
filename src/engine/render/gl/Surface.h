#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/gl/Image.h"

namespace Gl {

/// Something to draw into: an image that can be sampled afterwards, or several samples per pixel for smooth edges.
class Surface {
public:
    enum class Kind { Plain, Multisampled };
    /// A surface whose depth means nothing past the pass that cleared it can share one depth buffer with all those no
    /// larger than the buffer, which are drawn one after another.
    enum class Depth { Own, Shared };

    Surface(int width, int height, Kind kind, Depth depth = Depth::Own);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    /// Binds the surface and gives it a depth and stencil buffer, which it lacks until first asked. A shared one
    /// that no pass needs the stencil of is depth alone, and half the size: what it cuts out lies far apart in depth.
    void BindWithDepth(bool withStencil = true);
    void DropDepth();
    /// Binds the surface with another's depth and stencil buffer in place of its own, for a pass that is to skip
    /// what was drawn there. The other must have one of its own, of the same size.
    void BindWithDepthOf(const Surface& other);
    /// Binds it with its own depth buffer again, or with none.
    void BindWithOwnDepth();
    bool HasDepth() const { return depthBuffer != 0; }
    /// Whether its own depth buffer has been bound since last asked.
    bool TakeDepthUse() { return std::exchange(hasUsedDepth, false); }
    /// On the bound surface, takes away the depth and stencil buffer that it is bound with, or gives it back. A
    /// software driver pays for a buffer that is bound on every pixel, even when nothing tests or writes it.
    void ShowDepth(bool shown);

    /// Copies a block (x, y, width, height) to the same place of another framebuffer, averaging its samples.
    void CopyTo(GLuint destination, const glm::ivec4& block) const;
    /// Copies a block to another place of another framebuffer. A surface with samples can only be averaged in place.
    void CopyTo(GLuint destination, const glm::ivec4& block, glm::ivec2 place) const;
    Bitmap Read() const;

    GLuint Framebuffer() const { return framebuffer; }
    /// Only a plain surface has one.
    GLuint ImageId() const { return image ? image->Id() : 0; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    class SharedDepth;

    GLuint AttachBuffer(GLenum format, GLenum attachment) const;
    /// To the bound surface.
    void AttachDepth(bool withStencil);
    void ReleaseDepth();
    /// To the bound surface, in place of what it had: depth alone goes to a point of its own.
    static void Attach(GLuint buffer, bool hasStencil);

    int width;
    int height;
    int samples;
    Depth depth;
    std::shared_ptr<const SharedDepth> sharedDepth;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    bool depthHasStencil = false;
    GLuint boundDepth = 0;   ///< Its own or another's.
    GLuint hiddenDepth = 0;  ///< What `ShowDepth` took away.
    bool boundHasStencil = false;
    bool hasUsedDepth = false;
    std::optional<Image> image;
};

}  // namespace Gl
