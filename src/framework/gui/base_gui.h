#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Canvas;

namespace LumoExtension::Animation {
class GUIAnim;
}

namespace LumoExtension::GUI {

/// A screen: the root of the template "GUI/" + its class name, which the `GUIController` makes once. It can be opened
/// and closed in any state; the hook of a call that is overtaken never runs. Overrides call the base.
class BaseGUI : public Component {
public:
    static void Describe(Fields<BaseGUI>& fields);

    virtual void Open();
    virtual void Close();
    void OnClose(Callback callback) { CloseCallback = std::move(callback); }

    Canvas& MainCanvas();
    std::string GuiName() const;

    Callback CloseCallback;  ///< Runs once, as the next close begins.

protected:
    void OnCreate() override { SetUp(); }
    virtual void SetUp();
    /// When the animation has finished.
    virtual void OnOpened() {}
    virtual void OnClosed();

private:
    Ref<Animation::GUIAnim> anim;
    Ref<Canvas> mainCanvas;
};

class BasePopupGUI : public BaseGUI {
public:
    static void Describe(Fields<BasePopupGUI>& fields);

    /// Opens less finished closes, of all popups; unmatched calls count too.
    static int OpeningCount();
    static bool HasOpeningPopup() { return OpeningCount() > 0; }

    void Open() override;

protected:
    void SetUp() override;
    void OnClosed() override;

    std::vector<Ref<Button>> closeButtons;
};

/// A popup that holds one pause, from its opening until its close begins or it goes with its scene.
class BasePauseGUI : public BasePopupGUI {
public:
    void Open() override;
    void Close() override;

protected:
    bool IsPaused() const { return isPaused; }

private:
    void OnDestroy() override { ReleasePause(); }
    void ReleasePause();

    bool isPaused = false;
};

namespace BaseGUIExtension {

/// The names of all screen classes.
std::vector<std::string> AllImplements();

}  // namespace BaseGUIExtension
}  // namespace LumoExtension::GUI
