#pragma once

#include <optional>

#include "board/tiles/TileDestroyEffect.h"

/// A tile's destroy effect that, as it starts, bursts the pooled fragments of its material.
class TileBreakEffectSpawner : public TileDestroyEffect {
public:
    void UpdateColor(const Color& color, const Gradient& gradient) override { colorOverride = {color, gradient}; }

private:
    struct Coloring {
        Color color;
        Gradient gradient;
    };

    void OnStart() override;

    std::optional<Coloring> colorOverride;
};
