/*
 * Decides from a scroll view's size and normalized position which hints to show. One component
 * switches a single image on or off when it is checked; the other recolours up to four edge images
 * on each change of position. Both first ask whether the content is larger than the view, since a
 * position alone does not tell whether there is anything to scroll.
 */
#include "client/ui/paging/scroll_hints.h"

#include "client/app/helpers/frame_timing.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;

namespace {

// Axis 0 is the width and 1 the height. Content of exactly the view's size does not exceed it.
bool ContentExceedsView(const ScrollRect& view, int axis) {
    return SizeOf(view.Content())[axis] > SizeOf(&view)[axis];
}

QColor Blend(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

} // namespace

void ScrollIndicator::Start() {
    StartRoutine(EngineExtensions::ExecuteAfterFrames([this] { Check(); }, _initialCheckFramesDelay));
}

void ScrollIndicator::Check() {
    const bool overflows = ContentExceedsView(*_scrollRect, 0) || ContentExceedsView(*_scrollRect, 1);
    // The comparison is strict: with a threshold of 0.05, a position of 0.05 still hides the
    // image.
    SetActive(_indicatorImage, PositionAlongDirection() > _hideThreshold && overflows);
}

float ScrollIndicator::PositionAlongDirection() const {
    switch (_direction) {
        case Direction::Vertical: return _scrollRect->VerticalNormalizedPosition();
        case Direction::Horizontal: return _scrollRect->HorizontalNormalizedPosition();
    }
    throw Vantor::ArgumentOutOfRangeException("The direction is neither vertical nor horizontal", "direction");
}

void ScrollRectImageColorLerper::OnEnable() {
    const auto* view = RequireComponent<ScrollRect>(this);
    _scrolling = view->ValueChanged.Subscribe(this, &ScrollRectImageColorLerper::Apply);
    // The subscription reports only later changes, so the present position is applied once by
    // hand.
    Apply(view->NormalizedPosition());
}

void ScrollRectImageColorLerper::Apply(Vector2 position) {
    const ScrollRect& view = *RequireComponent<ScrollRect>(this);
    const bool sideways = view.ScrollsHorizontally() && ContentExceedsView(view, 0);
    const bool upAndDown = view.ScrollsVertically() && ContentExceedsView(view, 1);

    Fade(_leftFadeImage, sideways, 1 - position.x());
    Fade(_topFadeImage, upAndDown, 1 - position.y());
    Fade(_rightFadeImage, sideways, position.x());
    Fade(_bottomFadeImage, upAndDown, position.y());
}

void ScrollRectImageColorLerper::Fade(Graphic* image, bool scrolls, float distanceFromEnd) const {
    if (!image) return;

    // With a range of 0.05, a distance of 0.02 gives a share of 0.4, and from 0.05 on it stays 1.
    // A range of 0 is caught first, as it cannot be divided by.
    const float share = _uniformStaticRange == 0 ? 0 : std::clamp(distanceFromEnd / _uniformStaticRange, 0.0f, 1.0f);
    SetActive(image, scrolls);
    image->SetColor(Blend(_minValueColor, _maxValueColor, share));
}

} // namespace Client
