#pragma once

#include <vector>

#include "engine/ui/scroll_rect.h"

class Button;
class Text;

namespace LumoExtension::GUI {

/// Turns the scroll rectangle on its object into a pager: each child of the content is a page, and the view comes to
/// rest on a whole one. The content and the pages are anchored at their parents' middles.
class ScrollSnapRect : public Component, public IDragHandler {
public:
    static void Describe(Fields<ScrollSnapRect>& fields);

    /// The one created last.
    static inline Ref<ScrollSnapRect> Ins;

    /// Lays the pages out and shows the starting page.
    void ResetPage();
    void SetPagePositions();

    /// A jump, which neither the counter nor `onPageChange` hears of.
    void SetPage(int page);
    /// `SetPage`; before there are pages, it chooses the starting page.
    void SetHighPage(int page);
    void GoToPage(int page) { SetHighPage(page); }
    void LerpToPage(int page);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetNearestPage() const;
    void CheckButtonState(int page);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<int> onPageChange;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ShowCount(int page);

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;   ///< Real seconds. A drag that is quicker,
    int fastSwipeThresholdDistance = 100;  ///< and longer than this, turns one page.
    float decelerationRate = 10;           ///< Of the snap, a second.
    Ref<Button> prevButton, nextButton;
    Ref<Text> pageCountText;
    bool unscaledTime = false;
    bool hideTransitionButton = false;  ///< Hides a page button that leads nowhere.
    bool autoInit = false;

    Ref<ScrollRect> _scrollRectComponent;
    Ref<RectTransform> _scrollRectRect, _container;
    int _fastSwipeThresholdMaxLimit = 0;  ///< The extent of a page.
    bool _horizontal = true;
    int _pageCount = 0, _currentPage = 0;
    std::vector<Vector2> _pagePositions;  ///< Of the content, when it shows each page.
    bool _lerp = false;
    Vector2 _lerpTo;
    bool _dragging = false;
    double _timeStamp = 0;
    Vector2 _startPosition;
};

}  // namespace LumoExtension::GUI
