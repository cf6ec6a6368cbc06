/*
 * Compares the cost of different ways of drawing one scene with OpenGL ES directly.
 * MeasurePipeline compiles a program for each entry of the table of ways, then goes through the
 * table round after round: Fill uploads the vertices for a way and Frame draws and times them.
 * PipelineScene holds the textures, framebuffers and buffers that the ways have in common, and
 * needs a current context from its construction to its destruction. The figures are medians, set
 * against the first way in the table.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>

#include "Benchmark.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/gl/ShaderSources.h"
#include "playtest/Limit.h"

namespace {

// The limit's scene, a backdrop and 300 blended sprites from one atlas, drawn through one way of drawing at a time,
// so that what each costs the driver over the same pixels can be told apart.
constexpr int pipelineWidth = 1280;
constexpr int pipelineHeight = 720;
constexpr int pipelineAtlas = Limit::atlasSize;
constexpr int pipelineCell = Limit::cellSize;
constexpr int pipelineSprites = 300;
constexpr int pipelineFrames = 30;

// Interleaved as it goes to the driver: five floats and four bytes of colour, 24 bytes in all. The
// attribute pointers in Fill and the inputs of the vertex shader follow this layout, so change
// them together. Positions are in pixels.
struct PipelineVertex {
    float x, y, z, u, v;
    std::array<std::uint8_t, 4> color;
};

// A row of the table. Its fragment goes to PipelineProgram, Fill reads whether it is tinted, and
// Frame reads the other switches; with all of them off, the backdrop is drawn opaque and the
// sprites follow in one blended call.
struct Way {
    const char* name;
    const char* fragment;  ///< After the prelude.
    // Samples the atlas with three levels rather than the one with a single level.
    bool mipmaps = false;
    // Draws into the framebuffer with a depth attachment and clears that too, whether or not depth
    // is tested.
    bool hasDepth = false;
    // Needs hasDepth as well: with no depth attachment the test passes everything and would
    // measure nothing.
    bool testsDepth = false;
    // Adds the sprite's colour to what is there without dimming it first; alpha is blended as in
    // the other ways.
    bool additive = false;
    bool drawEach = false;  ///< One draw call for each sprite.
    /// And every other one with the biased shader (1), the picture's levels (2), or both (3).
    int alternates = 0;
    // Read, like alternates, just in the loop that draws sprites one by one, so both need
    // drawEach.
    bool scissorsEach = false;  ///< And each confined to its own square, as blocks of a layer are laid.
    bool tinted = false;        ///< Colours that are not all white.
    bool onlyBackdrop = false;  ///< The backdrop alone, blended as a layer over the screen is.
};

// Maps pixels to clip space: x of 0, 640 and 1280 becomes -1, 0 and 1, and y does the same over
// 720. As w is 1, z passes through unchanged, and glow and edge are zero for the whole scene.
constexpr char pipelineVertexSource[] = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
flat out vec4 glow;
flat out vec2 edge;
void main() {
    glow = vec4(0.0);
    edge = vec2(0.0);
    uv = inUv;
    color = inColor;
    gl_Position = vec4(position.xy / vec2(640.0, 360.0) - 1.0, position.z, 1.0);
})";

/// Every way's fragment shader starts as the game's do, so that the game's own can be measured as it stands.
const std::string pipelinePrelude =
    "#version 300 es\nprecision highp float;\n" + std::string(Gl::ShaderSources::flatPrelude);

// The plainest way has to stay first, because the ratios are taken against the front of the list.
// Names become keys of the figures, so they must differ. Each fragment is passed as a bare pointer
// and must end in a null. Most neighbours differ in one switch, so that a difference in time can
// be put down to it. In layerFetched the remainder keeps the texel within 0 to 127: pixel 300
// reads texel 44.
const std::array ways{
    Way{.name = "plain", .fragment = "void main() { result = texture(_MainTex, uv); }"},
    Way{.name = "colour", .fragment = "void main() { result = texture(_MainTex, uv) * color; }"},
    Way{.name = "tinted", .fragment = "void main() { result = texture(_MainTex, uv) * color; }", .tinted = true},
    Way{.name = "bias", .fragment = "void main() { result = texture(_MainTex, uv, -0.5) * color; }"},
    Way{.name = "mipmaps", .fragment = "void main() { result = texture(_MainTex, uv) * color; }", .mipmaps = true},
    Way{.name = "mipmapsAndBias",
        .fragment = "void main() { result = texture(_MainTex, uv, -0.5) * color; }",
        .mipmaps = true},
    Way{.name = "gameFlat", .fragment = Gl::ShaderSources::flatFragment.data(), .mipmaps = true},
    Way{.name = "depthBound", .fragment = "void main() { result = texture(_MainTex, uv) * color; }", .hasDepth = true},
    Way{.name = "depthTested",
        .fragment = "void main() { result = texture(_MainTex, uv) * color; }",
        .hasDepth = true,
        .testsDepth = true},
    Way{.name = "additive", .fragment = "void main() { result = texture(_MainTex, uv) * color; }", .additive = true},
    Way{.name = "drawEach", .fragment = "void main() { result = texture(_MainTex, uv) * color; }", .drawEach = true},
    Way{.name = "alternating",
        .fragment = "void main() { result = texture(_MainTex, uv) * color; }",
        .drawEach = true,
        .alternates = 3},
    Way{.name = "scissoredEach",
        .fragment = "void main() { result = texture(_MainTex, uv) * color; }",
        .drawEach = true,
        .scissorsEach = true},
    Way{.name = "alternatingShader",
        .fragment = "void main() { result = texture(_MainTex, uv) * color; }",
        .drawEach = true,
        .alternates = 1},
    Way{.name = "alternatingPicture",
        .fragment = "void main() { result = texture(_MainTex, uv) * color; }",
        .drawEach = true,
        .alternates = 2},
    Way{.name = "layerFetched",
        .fragment = "void main() { result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy) % 128, 0) * color; }",
        .onlyBackdrop = true},
    Way{.name = "layerSampled",
        .fragment = "void main() { result = texture(_MainTex, uv) * color; }",
        .onlyBackdrop = true},
    Way{.name = "layerCopied", .fragment = "void main() { result = texture(_MainTex, uv); }", .onlyBackdrop = true},
};

// Throws when the source does not compile, so that no way is timed with a broken shader. The
// caller owns the shader returned.
GLuint PipelineCompile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) throw std::runtime_error("a pipeline shader does not compile");
    return shader;
}

GLuint PipelineProgram(const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vertex = PipelineCompile(GL_VERTEX_SHADER, pipelineVertexSource);
    // The prelude comes first because the version directive must open the source.
    const GLuint pixel = PipelineCompile(GL_FRAGMENT_SHADER, pipelinePrelude + fragment);
    glAttachShader(program, vertex);
    glAttachShader(program, pixel);
    glLinkProgram(program);
    // A shader attached to a program is just marked for deletion here and goes when the program
    // does, so deleting the program is all that is left to the caller.
    glDeleteShader(vertex);
    glDeleteShader(pixel);
    return program;
}

// Appends one rectangle, given as x, y, width and height, as two triangles of six vertices. There
// is no index buffer, and Frame relies on six vertices to a quad when it finds a sprite by its
// offset.
void PipelineQuad(std::vector<PipelineVertex>& vertices, Vec4 place, int cell, std::array<std::uint8_t, 4> color) {
    // A cell's side as a share of the atlas. Were the atlas four cells wide, cell 6 would be
    // column 2 of row 1 and start at u 0.5, v 0.25.
    constexpr float share = static_cast<float>(pipelineCell) / pipelineAtlas;
    const float u = static_cast<float>(cell % (pipelineAtlas / pipelineCell)) * share;
    const float v = static_cast<float>(cell / (pipelineAtlas / pipelineCell)) * share;
    // Cell 0 marks the backdrop, which lies behind the sprites: z of 0.5 becomes a depth of 0.75
    // and z of 0 a depth of 0.5.
    const float z = cell == 0 ? 0.5f : 0;
    const std::array corners{PipelineVertex{place.x, place.y, z, u, v, color},
                             PipelineVertex{place.x + place.z, place.y, z, u + share, v, color},
                             PipelineVertex{place.x, place.y + place.w, z, u, v + share, color},
                             PipelineVertex{place.x + place.z, place.y + place.w, z, u + share, v + share, color}};
    // Both triangles turn the same way and share the diagonal between corners 1 and 2.
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners.at(corner));
}

/// Owns the driver's objects that every way shares.
struct PipelineScene {
    PipelineScene() {
        const std::vector<std::uint8_t> pixels = Limit::AtlasPixels();
        for (const bool mipmapped : {false, true}) {
            // A reference to the member, so that one body makes both atlases from the same pixels.
            GLuint& atlas = mipmapped ? mipmappedAtlas : plainAtlas;
            glGenTextures(1, &atlas);
            glBindTexture(GL_TEXTURE_2D, atlas);
            // Three levels are the full, half and quarter size. The storage is fixed here, so the
            // count must cover what glGenerateMipmap is to fill.
            glTexStorage2D(GL_TEXTURE_2D, mipmapped ? 3 : 1, GL_RGBA8, pipelineAtlas, pipelineAtlas);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pipelineAtlas, pipelineAtlas, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
            // Has to follow the upload, since the smaller levels are derived from level 0.
            if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
            // Takes the nearest level and filters within it, so a pixel reads from one level and
            // not two.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pipelineWidth, pipelineHeight);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, pipelineWidth, pipelineHeight);
        // Both framebuffers draw into the same picture, so ways with and without depth differ in
        // the attachment alone.
        for (const bool withDepth : {false, true}) {
            GLuint& framebuffer = withDepth ? deepFramebuffer : flatFramebuffer;
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
            if (withDepth) {
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
            }
        }
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
    }

    // The programs are not released here: MeasurePipeline makes them, biasedProgram among them,
    // and deletes them itself.
    ~PipelineScene() {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteFramebuffers(1, &flatFramebuffer);
        glDeleteFramebuffers(1, &deepFramebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &picture);
        glDeleteTextures(1, &plainAtlas);
        glDeleteTextures(1, &mipmappedAtlas);
    }

    // Builds and uploads the vertices for a way: the backdrop, then 300 sprites, 301 quads or
    // 1,806 vertices. Call it before Frame, which draws whatever was uploaded last and takes its
    // count from vertexCount.
    void Fill(const Way& way) {
        std::vector<PipelineVertex> vertices;
        // The backdrop must be the first quad, as Frame draws vertices 0 to 5 apart from the rest.
        PipelineQuad(vertices, {0, 0, pipelineWidth, pipelineHeight}, 0, {255, 255, 255, 255});
        for (int i = 0; i < pipelineSprites; ++i) {
            // Sprite 23 is column 3 of row 1, at x 3 * 62 + 19 = 205 and y 46 + 6 = 52. The last
            // one ends at 1261 by 714, inside the picture. Frame repeats these sums for its
            // scissors, so keep the two alike.
            const Vec4 place(static_cast<float>(i % 20) * 62 + 19, static_cast<float>(i / 20) * 46 + 6, 64, 64);
            // Runs from 160 to 249, which fits a byte; sprite 95 gets 165.
            const std::uint8_t shade = way.tinted ? static_cast<std::uint8_t>(160 + i % 90) : 255;
            // Cells 1 to 15, never 0, which would put the sprite at the backdrop's depth.
            PipelineQuad(vertices, place, 1 + i % 15, {shade, shade, shade, 255});
        }
        vertexCount = static_cast<int>(vertices.size());
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PipelineVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Each pointer remembers the buffer bound at this moment, so the vertex buffer has to be
        // bound before these calls.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PipelineVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(PipelineVertex),
                              reinterpret_cast<const void*>(offsetof(PipelineVertex, u)));
        glEnableVertexAttribArray(2);
        // Normalised, so that a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PipelineVertex),
                              reinterpret_cast<const void*>(offsetof(PipelineVertex, color)));
        glBindVertexArray(0);
    }

    // Draws one frame and answers its milliseconds, from the first change of state until the
    // driver has finished. It sets the state it depends on afresh, because the way before it, or
    // other drawing, may have left something else.
    double Frame(const Way& way, GLuint program) {
        const auto start = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, way.hasDepth ? deepFramebuffer : flatFramebuffer);
        glViewport(0, 0, pipelineWidth, pipelineHeight);
        // A way with scissors leaves the test on after its last sprite, and glClear would then
        // clear just that square.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DITHER);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        // Clearing depth obeys the depth mask, which the frame before left off. It goes off again
        // straight after, so nothing drawn writes depth, and with the default clear depth of 1
        // backdrop and sprites all pass the test: the test is paid for, but hides nothing.
        glDepthMask(GL_TRUE);
        glClear(way.hasDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        if (way.testsDepth) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glUseProgram(program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, way.mipmaps ? mipmappedAtlas : plainAtlas);
        glBindVertexArray(vertexArray);
        // The source factor of one takes the colours as already multiplied by their alpha.
        glBlendFuncSeparate(GL_ONE, way.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (way.onlyBackdrop) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);  // the backdrop is opaque, but for a layer
        }
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        if (way.drawEach) {
            // Starts after the backdrop and goes on quad by quad, which makes 300 calls.
            for (int first = 6; first < vertexCount; first += 6) {
                // Vertex 6 begins quad 1, so the first sprite counts as odd and takes the
                // alternative.
                const bool isOdd = first / 6 % 2 == 1;
                // The two lowest bits are separate switches, so 3 changes both shader and picture.
                // Even sprites set the way's own shader or the plain atlas back.
                if ((way.alternates & 1) != 0) glUseProgram(isOdd ? biasedProgram : program);
                if ((way.alternates & 2) != 0) glBindTexture(GL_TEXTURE_2D, isOdd ? mipmappedAtlas : plainAtlas);
                if (way.scissorsEach) {
                    // One less than the quad's number, as quad 0 is the backdrop: vertex 144
                    // begins quad 24, which is sprite 23.
                    const int sprite = first / 6 - 1;
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(sprite % 20 * 62 + 19, sprite / 20 * 46 + 6, 64, 64);
                }
                glDrawArrays(GL_TRIANGLES, first, 6);
            }
        } else if (!way.onlyBackdrop) {
            glDrawArrays(GL_TRIANGLES, 6, vertexCount - 6);
        }
        glBindVertexArray(0);
        // Waits for the drawing to be done. Without it the clock would stop once the commands were
        // queued.
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    GLuint biasedProgram = 0;  ///< For the sprites between those of an alternating way.
    GLuint plainAtlas = 0;
    GLuint mipmappedAtlas = 0;
    GLuint picture = 0;
    GLuint depth = 0;
    GLuint flatFramebuffer = 0;
    GLuint deepFramebuffer = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    int vertexCount = 0;
};

// Sorts its own copy, so the caller's order stays. For an even count it takes the upper of the
// middle two: of 30 values, the sixteenth smallest. An empty list throws.
double MedianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Each way's median frame in milliseconds, and its ratio to the plainest, measured in turns so that the load of
/// the machine falls on all alike.
Json MeasurePipeline() {
    Offscreen::Draw();  // for the driver to be started
    PipelineScene scene;
    std::vector<GLuint> programs;
    // Kept in the order of the ways, so that one index serves ways, programs and times.
    for (const Way& way : ways) programs.push_back(PipelineProgram(way.fragment));
    scene.biasedProgram = PipelineProgram("void main() { result = texture(_MainTex, uv, -0.5) * color; }");
    std::vector<std::vector<double>> times(ways.size());
    for (int round = 0; round < pipelineFrames; ++round) {
        for (size_t i = 0; i < ways.size(); ++i) {
            // Uploaded outside the timed part, and again for each turn, since the ways share one
            // buffer and differ in tint.
            scene.Fill(ways[i]);
            scene.Frame(ways[i], programs[i]);  // the driver makes its code for the way on its first frame
            times[i].push_back(scene.Frame(ways[i], programs[i]));
        }
    }
    // Done while the context that made the programs is still there; from here on just the recorded
    // times are needed.
    for (const GLuint program : programs) glDeleteProgram(program);
    glDeleteProgram(scene.biasedProgram);
    const double plain = MedianOf(times.front());
    Json figures = Json::Object({});
    for (size_t i = 0; i < ways.size(); ++i) {
        const double milliseconds = MedianOf(times[i]);
        // Both are kept to two decimals: 1.2345 milliseconds is reported as 1.23.
        figures.Set(ways[i].name, Json::Object({{"ms", std::round(milliseconds * 100) / 100},
                                                {"ratio", std::round(milliseconds / plain * 100) / 100}}));
    }
    return figures;
}

const Benchmark pipelineBenchmark("pipeline", MeasurePipeline);

}  // namespace
