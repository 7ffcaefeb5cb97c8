#pragma once

#include "engine/ui/button.h"

/// A value from 0 at the left to 1 at the right, set by pressing or dragging.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return value; }
    /// Raises `OnValueChanged` when the clamped value is a new one.
    void SetValue(float next);
    void SetValueWithoutNotify(float next);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    Event<float> OnValueChanged;

private:
    void OnCreate() override { SetValueWithoutNotify(value); }

    float value = 0;
    Ref<RectTransform> fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Travels the width of its parent.
};
