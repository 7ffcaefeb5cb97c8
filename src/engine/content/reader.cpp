/*
 * Words content errors with their place, field path and holding object, and follows the references
 * that components make to other objects.
 */
#include "engine/content/reader.h"

#include "engine/content/object_builder.h"

std::string Reader::FieldPath() const {
    std::string joined;
    for (std::string_view name : path) {
        // An empty name adds no dot, so "a", "" and "b" give "a.b".
        if (!joined.empty() && !name.empty()) joined += '.';
        joined += name;
    }
    return joined;
}

void Reader::Fail(const Value& at, std::string_view problem) const {
    const std::string in = holder ? " (in " + holder->Path() + ")" : "";
    throw ContentError(at.Where(), FieldPath(), std::string{problem} + in);
}

SceneObject& Reader::Holder(const Value& at) const {
    if (!holder) Fail(at, "only a component can refer to an object");
    return *holder;
}

SceneObject& Reader::FindObject(const Value& reference) const {
    if (!reference.IsScalar()) Fail(reference, "expected an object's name");
    SceneObject* object = &Holder(reference);
    bool outwards = true;
    // Only the first step may look outwards: in "A/B", B is looked for from the A that was found.
    // A step that finds nothing, or ".." at an object without a parent, ends the loop with none.
    for (std::string_view rest = reference.Text(); object; outwards = false) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        if (name == "..") {
            object = object->Parent();
        } else if (name != ".") {
            const std::vector<SceneObject*> nearest = builder->Nearest(*object, name, outwards);
            if (nearest.size() > 1)
                Fail(reference, "several objects called \"" + std::string{name} + "\" are equally near");
            object = nearest.empty() ? nullptr : nearest.front();
        }
        if (name.size() == rest.size()) break;
        rest.remove_prefix(name.size() + 1);
    }
    if (!object) Fail(reference, "no object \"" + reference.Text() + "\"");
    return *object;
}
