// Whether something in the window moves fast enough to need the livelier of a resting game's two frame rates. The
// skeletons, tweens and animators tell each step of what they move; the frame pacer asks. At the quiet rate a thing
// that is slower than `QuickPixelsPerSecond` steps by a pixel a frame at most, which looks as smooth as the livelier
// rate; beating wings, at that rate, would flicker.
#pragma once

#include <QPointF>
#include <QPointer>
#include <array>

class QObject;
class QQuickItem;

namespace Engine::VisibleMotion {

/// In the window's pixels a second.
inline constexpr double QuickPixelsPerSecond = 10;
/// A share of full opacity a second.
inline constexpr double QuickFadePerSecond = 1;
/// A quick step keeps the livelier rate this long, so that a motion that slows at its turns does not flip between the
/// rates.
inline constexpr double HoldSeconds = 1;

/// How many pixels of the window one of the item's units spans.
double PixelsPerUnit(const QQuickItem& item);

/// The item's content moved by up to `pixels` of the window and faded by `fade` in this frame. Counts only while some
/// of the item lies in the window.
void NoteStep(const QQuickItem& item, double pixels, double fade = 0);

/// A step that cannot be told in pixels, such as one picture swapped for another.
void NoteJump(const QQuickItem& item);

/// Whether a quick step in the window was noted less than `HoldSeconds` before `now`, in real seconds.
bool IsQuick(double now);

/// Watches one step of something that moves, turns, scales or fades an item: made before the change, noted after it.
class ItemStep {
public:
    /// An item, or a component on one; anything else is not watched.
    explicit ItemStep(QObject* itemOrComponent);

    /// Notes how far the corners of the item moved and how much it faded since the watch began, unless it is gone.
    void Note() const;

private:
    using Corners = std::array<QPointF, 4>; // in the window's pixels

    static Corners CornersOf(const QQuickItem& item);

    QPointer<QQuickItem> _item;
    Corners _corners;
    qreal _opacity = 1;
};

} // namespace Engine::VisibleMotion
