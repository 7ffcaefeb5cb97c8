#pragma once

#include <functional>
#include <span>
#include <string>

class Asset;
class SceneObject;

/// Walks all the content, loading everything, without putting anything into the scene.
struct ContentSurvey {
    /// Hears each scene and each template that stands alone, as inert objects.
    std::function<void(const std::string& path, std::span<const SceneObject* const> roots)> onObjects;
    std::function<void(const Asset&)> onAsset;

    /// Throws a `ContentError` at the first fault.
    void Run() const;
    /// The same for one resource, or for all the entries of one file.
    void Visit(const std::string& path) const;
};
