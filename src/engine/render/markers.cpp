/*
 * Turns debug shapes into quads of a batch. `DrawMarkerLayer` begins the batch and publishes it
 * with the view in `drawing`, lets listeners and then components call the shape functions, and
 * flushes at the end. Every shape comes down to `Line` or `Triangle`, which do nothing while
 * `drawing` is empty.
 */
#include "engine/render/markers.h"

#include "engine/core/engine_local.h"
#include "engine/render/atlas.h"
#include "engine/render/marker_layer.h"
#include "engine/render/quad_batch.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"

namespace {

constexpr float LinePixels = 1.5f;
constexpr int CircleSegments = 24;

struct Drawing {
    QuadBatch* batch = nullptr;
    const View* view = nullptr;
};

EngineLocal<bool> isVisible;
EngineLocal<Drawing> drawing;  ///< Empty outside `DrawMarkerLayer`.

// `u` and `v` are perpendicular radii. Segment 24 comes round to segment 0, which closes the
// circle.
Vector3 OnCircle(Vector3 center, Vector3 u, Vector3 v, int segment) {
    const float angle = 2 * Math::Pi * segment / CircleSegments;
    return center + u * std::cos(angle) + v * std::sin(angle);
}

void Circle(Vector3 center, Vector3 u, Vector3 v, Color color) {
    for (int i = 0; i < CircleSegments; ++i) {
        Markers::Line(OnCircle(center, u, v, i), OnCircle(center, u, v, i + 1), color);
    }
}

}  // namespace

void DrawMarkerLayer(QuadBatch& batch, const View& view) {
    if (!*isVisible) return;
    batch.Begin(view, true);
    drawing = {&batch, &view};
    Markers::OnDraw.Raise();
    for (Component* component : Scene::FindAll<Component>()) component->OnDrawMarkers();
    // The pointers are to the caller's objects, so they must not outlast this call.
    drawing = Drawing{};
    batch.Flush();
}

void Markers::SetVisible(bool visible) { isVisible = visible; }

void Markers::Line(Vector3 from, Vector3 to, Color color) {
    if (!drawing->batch) return;
    const View& view = *drawing->view;
    // Perpendicular to both the line and the ray from the eye, so the ribbon turns its flat side
    // to the viewer.
    const Vector3 side = Math::Normalized(glm::cross(to - from, from - view.eye)) * (LinePixels / 2);
    const Vector3 fromSide = side / view.PixelsPerMetre(view.Depth(from));
    const Vector3 toSide = side / view.PixelsPerMetre(view.Depth(to));
    drawing->batch->Add({from - fromSide, to - toSide, to + toSide, from + fromSide}, {Atlas::White()}, color);
}

void Markers::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    // The batch takes four corners, so the last is repeated and the quad's other half has no area.
    if (drawing->batch) drawing->batch->Add({a, b, c, c}, {Atlas::White()}, color);
}

void Markers::Sphere(Vector3 center, float radius, Color color) {
    if (!drawing->batch) return;
    // A disc that faces the camera stands in for the sphere.
    const Vector3 u = drawing->view->right * radius, v = drawing->view->up * radius;
    for (int i = 0; i < CircleSegments; ++i) {
        Triangle(center, OnCircle(center, u, v, i), OnCircle(center, u, v, i + 1), color);
    }
}

void Markers::WireSphere(Vector3 center, float radius, Color color) {
    // The columns of this matrix are the three axes, each as long as the radius, so the circles
    // lie in the xy, yz and zx planes.
    const glm::mat3 axes{radius};
    for (int i = 0; i < 3; ++i) Circle(center, axes[i], axes[(i + 1) % 3], color);
}

void Markers::WireBox(Vector3 center, Vector3 size, Quaternion rotation, Color color) {
    // Bits 0, 1 and 2 choose the side along x, y and z: corner 5 is at {0.5, -0.5, 0.5} of the
    // size before turning.
    const auto corner = [&](int bits) {
        return center + rotation * ((Vector3{bits & 1, bits >> 1 & 1, bits >> 2} - 0.5f) * size);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawn only from the end whose bit is clear, so each of the 12 edges appears once.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

void Markers::WireCapsule(Vector3 from, Vector3 to, float radius, Color color) {
    WireSphere(from, radius, color);
    WireSphere(to, radius, color);
    const Quaternion along = Math::LookRotation(to - from);
    for (const Vector3& direction : {Math::Right, -Math::Right, Math::Up, -Math::Up}) {
        const Vector3 side = along * direction * radius;
        Line(from + side, to + side, color);
    }
}
