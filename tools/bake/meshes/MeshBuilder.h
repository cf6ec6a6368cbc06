#pragma once

#include <functional>
#include <random>

#include "bake/meshes/MeshSource.h"

/// Turns a mesh source into triangles. Faults are thrown with the number of the shape.
class MeshBuilder {
public:
    using FindSource = std::function<MeshSource(const std::string& name)>;

    explicit MeshBuilder(FindSource findSource) : findSource(std::move(findSource)) {}

    MeshData Build(const MeshSource& source) &&;

private:
    /// What a shape takes over from the groups and meshes around it.
    struct Setting {
        Mat4 transform{1};
        Palette palette;
        std::string color = "#FFFFFF";
        std::optional<std::string> topColor;
        float glow = 0;
        float vary = 0;
        int part = 0;
        int nesting = 0;
    };

    void AddAll(const std::vector<ShapeSource>& shapes, const Setting& outer);
    void Add(const ShapeSource& shape, const Setting& outer);
    void AddOnce(const ShapeSource& shape, const Setting& setting);
    void AddSolid(const MeshData& solid, const Setting& setting);
    void ShadeFoot(float amount);

    FindSource findSource;
    MeshData mesh;
    std::vector<std::vector<int>> parts;
    std::minstd_rand variation;
};
