#include "engine/render/shape_geometry.h"

#include <numeric>
#include <optional>

namespace {

using Vertex = ShapeGeometry::Vertex;

Vector3 Axis(int index) { return {index == 0, index == 1, index == 2}; }
Vector3 Corner(int bits) { return Vector3{bits & 1, bits >> 1 & 1, bits >> 2 & 1} * 2.0f - 1.0f; }

/// A fan over the corners, wound to face the way their normals do. Triangles without an area are left out.
void AddPolygon(ShapeGeometry& geometry, const std::vector<int>& corners) {
    const auto place = [](const Vertex& vertex) { return vertex.stretch + vertex.inset * 0.25f; };
    for (size_t i = 2; i < corners.size(); ++i) {
        std::array triangle{corners[0], corners[i - 1], corners[i]};
        const Vertex &a = geometry.vertices[triangle[0]], &b = geometry.vertices[triangle[1]],
                     &c = geometry.vertices[triangle[2]];
        const float facing =
            glm::dot(glm::cross(place(b) - place(a), place(c) - place(a)), a.normal + b.normal + c.normal);
        if (std::abs(facing) < 1e-6f) continue;
        if (facing < 0) std::swap(triangle[1], triangle[2]);
        geometry.indices.insert(geometry.indices.end(), triangle.begin(), triangle.end());
    }
}

void AddFace(ShapeGeometry& geometry, Vector3 normal, float projection, std::initializer_list<Vector3> points) {
    std::vector<int> corners;
    for (const Vector3& point : points) {
        corners.push_back(static_cast<int>(geometry.vertices.size()));
        geometry.vertices.push_back({point, projection, {}, 0, normal});
    }
    AddPolygon(geometry, corners);
}

ShapeGeometry Box(Detail detail) {
    const bool bevelled = detail == Detail::Medium, welded = detail == Detail::Silhouette;
    ShapeGeometry box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign = Corner(corner);
        // A silhouette passes through the middle of the bevels, so that they are not in its shadow.
        if (welded) box.vertices.push_back({sign, 0, -0.5f * sign, 0, sign});
        for (int axis = 0; axis < 3 && !welded; ++axis) {
            const Vector3 normal = sign * Axis(axis);
            box.vertices.push_back({sign, static_cast<float>(axis), bevelled ? normal - sign : Vector3{}, 0, normal});
        }
    }

    const auto at = [welded](int corner, int axis) { return welded ? corner : corner * 3 + axis; };
    for (int corner = 0; corner < 8; ++corner) {
        if (bevelled) AddPolygon(box, {at(corner, 0), at(corner, 1), at(corner, 2)});
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int along = 1 << axis, acrossU = 1 << u, acrossV = 1 << v;
            if (!(corner & (acrossU | acrossV))) {
                AddPolygon(box, {at(corner, axis), at(corner | acrossU, axis), at(corner | acrossU | acrossV, axis),
                                 at(corner | acrossV, axis)});
            }
            if (bevelled && !(corner & along)) {
                AddPolygon(box, {at(corner, u), at(corner | along, u), at(corner | along, v), at(corner, v)});
            }
        }
    }
    return box;
}

/// Each face is a grid of three by three, whose outer cells bend halfway round the edges.
ShapeGeometry RoundedBox() {
    constexpr float Sides[] = {-1, -1, 1, 1}, Leans[] = {-1, 0, 0, 1};
    ShapeGeometry box;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, first = face * 16;
        const Vector3 out = Axis(axis) * (face % 2 ? 1.0f : -1.0f), u = Axis((axis + 1) % 3), v = Axis((axis + 2) % 3);
        for (int i = 0; i < 16; ++i) {
            const Vector3 corner = out + u * Sides[i % 4] + v * Sides[i / 4];
            const Vector3 normal = glm::normalize(out + u * Leans[i % 4] + v * Leans[i / 4]);
            box.vertices.push_back({corner, static_cast<float>(axis), normal - corner, 0, normal, 1});
        }
        for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            const int at = first + cell;
            // The corner cells are all split along the diagonal that points at the corner.
            AddPolygon(box, cell == 2 || cell == 8 ? std::vector{at + 1, at + 5, at + 4, at}
                                                   : std::vector{at, at + 1, at + 5, at + 4});
        }
    }
    return box;
}

