#pragma once

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "framework/core/singleton.h"
#include "framework/gui/base_gui.h"

class Camera;

namespace LumoExtension::GUI {

/// A screen class whose template lies in a folder below "GUI/" declares
/// `static constexpr GUISubPathAttribute SubPath{"Folder/"};`.
struct GUISubPathAttribute {
    std::string_view Path;
};

/// Makes each screen from its template when it is first asked for, and keeps it for the whole run. Without a template
/// there is an error line and no screen.
class GUIController : public AutoInstantiateSingletonLumo<GUIController> {
public:
    template <class T>
    T* Open() {
        T* gui = GetGUI<T>();
        if (gui) static_cast<BaseGUI*>(gui)->Open();
        return gui;
    }

    template <class T>
    T* Close() {
        T* gui = GetGUI<T>();
        if (gui) static_cast<BaseGUI*>(gui)->Close();
        return gui;
    }

    template <class T>
    T* GetGUI() {
        return GetGUI<T>(GetSubPath<T>(), TypeName(typeid(T)));
    }

    template <class T>
    T* GetGUI(const std::string& subPath, const std::string& guiName) {
        if (T* cached = dynamic_cast<T*>(FindCached(guiName))) return cached;
        return static_cast<T*>(Instantiate(Resources::LoadTemplate<T>(resourcePath + subPath + guiName), guiName));
    }

    template <class T>
    static std::string GetSubPath() {
        if constexpr (requires { T::SubPath; }) return std::string{T::SubPath.Path};
        return {};
    }

    /// Closes every screen made so far, open or not.
    void HideAllGUI();

    void LogInfor(std::string_view content) const;
    void LogError(std::string_view content) const;

private:
    using Entry = std::pair<std::string, Ref<BaseGUI>>;

    BaseGUI* FindCached(const std::string& guiName) const;
    BaseGUI* Instantiate(const Template<BaseGUI>& prefab, const std::string& guiName);

    bool showLog = false;
    std::vector<Entry> instantiatedGUIs;  ///< By class name, in the order they were made.
    Ref<Camera> mainCamera;
    std::string resourcePath = "GUI/";
};

}  // namespace LumoExtension::GUI
