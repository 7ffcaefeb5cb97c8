#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

class ObjectBuilder;
class SceneObject;

/// The state of reading one object's fields: which field is being read, and what references can reach.
class Reader {
public:
    enum class Source {
        Content,  ///< Authored: an unknown field is an error.
        Json,     ///< Stored or received: unknown fields are passed over, and nothing may name a resource.
    };

    /// Names the field for as long as it exists.
    class InField {
    public:
        InField(Reader& owner, std::string_view name) : reader(owner) { reader.path.push_back(name); }
        ~InField() { reader.path.pop_back(); }

    private:
        Reader& reader;
    };

    explicit Reader(Source from = Source::Content) : source(from) {}
    /// For the components of `object`, which `objects` is building.
    Reader(const ObjectBuilder& objects, SceneObject& object) : builder(&objects), holder(&object) {}

    bool IsContent() const { return source == Source::Content; }
    std::string FieldPath() const;
    /// Throws the `ContentError`.
    [[noreturn]] void Fail(const Value& at, std::string_view problem) const;

    /// The object that a reference names: "." for the holder, ".." for its parent, a name for the nearest object so
    /// called, and "A/B" for the B nearest below that A.
    SceneObject& FindObject(const Value& reference) const;
    /// The object whose component is being read.
    SceneObject& Holder(const Value& at) const;

private:
    Source source = Source::Content;
    const ObjectBuilder* builder = nullptr;
    SceneObject* holder = nullptr;
    std::vector<std::string_view> path;
};