ShapeGeometry Wedge() {
    ShapeGeometry wedge;
    AddFace(wedge, glm::normalize(Vector3{0, 1, -1}), 1, {{-1, -1, -1}, {1, -1, -1}, {1, 1, 1}, {-1, 1, 1}});
    AddFace(wedge, -Math::Up, 1, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}});
    AddFace(wedge, Math::Forward, 2, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}});
    for (const float x : {-1, 1}) AddFace(wedge, {x, 0, 0}, 0, {{x, -1, -1}, {x, -1, 1}, {x, 1, 1}});
    return wedge;
}

ShapeGeometry Quad() {
    ShapeGeometry quad;
    for (const float z : {-1, 1}) AddFace(quad, {0, 0, z}, 2, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    return quad;
}

/// A point of an outline that is turned round the y axis; x is the distance from it.
struct Ring {
    Vector2 stretch, inset, normal;
    float projection = ShapeGeometry::Around;
};

/// Of the step from a ring to the next, the ring that is the rim of a flat end, where the other is its middle: such an
/// end is one polygon, in fewer triangles than a fan round its middle.
std::optional<int> FlatEnd(const std::vector<Ring>& outline, int ring) {
    const auto middle = [](const Ring& point) { return point.stretch.x == 0 && point.inset.x == 0; };
    const Ring &from = outline[ring], &to = outline[ring + 1];
    const bool level = from.stretch.y + from.inset.y == to.stretch.y + to.inset.y && from.normal == to.normal;
    if (!level || middle(from) == middle(to)) return std::nullopt;
    return middle(from) ? ring + 1 : ring;
}

ShapeGeometry Lathe(const std::vector<Ring>& outline, int segments, bool rigid) {
    ShapeGeometry geometry;
    for (const Ring& ring : outline) {
        for (int i = 0; i <= segments; ++i) {
            const float turn = static_cast<float>(i) / segments, angle = 2 * Math::Pi * (i % segments) / segments;
            const auto turned = [angle](Vector2 v) {
                return Vector3{v.x * std::sin(angle), v.y, v.x * std::cos(angle)};
            };
            geometry.vertices.push_back({turned(ring.stretch), ring.projection, turned(ring.inset), turn,
                                         turned(ring.normal), rigid ? 1.0f : 0});
        }
    }
    const int row = segments + 1;
    for (int ring = 0; ring + 1 < std::ssize(outline); ++ring) {
        if (const std::optional<int> rim = FlatEnd(outline, ring)) {
            std::vector<int> corners(segments);
            std::iota(corners.begin(), corners.end(), *rim * row);
            AddPolygon(geometry, corners);
            continue;
        }
        for (int at = ring * row; at < ring * row + segments; ++at) {
            AddPolygon(geometry, {at, at + 1, at + row + 1, at + row});
        }
    }
    return geometry;
}

/// Directions at even steps between two elevations, given in half turns.
std::vector<Vector2> Arc(float from, float to, int steps) {
    std::vector<Vector2> directions;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Pi * Math::Mix(from, to, static_cast<float>(i) / steps);
        directions.emplace_back(std::cos(angle), std::sin(angle));
    }
    return directions;
}

std::vector<Ring> Outline(Shape shape, int segments, bool bevelled) {
    std::vector<Ring> rings;
    if (shape == Shape::Sphere) {
        for (const Vector2& out : Arc(-0.5f, 0.5f, segments / 2)) rings.push_back({out, {}, out});
    } else if (shape == Shape::Torus) {
        for (const Vector2& out : Arc(-1, 1, segments / 2)) rings.push_back({{1, 0}, out - Vector2{1, 0}, out});
    } else if (shape == Shape::Capsule) {
        for (const float end : {-1, 1}) {
            for (const Vector2& out : Arc((end - 1) / 4, (end + 1) / 4, segments / 4)) {
                rings.push_back({{out.x, end}, {0, out.y - end}, out});
            }
        }
    } else {
        const float bevel = bevelled ? 1 : 0;
        rings = {{{0, -1}, {}, {0, -1}, 1},     {{1, -1}, {-bevel, 0}, {0, -1}, 1}, {{1, -1}, {0, bevel}, {1, 0}},
                 {{1, 1}, {0, -bevel}, {1, 0}}, {{1, 1}, {-bevel, 0}, {0, 1}, 1},   {{0, 1}, {}, {0, 1}, 1}};
    }
    return rings;
}

