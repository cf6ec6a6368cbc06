/*
 * Binds the keys of a mesh description to the members of the structures that hold it. Parse starts
 * at MeshSource, whose shapes can hold further shapes through "group". The values are only read
 * here; their limits are checked later, by MeshBuilder for shapes and by BakeMesh for the size of
 * the pose.
 */
#include "bake/meshes/MeshSource.h"

#include "bake/ReadRecord.h"

// Defined here because the pose's header only declares TypeBuilder, which spares the renderer from
// including the reader.
void PortraitPose::Describe(TypeBuilder<PortraitPose>& type) {
    type.Field("size", &PortraitPose::size).Field("turn", &PortraitPose::turn).Field("tilt", &PortraitPose::tilt);
}

void Repetition::Describe(TypeBuilder<Repetition>& type) {
    type.Field("count", &Repetition::count).Field("step", &Repetition::step).Field("turn", &Repetition::turn);
}

// The first eleven keys, from "box" to "group", are the kinds of shape, of which Validate demands
// exactly one. A new kind must be added there and in MeshBuilder too.
void ShapeSource::Describe(TypeBuilder<ShapeSource>& type) {
    type.Field("box", &ShapeSource::box)
        .Field("sphere", &ShapeSource::sphere)
        .Field("cylinder", &ShapeSource::cylinder)
        .Field("cone", &ShapeSource::cone)
        .Field("torus", &ShapeSource::torus)
        .Field("sheet", &ShapeSource::sheet)
        .Field("lathe", &ShapeSource::lathe)
        .Field("extrude", &ShapeSource::extrude)
        .Field("tube", &ShapeSource::tube)
        .Field("mesh", &ShapeSource::mesh)
        .Field("group", &ShapeSource::group)
        .Field("bevel", &ShapeSource::bevel)
        .Field("depth", &ShapeSource::depth)
        .Field("radius", &ShapeSource::radius)
        .Field("cells", &ShapeSource::cells)
        .Field("sides", &ShapeSource::sides)
        .Field("smooth", &ShapeSource::smooth)
        .Field("at", &ShapeSource::at)
        .Field("turn", &ShapeSource::turn)
        .Field("scale", &ShapeSource::scale)
        .Field("repeat", &ShapeSource::repeat)
        .Field("mirror", &ShapeSource::mirror)
        .Field("color", &ShapeSource::color)
        .Field("topColor", &ShapeSource::topColor)
        .Field("colors", &ShapeSource::colors)
        .Field("glow", &ShapeSource::glow)
        .Field("vary", &ShapeSource::vary)
        .Field("part", &ShapeSource::part);
}

// The key "picture" fills pictureName; the other keys match their members.
void MeshSource::Describe(TypeBuilder<MeshSource>& type) {
    type.Field("colors", &MeshSource::colors)
        .Field("shapes", &MeshSource::shapes)
        .Field("footShade", &MeshSource::footShade)
        .Field("picture", &MeshSource::pictureName)
        .Field("pose", &MeshSource::pose);
}

MeshSource MeshSource::Parse(const std::string& text) { return ReadRecord<MeshSource>(text, "mesh"); }
