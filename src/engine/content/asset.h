#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ref.h"

template <class T>
class Fields;

/// Something loaded once from the resource store and shared for the whole run: a data record, a material, a sprite.
///
/// Most are YAML (`record: ClassName` and its fields). A class with a `static constexpr Extension` is a file of that
/// kind instead, and overrides `ReadFile`.
class Asset : public Referable {
public:
    /// The resource path; empty for a record written in place.
    const std::string& Path() const { return path; }

protected:
    /// Throws a `ContentError` for a faulty file.
    virtual void ReadFile(const std::filesystem::path& /*file*/) {}

private:
    friend class ResourceStore;
    std::string path;
};
