/*
 * Merges on-screen buttons and the space bar into flags for the current frame. Pointer events set
 * the press and release marks, the buttons then write their held state, and the manager reads both
 * in its later step. OnLateUpdate clears the marks, so a press counts once.
 */
#include "player/input/input_manager.h"

#include "engine/content/fields.h"
#include "engine/platform/input.h"

void InputManagerC_VKT::OnUpdate() {
    IsPressingUp = Input::IsHeld(Key::Space) || IsPressing("Up");
    IsPressingDown = IsPressing("Down");
    // An id without a button gets a fresh entry, which reads as not pressed.
    IsPressedJump = Input::WasPressed(Key::Space) || GetInputData("Jump").IsPressDown;
}

void InputManagerC_VKT::OnLateUpdate() {
    for (auto& [id, data] : inputDatas) data.IsPressDown = data.IsPressUp = false;
}

void InputButton_VKT::Describe(Fields<InputButton_VKT>& fields) {
    fields.Inherit<ButtonScale>();
    fields.Add("ID", &InputButton_VKT::ID).NotEmpty();
}

void InputButton_VKT::OnUpdate() {
    if (auto* input = InputManagerC_VKT::Ins()) input->GetInputData(ID).IsPressing = IsPressed();
}

void InputButton_VKT::OnPointerDown(const PointerEvent& event) {
    ButtonScale::OnPointerDown(event);
    if (auto* input = InputManagerC_VKT::Ins()) input->GetInputData(ID).IsPressDown = true;
}

void InputButton_VKT::OnPointerUp(const PointerEvent& event) {
    ButtonScale::OnPointerUp(event);
    if (auto* input = InputManagerC_VKT::Ins()) input->GetInputData(ID).IsPressUp = true;
}
