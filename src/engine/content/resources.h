#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/content/value.h"

namespace detail {
Asset* LoadAsset(std::string_view path);
const TemplateSource* LoadTemplate(std::string_view path);
}  // namespace detail

/// The resource store: all that is under content/, by path without extension ("Datas/_List/Worlds").
/// What does not exist gives none; what exists and is faulty throws a `ContentError`. Everything loads once.
namespace Resources {

/// None also for an asset of another class.
template <class T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(detail::LoadAsset(path));
}

/// Empty also for a template whose root carries no `T`.
template <class T = SceneObject>
Template<T> LoadTemplate(std::string_view path) {
    const TemplateSource* source = detail::LoadTemplate(path);
    if constexpr (!std::is_same_v<T, SceneObject>) {
        if (source && !detail::TemplatePrototype(*source).Get<T>()) return {};
    }
    return Template<T>{source};
}

/// For a routine: `T* asset = co_await Resources::LoadAsync<T>(path);` answers on the next frame.
template <class T>
class LoadAsync {
public:
    explicit LoadAsync(std::string_view resourcePath) : path(resourcePath) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> step) const { Wait::NextFrame().await_suspend(step); }
    T* await_resume() const { return Load<T>(path); }

private:
    std::string path;
};

/// The file of that name, extension included, in the first content folder that has one.
std::optional<std::filesystem::path> FindFile(std::string_view name);

}  // namespace Resources
