/*
 * Draws a fixed scene with plain OpenGL ES into a texture of its own and times it as a yardstick.
 * The constructor builds the program, the atlas, the target and a vertex buffer that never
 * changes, so a frame only sets state, clears and makes one draw call. Every frame ends by waiting
 * for the driver, which makes the measured time cover the drawing itself. The context that was
 * current at construction must still be current for each frame and for the destructor.
 */
#include "playtest/Limit.h"

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <stdexcept>

#include "engine/base/Heap.h"
#include "engine/platform/Window.h"

namespace {

using LimitClock = std::chrono::steady_clock;

constexpr int atlasSize = Limit::atlasSize;
constexpr int cellSize = Limit::cellSize;
constexpr int spriteCount = 300;
// 300 sprites in rows of 20 make 15 rows.
constexpr int limitSpriteColumns = 20;
constexpr float spriteSize = 64;

// Positions are in pixels, and the divisors are half of Limit's width and height: x = 1280 gives 2
// - 1 = 1, the right edge. They must change along with those constants.
constexpr char vertexSource[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
out vec2 pictureUv;
void main() {
    pictureUv = uv;
    gl_Position = vec4(position / vec2(640.0, 360.0) - 1.0, 0.0, 1.0);
})";

// The sampler is never set, so it keeps its initial value 0, which is the texture unit that
// DrawFrame binds the atlas to.
constexpr char fragmentSource[] = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 pictureUv;
out vec4 color;
void main() { color = texture(picture, pictureUv); })";

// Four floats in a row; the attribute pointers in the constructor rely on this order, with the
// texture coordinates 8 bytes in.
struct Vertex {
    float x, y, u, v;
};

// The caller owns the shader it gets and deletes it after linking.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) throw std::runtime_error("the limit's shader does not compile");
    return shader;
}

void AddQuad(std::vector<Vertex>& vertices, float x, float y, float w, float h, int cell) {
    // One cell is 128 / 512 = 0.25 of the atlas. Cell 6 lies in column 2 of row 1, so it starts at
    // u = 0.5, v = 0.25.
    constexpr float share = static_cast<float>(cellSize) / atlasSize;
    const float u = static_cast<float>(cell % (atlasSize / cellSize)) * share;
    const float v = static_cast<float>(cell / (atlasSize / cellSize)) * share;
    const std::array corners{Vertex{x, y, u, v}, Vertex{x + w, y, u + share, v}, Vertex{x, y + h, u, v + share},
                             Vertex{x + w, y + h, u + share, v + share}};
    // Two triangles share corners 1 and 2, so each quad adds six vertices.
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners.at(corner));
}

double LimitMillisecondsSince(LimitClock::time_point start) {
    return std::chrono::duration<double, std::milli>(LimitClock::now() - start).count();
}

}  // namespace

