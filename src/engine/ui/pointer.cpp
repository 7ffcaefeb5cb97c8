/*
 * Finds the graphic under a point by searching the canvas system's list from its front end, so the
 * first that qualifies wins.
 */
#include "engine/ui/pointer.h"

#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"

namespace {

// One refusal is enough, from the graphic's own object or any object above it, up to the root.
bool PassesFilters(const Graphic& graphic, Vector2 screenPoint) {
    for (const SceneObject* object = &graphic.Object(); object; object = object->Parent()) {
        for (const IRaycastFilter* filter : object->GetAll<IRaycastFilter>()) {
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
    }
    return true;
}

}  // namespace

Graphic* Pointers::Raycast(Vector2 screenPoint) {
    const std::vector<ShownGraphic> shown = Subsystem<CanvasSystem>().BackToFront();
    const auto front = std::find_if(shown.rbegin(), shown.rend(), [screenPoint](const ShownGraphic& candidate) {
        const auto& [graphic, state] = candidate;
        // The filters come last, so they are asked only about points inside both the clip and the
        // rectangle.
        return graphic->RaycastTarget() && state.blocksRaycasts && state.clip.Contains(screenPoint) &&
               graphic->GetRectTransform().ContainsScreenPoint(screenPoint) && PassesFilters(*graphic, screenPoint);
    });
    return front == shown.rend() ? nullptr : front->graphic;
}

bool Pointers::IsOverCanvas(int fingerId) {
    const auto touch = std::ranges::find(Input::Touches(), fingerId, &Touch::fingerId);
    // The position is read only once the finger has been found.
    return touch != Input::Touches().end() && Raycast(touch->position);
}
