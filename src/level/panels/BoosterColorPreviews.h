#pragma once

#include <array>

#include "board/tiles/TileColorType.h"
#include "engine/widgets/Image.h"

/// Pictures of the waiting line destroyers and bomb, in the colours that they will have.
struct BoosterColorPreviews {
    static void Describe(TypeBuilder<BoosterColorPreviews>& type);

    /// A colour that is not chosen leaves its picture as it is.
    void Refresh() const;

    Ref<Image> power2TileImage1;
    Ref<Image> power2TileImage2;
    Ref<Image> power3TileImage;
};
