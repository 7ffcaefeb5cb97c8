#pragma once

#include <string>

#include "engine/ui/button.h"

namespace LumoExtension::GUI {

/// A button that shrinks under the finger, and clicks audibly even when it is not interactable.
class ButtonScale : public Button {
public:
    static void Describe(Fields<ButtonScale>& fields);

    bool IsPressed() const { return isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Any button was clicked: the name of its object.
    static inline Event<std::string> OnClickButtonCallback;
    Event<> OnPointerDownCallback;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    bool muteClickSound = false;
    float zoomInScale = 0.9f;
    float zoomSpeed = 0.5f;  ///< The share of the remaining way that each frame covers.
    bool isPressed = false;
};

}  // namespace LumoExtension::GUI
