/*
 * Connects events to the operations that content lists for them. `ReadBindings` reads each item as
 * a `Binding`, has `FindOperation` find the object or component and its operation, and subscribes
 * a callback. The argument comes from `with` if it is given, and otherwise from the event.
 */
#include <fmt/format.h>

#include "engine/content/class_registry.h"
#include "engine/content/codec.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"

namespace {

struct Binding {
    static void Describe(Fields<Binding>& fields) {
        fields.Add("target", &Binding::target).Required();
        fields.Add("call", &Binding::call).Required();
        fields.Add("with", &Binding::with);
    }

    Ref<SceneObject> target;
    std::string call;
    Value with;
};

/// The object that a binding calls, and its operation.
std::pair<Referable*, const Schema::Operation*> FindOperation(const Binding& binding) {
    // Built once, for calls without a dot, which go to the object itself.
    static const Schema objectSchema = [] {
        Schema schema;
        Fields<SceneObject>{schema}.Operation("SetActive", &SceneObject::SetActive);
        return schema;
    }();
    // In "Door.Open" the part before the dot is the class of a component and the rest is its
    // operation.
    const size_t dot = binding.call.find('.');
    if (dot == std::string::npos) return {binding.target, objectSchema.FindOperation(binding.call)};

    const ClassInfo* info = Engine::Current().Options().classes->Find(binding.call.substr(0, dot));
    for (const auto& owned : binding.target->Components()) {
        Component* component = owned.get();
        // Compares the component's actual class, so a class derived from the named one does not
        // match.
        if (!info || TypeName(typeid(*component)) != info->name) continue;
        return {component, info->schema().FindOperation(binding.call.substr(dot + 1))};
    }
    return {};
}

}  // namespace

namespace detail {

void ReadBindings(Reader& reader, const Value& value, bool eventHasArgument,
                  const std::function<void(const Referable&, std::function<void(const Value&)>)>& subscribe) {
    if (!value.IsList()) reader.Fail(value, "expected a list of bindings");
    for (const Value& item : value.Items()) {
        Binding binding;
        Codec<Binding>::Read(reader, item, binding);
        const auto [target, operation] = FindOperation(binding);
        if (!operation) reader.Fail(item, fmt::format("{} has no operation {}", binding.target->Name(), binding.call));

        // The address of the whole object rather than of its `Referable` part, since `bind` gets
        // it without a type.
        void* const object = dynamic_cast<void*>(target);
        const bool given = !binding.with.IsNull();
        if (given && !operation->takesArgument) reader.Fail(item, binding.call + " takes no argument");
        if (given || !operation->takesArgument) {
            // Bound once, while reading. The callback ignores what the event passes.
            subscribe(*target, [call = operation->bind(object, reader, binding.with)](const Value&) { call(); });
        } else if (eventHasArgument) {
            // The argument is known only when the event fires, so it is bound anew each time, with
            // a reader of its own because `reader` may be gone by then.
            subscribe(*target, [object, bound = operation](const Value& argument) {
                Reader passed{Reader::Source::Json};
                bound->bind(object, passed, argument)();
            });
        } else {
            reader.Fail(item, binding.call + " needs its argument in \"with\"");
        }
    }
}

}  // namespace detail
