#pragma once

#include "engine/render/Renderer.h"

struct ParticleView;

/// Shows the particles of the system on its object as pictures that face the camera: its material's picture if that
/// has one, else one of `sprites`, else a soft dot.
class ParticleRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleRenderer>& type);

    void Draw(DrawList& list) override;

    /// Each particle keeps to one of them.
    std::vector<AssetRef<Sprite>> sprites;
    /// Adds light instead of covering, when there is no material to say otherwise.
    bool additive = false;
    /// When above 0, a particle's picture points right along its flight, and is longer by the way of that many seconds.
    float stretch = 0;

private:
    const Material& DefaultMaterial() const override;
    const Sprite& PictureOf(const ParticleView& particle) const;
    void DrawParticle(DrawList& list, const ParticleView& particle) const;
};
