#pragma once

#include "engine/ui/scroll_rect.h"

namespace LumoExtension::GUI {

class ScrollSnapRect;

/// A scroll rectangle inside another, to which it hands the drags that go the other's way.
class NestedChildScrollRect : public ScrollRect {
public:
    /// The nearest above the object, or none.
    static ScrollRect* GetScrollParent(const SceneObject& transform);
    bool IsPotentialParentDrag(Vector2 delta) const;

    void OnInitializeDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override { _parentScroll = GetScrollParent(Object()); }

    Ref<ScrollRect> _parentScroll;
    bool _draggingParent = false;
};

/// Sends each drag of the event trigger on its object to a horizontal or a vertical scroll rectangle, by how it begins.
class PropogateDrag : public Component {
public:
    static void Describe(Fields<PropogateDrag>& fields);

    void RegisterEvent();
    void SetVerticalScroll(ScrollRect& scroll) { verticalScrollView = &scroll; }
    void SetHorizontalScroll(ScrollRect& scroll) { horizontalScrollView = &scroll; }

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event) { Forward(&IDragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) { Forward(&IDragHandler::OnEndDrag, event); }
    void OnInitializeDrag(const PointerEvent& event) { ChosenView().OnInitializeDrag(event); }
    void OnScroll(const PointerEvent& event) { ChosenView().OnScroll(event); }
    void OnPointerDown(const PointerEvent& event);

private:
    void OnStart() override { RegisterEvent(); }
    ScrollRect& ChosenView() const { return isDragHorizontal ? *horizontalScrollView : *verticalScrollView; }
    void Forward(void (IDragHandler::*step)(const PointerEvent&), const PointerEvent& event);

    Ref<ScrollRect> horizontalScrollView, verticalScrollView;
    Ref<ScrollSnapRect> scrollSnapRect;  ///< The horizontal view's pager, if it has one.
    bool isDragHorizontal = false;       ///< Holds until the next drag begins.
};

}  // namespace LumoExtension::GUI
