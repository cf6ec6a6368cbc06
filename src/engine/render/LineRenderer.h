#pragma once

#include "engine/render/BandRenderer.h"

/// A band through given points of its object's space.
class LineRenderer : public BandRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
};
