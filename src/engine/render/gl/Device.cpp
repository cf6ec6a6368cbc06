#include "engine/render/gl/Device.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

#include "engine/base/Time.h"
#include "engine/render/gl/ShaderSources.h"

namespace Gl {
namespace {

// A software driver shades vertices on this thread and pixels on others, which idle until it is flushed.
constexpr size_t mostTrianglesHeld = 12000;
constexpr int mostJobsUnderWay = 6;
// What has been drawn is handed to the driver's workers once it holds so many pixels, if they are done with what they
// were handed before: enough for a job to cost them more than starting it, and few enough that they do not idle long
// between the parts of a busy frame, which a larger part, drawn on fewer of them, would not make up for.
constexpr float pixelsWorthAJob = 10000;
// A change of shader and sampler between two draws, and back, costs a software driver about as much as reading this
// many pixels through the smaller levels rather than from the picture's own (the pipeline benchmark's ways: a change
// of shader about 31 microseconds with the driver's workers, the levels and bias about 2 to 3 nanoseconds a pixel).
constexpr float pixelsWorthTwoChanges = 20000;

void Switch(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

Vec4 DeviceToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

Vec4 ScaleAndOffset(const Material& material, std::string_view texture) {
    return {material.GetTextureScale(texture), material.GetTextureOffset(texture)};
}

void ApplyBlend(BlendMode blend) {
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    const GLenum source = blend == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum destination = blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyMask(MaskMode mask) {
    const GLboolean seen = IsUnseen(mask) ? GL_FALSE : GL_TRUE;
    glColorMask(seen, seen, seen, seen);
    Switch(GL_STENCIL_TEST, mask != MaskMode::None && mask != MaskMode::Occlude);
    glStencilOp(GL_KEEP, GL_KEEP, mask == MaskMode::Write ? GL_REPLACE : GL_KEEP);
    const GLenum test = mask == MaskMode::Inside ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(mask == MaskMode::Write ? GL_ALWAYS : test, 1, 1);
}

// Pixels are what a software driver pays for, so a batch that needs less of the built-in shader gets less of it.
std::string_view FragmentOf(const Batch& batch, std::span<const FlatVertex> vertices) {
    if (batch.fragment != nullptr) return batch.fragment;
    if (IsUnseen(batch.mask)) return ShaderSources::cutOutFragment;
    const bool hasGlyphs = std::ranges::any_of(vertices, [](const FlatVertex& vertex) { return vertex.edge.y > 0; });
    const bool hasGlow = std::ranges::any_of(vertices, [](const FlatVertex& vertex) { return vertex.glow != Pixel{}; });
    if (hasGlow) return ShaderSources::flatFragment;
    return hasGlyphs ? ShaderSources::unlitFragment : ShaderSources::pictureFragment;
}

std::array<Vec3, 8> DeviceCornersOf(const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = box.Min() + box.size * Vec3(i % 2, i / 2 % 2, i / 4);
    return corners;
}

}  // namespace

Device::Device()
    : stream(sizeof(FlatVertex), {{GL_FLOAT, 3, offsetof(FlatVertex, position)},
                                  {GL_FLOAT, 2, offsetof(FlatVertex, uv)},
                                  {GL_UNSIGNED_BYTE, 4, offsetof(FlatVertex, color)},
                                  {GL_UNSIGNED_BYTE, 4, offsetof(FlatVertex, glow)},
                                  {GL_FLOAT, 2, offsetof(FlatVertex, edge)}}) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glGenSamplers(1, &ownLevelSampler);
    glSamplerParameteri(ownLevelSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(ownLevelSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(ownLevelSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(ownLevelSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Device::~Device() {
    glDeleteSamplers(1, &ownLevelSampler);
    if (handedOver != nullptr) glDeleteSync(handedOver);
}

void Device::Begin(Surface& target, const View& pointOfView) {
    Flush();
    surface = &target;
    survey = nullptr;
    view = pointOfView;
    confines = {0, 0, target.Width(), target.Height()};
    testsDepth = false;
    hasMasks = false;
    trianglesHeld = 0;
}

void Device::BeginSurvey(Damage& notes, const View& pointOfView) {
    Flush();
    survey = &notes;
    view = pointOfView;
    trianglesNoted = 0;
}

void Device::StartDepth(bool withStencil) {
    Flush();
    surface->BindWithDepth(withStencil);
    Scissor(confines);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    testsDepth = true;
}

void Device::SetDepthTest(bool enabled) {
    if (enabled != testsDepth) Flush();
    testsDepth = enabled;
}

void Device::Clear(const Color& color) {
    Flush();
    Apply({.clip = view.pixels}, false);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::span<FlatVertex> Device::Append(const Batch& batch, size_t vertexCount, std::span<const int> triangles,
                                     Reading reading) {
    if (batch != queued) Flush();
    queued = batch;
    const size_t first = vertices.size();
    for (const int index : triangles) indices.push_back(static_cast<int>(first) + index);
    // No more of them is drawn than the clip and the confines let through, as when a kept layer is painted again.
    const glm::ivec4 reach = Overlap(batch.clip, confines);
    reading.pixels = IsEmpty(reach) ? 0 : std::min(reading.pixels, static_cast<float>(reach.z) * reach.w);
    added.push_back({indices.size() - triangles.size(), indices.size(), first, vertexCount, reading});
    vertices.resize(first + vertexCount);
    return std::span(vertices).subspan(first);
}

void Device::Cover(Batch batch, const Color& color) {
    static constexpr int cornerOrder[] = {0, 1, 2, 2, 1, 3};
    batch.clip = view.pixels;
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    const Pixel shade = Pixel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    const std::span<FlatVertex> corners = Append(batch, 4, cornerOrder);
    for (int i = 0; i < 4; ++i) {
        const Vec2 uv(i % 2, i / 2);
        const Vec4 point = toWorld * Vec4(uv * 2.0f - 1.0f, 0, 1);
        corners[i] = {Vec3(point) / point.w, uv, shade, {}, {}};
    }
}

void Device::Flush() {
    if (survey != nullptr) {
        NoteQueued();
    } else if (!indices.empty()) {
        DrawQueued();
    }
    vertices.clear();
    indices.clear();
    runs.clear();
    added.clear();
}

// A triangle's place in the order is part of its look, since it is blended over those before it.
void Device::NoteQueued() {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        const std::array corners{triangle[0].position, triangle[1].position, triangle[2].position};
        Note(queued, Fingerprint(triangle, trianglesNoted++), BlockAround(corners, view.viewProjection, view.pixels));
    }
}

void Device::Note(const Batch& batch, size_t look, const glm::ivec4& block) {
    if (batch.properties != nullptr || resources.IsTarget(batch.image)) {
        survey->NoteRestless(block);
    } else {
        const bool isOver = (batch.blend == BlendMode::Alpha || batch.blend == BlendMode::Opaque) &&
                            batch.mask == MaskMode::None && batch.fragment == nullptr;
        survey->Note(Fingerprint(look, batch.image, batch.blend, batch.mask, batch.clip), block, isOver);
    }
}

// Pictures that must be read through their levels cost the driver more a pixel, and so do those drawn in one run
// with them, where a change of shader between them would cost more still. Where such a picture lies apart from all
// that is queued after it, the order between them changes no pixel, so it is put off past them, and the others run
// on without it: sparks and shards that shrink past a change of level are scattered among those that do not. What
// meets one of those put off takes its place after it and after those put off before it, and the later ones stay
// put off. Then the queued triangles are gathered into runs read alike.
void Device::OrderQueued(bool putsOff) {
    std::vector<Vec3> corners;
    const auto blockOf = [&](const Added& one) {
        corners.resize(one.vertexCount);
        for (size_t i = 0; i < one.vertexCount; ++i) corners[i] = vertices[one.firstVertex + i].position;
        return BlockAround(corners, view.viewProjection, view.pixels);
    };
    const auto meet = [](const glm::ivec4& one, const glm::ivec4& other) { return !IsEmpty(Overlap(one, other)); };
    std::vector<const Added*> order;
    std::vector<const Added*> putOff;
    std::vector<glm::ivec4> putOffBlocks;
    for (const Added& one : added) {
        if (putsOff && !one.reading.ownLevel && !one.reading.isGlyph) {
            putOff.push_back(&one);
            putOffBlocks.push_back(blockOf(one));
            continue;
        }
        if (!putOff.empty()) {
            const glm::ivec4 block = blockOf(one);
            const auto last = std::ranges::find_if(putOffBlocks.rbegin(), putOffBlocks.rend(),
                                                   [&](const glm::ivec4& other) { return meet(block, other); });
            const auto met = static_cast<ptrdiff_t>(putOffBlocks.rend() - last);
            order.insert(order.end(), putOff.begin(), putOff.begin() + met);
            putOff.erase(putOff.begin(), putOff.begin() + met);
            putOffBlocks.erase(putOffBlocks.begin(), putOffBlocks.begin() + met);
        }
        order.push_back(&one);
    }
    order.insert(order.end(), putOff.begin(), putOff.end());

    std::vector<int> reordered;
    reordered.reserve(indices.size());
    runs.clear();
    for (const Added* one : order) {
        reordered.insert(reordered.end(), indices.begin() + static_cast<ptrdiff_t>(one->firstIndex),
                         indices.begin() + static_cast<ptrdiff_t>(one->endIndex));
        const Reading& reading = one->reading;
        if (!runs.empty() && runs.back().reading.ownLevel == reading.ownLevel &&
            runs.back().reading.isGlyph == reading.isGlyph) {
            runs.back().end = reordered.size();
            runs.back().reading.pixels += reading.pixels;
        } else {
            runs.push_back({reordered.size(), reading});
        }
    }
    indices = std::move(reordered);
}

void Device::DrawQueued() {
    // Taken first, so that a shader which does not compile is not tried again by the next flush.
    const size_t count = indices.size();
    for (const Added& one : added) pixelsHeld += one.reading.pixels;
    const std::string_view fragment = FragmentOf(queued, vertices);
    const bool mayPart = fragment == ShaderSources::pictureFragment || fragment == ShaderSources::unlitFragment;
    if (mayPart && readsOwnLevels) OrderQueued(putsOffReadingThroughLevels);
    const std::vector<Segment> segments =
        mayPart && readsOwnLevels ? SegmentsOfQueued(fragment) : std::vector{Segment{count, fragment}};
    stream.Write(std::as_bytes(std::span(vertices)), indices, GL_STREAM_DRAW);
    vertices.clear();
    indices.clear();
    runs.clear();
    added.clear();

    size_t start = 0;
    for (const Segment& segment : segments) {
        const Program& program = resources.FlatProgram(segment.fragment);
        program.Use();
        program.Set("viewProjection", view.viewProjection);
        if (queued.properties != nullptr) ApplyProperties(program, queued);
        if (start == 0) {
            Apply(queued, queued.mask == MaskMode::Occlude);
            glDisable(GL_CULL_FACE);
        }
        glBindSampler(0, segment.readsOwnLevel ? ownLevelSampler : 0);
        stream.Draw(start, segment.end - start);
        start = segment.end;
        ++drawCalls;
    }
    glBindSampler(0, 0);
    if (handsOverWhilePreparing && pixelsHeld >= pixelsWorthAJob) HandOver();
}

// A software driver draws the pixels of what it is given on other threads, but only once it is handed over, as at the
// end of a frame or when the surface changes: until then they idle while this thread works out the rest, and then
// this thread idles while they draw it all. Handed over in parts, the first are drawn while the next are worked out.
// A part goes only once the workers are done with the one before, so that no more than one is under way at a time,
// as each that the driver holds costs memory; until then, what is drawn is held for the next.
void Device::HandOver() {
    if (handedOver != nullptr) {
        if (glClientWaitSync(handedOver, 0, 0) == GL_TIMEOUT_EXPIRED) return;
        glDeleteSync(handedOver);
    }
    handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    pixelsHeld = 0;
}

// Each run is drawn in the cheapest way that it allows, with every change of way between two draws counted: a run
// that shows no picture small reads their own level, any other takes the plain shader, and glyphs take theirs, which
// costs several times the plain one's and draws a picture as it does; glyphs and pictures none of which is shown small
// enough to reach a smaller level read their own level with it too. A change costs a software driver as much as
// some tens of thousands of pixels drawn the dearer way, so a short run takes the way of those beside it where that
// spares the changes around it.
std::vector<Device::Segment> Device::SegmentsOfQueued(std::string_view fragment) const {
    enum Way { ownLevel, levels, ownLevelGlyphs, glyphs, ways };
    const std::array<Segment, ways> segmentOf{
        {{.fragment = ShaderSources::unshrunkPictureFragment, .readsOwnLevel = true},
         {.fragment = ShaderSources::pictureFragment},
         {.fragment = ShaderSources::unlitFragment, .readsOwnLevel = true},
         {.fragment = ShaderSources::unlitFragment}}};
    // What a pixel costs drawn each way, over what it costs the cheapest, in what reading through the levels adds.
    constexpr std::array<float, ways> pixelCosts{0, 1, 1.5f, 2};
    constexpr float unreachable = std::numeric_limits<float>::infinity();
    const bool hasGlyphs = fragment == ShaderSources::unlitFragment;
    // For each run and way, the least that the runs up to it cost with it drawn that way, and the way before it.
    std::vector<std::array<float, ways>> costs(runs.size());
    std::vector<std::array<int, ways>> previousWays(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const Reading& reading = runs[i].reading;
        for (int way = ownLevel; way < ways; ++way) {
            const bool isGlyphWay = way == ownLevelGlyphs || way == glyphs;
            const bool readsLevels = way == levels || way == glyphs;
            const bool allows = (isGlyphWay ? hasGlyphs : !reading.isGlyph) && (readsLevels || reading.ownLevel);
            costs[i][way] = unreachable;
            if (!allows) continue;
            float least = i == 0 ? 0 : unreachable;
            for (int before = ownLevel; i > 0 && before < ways; ++before) {
                const float cost = costs[i - 1][before] + (before == way ? 0 : pixelsWorthTwoChanges / 2);
                if (cost < least) {
                    least = cost;
                    previousWays[i][way] = before;
                }
            }
            costs[i][way] = least + reading.pixels * pixelCosts[way];
        }
    }

    std::vector<int> chosen(runs.size());
    int way = static_cast<int>(std::ranges::min_element(costs.back()) - costs.back().begin());
    for (size_t i = runs.size(); i-- > 0;) {
        chosen[i] = way;
        way = previousWays[i][way];
    }
    std::vector<Segment> segments;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Segment& drawn = segmentOf[chosen[i]];
        if (segments.empty() || segments.back().fragment != drawn.fragment ||
            segments.back().readsOwnLevel != drawn.readsOwnLevel) {
            segments.push_back(drawn);
        }
        segments.back().end = runs[i].end;
    }
    return segments;
}

// A software driver's finished job holds on to its surfaces until its slot is used again, and the later slots are used
// only while the earlier ones are busy. So queue invisible jobs behind the frame: a long one, then short ones.
void Device::ReleaseDropped() {
    const Region white = resources.RegionOf(Texture::White(), Resources::Sampling::Shared);
    const int callsOfFrame = drawCalls;
    for (int job = 0; job < mostJobsUnderWay; ++job) {
        Cover({.image = white.image}, Colors::clear);
        Flush();
        glFlush();
        Confine({0, 0, 1, 1});
    }
    drawCalls = callsOfFrame;
}

void Device::DrawLit(const Mesh& mesh, size_t part, const Material& material, const Mat4& transform,
                     const Color& tint) {
    const float volume = glm::determinant(glm::mat3(transform));
    if (volume == 0) return;
    Flush();
    const Shader& shader = material.GetShader();
    Batch batch{.blend = shader.blend, .mask = shader.mask, .clip = view.pixels};
    if (shader.blend == BlendMode::Alpha && tint.a >= 1) batch.blend = BlendMode::Opaque;
    if (const AssetRef<Sprite>& picture = material.GetTexture()) {
        batch.image = resources.RegionOf(*picture->GetTexture(), Resources::Sampling::Repeating).image;
        batch.blend = shader.blend;
    }

    const Vec4 uvTransform = ScaleAndOffset(material, Material::mainTexture);
    const glm::ivec4 block =
        BlockAround(DeviceCornersOf(mesh.GetBounds()), view.viewProjection * transform, view.pixels);
    if (survey != nullptr) {
        Note(batch, Fingerprint(mesh.Stamp(), part, transform, tint, material.Glow(), uvTransform), block);
        return;
    }
    if (IsEmpty(Overlap(block, confines))) return;

    const Program& program = resources.LitProgram(batch.image != 0);
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("model", transform);
    program.Set("normalMatrix", Mat4(glm::inverseTranspose(glm::mat3(transform))));
    program.Set("tint", DeviceToVector(tint));
    program.Set("glow", DeviceToVector(material.Glow()));
    program.Set("uvTransform", uvTransform);
    ApplyLighting(program);
    Apply(batch, true);
    glEnable(GL_CULL_FACE);
    glFrontFace(volume > 0 ? GL_CW : GL_CCW);

    const Mesh::IndexRange triangles = mesh.PartRange(part);
    resources.GeometryOf(mesh).Draw(triangles.first, triangles.count);
    ++drawCalls;
    trianglesHeld += triangles.count / 3;
    if (trianglesHeld > mostTrianglesHeld) {
        glFlush();
        trianglesHeld = 0;
    }
}

void Device::Scissor(const glm::ivec4& clip) const {
    const glm::ivec4 block = Overlap(clip, confines);
    Switch(GL_SCISSOR_TEST, block != glm::ivec4(0, 0, surface->Width(), surface->Height()));
    glScissor(block.x, block.y, block.z, block.w);
}

void Device::Apply(const Batch& batch, bool writesDepth) {
    surface->Bind();
    surface->ShowDepth(testsDepth || writesDepth || hasMasks || batch.mask != MaskMode::None);
    glViewport(view.pixels.x, view.pixels.y, view.pixels.z, view.pixels.w);
    Scissor(batch.clip);
    Switch(GL_DEPTH_TEST, testsDepth);
    glDepthMask(writesDepth ? GL_TRUE : GL_FALSE);
    ApplyBlend(batch.blend);
    hasMasks = hasMasks || batch.mask == MaskMode::Write;
    ApplyMask(hasMasks || IsUnseen(batch.mask) ? batch.mask : MaskMode::None);
    glBindTexture(GL_TEXTURE_2D, batch.image);
}

void Device::ApplyProperties(const Program& program, const Batch& batch) {
    const Material& material = *batch.properties;
    int unit = 0;
    for (const auto& [name, type, location] : program.Uniforms()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, name == "_Time" ? static_cast<float>(Time::Unscaled()) : material.GetFloat(name));
        } else if (name == "_MainTex_TexelSize") {
            program.Set(name, Vec4(1.0f / batch.imageSize, batch.imageSize));
        } else if (type == GL_FLOAT_VEC4 && name.ends_with("_ST")) {
            program.Set(name, ScaleAndOffset(material, name.substr(0, name.size() - 3)));
        } else if (type == GL_FLOAT_VEC4) {
            program.Set(name, material.GetVector(name));
        } else if (type == GL_SAMPLER_2D && name != Material::mainTexture) {
            const AssetRef<Sprite>& picture = material.GetTexture(name);
            const Texture& texture = picture ? *picture->GetTexture() : Texture::White();
            const GLuint image = resources.RegionOf(texture, Resources::Sampling::Whole).image;
            glActiveTexture(GL_TEXTURE0 + ++unit);
            glBindTexture(GL_TEXTURE_2D, image);
            glActiveTexture(GL_TEXTURE0);
            glUniform1i(location, unit);
        }
    }
}

void Device::ApplyLighting(const Program& program) const {
    program.Set("towardsSun", lighting.towardsSun);
    program.Set("sunColor", lighting.sunColor);
    program.Set("skyColor", lighting.skyColor);
    program.Set("groundColor", lighting.groundColor);
    program.Set("lampPlaces", lighting.lampPlaces.data(), Lighting::mostLamps);
    program.Set("lampColors", lighting.lampColors.data(), Lighting::mostLamps);
}

}  // namespace Gl
