#pragma once

#include <deque>

#include "engine/render/BandRenderer.h"

/// A band along the way that its object has lately moved; by default it tapers to its tail.
class TrailRenderer : public BandRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    TrailRenderer();

    /// Forgets the way so far, for an object that is about to jump.
    void Clear() { marks.clear(); }
    void Draw(DrawList& list) override;

    /// How long a point of the way stays.
    float seconds = 0.3f;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    std::deque<Mark> marks;  ///< The newest first.
};
