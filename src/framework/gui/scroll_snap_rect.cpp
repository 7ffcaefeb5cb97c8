/*
 * Lays out the children of a scroll rectangle's content as pages and glides to a whole page after
 * each drag. ResetPage measures the view, counts the pages and fills _pagePositions, on which the
 * other methods depend; until then the page count is 0 and they leave the content alone. Buttons
 * and drags end in LerpToPage, which sets a goal, and OnUpdate moves the content there. SetPage
 * goes there at once.
 */
#include "framework/gui/scroll_snap_rect.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace LumoExtension::GUI {

namespace {

constexpr int GapBetweenColumns = 20;
// The glide covers a share of what is left each frame, so it needs a distance at which it counts
// as arrived.
constexpr float SnapDistance = 0.5f;

}  // namespace

void ScrollSnapRect::Describe(Fields<ScrollSnapRect>& fields) {
    fields.Add("startingPage", &ScrollSnapRect::startingPage).AtLeast(0);
    fields.Add("fastSwipeThresholdTime", &ScrollSnapRect::fastSwipeThresholdTime).AtLeast(0);
    fields.Add("fastSwipeThresholdDistance", &ScrollSnapRect::fastSwipeThresholdDistance).AtLeast(0);
    fields.Add("decelerationRate", &ScrollSnapRect::decelerationRate).Positive();
    fields.Add("prevButton", &ScrollSnapRect::prevButton);
    fields.Add("nextButton", &ScrollSnapRect::nextButton);
    fields.Add("pageCountText", &ScrollSnapRect::pageCountText);
    fields.Add("unscaledTime", &ScrollSnapRect::unscaledTime);
    fields.Add("hideTransitionButton", &ScrollSnapRect::hideTransitionButton);
    fields.Add("autoInit", &ScrollSnapRect::autoInit);
    fields.Needs<ScrollRect>();
}

