/*
 * Collects coloured triangles in a list and unrolls them into the parallel vertex arrays of a
 * mesh. Triangle, Quad and Append fill the list, and Build writes three vertices for each facet in
 * list order. Neighbouring facets share no vertices, so each one keeps its own flat normal.
 * BuildSkinned relies on the same order when it adds the joints afterwards.
 */
#include "content/shapes/mesh_builder.h"

namespace lanternfall {
namespace {

// The triple product of the three axes is the determinant, which is below zero when left and right
// are swapped. A scale of (-1, 1, 1) gives -1, while (-1, 1, -1) gives 1 and needs no flip.
bool Mirrors(const Matrix4& placement) {
    const auto& m = placement.m;
    return Dot(Cross({m[0], m[1], m[2]}, {m[4], m[5], m[6]}), {m[8], m[9], m[10]}) < 0;
}

}  // namespace

// Swapping two points reverses the winding; their colours swap too, so that each corner keeps its
// own.
Facet Facet::Flipped() const {
    return {{Points[0], Points[2], Points[1]}, {Colors[0], Colors[2], Colors[1]}, Glow, Joint};
}

Facet Facet::Placed(const Matrix4& placement) const {
    Facet placed = Mirrors(placement) ? Flipped() : *this;
    for (Vector3& point : placed.Points) point = placement.TransformPoint(point);
    return placed;
}

void AppendFacet(Mesh& mesh, const Facet& facet) {
    const PackedNormal normal(facet.Normal(), facet.Glow);
    for (int i = 0; i < 3; ++i) {
        mesh.Positions.push_back(facet.Points[i]);
        mesh.Normals.push_back(normal);
        mesh.Colors.push_back(facet.Colors[i]);
    }
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color, float glow, int joint) {
    Facets.push_back({{a, b, c}, {color, color, color}, glow, joint});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, float glow, int joint) {
    Triangle(a, b, c, color, glow, joint);
    Triangle(a, c, d, color, glow, joint);
}

void MeshBuilder::Append(const MeshBuilder& other, const Matrix4& placement) {
    for (const Facet& facet : other.Facets) Facets.push_back(facet.Placed(placement));
}

Bounds MeshBuilder::Measure() const {
    if (Facets.empty()) return {};
    // Starting from a real point keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Vector3 low = Facets[0].Points[0];
    Vector3 high = low;
    for (const Facet& facet : Facets) {
        for (const Vector3 point : facet.Points) {
            low = Min(low, point);
            high = Max(high, point);
        }
    }
    return Bounds::Between(low, high);
}

Ref<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->Positions.reserve(Facets.size() * 3);
    mesh->Normals.reserve(Facets.size() * 3);
    mesh->Colors.reserve(Facets.size() * 3);
    for (const Facet& facet : Facets) AppendFacet(*mesh, facet);
    mesh->Bounds = Measure();
    return mesh;
}

Ref<Mesh> MeshBuilder::BuildSkinned() const {
    Ref<Mesh> mesh = Build();
    // Three equal entries for each facet match its three vertices in Build. A joint is stored in
    // one byte, so it must lie from 0 to 255.
    for (const Facet& facet : Facets)
        mesh->Joints.insert(mesh->Joints.end(), 3, static_cast<std::uint8_t>(facet.Joint));
    return mesh;
}

}  // namespace lanternfall