std::vector<std::uint8_t> Limit::AtlasPixels() {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(atlasSize) * atlasSize * 4);
    for (int y = 0; y < atlasSize; ++y) {
        for (int x = 0; x < atlasSize; ++x) {
            // Whole division finds the cell: x = 300, y = 130 gives 1 * 4 + 2 = 6.
            const int cell = y / cellSize * (atlasSize / cellSize) + x / cellSize;
            const float cx = static_cast<float>(x % cellSize) / cellSize - 0.5f;
            const float cy = static_cast<float>(y % cellSize) / cellSize - 0.5f;
            // Distances are shares of a cell. A gem is opaque up to 0.40 from its middle, where
            // (0.45 - 0.40) * 20 = 1, and fades to nothing at 0.45, short of the cell's edge at
            // 0.5.
            const float alpha = cell == 0 ? 1 : Clamp((0.45f - std::sqrt(cx * cx + cy * cy)) * 20, 0.0f, 1.0f);
            // The backdrop brightens from 0.05 in its first row to about 0.25 in its last; gems
            // take one of six shades from 0.4 to 0.9.
            const float shade = cell == 0 ? 0.15f + 0.2f * cy : 0.4f + 0.1f * static_cast<float>(cell % 6);
            std::uint8_t* pixel = &pixels[(static_cast<size_t>(y) * atlasSize + x) * 4];
            // Each colour is multiplied by alpha here, because the blending in DrawFrame adds the
            // source as it is.
            pixel[0] = static_cast<std::uint8_t>(255 * alpha * shade);
            pixel[1] = static_cast<std::uint8_t>(255 * alpha * shade * (cell % 3) / 2);
            pixel[2] = static_cast<std::uint8_t>(255 * alpha * (1 - shade / 2));
            pixel[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    }
    return pixels;
}

double Limit::FirstFrameMilliseconds() {
    const LimitClock::time_point start = LimitClock::now();
    // Declared before the limit, so that it is destroyed after it and the limit's destructor still
    // has a context. The time is taken before either is destroyed, so closing is not counted.
    const Window window("", {16, 16}, Window::Mode::Offscreen);
    Limit limit;
    limit.DrawFrame();
    return LimitMillisecondsSince(start);
}

Limit::Limit() {
    program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is only marked for deletion and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    const std::vector<std::uint8_t> pixels = AtlasPixels();
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The storage has a single level, so the filters below use no mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, atlasSize, atlasSize);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlasSize, atlasSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The frames land in this texture and not in a window, so their size does not depend on any
    // window's.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);

    std::vector<Vertex> vertices;
    // The backdrop goes first: there is no depth test, so quads cover each other in the order of
    // the buffer.
    AddQuad(vertices, 0, 0, width, height, 0);
    for (int i = 0; i < spriteCount; ++i) {
        // Steps of 62 by 46 are smaller than the 64-pixel sprites, so neighbours overlap and
        // blend. The last sprite starts at 1197, 650 and ends at 1261, 714, inside the frame.
        const float x = static_cast<float>(i % limitSpriteColumns) * 62 + 19;
        const float y = static_cast<float>(i / limitSpriteColumns) * 46 + 6;
        // Runs through cells 1 to 15 and so never picks the backdrop in cell 0.
        AddQuad(vertices, x, y, spriteSize, spriteSize, 1 + i % 15);
    }
    // 301 quads of six vertices make 1806.
    vertexCount = static_cast<int>(vertices.size());
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
}

Limit::~Limit() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &picture);
    glDeleteTextures(1, &atlas);
    // Comes after the textures are deleted, so that the driver's hold is the last one on them, and
    // before the vertex array and the program, which its draw still uses.
    ReleaseHeldPictures();
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteProgram(program);
    // The driver builds its compiler's library again for the limit's shaders; the game let go of its own long ago.
    glReleaseShaderCompiler();
    Heap::Trim();
}

// A software driver's finished job holds on to what it drew with until its slot is used again, and its rasterizer
// to the pictures of the last draw until the next, so the limit's pictures would outlive it in the game beside
// which it is drawn. One draw with no picture bound, then little jobs of a pixel of its own, take their places.
void Limit::ReleaseHeldPictures() const {
    constexpr int slotsToTake = 8;
    GLuint pixel = 0;
    GLuint pixelFramebuffer = 0;
    glGenTextures(1, &pixel);
    glBindTexture(GL_TEXTURE_2D, pixel);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
    glGenFramebuffers(1, &pixelFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, pixelFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixel, 0);
    glViewport(0, 0, 1, 1);
    // Unbinds the pixel's texture from the unit that the shader samples, so the draw below holds
    // on to no picture.
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    for (int job = 0; job < slotsToTake; ++job) {
        glClear(GL_COLOR_BUFFER_BIT);
        // Sends each clear off as a job of its own; without it the clears could be gathered into
        // one and take fewer slots.
        glFlush();
    }
    glFinish();
    glDeleteFramebuffers(1, &pixelFramebuffer);
    glDeleteTextures(1, &pixel);
}

std::vector<double> Limit::DrawFrames(int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(DrawFrame());
    return times;
}

double Limit::DrawFrame() {
    // The state set below is spelled out for every frame, since whoever drew before in this
    // context may have left it different.
    const LimitClock::time_point start = LimitClock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    // The colour mask and the scissor test also limit glClear, so both are reset before it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Fits the premultiplied atlas: the source is added whole, and what lies beneath is kept by 1
    // - alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    glBindVertexArray(0);
    // Waits until the drawing is done; without it the clock would mostly measure the handing over
    // of commands.
    glFinish();
    return LimitMillisecondsSince(start);
}
