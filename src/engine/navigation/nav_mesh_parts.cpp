/*
 * Turns components into what `NavWorld` bakes. On creation a surface or an obstacle hands over a
 * `NavZone` of volumes, and a link hands over itself. The volumes are taken only then: later a
 * part just reports that it was switched or destroyed. The checks on the fields build their
 * volumes in the same way as creation does, so they judge what would really be baked.
 */
#include "engine/navigation/nav_mesh_parts.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/render/markers.h"
#include "engine/scene/scene_object.h"

namespace {

// Goes down the tree depth first. An object on another layer adds no colliders of its own, but its
// children are still visited. The tests for being active and for being left out apply to children
// only, never to the object that the walk starts from. `sources`, when given, stays parallel to
// `volumes`, so one index serves both.
void CollectVolumes(const SceneObject& object, LayerMask layers, std::vector<Volume>& volumes,
                    std::vector<const Collider*>* sources = nullptr) {
    if (layers.Has(object.GetLayer())) {
        for (const Collider* collider : object.GetAll<Collider>()) {
            if (!collider->Enabled() || collider->IsTrigger()) continue;
            volumes.push_back(collider->WorldVolume());
            if (sources) sources->push_back(collider);
        }
    }
    for (const SceneObject* child : object.Children()) {
        const bool isLeftOut =
            child->Get<NavMeshIgnore>() || child->Get<NavMeshObstacle>() || child->Get<NavMeshAgent>();
        if (child->ActiveSelf() && !isLeftOut) CollectVolumes(*child, layers, volumes, sources);
    }
}

/// What is wrong with what a surface would bake, named by the collider that is too large alone, if one is.
std::string CheckBakedExtent(const NavMeshSurface& surface, LayerMask layers) {
    std::vector<Volume> volumes;
    std::vector<const Collider*> sources;
    CollectVolumes(surface.Object(), layers, volumes, &sources);
    const std::string problem = NavTile::CheckExtent(volumes);
    if (problem.empty()) return problem;
    for (size_t i = 0; i < volumes.size(); ++i) {
        const std::string alone = NavTile::CheckExtent({&volumes[i], 1});
        if (!alone.empty()) return "would bake " + sources[i]->Object().Path() + ", which " + alone;
    }
    // Reached only when the tiles add up to too many: two colliders of 3000 tiles each pass alone,
    // but make 6000 together, above the 4096 allowed. One that lies too far out fails alone and
    // has been named above.
    return "would bake colliders that together " + problem;
}

Color MarkerColor(const Component& part, Color on) { return part.IsActiveAndEnabled() ? on : Color{0.5f, 0.5f, 0.5f}; }

}  // namespace

// `NavTile::FlagsOf` asks the part itself whether it is on, so the world only has to hear that
// something has changed.
void NavMeshPart::OnEnable() { Subsystem<NavWorld>().NoteSwitch(); }
void NavMeshPart::OnDisable() { Subsystem<NavWorld>().NoteSwitch(); }
void NavMeshPart::OnDestroy() { Subsystem<NavWorld>().Remove(*this); }

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
    fields.Add("layers", &NavMeshSurface::layers);
    fields.Add("access", &NavMeshSurface::access);
    fields.Check("", [](const NavMeshSurface& self) { return CheckBakedExtent(self, self.layers); });
}

void NavMeshSurface::OnCreate() {
    NavZone zone{.owner = this};
    CollectVolumes(Object(), layers, zone.volumes);
    Subsystem<NavWorld>().Add(std::move(zone));
}

void NavMeshObstacle::Describe(Fields<NavMeshObstacle>& fields) {
    fields.Add("center", &NavMeshObstacle::center);
    fields.Add("size", &NavMeshObstacle::size).Positive();
    fields.Add("access", &NavMeshObstacle::access);
    fields.Check("size", [](const NavMeshObstacle& self) {
        // Must stay the same box as in `OnCreate`, or the check would judge something other than
        // what is baked.
        const Volume box{{Geometry::BoxOn(self.Object(), self.center, self.size)}};
        return NavTile::CheckExtent({&box, 1});
    });
}

void NavMeshObstacle::OnDrawMarkers() {
    // Drawn from the object as it is now, whereas the zone keeps the box from when it was created.
    Markers::WireBox(Object().TransformPoint(center), size * Object().WorldScale(), Object().Rotation(),
                     MarkerColor(*this, {1, 0.3f, 0.2f}));
}

void NavMeshObstacle::OnCreate() {
    const Volume box{{Geometry::BoxOn(Object(), center, size)}};
    Subsystem<NavWorld>().Add({.owner = this, .isObstacle = true, .volumes = {box}});
}

void NavMeshLink::Describe(Fields<NavMeshLink>& fields) {
    fields.Add("startPoint", &NavMeshLink::startPoint);
    fields.Add("endPoint", &NavMeshLink::endPoint).Required();
    fields.Add("bidirectional", &NavMeshLink::bidirectional);
    fields.Add("access", &NavMeshLink::access);
}

Vector3 NavMeshLink::Start() const { return Object().TransformPoint(startPoint); }
Vector3 NavMeshLink::End() const { return Object().TransformPoint(endPoint); }

void NavMeshLink::OnDrawMarkers() {
    const Color color = MarkerColor(*this, {1, 0.3f, 1});
    Markers::Line(Start(), End(), color);
    // A sphere marks each end at which an agent can arrive, so a one-way link has one at its end
    // only.
    Markers::Sphere(End(), 0.15f, color);
    if (bidirectional) Markers::Sphere(Start(), 0.15f, color);
}

void NavMeshLink::OnCreate() { Subsystem<NavWorld>().Add(*this); }
