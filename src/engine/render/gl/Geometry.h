#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Gl {

/// Vertices and triangles in the driver's memory.
class Geometry {
public:
    /// One member of a vertex: floats, or bytes that stand for 0 to 1. Shaders number them in the order given.
    struct Attribute {
        GLenum type;
        int count;
        size_t offset;
    };

    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    void Write(std::span<const std::byte> vertices, std::span<const int> indices, GLenum usage) const;
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    GLuint array = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace Gl
