#pragma once

#include "engine/render/MeshRenderer.h"

/// A flat ribbon through a list of points, each with a direction that it faces. Points go in and out in world space.
class CustomLineRender2 : public Component {
public:
    static constexpr int atEnd = -1;

    static void Describe(TypeBuilder<CustomLineRender2>& type);

    void Init(AssetRef<Material> ribbonMaterial, float ribbonWidth, float ribbonAlpha);

    /// These leave the mesh as it is until `UpdateMesh`, and do nothing for an index that is out of range.
    void AddPoint(Vec3 point, Vec3 normal, int index = atEnd);
    void ChangePoint(Vec3 point, Vec3 normal, int index);
    void RemovePoint(int index);
    void Clear();

    Vec3 GetVertex(int index) const { return Object().TransformPoint(vertices.at(index)); }
    Vec3 GetNormal(int index) const { return Object().TransformDirection(normals.at(index)); }
    int GetNVertices() const { return static_cast<int>(vertices.size()); }
    int GetNNormals() const { return static_cast<int>(normals.size()); }

    void UpdateMesh() { UpdateMesh(alpha); }
    void UpdateMesh(float meshAlpha);
    void SetAlpha(float meshAlpha);

    float width = 0;
    AssetRef<Material> material;
    float alpha = 1;

private:
    bool HasPoint(int index) const { return index >= 0 && index < GetNVertices(); }
    Vec3 TangentAt(int index) const;

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    AssetRef<Mesh> mesh;
};
