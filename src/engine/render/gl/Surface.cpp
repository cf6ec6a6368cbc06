#include "engine/render/gl/Surface.h"

#include <tuple>
#include <vector>

namespace Gl {

/// A depth buffer, with or without a stencil, held by every surface that shares one.
class Surface::SharedDepth {
public:
    /// Width, height, samples and whether it has a stencil.
    using Shape = std::tuple<int, int, int, bool>;

    /// A surface draws only where all that it is bound with reaches, and all of it reaches from the same corner, so a
    /// buffer serves every surface no larger than it: a faded layer that reaches as far as the board does draws its
    /// masks in the screen's. One with a stencil serves as well where none is needed.
    static std::shared_ptr<const SharedDepth> For(Shape shape) {
        static std::vector<std::weak_ptr<const SharedDepth>> held;
        std::erase_if(held, [](const std::weak_ptr<const SharedDepth>& item) { return item.expired(); });
        const auto [width, height, samples, withStencil] = shape;
        for (const std::weak_ptr<const SharedDepth>& item : held) {
            std::shared_ptr<const SharedDepth> found = item.lock();
            const auto [heldWidth, heldHeight, heldSamples, heldStencil] = found->shape;
            if (heldSamples == samples && heldWidth >= width && heldHeight >= height && (heldStencil || !withStencil)) {
                return found;
            }
        }
        std::shared_ptr<const SharedDepth> made = std::make_shared<const SharedDepth>(shape);
        held.push_back(made);
        return made;
    }

    explicit SharedDepth(Shape shape) : shape(shape), hasStencil(std::get<3>(shape)) {
        const auto [width, height, samples, withStencil] = shape;
        glGenRenderbuffers(1, &id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples,
                                         withStencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, width, height);
    }
    ~SharedDepth() { glDeleteRenderbuffers(1, &id); }
    SharedDepth(const SharedDepth&) = delete;
    SharedDepth& operator=(const SharedDepth&) = delete;

    GLuint Id() const { return id; }
    bool HasStencil() const { return hasStencil; }

private:
    Shape shape;
    GLuint id = 0;
    bool hasStencil = true;
};

Surface::Surface(int width, int height, Kind kind, Depth depth)
    : width(width), height(height), samples(kind == Kind::Multisampled ? 4 : 0), depth(depth) {
    glGenFramebuffers(1, &framebuffer);
    Bind();
    if (kind == Kind::Multisampled) {
        colorBuffer = AttachBuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        image.emplace(width, height, 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image->Id(), 0);
    }
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    if (!sharedDepth) glDeleteRenderbuffers(1, &depthBuffer);
}

GLuint Surface::AttachBuffer(GLenum format, GLenum attachment) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Surface::BindWithDepth(bool withStencil) {
    Bind();
    hasUsedDepth = true;
    if (depthBuffer != 0 && withStencil && !depthHasStencil) {
        ReleaseDepth();
        depthBuffer = 0;
    }
    if (depthBuffer == 0) {
        AttachDepth(withStencil);
        boundDepth = depthBuffer;
        boundHasStencil = depthHasStencil;
        hiddenDepth = 0;
    } else if (boundDepth != depthBuffer) {
        BindWithOwnDepth();
    }
}

void Surface::DropDepth() {
    Bind();  // for the buffer to be detached as it goes
    ReleaseDepth();
    depthBuffer = 0;
    depthHasStencil = false;
    boundDepth = 0;
    hiddenDepth = 0;
}

// A surface's own depth lasts from frame to frame, under what moves and settles, and keeps all its bits.
void Surface::AttachDepth(bool withStencil) {
    if (depth == Depth::Own) {
        depthBuffer = AttachBuffer(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        depthHasStencil = true;
        return;
    }
    sharedDepth = SharedDepth::For({width, height, samples, withStencil});
    depthBuffer = sharedDepth->Id();
    depthHasStencil = sharedDepth->HasStencil();
    Attach(depthBuffer, depthHasStencil);
}

void Surface::Attach(GLuint buffer, bool hasStencil) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, hasStencil ? buffer : 0);
    if (!hasStencil && buffer != 0) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer);
    }
}

// The driver keeps a buffer's memory while any framebuffer holds it, and a shared one lives on in others.
void Surface::ReleaseDepth() {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    if (!sharedDepth) glDeleteRenderbuffers(1, &depthBuffer);
    sharedDepth.reset();
}

void Surface::BindWithDepthOf(const Surface& other) {
    Bind();
    Attach(other.depthBuffer, other.depthHasStencil);
    boundDepth = other.depthBuffer;
    boundHasStencil = other.depthHasStencil;
    hiddenDepth = 0;
}

void Surface::BindWithOwnDepth() {
    Bind();
    Attach(depthBuffer, depthHasStencil);
    boundDepth = depthBuffer;
    boundHasStencil = depthHasStencil;
    hiddenDepth = 0;
}

void Surface::ShowDepth(bool shown) {
    const bool isShown = hiddenDepth == 0;
    if (shown == isShown || (!shown && boundDepth == 0)) return;
    std::swap(boundDepth, hiddenDepth);
    Attach(boundDepth, boundHasStencil);
    hasUsedDepth = hasUsedDepth || boundDepth == depthBuffer;
}

void Surface::CopyTo(GLuint destination, const glm::ivec4& block) const {
    CopyTo(destination, block, {block.x, block.y});
}

void Surface::CopyTo(GLuint destination, const glm::ivec4& block, glm::ivec2 place) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(block.x, block.y, block.x + block.z, block.y + block.w, place.x, place.y, place.x + block.z,
                      place.y + block.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Surface::Read() const {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Row(0));
    return bitmap;
}

}  // namespace Gl
