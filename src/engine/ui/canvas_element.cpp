/*
 * Canvas elements narrow a state that is handed down the object tree: groups multiply their alpha
 * into it and masks intersect their box with its clip, so nesting adds up. Locking is not part of
 * that state and is found by walking up the parents when asked.
 */
#include "engine/ui/canvas_element.h"

#include "engine/content/fields.h"

void CanvasElement::Describe(Fields<CanvasElement>& fields) { fields.Needs<RectTransform>(); }

RectTransform& CanvasElement::GetRectTransform() const {
    if (!rectTransform) rectTransform = Object().Get<RectTransform>();
    return *rectTransform;
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha).Between(0, 1);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& target) {
    for (const SceneObject* holder = &target; holder; holder = holder->Parent()) {
        const auto* group = holder->Get<CanvasGroup>();
        // A disabled group locks nothing, and the walk goes on above it.
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::Affect(CanvasState& state) const {
    state.tint.a *= alpha;
    state.blocksRaycasts &= blocksRaycasts;
}

void RectMask::Affect(CanvasState& state) const {
    const Rect own = GetRectTransform().ScreenRect();
    const Vector2 min = glm::max(own.position, state.clip.position);
    // Boxes that do not meet would give a negative size. With the mask at 100 to 200 and the clip
    // ending at 50, the width is -50 and becomes 0.
    state.clip = {min, glm::max(glm::min(own.Max(), state.clip.Max()) - min, 0.0f)};
}