void ScrollSnapRect::OnCreate() {
    Ins = this;
    if (nextButton) nextButton->OnClick.Subscribe(this, &ScrollSnapRect::NextScreen);
    if (prevButton) prevButton->OnClick.Subscribe(this, &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::OnStart() {
    if (autoInit) ResetPage();
}

// Must run again when pages are added or removed, as the count and the positions are taken only
// here.
void ScrollSnapRect::ResetPage() {
    _scrollRectComponent = Object().Get<ScrollRect>();
    _scrollRectRect = &_scrollRectComponent->GetRectTransform();
    _container = &_scrollRectComponent->Content();
    _pageCount = static_cast<int>(_container->Object().Children().size());
    ShowCount(startingPage);

    // Both directions on, or both off, give no single axis to page along.
    const bool isConfusing = _scrollRectComponent->Horizontal() == _scrollRectComponent->Vertical();
    if (isConfusing) Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = isConfusing || _scrollRectComponent->Horizontal();

    _lerp = false;
    // SetPage reads the positions, so they are laid out first.
    SetPagePositions();
    SetPage(startingPage);
    onPageChange.Raise(startingPage);
}

// With a view 1000 wide and 3 pages, the extent is 1020, the length 3060 and the middle 1530. The
// pages stand at -1020, 0 and 1020, and the content must stand at 1020, 0 and -1020 to show them.
void ScrollSnapRect::SetPagePositions() {
    const glm::ivec2 view = _scrollRectRect->Size();
    const int extent = _horizontal ? view.x + GapBetweenColumns : view.y;
    const int length = extent * _pageCount;
    const Vector2 axis(_horizontal, !_horizontal);
    // Later pages lie to the right, or below, where y is negative.
    const Vector2 forwards = axis * Vector2(1, -1);
    _fastSwipeThresholdMaxLimit = extent;
    _container->SetSizeDelta(axis * static_cast<float>(length));
    const int middle = length / 2;
    _container->SetAnchoredPosition(axis * static_cast<float>(middle));

    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        const int offset = i * extent - middle + extent / 2;
        const Vector2 place = forwards * static_cast<float>(offset);
        if (auto* page = _container->Object().Children()[i]->Get<RectTransform>()) page->SetAnchoredPosition(place);
        // A child without a RectTransform still gets an entry, so that page numbers and indices
        // stay in step.
        _pagePositions.push_back(-place);
    }
}

void ScrollSnapRect::SetPage(int page) {
    CheckButtonState(page);
    if (_pageCount == 0) return;
    _currentPage = std::clamp(page, 0, _pageCount - 1);
    _lerp = false;
    _container->SetAnchoredPosition(_pagePositions[_currentPage]);
}

void ScrollSnapRect::SetHighPage(int page) {
    if (_pageCount > 0) {
        SetPage(page);
    } else {
        startingPage = page;
    }
}

void ScrollSnapRect::LerpToPage(int page) {
    CheckButtonState(page);
    if (_pageCount == 0) return;
    _currentPage = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions[_currentPage];
    _lerp = true;
    ShowCount(_currentPage);
    // Raised as the glide starts, not when it arrives, and also when a drag falls back to the page
    // it began on.
    onPageChange.Raise(_currentPage);
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pageCount == 0) return _currentPage;
    const auto distance = [this](Vector2 place) { return Math::SqrLength(place - _container->AnchoredPosition()); };
    // Of two pages equally near, the earlier one wins.
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void ScrollSnapRect::CheckButtonState(int page) {
    const auto allow = [this](Button* button, bool leadsOn) {
        if (!button) return;
        button->SetInteractable(leadsOn);
        if (hideTransitionButton) button->Object().SetActive(leadsOn);
    };
    allow(prevButton, page > 0);
    allow(nextButton, page < _pageCount - 1);
}

void ScrollSnapRect::ShowCount(int page) {
    if (pageCountText) pageCountText->SetText(fmt::format("{0}/{1}", page + 1, _pageCount));
}

void ScrollSnapRect::OnUpdate() {
    if (!_lerp) return;
    const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
    // At a rate of 10 and a frame of 0.02 seconds, a fifth of the way goes each frame: 1000 left
    // becomes 800, then 640.
    const Vector2 position = Math::Lerp(_container->AnchoredPosition(), _lerpTo, decelerationRate * seconds);
    _lerp = glm::length(position - _lerpTo) >= SnapDistance;
    _container->SetAnchoredPosition(_lerp ? position : _lerpTo);
    // Speed left in the scroll rectangle would carry the content off the page it has just reached.
    if (!_lerp) _scrollRectComponent->SetVelocity({});
}

// Stops a running glide, which would pull the content against the finger.
void ScrollSnapRect::OnBeginDrag(const PointerEvent&) { _lerp = _dragging = false; }

void ScrollSnapRect::OnDrag(const PointerEvent&) {
    // Only the first move of a drag records the start, so the swipe is timed from that move.
    if (_pageCount == 0 || std::exchange(_dragging, true)) return;
    _timeStamp = Time::Real();
    _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(const PointerEvent&) {
    if (_pageCount == 0) return;
    const Vector2 moved = _container->AnchoredPosition() - _startPosition;
    // Positive means towards later pages: the content goes left when horizontal, up when vertical.
    const float forwards = _horizontal ? -moved.x : moved.y;
    const bool isFastSwipe = Time::Real() - _timeStamp < fastSwipeThresholdTime &&
                             std::abs(forwards) > fastSwipeThresholdDistance &&
                             std::abs(forwards) < _fastSwipeThresholdMaxLimit;
    // A swipe of 150 in 0.2 seconds turns the page, though the old one is still nearest. A slow
    // drag, or one of a page's extent or more, goes to the nearest page. LerpToPage clamps a swipe
    // past either end.
    LerpToPage(isFastSwipe ? _currentPage + (forwards > 0 ? 1 : -1) : GetNearestPage());
    _dragging = false;
}

}  // namespace LumoExtension::GUI
