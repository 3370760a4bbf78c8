#pragma once

#include <array>
#include <vector>

#include "platform/graphics/mesh.h"
#include "platform/math/matrix.h"

namespace lanternfall {

/// One flat-shaded triangle. Its front is the side from which its points run clockwise.
struct Facet {
    std::array<Vector3, 3> Points;
    std::array<Color, 3> Colors;
    float Glow = 0;
    int Joint = 0;

    /// Zero for a facet without area. Measured in centimetres, or an eye or a leaf would count as none.
    Vector3 Normal() const {
        return Cross((Points[1] - Points[0]) * 100, (Points[2] - Points[0]) * 100).Normalized();
    }
    Vector3 Centre() const { return (Points[0] + Points[1] + Points[2]) / 3; }
    /// The same triangle seen from behind.
    Facet Flipped() const;
    /// A mirroring placement keeps the front on the outside.
    Facet Placed(const Matrix4& placement) const;
};

/// Adds the facet's three vertices, without joints or texture coordinates.
void AppendFacet(Mesh& mesh, const Facet& facet);

/// Collects facets and turns them into a mesh.
class MeshBuilder {
public:
    std::vector<Facet> Facets;

    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color, float glow = 0, int joint = 0);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, float glow = 0, int joint = 0);
    void Append(const MeshBuilder& other, const Matrix4& placement = {});

    /// An empty builder measures as a point at the origin.
    Bounds Measure() const;
    Ref<Mesh> Build() const;
    /// Also stores each facet's joint. The points must be in their joint's own space.
    Ref<Mesh> BuildSkinned() const;
};

}  // namespace lanternfall
