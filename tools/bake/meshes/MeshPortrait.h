#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"

template <class T>
class TypeBuilder;

/// How a mesh poses for its picture.
struct PortraitPose {
    static void Describe(TypeBuilder<PortraitPose>& type);

    int size = 256;   ///< Pixels each way.
    float turn = 30;  ///< Degrees about the upright axis.
    float tilt = 22;  ///< Degrees by which the viewer looks down.
};

/// Draws a mesh, lit from the upper left and filling a transparent square, with no need of a graphics driver.
Bitmap DrawPortrait(const MeshData& mesh, const PortraitPose& pose);
