#pragma once

#include "engine/ui/rect_transform.h"

/// What the graphics of an object take over from the elements on it and above it.
struct CanvasState {
    Color tint;
    Rect clip;  ///< Pixels.
    int sortOrder = 0;
    bool blocksRaycasts = true;
    /// How many times larger it will be drawn once the scale tweens under way have ended.
    float growthToRest = 1;
};

/// A component whose object also carries a `RectTransform`.
class CanvasElement : public Component {
public:
    static void Describe(Fields<CanvasElement>& fields);

    RectTransform& GetRectTransform() const;
    /// Changes how its object, and all below it, is shown and hit.
    virtual void Affect(CanvasState& /*state*/) const {}

private:
    mutable Ref<RectTransform> rectTransform;
};

/// Fades, locks or lets touches through all that is below it.
class CanvasGroup : public CanvasElement {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// A group that is faded out still catches touches.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// Whether no group on the object or above it is locked.
    static bool AllowsInteraction(const SceneObject& target);

    void Affect(CanvasState& state) const override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Cuts all below it, for the eye and the finger, to the upright box around its rectangle.
class RectMask : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};
