#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"
#include "framework/gui/button_scale.h"

/// Input is read before the player moves: first the buttons, then what gathers them.
namespace InputOrder {
inline constexpr int Buttons = -200, Readers = -100;
}

struct InputData {
    bool IsPressing = false;
    bool IsPressDown = false, IsPressUp = false;  ///< In this frame.
};

/// Joins the on-screen buttons "Up", "Down" and "Jump" with the space bar.
class InputManagerC_VKT : public LumoExtension::Singleton<InputManagerC_VKT> {
public:
    InputData& GetInputData(const std::string& id) { return inputDatas[id]; }
    bool IsPressing(const std::string& id) { return GetInputData(id).IsPressing; }

    bool IsPressingUp = false, IsPressingDown = false;
    bool IsPressedJump = false;  ///< For one frame.

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    int StepOrder() const override { return InputOrder::Readers; }

    std::map<std::string, InputData> inputDatas;
};

/// An on-screen button that the input manager knows by its `ID`.
class InputButton_VKT : public LumoExtension::GUI::ButtonScale {
public:
    static void Describe(Fields<InputButton_VKT>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string ID;

private:
    void OnUpdate() override;
    int StepOrder() const override { return InputOrder::Buttons; }
};
