#include "engine/render/gl/Surface.h"

#include <map>
#include <tuple>

namespace Gl {

namespace {

GLenum DepthFormat(bool isCoarse) { return isCoarse ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8; }

}  // namespace

/// A depth buffer, held by every surface of its size and kind that shares one.
class Surface::SharedDepth {
public:
    /// Width, height, samples, and whether it is coarse.
    using Shape = std::tuple<int, int, int, bool>;

    static std::shared_ptr<const SharedDepth> For(Shape shape) {
        static std::map<Shape, std::weak_ptr<const SharedDepth>> held;
        std::erase_if(held, [](const auto& item) { return item.second.expired(); });
        std::shared_ptr<const SharedDepth> found = held[shape].lock();
        if (!found) held[shape] = found = std::make_shared<const SharedDepth>(shape);
        return found;
    }

    explicit SharedDepth(Shape shape) {
        const auto [width, height, samples, isCoarse] = shape;
        glGenRenderbuffers(1, &id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, DepthFormat(isCoarse), width, height);
    }
    ~SharedDepth() { glDeleteRenderbuffers(1, &id); }
    SharedDepth(const SharedDepth&) = delete;
    SharedDepth& operator=(const SharedDepth&) = delete;

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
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
    if (!sharedDepth) glDeleteRenderbuffers(1, &depthBuffer.id);
}

GLuint Surface::AttachBuffer(GLenum format, GLenum attachment) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// A coarse buffer gives way to a fine one, and what it held is lost; a fine one is kept for coarse passes too, so
// that a surface does not change its buffer back and forth.
void Surface::BindWithDepth(bool isCoarse) {
    Bind();
    hasUsedDepth = true;
    if (depthBuffer.id != 0 && !isCoarse && depthBuffer.isCoarse) ReleaseDepth();
    if (depthBuffer.id == 0) {
        depthBuffer = AttachDepth(isCoarse);
        boundDepth = depthBuffer;
        hiddenDepth = {};
    } else if (boundDepth != depthBuffer) {
        BindWithOwnDepth();
    }
}

void Surface::DropDepth() {
    Bind();  // for the buffer to be detached as it goes
    ReleaseDepth();
    boundDepth = {};
    hiddenDepth = {};
}

Surface::DepthBuffer Surface::AttachDepth(bool isCoarse) {
    if (depth == Depth::Own) {
        const GLenum attachment = isCoarse ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
        return {AttachBuffer(DepthFormat(isCoarse), attachment), isCoarse};
    }
    sharedDepth = SharedDepth::For({width, height, samples, isCoarse});
    const DepthBuffer buffer{sharedDepth->Id(), isCoarse};
    Attach(buffer);
    return buffer;
}

// The driver keeps a buffer's memory while any framebuffer holds it, and a shared one lives on in others.
void Surface::ReleaseDepth() {
    Attach({});
    if (!sharedDepth) glDeleteRenderbuffers(1, &depthBuffer.id);
    sharedDepth.reset();
    depthBuffer = {};
}

// The depth and the stencil must come from one buffer, so the stencil's place is emptied for a buffer that has none.
void Surface::Attach(DepthBuffer buffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              buffer.isCoarse ? 0 : buffer.id);
    if (buffer.isCoarse && buffer.id != 0) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer.id);
    }
}

void Surface::BindWithDepthOf(const Surface& other) {
    Bind();
    Attach(other.depthBuffer);
    boundDepth = other.depthBuffer;
    hiddenDepth = {};
}

void Surface::BindWithOwnDepth() {
    Bind();
    Attach(depthBuffer);
    boundDepth = depthBuffer;
    hiddenDepth = {};
}

void Surface::ShowDepth(bool shown) {
    const bool isShown = hiddenDepth.id == 0;
    if (shown == isShown || (!shown && boundDepth.id == 0)) return;
    std::swap(boundDepth, hiddenDepth);
    Attach(boundDepth);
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