/// Of a round shape, at each detail.
int SegmentsRound(Detail detail) {
    constexpr int ByDetail[] = {24, 12, 8, 6};
    return ByDetail[static_cast<int>(detail)];
}

}  // namespace

ShapeGeometry ShapeGeometry::Of(Shape shape, Detail detail) {
    if (shape == Shape::Box) return detail == Detail::Fine ? RoundedBox() : Box(detail);
    if (shape == Shape::Wedge) return Wedge();
    if (shape == Shape::Quad) return Quad();
    const int segments = SegmentsRound(detail);
    return Lathe(Outline(shape, segments, IsChamfered(shape, detail)), segments,
                 shape == Shape::Capsule || shape == Shape::Torus);
}

ShapeGeometry ShapeGeometry::SphereCap(Detail detail) {
    // The rim has as many steps as `Of` has round a sphere, the rings are as far apart as its rings, and the points of
    // each ring as far apart as those of the rim, so that the cap strays from the sphere no more than that does.
    constexpr int RingsByDetail[] = {6, 3, 2, 2};
    const int segments = SegmentsRound(detail), rings = RingsByDetail[static_cast<int>(detail)];
    // Every point lies on the sphere, as those of `Of` do, so that the cap keeps within it wherever it is turned.
    ShapeGeometry cap;
    cap.vertices.push_back({Math::Forward, FacingTheEye, {}, 0, Math::Forward});
    int inner = 0, innerCount = 1;
    for (int ring = 1; ring <= rings; ++ring) {
        const float polar = Math::Pi / 2 * ring / rings;
        const int first = static_cast<int>(cap.vertices.size());
        const int count = std::max(3, static_cast<int>(std::round(segments * std::sin(polar))));
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * Math::Pi * i / count;
            const Vector3 point{std::sin(polar) * std::cos(angle), std::sin(polar) * std::sin(angle), std::cos(polar)};
            cap.vertices.push_back({point, FacingTheEye, {}, 0, point});
        }
        // Zips the two rings together, taking the next point from whichever ring's lies less far round.
        for (int i = 0, k = 0; i < innerCount || k < count;) {
            const bool outer = k < count && (i == innerCount || (k + 1) * innerCount <= (i + 1) * count);
            const int a = inner + i % innerCount, b = first + k % count;
            AddPolygon(cap, outer ? std::vector{a, b, first + (k + 1) % count}
                                  : std::vector{a, b, inner + (i + 1) % innerCount});
            outer ? ++k : ++i;
        }
        inner = first;
        innerCount = count;
    }
    return cap;
}

bool ShapeGeometry::IsChamfered(Shape shape, Detail detail) {
    return (shape == Shape::Box && detail == Detail::Medium) || (shape == Shape::Cylinder && detail == Detail::Fine);
}

float ShapeGeometry::Rounding(Shape shape, Vector3 halfSize, float bevel) {
    const float least = std::min({halfSize.x, halfSize.y, halfSize.z});
    return shape == Shape::Capsule || shape == Shape::Torus ? least : std::min(bevel, least * 0.8f);
}

Mesh Mesh::Of(Shape shape, Vector3 size, float taper) {
    const ShapeGeometry geometry = ShapeGeometry::Of(shape, shape == Shape::Box ? Detail::Coarse : Detail::Medium);
    const Vector3 halfSize = size * 0.5f;
    const float rounding = ShapeGeometry::Rounding(shape, halfSize, 0);
    Mesh mesh{{}, geometry.indices};
    for (const Vertex& vertex : geometry.vertices) {
        const float width = 1 - taper * (vertex.stretch.y + 1) / 2;
        mesh.vertices.push_back((vertex.stretch * halfSize + vertex.inset * rounding) * Vector3{width, 1, width});
    }
    return mesh;
}
