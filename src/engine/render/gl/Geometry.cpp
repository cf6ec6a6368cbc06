/*
 * Owns one vertex array with its vertex and index buffers. The constructor records the vertex
 * layout in the array once, `Write` replaces the contents of both buffers, and `Draw` reads a
 * range of the indices as triangles. `Write` has to come before `Draw`, and both leave the array
 * bound.
 */
#include "engine/render/gl/Geometry.h"

namespace Gl {
namespace {

const void* AsPointer(size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), AsPointer(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Geometry::Write(std::span<const std::byte> vertices, std::span<const int> indices, GLenum usage) const {
    // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only the
    // latter is bound again here.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(array);
    // The offset counts bytes, not indices: with four-byte ints, a first index of 6 starts 24
    // bytes in.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(int)));
}

}  // namespace Gl
