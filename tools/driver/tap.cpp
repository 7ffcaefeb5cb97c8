/*
 * Finds where to touch the screen for a name of the form "Class.field". It walks the components of
 * that class and takes the first one whose member is active and has a rectangle; holders without
 * such a member are passed over.
 */
#include "driver/tap.h"

#include "driver/arguments.h"
#include "engine/content/class_registry.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace {

const SceneObject* FindMember(Component& holder, const Schema& schema, const std::string& name) {
    const Field* field = schema.FindField(name);
    // The cast gives the address of the complete object, whichever base `holder` points to.
    const SceneObject* held = field ? field->referent(field->locate(dynamic_cast<void*>(&holder))) : nullptr;
    return held ? held : holder.Object().Find(name);
}

}  // namespace

Vector2 FindTapPoint(const std::string& target) {
    // The first dot splits, so "A.b.c" means the member "b.c" of A.
    const size_t dot = target.find('.');
    if (dot == target.npos) throw CommandError("expected Class.field");
    const std::string className = target.substr(0, dot);
    const ClassInfo* info = Engine::Current().Options().classes->Find(className);
    if (!info) throw CommandError("no class is called " + className);

    for (Component* holder : Scene::FindAll<Component>()) {
        if (TypeName(typeid(*holder)) != className) continue;
        const SceneObject* member = FindMember(*holder, info->schema(), target.substr(dot + 1));
        const auto* rect = member && member->ActiveInHierarchy() ? member->Get<RectTransform>() : nullptr;
        if (rect) return rect->ScreenRect().Center();
    }
    throw CommandError(target + " is not on show");
}
