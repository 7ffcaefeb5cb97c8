#include "framework/gui/base_gui.h"

#include "engine/content/class_registry.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/animation/gui_anim.h"
#include "framework/core/lumo_e_manager.h"

namespace LumoExtension::GUI {

using Animation::GraphicState;

namespace {
EngineLocal<int> openingCount;
}

void BaseGUI::Describe(Fields<BaseGUI>& fields) {
    fields.Operation("Open", &BaseGUI::Open);
    fields.Operation("Close", &BaseGUI::Close);
    fields.Needs<Canvas>();
    fields.Needs<Animation::GUIAnim>();
    fields.Check("", "an object may carry only one screen",
                 [](const BaseGUI& self) { return self.Object().GetAll<BaseGUI>().size() == 1; });
}

void BaseGUI::Open() {
    Object().SetActive(true);
    anim->PlayAnim(GraphicState::Visible, [this] { OnOpened(); });
}

void BaseGUI::Close() {
    if (!anim) {
        // Saved inactive and never shown: it sets itself up at its first activation.
        Object().SetActive(true);
        Object().SetActive(false);
    }
    Invoke(std::exchange(CloseCallback, {}));
    CloseCallback = {};
    anim->PlayAnim(GraphicState::Hidden, [this] {
        Object().SetActive(false);
        OnClosed();
    });
}

Canvas& BaseGUI::MainCanvas() {
    if (!mainCanvas) mainCanvas = Object().Get<Canvas>();
    return *mainCanvas;
}

std::string BaseGUI::GuiName() const { return TypeName(typeid(*this)); }

void BaseGUI::SetUp() { anim = Object().Get<Animation::GUIAnim>(); }

void BaseGUI::OnClosed() { Object().SetActive(false); }

void BasePopupGUI::Describe(Fields<BasePopupGUI>& fields) {
    fields.Inherit<BaseGUI>();
    fields.Add("closeButtons", &BasePopupGUI::closeButtons);
}

int BasePopupGUI::OpeningCount() { return *openingCount; }

void BasePopupGUI::Open() {
    BaseGUI::Open();
    ++*openingCount;
}

void BasePopupGUI::SetUp() {
    BaseGUI::SetUp();
    for (const Ref<Button>& button : closeButtons) button->OnClick.Subscribe(this, &BaseGUI::Close);
}

void BasePopupGUI::OnClosed() {
    BaseGUI::OnClosed();
    --*openingCount;
}

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    if (!std::exchange(isPaused, true)) LumoEManager::Ins()->Pause();
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    ReleasePause();
}

void BasePauseGUI::ReleasePause() {
    if (std::exchange(isPaused, false)) LumoEManager::Ins()->UnPause();
}

std::vector<std::string> BaseGUIExtension::AllImplements() {
    std::vector<std::string> names;
    for (const auto& [name, info] : Engine::Current().Options().classes->All()) {
        if (info.isComponent && dynamic_cast<BaseGUI*>(info.make().get())) names.push_back(name);
    }
    return names;
}

}  // namespace LumoExtension::GUI
