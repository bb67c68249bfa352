/*
 * Turns the end of a swipe or a notch of the wheel into a page number and announces it, and
 * separately moves the view to a page it is given. Positions run from 0 to 1, so they are divided
 * by the distance between pages to count in pages. The start of a touch is stored until its
 * release, and also serves as the sign that the view is being touched.
 */
#include "client/ui/paging/snapping_scroll_rect.h"

namespace Client {

using namespace Engine;

void SnappingScrollRect::SnapTo(int elementPosition) {
    // A tween still running would go on writing the same scroll position as the new one.
    _snappingTweener.Kill();
    // The inner maximum keeps the upper bound at 0 for an empty container, as `std::clamp` needs
    // ordered bounds. Of 5 pages, page 3 then lies at 3 * 0.25 = 0.75.
    const int page = std::clamp(elementPosition, 0, std::max(ElementCount() - 1, 0));
    _snappingTweener =
        TweenValue(this, ScrollRect()->HorizontalNormalizedPosition(), PositionDelta() * page, _snappingDuration,
                   [this](float value) { ScrollRect()->SetHorizontalNormalizedPosition(value); });
}

int SnappingScrollRect::ElementCount() const {
    return ChildCount(_contentContainer);
}

float SnappingScrollRect::PositionDelta() const {
    return 1.0f / std::max(ElementCount() - 1, 1);
}

float SnappingScrollRect::AverageChildWidth() const {
    float sum = 0;
    for (const QQuickItem* page : ChildrenOf(_contentContainer)) sum += SizeOf(page).x();
    return sum / std::max(ElementCount(), 1);
}

float SnappingScrollRect::ApproximateElement() const {
    return ScrollRect()->HorizontalNormalizedPosition() / PositionDelta();
}

int SnappingScrollRect::NearestElement() const {
    return static_cast<int>(std::lrint(ApproximateElement()));
}

int SnappingScrollRect::NearestNext() const {
    return static_cast<int>(std::ceil(ApproximateElement()));
}

int SnappingScrollRect::NearestPrevious() const {
    return static_cast<int>(std::floor(ApproximateElement()));
}

void SnappingScrollRect::OnPointerDown(const PointerEvent& event) {
    _startDragPosition = event.PressPosition;
}

void SnappingScrollRect::OnPointerUp(const PointerEvent& event) {
    // A release can arrive both as pointer up and as the end of a drag. The first empties the
    // start position, so the second announces nothing.
    if (!_startDragPosition) return;

    const float swiped = event.Position.x() - std::exchange(_startDragPosition, std::nullopt)->x();
    int page = NearestElement();
    // With pages 400 wide and a threshold of 0.2, a swipe must exceed 80. At 1.3 pages, one to the
    // right then gives page 1 and one to the left page 2.
    if (std::abs(swiped / std::max(AverageChildWidth(), 1.0f)) > _snapThreshold) {
        page = swiped > 0 ? NearestPrevious() : NearestNext();
    }
    Announce(page);
}

// The scroll view has moved by now, since an item hears of an event before its components.
void SnappingScrollRect::OnWheel(const PointerEvent& event) {
    const float notches = event.Delta.x() + event.Delta.y();
    if (notches != 0 && !BeingInteracted()) Announce(notches > 0 ? NearestPrevious() : NearestNext());
}

void SnappingScrollRect::Announce(int page) {
    Q_EMIT aboutToSnap(page);
    AboutToSnap.Invoke(page);
}

} // namespace Client
