/*
 * Holds the parts of the screen cache that need no screen type. The templates in the header look a
 * name up first and instantiate on a miss, so a screen is made once and then reused.
 */
#include "framework/gui/gui_controller.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace LumoExtension::GUI {

void GUIController::HideAllGUI() {
    // A copy, since a close callback may open a new screen.
    for (const auto& [name, gui] : std::vector(instantiatedGUIs)) {
        if (gui) gui->Close();
    }
}

void GUIController::LogInfor(std::string_view content) const {
    if (showLog) Log::Info("[GuiController] {}", content);
}

void GUIController::LogError(std::string_view content) const { Log::Error("[GuiController] {}", content); }

BaseGUI* GUIController::FindCached(const std::string& guiName) const {
    const auto cached = std::ranges::find(instantiatedGUIs, guiName, &Entry::first);
    // Null means either an unknown name or an entry whose screen is gone; in both cases the caller
    // makes a new one.
    return cached == instantiatedGUIs.end() ? nullptr : cached->second.Get();
}

BaseGUI* GUIController::Instantiate(const Template<BaseGUI>& prefab, const std::string& guiName) {
    if (!prefab) {
        LogError("Cant find " + guiName + ". Please check path and prefab name to instantiate this GUI.");
        return nullptr;
    }
    LogInfor("Instantiated GUI: " + guiName);
    BaseGUI& gui = prefab.Instantiate(&Object());
    gui.Object().SetName(guiName);
    gui.MainCanvas().SetWorldCamera(mainCamera);
    // Drops an entry whose screen is gone. If it stayed, the search would stop at it and never
    // reach the new one.
    std::erase_if(instantiatedGUIs, [&guiName](const Entry& entry) { return entry.first == guiName; });
    instantiatedGUIs.emplace_back(guiName, &gui);
    return &gui;
}

}  // namespace LumoExtension::GUI
