#pragma once

#include "engine/render/BandRenderer.h"

/// An aid for building rooms: it raises a line from each top corner of the box collider beside it.
class ShowSurface : public BandRenderer {
public:
    ShowSurface() { width = 0.04f; }

    void Draw(DrawList& list) override;
};
