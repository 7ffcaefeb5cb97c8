#pragma once

#include "engine/ui/graphic.h"
#include "framework/core/pool.h"

class Animator;
class Button;

/// An overlay that points at one button until it is clicked.
class ClickTutorial : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<ClickTutorial>& fields);

    /// `finish` runs once: at the click, when the overlay is switched off, or at once for a hidden button.
    void Show(Button& button, Callback finish);
    void FinishTutorial();

private:
    void OnDisable() override { FinishTutorial(); }

    Ref<RectTransform> root;
    Ref<RectTransform> mask;  ///< Laid over the button.
    Ref<Animator> handAnim;
    std::optional<Callback> onFinish;  ///< None while no tutorial is pending.
    Ref<Button> currentButton;
};

/// The rectangle of one step of a tutorial.
struct ClickTutorialData {
    static void Describe(Fields<ClickTutorialData>& fields);

    Vector2 AnchoredPosition, AnchorMin, AnchorMax, SizeDelta;
};

struct ListClickTutorialData {
    static void Describe(Fields<ListClickTutorialData>& fields);

    std::vector<ClickTutorialData> Steps;
};

/// Inside its rectangle, lets touches through the graphics on its object and below it.
class TutorialHoleController : public CanvasElement, public IRaycastFilter {
public:
    /// Whether the last point tested lay in a hole.
    static bool IsInTutorialZone();

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};
