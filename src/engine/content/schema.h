#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/value.h"

class Reader;
class SceneObject;

/// One described member of a class.
class Field {
public:
    /// Content must give it, and not as none.
    Field& Required();
    /// A list or text that content must give with something in it.
    Field& NotEmpty();
    /// A list of references that may hold none, for a place left empty on purpose.
    Field& AllowsNone();
    // Bounds for a number, or for every number in a list or vector.
    Field& AtLeast(double least);
    Field& AtMost(double most);
    Field& Between(double least, double most) { return AtLeast(least).AtMost(most); }
    Field& Positive() { return AtLeast(std::numeric_limits<float>::min()); }
    /// Its whole number is how many copies of its holder are made, which count towards the copies that content may
    /// make.
    Field& MakesCopies();
    /// Attaches a note for whoever walks the schema, such as the remote key that the field is bound to.
    Field& Mark(std::any note);

    template <class Note>
    const Note* GetMark() const {
        return std::any_cast<Note>(&mark);
    }

    /// The member inside `object`, or none when it is no `M`.
    template <class M>
    M* As(void* object) const {
        return *type == typeid(M) ? static_cast<M*>(locate(object)) : nullptr;
    }

    std::string name;
    const std::type_info* type = nullptr;
    std::function<void*(void*)> locate;
    void (*read)(Reader&, const Value&, void* member) = nullptr;
    Value (*write)(const void* member) = nullptr;
    /// The object that the member, or the first entry of a list, refers to; else none.
    const SceneObject* (*referent)(const void* member) = nullptr;
    /// The copies that a value for a member of a described class, or a list, map or optional of them, asks for; else
    /// none.
    int64_t (*copiesWithin)(const Value& value) = nullptr;

private:
    friend class Schema;
    template <class T>
    friend class Fields;
    void CheckLimits(const Reader& reader, const Value& value) const;

    bool required = false;
    bool notEmpty = false;
    bool refersByList = false;  ///< A list of references, whose entries must be given.
    bool allowsNone = false;
    bool makesCopies = false;
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    std::any mark;
};

/// All that a class tells about itself in `Describe`. `object` always points at an instance of exactly that class.
class Schema {
public:
    /// What content can bind an event to.
    struct Operation {
        std::string name;
        bool takesArgument = false;
        /// Reads the argument and gives back the call.
        std::function<std::function<void()>(void* object, Reader&, const Value& argument)> bind;
    };
    /// Answers what is wrong with an object, or nothing.
    struct Rule {
        std::string field;
        std::function<std::string(void* object)> problem;
    };

    /// Fills the object from a map. Fields that the map lacks keep their values.
    void Read(Reader& reader, const Value& map, void* object) const;
    /// The two halves of `Read`, for a loader that links objects in between and reads one key of the map itself.
    void ReadFields(Reader& reader, const Value& map, void* object, std::string_view loadersKey = {}) const;
    void CheckRules(Reader& reader, const Value& map, void* object) const;
    Value Write(const void* object) const;
    /// What the fields in `map` ask to be made of copies, through every described class within them, before any is
    /// read.
    int64_t CopiesIn(const Value& map) const;

    const Field* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;
    /// Takes over all of a base class's description.
    void Include(const Schema& base, void* (*toBase)(void*));

    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<Rule> rules;
};
