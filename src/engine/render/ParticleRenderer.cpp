/*
 * Turns a snapshot of the particle system on the same object into quads that lie in the view's
 * plane. Draw sets up the list once, then hands each particle to DrawParticle, which gets a
 * picture from PictureOf and builds four corners from the view's right and up axes. Without a
 * particle system nothing is drawn.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftShapes.h"
#include "engine/render/View.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(ParticleRenderer, Renderer);

void ParticleRenderer::Describe(TypeBuilder<ParticleRenderer>& type) {
    type.Field("sprites", &ParticleRenderer::sprites)
        .Field("additive", &ParticleRenderer::additive)
        .Field("stretch", &ParticleRenderer::stretch);
}

const Material& ParticleRenderer::DefaultMaterial() const {
    static const Material shining("Additive");
    return additive ? shining : Material::Plain();
}

const Sprite& ParticleRenderer::PictureOf(const ParticleView& particle) const {
    if (const AssetRef<Sprite>& ofMaterial = MaterialAt(0).GetTexture()) return *ofMaterial;
    // The choice rests on the seed alone, so it holds while the seed does: seed 7 with three
    // sprites gives index 1. An empty slot falls through to the soft dot.
    const Sprite* chosen = sprites.empty() ? nullptr : sprites[particle.seed % sprites.size()].get();
    return chosen != nullptr ? *chosen : SoftShapes::Blob();
}

void ParticleRenderer::Draw(DrawList& list) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) return;
    std::vector<ParticleView> particles;
    system->Snapshot(particles);
    // The corners come straight from particle positions and the view's axes, so the object's
    // transform must not be added.
    list.SetTransform(Mat4(1));
    list.SetMaterial(&MaterialAt(0));
    list.SetReadsShrunkCopies(true);
    list.SetAddsInAnyOrder(true);
    for (const ParticleView& particle : particles) DrawParticle(list, particle);
    list.SetAddsInAnyOrder(false);
}

void ParticleRenderer::DrawParticle(DrawList& list, const ParticleView& particle) const {
    const View& view = list.GetView();
    const Sprite& picture = PictureOf(particle);
    // The longer side becomes `particle.size`: a 64 by 32 picture at size 2 measures 2 by 1.
    Vec2 size = picture.Size() * (particle.size / std::max(picture.Size().x, picture.Size().y));
    float angle = particle.rotation * degreesToRadians;
    if (stretch > 0) {
        // Only motion across the view counts, and it replaces the particle's own rotation. At 10
        // units a second, a stretch of 0.5 adds 5 to the length.
        const Vec2 motion(glm::dot(particle.velocity, view.right), glm::dot(particle.velocity, view.up));
        angle = std::atan2(motion.y, motion.x);
        size.x += glm::length(motion) * stretch;
    }
    const Vec3 right = (view.right * std::cos(angle) + view.up * std::sin(angle)) * (size.x / 2);
    const Vec3 up = (view.up * std::cos(angle) - view.right * std::sin(angle)) * (size.y / 2);
    const Color shade = particle.color * color;
    const DrawList::Vertex corners[] = {{particle.position - right - up, {0, 0}, shade},
                                        {particle.position - right + up, {0, 1}, shade},
                                        {particle.position + right + up, {1, 1}, shade},
                                        {particle.position + right - up, {1, 0}, shade}};
    list.AddQuad(&picture, corners);
}
