#include "client/map/camera/map_camera.h"

#include <QQmlListReference>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/map/camera/camera_sources.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "client/map/debris/debris_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/map/map_links.h"
#include "client/ui/buttons/tweened_button.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/input/input.h"

namespace Client {

using namespace Engine;
using GameLogic::CameraZoomTarget;
using GameLogic::HotspotId;

namespace {

struct Bounds {
    std::array<float, 2> X = MapCamera::DefaultBoundsX;
    std::array<float, 2> Y = MapCamera::DefaultBoundsY;
};

/// The lower limit first: where the view is larger than the bounds, a value below them ends at the lower limit.
float ClampLowerFirst(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

/// Where the mouse is, also in the frame in which it was released.
class MousePositionTap : public QObject {
public:
    Vector2 Position;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease: {
                const QPointF inWindow = static_cast<QMouseEvent*>(event)->position();
                Position = ItemToWorld(Screen::Canvas(), Screen::Canvas()->mapFromScene(inWindow));
                break;
            }
            default: break;
        }
        return false;
    }
};

MousePositionTap& MouseTap() {
    struct Holder {
        MousePositionTap Tap;
        QQuickWindow* Window = nullptr;
    };
    Holder& holder = Service<Holder>();
    QQuickWindow* window = Screen::Canvas() ? Screen::Canvas()->window() : nullptr;
    if (window != holder.Window) {
        if (holder.Window) holder.Window->removeEventFilter(&holder.Tap);
        if (window) window->installEventFilter(&holder.Tap);
        holder.Window = window;
    }
    return holder.Tap;
}

} // namespace

float MapCamera::ZoomTargetSize(CameraZoomTarget target) {
    switch (target) {
        case CameraZoomTarget::Default: return 4.9f;
        case CameraZoomTarget::Wide: return 10.1f;
        case CameraZoomTarget::Garage: return 5.6f;
        default: return 0;
    }
}

void MapCamera::SetBounds(float leftX, float rightX, float topY, float bottomY) {
    Service<Bounds>().X = {leftX, rightX};
    Service<Bounds>().Y = {bottomY, topY};
}

std::array<float, 2> MapCamera::BoundsX() {
    return Service<Bounds>().X;
}

std::array<float, 2> MapCamera::BoundsY() {
    return Service<Bounds>().Y;
}

void MapCamera::OnAwake() {
    MouseTap();
    ApplyToContent();
}

void MapCamera::Start() {
    MoveToDefault();
    ZoomToDefault();
    StartRoutine(ShowTheEstateUnlessTheStoryDoes());
}

// The camera starts off the estate with its input held for the story, whose first line places it and lets it go. A map
// start that no dialogue meets (a player past the opening, or a story that waits) would otherwise show the bare
// countryside and a map that no finger moves. A dialogue that begins later places and holds the camera itself.
Routine MapCamera::ShowTheEstateUnlessTheStoryDoes() {
    co_await NextFrame();
    if (_position == DefaultPosition) {
        const ICameraTargets* targets = FindInScene<ICameraTargets>();
        SetPosition(targets ? targets->GetCameraTargetPosition(HomeTarget) : _position);
        ClampToBounds();
        // What the house shows, a marker or a character, may stand under the HUD's buttons at the window's size.
        KeepMarkersAndCharactersClearOfHud();
    }
    if (!_storyHeldInput) AllowInputDialogueRunner();
}

// Frames

void MapCamera::Update() {
    // The pointers' phases follow them also through frames in which input is blocked.
    std::vector<Pointer> pointers;
    bool mouseDown = false;
    for (const PointerEvent& event : Input::PressedPointers()) {
        if (event.PointerId == MousePointerId) {
            mouseDown = true;
        } else {
            pointers.push_back({event.PointerId, event.Position});
        }
    }
    const std::vector<Pointer> last = std::exchange(_lastPointers, pointers);
    std::vector<Touch> touches;
    for (const Pointer& pointer : pointers) {
        const auto before = std::ranges::find(last, pointer.Id, &Pointer::Id);
        const Phase phase = before == last.end()                   ? Phase::Began
                            : before->Position != pointer.Position ? Phase::Moved
                                                                   : Phase::Stationary;
        touches.push_back({pointer.Id, pointer.Position, phase});
    }
    for (const Pointer& pointer : last) {
        if (std::ranges::find(pointers, pointer.Id, &Pointer::Id) == pointers.end())
            touches.push_back({pointer.Id, pointer.Position, Phase::Ended});
    }
    const MouseButton button = !mouseDown      ? (_mouseWasDown ? MouseButton::Released : MouseButton::Up)
                               : _mouseWasDown ? MouseButton::Held
                                               : MouseButton::Pressed;
    _mouseWasDown = mouseDown;
    const float wheel = std::exchange(_wheelNotches, 0.0f);

    LookAgainWhereAButtonComes();
    // The story holds the camera's input in its scenes, in which the camera still looks at who speaks.
    KeepTheScenesSpeakerInSight();
    if (_disableInput) {
        BringTheTaskViewInAsTheStoryHolds();
        return;
    }

    if (_isVelocityPanning) {
        PanTo(_lastPanPosition + _panVelocity);
        _panVelocity *= 0.9f;
        if (_panVelocity.lengthSquared() < 1) _isVelocityPanning = false;
    }

    if (!touches.empty()) {
        HandleTouch(touches);
    } else {
        // No finger on the screen: a two-finger gesture whose fingers left it together has ended.
        _wasZoomingLastFrame = false;
        HandleMouse(button, MouseTap().Position);
    }
    // The wheel's axis moves a tenth for each notch.
    Zoom(wheel * 0.1f * 5, ZoomSpeedMouse);
    BringMarkersClearOfHud();
}

namespace {

/// Less than a pixel is no move, and less than a pixel out is in: what was just brought to an edge is not brought
/// again.
constexpr float Slack = 0.5f;

bool Within(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X - Slack && inner.Y >= outer.Y - Slack && inner.Max().x() <= outer.Max().x() + Slack &&
           inner.Max().y() <= outer.Max().y() + Slack;
}

Rect Moved(const Rect& r, Vector2 shift) {
    return {r.X + shift.x(), r.Y + shift.y(), r.Width, r.Height};
}

/// The shortest move, at most `within`, that takes the area wholly off the screen, with the other markers in sight kept
/// so and those off the screen kept off or brought wholly in.
std::optional<Vector2> ShiftOffTheScreen(const Rect& area, const std::vector<Rect>& markers,
                                         const MapCamera::HudLayout& layout, float within);

} // namespace

bool MapCamera::OnTheScreen(const Rect& area, const Rect& screen) {
    return area.Overlaps(
        {screen.X + EdgeSliver, screen.Y + EdgeSliver, screen.Width - 2 * EdgeSliver, screen.Height - 2 * EdgeSliver});
}

MapCamera::HudLayout MapCamera::HudLayout::FreePartOnly(const Rect& screen, const Rect& free) {
    return {screen, free, free, {}};
}

bool MapCamera::HudLayout::Clear(const Rect& area) const {
    if (Within(Free, area)) return true;
    if (Buttons.empty() || !Within(Open, area)) return false;
    const Rect inner{area.X + Slack, area.Y + Slack, area.Width - 2 * Slack, area.Height - 2 * Slack};
    return std::ranges::none_of(Buttons, [&inner](const Rect& button) { return button.Overlaps(inner); });
}

std::vector<Rect> MapCamera::HudLayout::Rooms() const {
    std::vector<Rect> rooms{Free};
    if (!Buttons.empty()) std::ranges::move(RoomsBetween(Open, Buttons), std::back_inserter(rooms));
    return rooms;
}

std::optional<Vector2> MapCamera::ShiftClearOfHud(const std::vector<Rect>& markers, const HudLayout& layout,
                                                  std::optional<float> reach) {
    /// How far a span must move to lie within a room that is at least as long.
    const auto shiftInto = [](float start, float length, float roomStart, float roomLength) {
        if (start < roomStart) return roomStart - start;
        const float over = start + length - (roomStart + roomLength);
        return over > 0 ? -over : 0.f;
    };

    std::vector<const Rect*> hidden;
    for (const Rect& marker : markers) {
        if (OnTheScreen(marker, layout.Screen) && !layout.Clear(marker)) hidden.push_back(&marker);
    }
    const Vector2 middle = layout.Free.Center();
    std::ranges::stable_sort(hidden, {}, [&middle](const Rect* r) { return (r->Center() - middle).length(); });
    const std::vector<Rect> rooms = layout.Rooms();
    for (const Rect* marker : hidden) {
        // The shortest move into any part in sight that keeps the markers already in sight there.
        std::optional<Vector2> best;
        for (const Rect& room : rooms) {
            if (marker->Width > room.Width || marker->Height > room.Height) continue;
            const Vector2 shift(shiftInto(marker->X, marker->Width, room.X, room.Width),
                                shiftInto(marker->Y, marker->Height, room.Y, room.Height));
            if (best && best->length() <= shift.length()) continue;
            const bool keepsTheOthers = std::ranges::all_of(
                markers, [&](const Rect& other) { return !layout.Clear(other) || layout.Clear(Moved(other, shift)); });
            if (keepsTheOthers) best = shift;
        }
        if (best) return best;
    }
    // One that no pan brings in would stay cut by the screen's edge: it leaves the screen instead, for which the pan
    // may go as far beyond its reach as the marker is long. One under a button stays where it is.
    if (!reach) return std::nullopt;
    for (const Rect* marker : hidden) {
        if (Within(layout.Screen, *marker)) continue;
        if (const std::optional<Vector2> off =
                ShiftOffTheScreen(*marker, markers, layout, *reach + std::max(marker->Width, marker->Height)))
            return off;
    }
    return std::nullopt;
}

namespace {

/// A set of moves of the screen: from `Low` to `High` along each axis.
struct ShiftBox {
    Vector2 Low;
    Vector2 High;

    bool Empty() const { return Low.x() > High.x() || Low.y() > High.y(); }
    ShiftBox And(const ShiftBox& other) const {
        return {{std::max(Low.x(), other.Low.x()), std::max(Low.y(), other.Low.y())},
                {std::min(High.x(), other.High.x()), std::min(High.y(), other.High.y())}};
    }
    bool Within(const ShiftBox& other) const {
        return Low.x() >= other.Low.x() && Low.y() >= other.Low.y() && High.x() <= other.High.x() &&
               High.y() <= other.High.y();
    }
    Vector2 Shortest() const { return {std::clamp(0.f, Low.x(), High.x()), std::clamp(0.f, Low.y(), High.y())}; }
};

/// The moves that bring the area into one of the rooms, a box for each room that can hold it. What must stay in sight
/// may end up to `slack` beyond a room's side, as it counts as in sight there; what is brought in comes wholly in.
std::vector<ShiftBox> ShiftsInto(const Rect& area, const std::vector<Rect>& rooms, float slack = Slack) {
    std::vector<ShiftBox> boxes;
    for (const Rect& room : rooms) {
        const ShiftBox box{{room.X - area.X - slack, room.Y - area.Y - slack},
                           {room.Max().x() - area.Max().x() + slack, room.Max().y() - area.Max().y() + slack}};
        if (!box.Empty()) boxes.push_back(box);
    }
    return boxes;
}

/// The moves that leave the area wholly off the screen: beside it, below it or above it.
std::vector<ShiftBox> ShiftsOff(const Rect& area, const Rect& screen) {
    constexpr float Far = std::numeric_limits<float>::max();
    return {{{-Far, -Far}, {screen.X - area.Max().x(), Far}},
            {{screen.Max().x() - area.X, -Far}, {Far, Far}},
            {{-Far, -Far}, {Far, screen.Y - area.Max().y()}},
            {{-Far, screen.Max().y() - area.Y}, {Far, Far}}};
}

/// The moves in both sets; a box within another adds nothing.
std::vector<ShiftBox> InBoth(const std::vector<ShiftBox>& a, const std::vector<ShiftBox>& b) {
    std::vector<ShiftBox> both;
    for (const ShiftBox& x : a) {
        for (const ShiftBox& y : b) {
            const ShiftBox box = x.And(y);
            if (box.Empty() || std::ranges::any_of(both, [&box](const ShiftBox& kept) { return box.Within(kept); }))
                continue;
            std::erase_if(both, [&box](const ShiftBox& kept) { return kept.Within(box); });
            both.push_back(box);
        }
    }
    return both;
}

std::optional<Vector2> ShiftOffTheScreen(const Rect& area, const std::vector<Rect>& markers,
                                         const MapCamera::HudLayout& layout, float within) {
    const std::vector<Rect> rooms = layout.Rooms();
    constexpr float Far = std::numeric_limits<float>::max();
    std::vector<ShiftBox> keeping{{{-Far, -Far}, {Far, Far}}};
    for (const Rect& other : markers) {
        if (&other == &area) continue;
        if (layout.Clear(other)) {
            keeping = InBoth(keeping, ShiftsInto(other, rooms));
        } else if (!MapCamera::OnTheScreen(other, layout.Screen)) {
            std::vector<ShiftBox> inOrOff = ShiftsInto(other, rooms);
            std::ranges::move(ShiftsOff(other, layout.Screen), std::back_inserter(inOrOff));
            keeping = InBoth(keeping, inOrOff);
        }
    }
    const std::vector<ShiftBox> both = InBoth(keeping, ShiftsOff(area, layout.Screen));
    if (both.empty()) return std::nullopt;
    const Vector2 shift =
        std::ranges::min(both, {}, [](const ShiftBox& box) { return box.Shortest().length(); }).Shortest();
    if (shift.length() > within) return std::nullopt;
    return shift;
}

} // namespace

std::optional<Vector2> MapCamera::ShiftToShowTask(const TaskView& task, const HudLayout& layout) {
    const std::vector<Rect> rooms = layout.Rooms();
    std::vector<ShiftBox> moves = ShiftsInto(task.Marker, rooms);
    if (moves.empty()) return std::nullopt;
    const auto length = [](const ShiftBox& box) { return box.Shortest().length(); };
    // Each wish is kept only where a move within reach can grant it with all those before.
    const auto grant = [&](const std::vector<ShiftBox>& wish, float reach) {
        std::vector<ShiftBox> both = InBoth(moves, wish);
        if (both.empty() || length(std::ranges::min(both, {}, length)) > reach) return false;
        moves = std::move(both);
        return true;
    };
    const auto alsoShow = [&](const Rect& area) { return grant(ShiftsInto(area, rooms), task.Reach); };
    // Into sight, or wholly off the screen: what is not to be seen at least does not lie across the screen's edge or
    // under a button. Taking it off may need a pan as long as the area itself beyond the reach.
    const auto inSightOrOff = [&](const Rect& area) {
        std::vector<ShiftBox> inOrOff = ShiftsInto(area, rooms);
        std::ranges::move(ShiftsOff(area, layout.Screen), std::back_inserter(inOrOff));
        grant(inOrOff, task.Reach + std::max(area.Width, area.Height));
    };
    if (task.Target) alsoShow(*task.Target);
    const Vector2 marker = task.Marker.Center();
    const auto nearest = [&](const std::vector<Rect>& areas) {
        std::vector<const Rect*> onScreen;
        for (const Rect& area : areas) {
            if (OnTheScreen(area, layout.Screen)) onScreen.push_back(&area);
        }
        std::ranges::stable_sort(onScreen, {}, [&marker](const Rect* r) { return (r->Center() - marker).length(); });
        return onScreen;
    };
    // What cannot come into sight with all before it, under a button or across the screen's edge alike, is taken
    // wholly off the screen below where the pan can.
    std::vector<const Rect*> figures;
    for (const Rect* figure : nearest(task.Characters)) {
        if (!alsoShow(*figure)) figures.push_back(figure);
    }
    std::vector<const Rect*> others;
    for (const Rect* other : nearest(task.OtherMarkers)) {
        if (!alsoShow(*other)) others.push_back(other);
    }
    // A marker off the screen does not come to lie across its edge or under a button; nor, after it, does what could
    // not come into sight stay across the edge or under a button, the markers before the characters, nor a character
    // off the screen come to lie so.
    for (const Rect& other : task.OtherMarkers) {
        if (!OnTheScreen(other, layout.Screen)) inSightOrOff(other);
    }
    for (const Rect* other : others) inSightOrOff(*other);
    for (const Rect* figure : figures) inSightOrOff(*figure);
    for (const Rect& figure : task.Characters) {
        if (!OnTheScreen(figure, layout.Screen)) inSightOrOff(figure);
    }

    const Vector2 shift = std::ranges::min(moves, {}, length).Shortest();
    if (std::abs(shift.x()) < Slack && std::abs(shift.y()) < Slack) return std::nullopt;
    return shift;
}

std::optional<Vector2> MapCamera::ShiftToShowCovered(const Rect& figure, const std::vector<Rect>& markers,
                                                     const std::vector<Rect>& others, const HudLayout& layout,
                                                     float reach) {
    const std::vector<Rect> rooms = layout.Rooms();
    const auto inOrOff = [&](const Rect& area) {
        std::vector<ShiftBox> boxes = ShiftsInto(area, rooms);
        std::ranges::move(ShiftsOff(area, layout.Screen), std::back_inserter(boxes));
        return boxes;
    };
    // What the pan must keep: the markers in sight in sight, and what is in sight or off the screen in sight or off.
    constexpr float Far = std::numeric_limits<float>::max();
    std::vector<ShiftBox> keeping{{{-Far, -Far}, {Far, Far}}};
    for (const Rect& marker : markers) {
        if (layout.Clear(marker))
            keeping = InBoth(keeping, ShiftsInto(marker, rooms));
        else if (!OnTheScreen(marker, layout.Screen))
            keeping = InBoth(keeping, inOrOff(marker));
    }
    for (const Rect& other : others) {
        if (layout.Clear(other) || !OnTheScreen(other, layout.Screen)) keeping = InBoth(keeping, inOrOff(other));
    }
    const auto length = [](const ShiftBox& box) { return box.Shortest().length(); };
    const auto shortest = [&](const std::vector<ShiftBox>& wish, float within) -> std::optional<Vector2> {
        const std::vector<ShiftBox> both = InBoth(keeping, wish);
        if (both.empty() || length(std::ranges::min(both, {}, length)) > within) return std::nullopt;
        return std::ranges::min(both, {}, length).Shortest();
    };
    // One who cannot come into sight, under a button or across the screen's edge alike, leaves the screen wholly,
    // for which the pan may go as far beyond its reach as she is long.
    // She comes wholly into the room rather than onto the edge of what counts as in sight, which a pan's last step
    // may leave her a hair beyond, still half hidden to the look that follows.
    std::optional<Vector2> shift = shortest(ShiftsInto(figure, rooms, 0), reach);
    if (!shift) shift = shortest(ShiftsInto(figure, rooms), reach);
    const float beyond = reach + std::max(figure.Width, figure.Height);
    if (!shift) shift = shortest(ShiftsOff(figure, layout.Screen), beyond);
    // Where she can neither, as beside one who speaks and keeps her place in sight, she comes into sight as far beyond
    // the reach as she could have gone to leave it.
    if (!shift) shift = shortest(ShiftsInto(figure, rooms, 0), beyond);
    if (!shift || (std::abs(shift->x()) < Slack && std::abs(shift->y()) < Slack)) return std::nullopt;
    return shift;
}

namespace {

struct SpeakerShift {
    Vector2 Shift;
    /// Whether the whole figure comes into its room, and whether its bubble's point comes where the bubble can stand
    /// over it.
    bool FigureIn = false;
    bool PointInItsRoom = false;
};

/// The shortest move that brings the figure into `room` and keeps the marker looked at, if any, in `lookedRoom`; a zero
/// move where nothing need move, none where not even the bubble's point can come in.
std::optional<SpeakerShift> ShiftIntoRoom(const Rect& figure, Vector2 bubblePoint, const Rect& bubblePointRoom,
                                          const Rect* looked, const Rect& lookedRoom, const Rect& room) {
    struct Span {
        float Low;
        float High;
        bool Empty() const { return Low > High; }
        float Nearest(float value) const { return std::clamp(value, Low, High); }
        Span And(const Span& other) const { return {std::max(Low, other.Low), std::min(High, other.High)}; }
    };
    constexpr float Unbounded = std::numeric_limits<float>::max();
    const Span lookedX = looked
                             ? Span{lookedRoom.X - looked->X - Slack, lookedRoom.Max().x() - looked->Max().x() + Slack}
                             : Span{-Unbounded, Unbounded};
    const Span lookedY = looked
                             ? Span{lookedRoom.Y - looked->Y - Slack, lookedRoom.Max().y() - looked->Max().y() + Slack}
                             : Span{-Unbounded, Unbounded};
    // Along one axis: the moves that keep the figure in its room, and of those the ones that leave the bubble's point
    // where the bubble can stand over it.
    const auto along = [](Span figureFits, Span bubbleFits) -> std::optional<float> {
        if (figureFits.Empty()) return std::nullopt;
        const Span both = figureFits.And(bubbleFits);
        return both.Empty() ? figureFits.Nearest(0) : both.Nearest(0);
    };
    // Where her whole figure cannot come in beside the marker, the point that her bubble follows does.
    const auto fits = [](Span figureFits, Span pointFits, Span lookedFits) {
        const Span beside = figureFits.And(lookedFits);
        return beside.Empty() && !figureFits.Empty() ? pointFits.And(lookedFits) : beside;
    };
    const std::optional<float> x =
        along(fits({room.X - figure.X, room.Max().x() - figure.Max().x()},
                   {room.X - bubblePoint.x(), room.Max().x() - bubblePoint.x()}, lookedX),
              {bubblePointRoom.X - bubblePoint.x(), bubblePointRoom.Max().x() - bubblePoint.x()});
    const std::optional<float> y =
        along(fits({room.Y - figure.Y, room.Max().y() - figure.Max().y()},
                   {room.Y - bubblePoint.y(), room.Max().y() - bubblePoint.y()}, lookedY),
              {bubblePointRoom.Y - bubblePoint.y(), bubblePointRoom.Max().y() - bubblePoint.y()});
    if (!x || !y) return std::nullopt;
    const Vector2 shift(*x, *y);
    const Vector2 point = bubblePoint + shift;
    const bool pointInItsRoom = point.x() >= bubblePointRoom.X - Slack && point.y() >= bubblePointRoom.Y - Slack &&
                                point.x() <= bubblePointRoom.Max().x() + Slack &&
                                point.y() <= bubblePointRoom.Max().y() + Slack;
    return SpeakerShift{shift, Within(room, Moved(figure, shift)), pointInItsRoom};
}

} // namespace

std::optional<Vector2> MapCamera::ShiftToShowSpeaker(const Rect& figure, Vector2 bubblePoint,
                                                     const Rect& bubblePointRoom, const std::vector<Rect>& markers,
                                                     const HudLayout& layout, bool evenOffTheScreen) {
    // One whom the player does not see at all is not looked for, as the game's own move went elsewhere, unless she
    // has a line to say.
    if (!evenOffTheScreen && !OnTheScreen(figure, layout.Screen)) return std::nullopt;
    // The marker that the camera looks at, of those in sight the one nearest the middle, stays in sight: the pan may
    // go only as far as that allows, within one of the parts in sight that can hold it.
    const Rect* looked = nullptr;
    for (const Rect& marker : markers) {
        if (!layout.Clear(marker)) continue;
        const auto away = [&layout](const Rect* r) { return (r->Center() - layout.Screen.Center()).length(); };
        if (!looked || away(&marker) < away(looked)) looked = &marker;
    }
    const std::vector<Rect> rooms = layout.Rooms();
    std::vector<Rect> lookedRooms;
    for (const Rect& room : rooms) {
        if (!looked || (looked->Width <= room.Width + 2 * Slack && looked->Height <= room.Height + 2 * Slack))
            lookedRooms.push_back(room);
    }

    // The whole figure in before its bubble's point alone, and a bubble that can stand over her before one that
    // cannot; then the shortest move.
    std::optional<SpeakerShift> best;
    const auto rank = [](const SpeakerShift& s) { return (s.FigureIn ? 0 : 2) + (s.PointInItsRoom ? 0 : 1); };
    for (const Rect& room : rooms) {
        for (const Rect& lookedRoom : lookedRooms) {
            const std::optional<SpeakerShift> shift =
                ShiftIntoRoom(figure, bubblePoint, bubblePointRoom, looked, lookedRoom, room);
            if (!shift) continue;
            if (!best || rank(*shift) < rank(*best) ||
                (rank(*shift) == rank(*best) && shift->Shift.length() < best->Shift.length()))
                best = shift;
        }
    }
    if (!best) return std::nullopt;
    if (std::abs(best->Shift.x()) < Slack && std::abs(best->Shift.y()) < Slack) return std::nullopt;
    return best->Shift;
}

std::vector<Rect> MapCamera::RoomsBetween(const Rect& screen, const std::vector<Rect>& buttons) {
    std::vector<Rect> onScreen;
    std::vector<float> levels{screen.Y, screen.Max().y()};
    for (const Rect& button : buttons) {
        if (!button.Overlaps(screen)) continue;
        onScreen.push_back(button);
        levels.push_back(std::clamp(button.Y, screen.Y, screen.Max().y()));
        levels.push_back(std::clamp(button.Max().y(), screen.Y, screen.Max().y()));
    }
    std::ranges::sort(onScreen, {}, &Rect::X);
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    // Each band between two levels at which a button begins or ends, split where the buttons across it stand.
    std::vector<Rect> rooms;
    for (size_t low = 0; low < levels.size(); ++low) {
        for (size_t high = low + 1; high < levels.size(); ++high) {
            const float bottom = levels[low];
            const float top = levels[high];
            float left = screen.X;
            const auto room = [&](float right) {
                if (right > left) rooms.push_back({left, bottom, right - left, top - bottom});
            };
            for (const Rect& button : onScreen) {
                if (button.Y >= top || button.Max().y() <= bottom) continue;
                room(button.X);
                left = std::max(left, button.Max().x());
            }
            room(screen.Max().x());
        }
    }
    // A room within another adds nothing to it; of two alike the first stays.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.X >= outer.X && inner.Y >= outer.Y && inner.Max().x() <= outer.Max().x() &&
               inner.Max().y() <= outer.Max().y();
    };
    std::vector<Rect> largest;
    for (size_t i = 0; i < rooms.size(); ++i) {
        bool within = false;
        for (size_t j = 0; j < rooms.size() && !within; ++j)
            within = j != i && inside(rooms[i], rooms[j]) && (rooms[i] != rooms[j] || j < i);
        if (!within) largest.push_back(rooms[i]);
    }
    return largest;
}

void MapCamera::KeepSpeakerClearOfHud(QQuickItem* figure, QQuickItem* bubblePoint, bool evenOffTheScreen) {
    if (!figure || !bubblePoint) return;
    _toCome.Speaking = Speaker{figure, bubblePoint, evenOffTheScreen};
    _speakerLeftForTheMarker = false;
}

void MapCamera::KeepCharacterClearOfHud(QQuickItem* figure, QQuickItem* bubblePoint, bool byALook) {
    // One whom a look brought takes the place of another such, who may have gone since.
    if (!figure || !bubblePoint || (_toCome.Speaking && !(byALook && _toCome.Speaking->MayLeave))) return;
    // A character whom a look's own pan brings to another spot may be brought to another by the next: the looks for
    // such characters end after a few.
    if (byALook && _characterLooks >= MaxCharacterLooks) return;
    _toCome.Speaking = Speaker{figure, bubblePoint, false, byALook};
    _speakerLeftForTheMarker = false;
}

Rect MapCamera::View() const {
    if (Object()) return WorldRect(Object());
    return {0, 0, Screen::Width(), Screen::Height()};
}

Rect MapCamera::FreeArea() const {
    return _freeArea ? WorldRect(_freeArea) : View();
}

namespace {

/// Depth enough for a button's badges, which hang on the button itself or on its face.
constexpr int BadgeDepth = 3;

Rect United(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                             {std::max(a.Max().x(), b.Max().x()), std::max(a.Max().y(), b.Max().y())});
}

bool Shows(const QQuickItem* item) {
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

/// The item with whatever of it shows beyond its edges, such as a badge over its corner.
Rect ShownRect(QQuickItem* item, int depth) {
    Rect shown = WorldRect(item);
    if (depth == 0) return shown;
    for (QQuickItem* child : item->childItems()) {
        if (Shows(child)) shown = United(shown, ShownRect(child, depth - 1));
    }
    return shown;
}

} // namespace

std::vector<QQuickItem*> MapCamera::ShownHudButtons() const {
    std::vector<QQuickItem*> shown;
    if (!_freeArea) return shown;
    QQmlListReference around(_freeArea, "around");
    for (qsizetype i = 0; around.isValid() && i < around.count(); ++i) {
        auto* button = qobject_cast<QQuickItem*>(around.at(i));
        if (Shows(button)) shown.push_back(button);
    }
    if (Shows(_sideButtons)) {
        for (QQuickItem* button : _sideButtons->childItems()) {
            if (Shows(button)) shown.push_back(button);
        }
    }
    return shown;
}

std::vector<Rect> MapCamera::HudButtonAreas() const {
    std::vector<Rect> areas;
    for (QQuickItem* button : ShownHudButtons()) areas.push_back(ShownRect(button, BadgeDepth));
    return areas;
}

// A button may come to show over the map while the HUD stands, as an offer's that arrives or an event's, and cover a
// marker or a character that the camera had brought into sight: it looks again, as at a view that the game chose. The
// HUD's first buttons, at a map start, come with the start's own looks.
void MapCamera::LookAgainWhereAButtonComes() {
    std::vector<QQuickItem*> shown = ShownHudButtons();
    const bool comes = !_buttonsShown.empty() && std::ranges::any_of(shown, [this](const QQuickItem* button) {
        return std::ranges::find(_buttonsShown, button) == _buttonsShown.end();
    });
    _buttonsShown = std::move(shown);
    if (comes) KeepMarkersAndCharactersClearOfHud();
}

MapCamera::HudLayout MapCamera::Layout() const {
    HudLayout layout = HudLayout::FreePartOnly(View(), FreeArea());
    if (!_freeArea) return layout;
    // The room that the HUD keeps between its buttons, or the screen's edges, and what lies on the map.
    const float margin = _freeArea->property("margin").toFloat();
    layout.Open = {layout.Screen.X + margin, layout.Screen.Y + margin, layout.Screen.Width - 2 * margin,
                   layout.Screen.Height - 2 * margin};
    for (const Rect& button : HudButtonAreas())
        layout.Buttons.push_back(
            {button.X - margin, button.Y - margin, button.Width + 2 * margin, button.Height + 2 * margin});
    return layout;
}

bool MapCamera::BringSpeakerClearOfHud() {
    const std::optional<Speaker> speaker = std::exchange(_toCome.Speaking, std::nullopt);
    if (!speaker || !speaker->Figure || !speaker->BubblePoint || !IsActive(speaker->Figure)) return false;
    // One whom a look's own pan brought to another spot is looked at as one that a button covers where the view that
    // the game chose shows her.
    if (speaker->MayLeave) {
        if (!BringCoveredCharacterIn(speaker->Figure)) return false;
        ++_characterLooks;
        return true;
    }
    SpeechBubbleManager* bubbles = SpeechBubbleManager::Singleton();
    const std::optional<Rect> room = bubbles ? bubbles->FollowedPointRoom() : std::nullopt;
    if (!room) return false;

    const HotspotController* hotspots = HotspotController::Instance();
    const Rect figure = WorldRect(speaker->Figure);
    const Vector2 point = WorldPosition(speaker->BubblePoint);
    const bool offScreen = speaker->EvenOffTheScreen;
    const HudLayout layout = Layout();
    // A line whose hand taps a button of the HUD speaks of that button, not of a marker on the map: she who says it
    // comes wholly into sight, though the marker looked at may then leave it.
    const std::optional<Vector2> tap = StoryFromMap::HandsStillTapPoint();
    const bool handAtTheHud =
        tap && std::ranges::any_of(HudButtonAreas(), [&tap](const Rect& button) { return button.Contains(*tap); });
    const std::vector<Rect> markers = hotspots && !handAtTheHud ? hotspots->ShownMarkerAreas() : std::vector<Rect>{};
    const std::optional<Vector2> shift = ShiftToShowSpeaker(figure, point, *room, markers, layout, offScreen);
    if (!shift) {
        _speakerLeftForTheMarker = ShiftToShowSpeaker(figure, point, *room, {}, layout, offScreen).has_value();
        return false;
    }
    // Where the pan leaves the camera, another character may stand half hidden: she is looked for next, with the one
    // who speaks kept where the pan brought her.
    PanGentlyBy(*shift, [this, figure = speaker->Figure, point = speaker->BubblePoint] {
        _toCome.Character = true;
        _toCome.Subject = Speaker{figure, point};
    });
    return true;
}

// A scene of the story in its full view covers the top and the foot of the screen with its banners, and its line is
// said by a character who may stand on the estate right there: once the scene's own moves of the camera have ended,
// a gentle pan brings her between the banners, whole, as a speaker is brought clear of the HUD, and keeps another who
// speaks with her there in sight. The looks that wait for the scene to end wait still.
void MapCamera::KeepTheScenesSpeakerInSight() {
    const std::optional<StoryFromMap::Scene> scene = StoryFromMap::SceneShown();
    if (!scene) {
        // The title bar, which the scene took away, comes back a moment after it: the looks wait for it. The HUD then
        // stands again over a view that the scene chose without it, where a character may now stand under a button:
        // she is looked for once it is back, whether or not the scene's looks moved the camera.
        if (std::exchange(_sceneLine, -1) != -1) {
            _hudComingBack = true;
            _toCome.Character = true;
            CallAfter(HudBackAfterSceneSeconds, [this] { _hudComingBack = false; });
        }
        return;
    }
    if (scene->Line != _sceneLine) {
        _sceneLine = scene->Line;
        _sceneLooks = 0;
    }
    const MapCharacterController* characters = MapCharacterController::Singleton();
    if (!characters || !Object() || IsTweening(this) || _sceneLooks >= MaxSceneLooks) return;

    // The banners lie across the screen, at its foot and at its top.
    const Rect screen = View();
    float bottom = screen.Y;
    float top = screen.Max().y();
    for (const Rect& banner : scene->Banners) {
        if (!banner.Overlaps(screen)) continue;
        if (banner.Center().y() < screen.Center().y())
            bottom = std::max(bottom, banner.Max().y());
        else
            top = std::min(top, banner.Y);
    }
    if (top <= bottom) return;
    const Rect between{screen.X, bottom, screen.Width, top - bottom};
    const HudLayout layout = HudLayout::FreePartOnly(screen, between);

    std::vector<Rect> figures;
    for (const GameLogic::MapCharacterType type : scene->Speakers) {
        const MapCharacterEvent* character = characters->GetActiveMapCharacterEvent(type);
        QQuickItem* figure = character ? MapCharacterController::FigureOf(*character) : nullptr;
        if (figure && IsActive(figure)) figures.push_back(WorldRect(figure));
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        const Rect& figure = figures[i];
        if (layout.Clear(figure) || !OnTheScreen(figure, screen)) continue;
        std::vector<Rect> others = figures;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const std::optional<Vector2> shift =
            ShiftToShowSpeaker(figure, {figure.Center().x(), figure.Max().y()}, between, others, layout);
        if (!shift) continue;
        ++_sceneLooks;
        // The looks that wait for the scene to end still wait.
        const LooksToCome waiting = _toCome;
        const float pixels = ViewportSize().y() / (2 * _size);
        _clearOfHud = ScrollTo(_position - *shift / pixels, Ease::InOutSine, {}, ClearOfHudSeconds);
        _toCome = waiting;
        // The scene gives the camera back where its looks leave it: a character half hidden there is looked for then.
        _toCome.Character = true;
        return;
    }
}

void MapCamera::StopKeepingMarkersClear() {
    _toCome = {};
    _clearOfHud.Kill();
}

// A marker that the game's own moves leave under a button would be out of the player's reach, or seem so.
void MapCamera::BringMarkersClearOfHud() {
    const bool toCome = _toCome.Markers || _toCome.Speaking || _toCome.OpenTask || _toCome.Character;
    // Once the looks at a task's view have all run, a later look waits until the story lets the camera go.
    if (!toCome && !IsTweening(this)) _toCome.EvenAsTheStoryHolds = false;
    if (!toCome || !IsCameraStill() || IsTweening(this)) return;
    const MenuController* menus = MenuController::Existing();
    if ((menus && menus->HasMenuOpen()) || StoryFromMap::IsDialogueShown()) return;
    // A button that grows in as the HUD shows, at a map start or as the decorating ends, does not yet stand where it
    // will cover the map, nor does the title bar that comes back after a scene.
    if (HudButtonsMove() || _hudComingBack) return;
    // Back from a board, with no task on the screen, the player is shown one; one that is on it comes clear below.
    if (std::exchange(_toCome.OpenTask, false)) {
        if (ScrollToAnOpenTask()) return;
        _toCome.Markers = true;
    }
    // The markers first, which the game's own move went to show; a speaker is looked at once the camera rests again,
    // and brought in only where the marker looked at stays on the screen; then a character that a button covers.
    if (std::exchange(_toCome.Markers, false) && BringTheMarkersIn()) return;
    if (BringSpeakerClearOfHud()) return;
    if (std::exchange(_toCome.Character, false) && BringCoveredCharacterInBesideTheSubject()) return;
    // The looks at the view that the last move to a task came to have run.
    _toCome.EvenAsTheStoryHolds = false;
}

// The story's hand may wait at a task's marker, to which its scroll went, with the camera held until the player taps
// it: at a restart amid a lesson that may last long. The hand follows the marker, so the looks at what that view leaves
// under a button or across the screen's edge run all the same once the camera rests; a board, a popup or a scene in its
// full view still holds them back, and so does a finger on the screen.
void MapCamera::BringTheTaskViewInAsTheStoryHolds() {
    if (!_toCome.EvenAsTheStoryHolds) return;
    if (!_toCome.Markers && !_toCome.Character) {
        // That view's looks have run: one asked later, for another view or for a line that the story holds the camera
        // for, waits until the story lets the camera go.
        if (!IsTweening(this)) _toCome.EvenAsTheStoryHolds = false;
        return;
    }
    if (IsDisabledFor(Holder::Board) || IsDisabledFor(Holder::Menus) || IsDisabledFor(Holder::DebugItemList)) return;
    if (!Input::PressedPointers().empty() || IsTweening(this) || StoryFromMap::SceneShown()) return;
    const MenuController* menus = MenuController::Existing();
    if ((menus && menus->HasMenuOpen()) || HudButtonsMove()) return;
    if (std::exchange(_toCome.Markers, false) && BringTheMarkersIn()) return;
    if (std::exchange(_toCome.Character, false) && BringCoveredCharacterInBesideTheSubject()) return;
    _toCome.EvenAsTheStoryHolds = false;
}

bool MapCamera::BringCoveredCharacterInBesideTheSubject() {
    const std::optional<Speaker> subject = std::exchange(_toCome.Subject, std::nullopt);
    return BringCoveredCharacterIn(nullptr, subject ? subject->Figure.Get() : nullptr,
                                   subject ? subject->BubblePoint.Get() : nullptr);
}

// The view that the game chose may show a character who stands still under a button, as it may a marker. It is looked
// for once the markers have come clear, where they then stand, and brought in only by a pan that keeps every marker in
// sight so: of those that can be, the one nearest the middle.
bool MapCamera::BringCoveredCharacterIn(const QQuickItem* only, QQuickItem* speaker, QQuickItem* speakersPoint) {
    const MapCharacterController* characters = MapCharacterController::Singleton();
    SpeechBubbleManager* bubbles = SpeechBubbleManager::Singleton();
    const std::optional<Rect> room = bubbles ? bubbles->FollowedPointRoom() : std::nullopt;
    if (!characters || !room || !Object()) return false;
    // The heroine whose bubble shows speaks, whichever look brought her there: no pan for another takes her away.
    if (!speaker && characters->BubbleState() == SpeechBubbleState::Visible) {
        const MapCharacterEvent* heroine = characters->GetActiveMapCharacterEvent(GameLogic::MapCharacterType::Olvyn);
        QQuickItem* figure = heroine ? MapCharacterController::FigureOf(*heroine) : nullptr;
        if (figure && figure != only) {
            speaker = figure;
            speakersPoint = MapCharacterController::BubbleAnchorOf(*heroine);
        }
    }
    const HudLayout layout = Layout();
    const Rect view = View();
    const HotspotController* hotspots = HotspotController::Instance();
    std::vector<Rect> markers = hotspots ? hotspots->ShownMarkerAreas() : std::vector<Rect>{};
    // The one whom the look at a speaker brought in stays as a marker does: her figure where it lies in sight, else the
    // point that her bubble follows.
    if (speaker && IsActive(speaker)) {
        if (layout.Clear(WorldRect(speaker)))
            markers.push_back(WorldRect(speaker));
        else if (speakersPoint)
            markers.push_back(Rect::Around(WorldPosition(speakersPoint), {1, 1}));
    }

    struct Covered {
        Rect Body;
        Vector2 BubblePoint;
        float Away;
    };
    std::vector<Covered> covered;
    std::vector<Rect> shownBodies;
    for (const MapCharacterEvent* character : characters->ShownCharacters()) {
        QQuickItem* figure = MapCharacterController::FigureOf(*character);
        QQuickItem* anchor = MapCharacterController::BubbleAnchorOf(*character);
        if (!figure || !anchor || !IsActive(figure)) continue;
        const Rect body = WorldRect(figure);
        shownBodies.push_back(body);
        if ((only && figure != only) || figure == speaker || !OnTheScreen(body, view) || layout.Clear(body)) continue;
        covered.push_back({body, WorldPosition(anchor), (body.Center() - view.Center()).length()});
    }
    std::ranges::stable_sort(covered, {}, &Covered::Away);
    // What lies in sight stays so, or leaves the screen, and what lies off the screen stays off or comes into sight:
    // the pan brings nothing to lie across the edge or under a button.
    const auto keeps = [&](const Rect& area, Vector2 move) {
        const Rect moved = Moved(area, move);
        if (layout.Clear(area) || !OnTheScreen(area, view)) return layout.Clear(moved) || !OnTheScreen(moved, view);
        return true;
    };
    const float pixels = ViewportSize().y() / (2 * _size);
    for (const Covered& character : covered) {
        // The pan that would bring her in to speak, her bubble's room over her, where it keeps all else as it is.
        std::optional<Vector2> shift =
            only ? std::nullopt : ShiftToShowSpeaker(character.Body, character.BubblePoint, *room, markers, layout);
        if (shift && layout.Clear(Moved(character.Body, *shift))) {
            const Vector2 move = *shift;
            const bool keepsTheMarkers = std::ranges::all_of(markers, [&](const Rect& marker) {
                return !layout.Clear(marker) || layout.Clear(Moved(marker, move));
            });
            const bool bringsNothingHalfIn =
                std::ranges::all_of(markers, [&](const Rect& marker) { return keeps(marker, move); }) &&
                std::ranges::all_of(shownBodies, [&](const Rect& body) { return keeps(body, move); });
            if (!keepsTheMarkers || !bringsNothingHalfIn) shift.reset();
        } else {
            shift.reset();
        }
        // Else the shortest gentle pan that brings her into another part in sight, or, across the screen's edge, off
        // it, with all else kept as it is.
        if (!shift) {
            std::vector<Rect> others;
            for (const Rect& body : shownBodies) {
                if (body != character.Body) others.push_back(body);
            }
            shift = ShiftToShowCovered(character.Body, markers, others, layout, TaskLookReach * pixels);
        }
        // Nor may it take the one who speaks off the screen, her line with her.
        if (shift && speaker && IsActive(speaker) && OnTheScreen(WorldRect(speaker), view) &&
            !OnTheScreen(Moved(WorldRect(speaker), *shift), view))
            shift.reset();
        if (!shift) continue;
        // A look brings one character in, or off the screen; another follows for the rest, as long as each leaves one
        // fewer half hidden.
        // The one whom the look at a speaker brought in is kept in sight by the looks that follow too: her line
        // stands, and a pan for another character must not take her off the screen.
        std::optional<Speaker> subject;
        if (speaker) subject = Speaker{speaker, speakersPoint};
        const auto followUp = [this, before = CharactersHalfHidden(), held = _toCome.EvenAsTheStoryHolds,
                               subject = std::move(subject)] {
            if (CharactersHalfHidden() >= before) return;
            _toCome.Character = true;
            _toCome.Subject = subject;
            _toCome.EvenAsTheStoryHolds = held;
        };
        _clearOfHud =
            ScrollTo(_position - *shift / pixels, Ease::InOutSine, only ? Callback() : followUp, ClearOfHudSeconds);
        return true;
    }
    return false;
}

int MapCamera::CharactersHalfHidden() const {
    const MapCharacterController* characters = MapCharacterController::Singleton();
    if (!characters) return 0;
    const HudLayout layout = Layout();
    const Rect view = View();
    return static_cast<int>(std::ranges::count_if(characters->ShownCharacters(), [&](const MapCharacterEvent* shown) {
        QQuickItem* figure = MapCharacterController::FigureOf(*shown);
        if (!figure || !IsActive(figure)) return false;
        const Rect body = WorldRect(figure);
        return OnTheScreen(body, view) && !layout.Clear(body);
    }));
}

namespace {

/// What shows of the pictures that the task's completion changes.
std::optional<Rect> TargetOf(HotspotId task) {
    const DebrisController* debris = DebrisController::Instance();
    const auto* groups = debris ? debris->Groups().TryGetValue(task) : nullptr;
    if (!groups) return std::nullopt;
    std::optional<Rect> target;
    for (const Ref<DebrisDefinition>& group : *groups) {
        if (!group) continue;
        for (const DebrisItem* item : group->Items()) {
            QQuickItem* picture = item ? item->Target() : nullptr;
            if (!Shows(picture) || picture->opacity() <= 0) continue;
            const Rect area = WorldRect(picture);
            target = target ? United(*target, area) : area;
        }
    }
    return target;
}

} // namespace

std::optional<bool> MapCamera::BringTheTaskIn(HotspotId task) {
    const HotspotController* hotspots = HotspotController::Instance();
    TaskView view;
    bool found = false;
    for (const HotspotController::ShownMarker& marker : hotspots->ShownMarkers()) {
        if (marker.Id == task) {
            view.Marker = marker.Area;
            found = true;
        } else {
            view.OtherMarkers.push_back(marker.Area);
        }
    }
    if (!found) return std::nullopt;
    view.Target = TargetOf(task);
    if (const MapCharacterController* characters = MapCharacterController::Singleton()) {
        for (const MapCharacterEvent* character : characters->ShownCharacters()) {
            QQuickItem* figure = MapCharacterController::FigureOf(*character);
            if (figure && IsActive(figure)) view.Characters.push_back(WorldRect(figure));
        }
    }
    const HudLayout layout = Layout();
    const float pixels = ViewportSize().y() / (2 * _size);
    view.Reach = TaskLookReach * pixels;
    const std::optional<Vector2> shift = ShiftToShowTask(view, layout);
    // A marker that no part in sight can hold is looked at as the others are.
    if (!shift && !layout.Clear(view.Marker)) return std::nullopt;
    if (!shift) return false;
    PanGentlyBy(*shift);
    return true;
}

bool MapCamera::BringTheMarkersIn() {
    const HotspotController* hotspots = HotspotController::Instance();
    if (!_freeArea || !hotspots || !Object()) return false;
    // After a move to a task, its marker and what lies around it come first.
    if (const std::optional<HotspotId> task = std::exchange(_toCome.Task, std::nullopt)) {
        if (const std::optional<bool> panned = BringTheTaskIn(*task)) return *panned;
    }
    const float pixels = ViewportSize().y() / (2 * _size);
    const std::optional<Vector2> shift =
        ShiftClearOfHud(hotspots->ShownMarkerAreas(), Layout(), TaskLookReach * pixels);
    if (!shift) return false;
    // A look brings one marker in; another follows for the rest, as long as each brings one more into sight. Its pan
    // may take a character who stood in sight under a button or across the screen's edge: she is looked for then.
    PanGentlyBy(*shift, [this, before = MarkersInSight(), hidden = CharactersHalfHidden()] {
        if (MarkersInSight() > before) KeepMarkersClearOfHud();
        if (CharactersHalfHidden() > hidden) _toCome.Character = true;
    });
    return true;
}

int MapCamera::MarkersInSight() const {
    const HotspotController* hotspots = HotspotController::Instance();
    if (!hotspots) return 0;
    const HudLayout layout = Layout();
    return static_cast<int>(std::ranges::count_if(hotspots->ShownMarkerAreas(),
                                                  [&layout](const Rect& marker) { return layout.Clear(marker); }));
}

bool MapCamera::HudButtonsMove() const {
    std::vector<QQuickItem*> buttons;
    if (_freeArea) {
        QQmlListReference around(_freeArea, "around");
        for (qsizetype i = 0; around.isValid() && i < around.count(); ++i) {
            if (auto* button = qobject_cast<QQuickItem*>(around.at(i))) buttons.push_back(button);
        }
    }
    if (_sideButtons) std::ranges::copy(_sideButtons->childItems(), std::back_inserter(buttons));
    return std::ranges::any_of(buttons, [](QQuickItem* button) {
        return std::ranges::any_of(GetComponentsInChildren<TweenedButton>(button),
                                   [](const TweenedButton* tweened) { return IsTweening(tweened); });
    });
}

void MapCamera::PanGentlyBy(Vector2 shift, Callback done) {
    const float pixels = ViewportSize().y() / (2 * _size);
    // The pan gives up the looks still to come, save the speaker's and the covered character's, which wait for it.
    const LooksToCome before = _toCome;
    _clearOfHud = ScrollTo(_position - shift / pixels, Ease::InOutSine, std::move(done), ClearOfHudSeconds);
    _toCome.Speaking = before.Speaking;
    _toCome.Character = before.Character;
    _toCome.EvenAsTheStoryHolds = before.EvenAsTheStoryHolds;
}

std::optional<HotspotId> MapCamera::TaskToLookFor(const std::vector<TaskMarker>& markers, const Rect& screen,
                                                  Vector2 cameraPosition) {
    if (std::ranges::any_of(markers, [&screen](const TaskMarker& m) { return OnTheScreen(m.OnScreen, screen); }))
        return std::nullopt;
    const TaskMarker* best = nullptr;
    for (const TaskMarker& marker : markers) {
        const auto nearer = [&](const TaskMarker& other) {
            return (marker.InWorld - cameraPosition).length() < (other.InWorld - cameraPosition).length();
        };
        if (!best || (marker.Ready && !best->Ready) || (marker.Ready == best->Ready && nearer(*best))) best = &marker;
    }
    return best ? std::optional(best->Id) : std::nullopt;
}

bool MapCamera::ScrollToAnOpenTask() {
    HotspotController* hotspots = HotspotController::Instance();
    if (!hotspots || !Object()) return false;
    std::vector<TaskMarker> markers;
    for (const HotspotController::ShownMarker& shown : hotspots->ShownMarkers())
        markers.push_back({shown.Id, shown.Area, ScreenToWorld(shown.Area.Center()), shown.Ready});
    const std::optional<HotspotId> task = TaskToLookFor(markers, View(), _position);
    HotspotMarker* marker = task ? hotspots->GetHotspot(*task) : nullptr;
    auto* identifier = marker ? GetComponentInChildren<HotspotMapIdentifier>(marker->Object(), Search::All) : nullptr;
    if (!identifier) return false;
    // As a scroll to the hotspot goes, but one that the story's own move, or a finger, takes over from.
    _clearOfHud = ScrollTo(identifier->GetCenterPosition() - Vector2(0, HotspotScrollDrop), DefaultEase,
                           [this, task] { LookAtTask(*task); });
    return true;
}

void MapCamera::OnWheel(const PointerEvent& event) {
    _wheelNotches += event.Delta.y();
}

void MapCamera::HandleTouch(const std::vector<Touch>& touches) {
    if (touches.size() == 2) {
        const std::array<Vector2, 2> now{touches[0].Position, touches[1].Position};
        if (!_wasZoomingLastFrame) {
            PlayersOwnMove();
            _lastZoomPositions = now;
            const Vector2 middle = (now[0] + now[1]) / 2;
            _lastPanPosition = QVector3D(middle.x(), middle.y(), 0);
            _wasZoomingLastFrame = true;
            return;
        }
        const Vector2 first = now[0] - _lastZoomPositions[0];
        const Vector2 second = now[1] - _lastZoomPositions[1];
        const auto opposite = [](float a, float b) { return (a > 0 && b < 0) || (a < 0 && b > 0); };
        if (!opposite(first.x(), second.x()) && !opposite(first.y(), second.y())) {
            const Vector2 middle = (now[0] + now[1]) / 2;
            PanTo(QVector3D(middle.x(), middle.y(), 0));
        } else {
            const float before = _lastZoomPositions[0].distanceToPoint(_lastZoomPositions[1]);
            Zoom(now[0].distanceToPoint(now[1]) - before, ZoomSpeedTouch);
        }
        _lastZoomPositions = now;
        return;
    }
    _wasZoomingLastFrame = false;
    if (touches.size() != 1) return;

    const Touch& touch = touches.front();
    const QVector3D position(touch.Position.x(), touch.Position.y(), 0);
    if (touch.TouchPhase == Phase::Began) {
        if (!BeganOnMap(touch.Id)) return;
        PlayersOwnMove();
        _isVelocityPanning = false;
        _lastPanPosition = position;
        _panFingerId = touch.Id;
        _mouseOrTouchStarted = true;
    } else if (touch.Id == _panFingerId && touch.TouchPhase == Phase::Moved && _mouseOrTouchStarted) {
        _panVelocity = position - _lastPanPosition;
        PanTo(position);
    } else if (touch.Id == _panFingerId && touch.TouchPhase == Phase::Ended && _mouseOrTouchStarted) {
        _isVelocityPanning = true;
        _mouseOrTouchStarted = false;
    }
}

void MapCamera::HandleMouse(MouseButton button, Vector2 at) {
    const QVector3D position(at.x(), at.y(), 0);
    if (button == MouseButton::Pressed) {
        if (!BeganOnMap(MousePointerId)) return;
        PlayersOwnMove();
        _isVelocityPanning = false;
        _lastPanPosition = position;
        _mouseOrTouchStarted = true;
    } else if (button == MouseButton::Held && _mouseOrTouchStarted) {
        PanTo(position);
    } else if (button == MouseButton::Released && _mouseOrTouchStarted) {
        _isVelocityPanning = true;
        _panVelocity = position - _lastPanPosition;
        _mouseOrTouchStarted = false;
    }
}

bool MapCamera::BeganOnMap(int pointerId) const {
    QQuickItem* hit = Input::HitAtPress(pointerId);
    for (QQuickItem* item = hit; item; item = item->parentItem()) {
        if (item == Object()) return true;
    }
    return false;
}

// Moving

void MapCamera::PanTo(QVector3D position) {
    const Vector2 viewport = ViewportSize();
    const QVector3D delta = _lastPanPosition - position;
    const Vector2 move(delta.x() / viewport.x() * PanSpeed * _xSpeedFactor,
                       delta.y() / viewport.y() * PanSpeed * _ySpeedFactor);
    _position += move;
    ClampToBounds();
    _lastPanPosition = position;
}

void MapCamera::Zoom(float offset, float speed) {
    if (offset == 0) return;
    // By the wheel, or by two fingers that may have touched the map together.
    PlayersOwnMove();
    _size = std::clamp(_size - offset * speed, ZoomBounds[0], ZoomBounds[1]);
    ClampToBounds();
    RecomputeSpeedFactors();
}

Vector2 MapCamera::HalfExtents() const {
    const Vector2 viewport = ViewportSize();
    return {_size * viewport.x() / viewport.y(), _size};
}

void MapCamera::ClampToBounds() {
    const Vector2 half = HalfExtents();
    const auto x = BoundsX();
    const auto y = BoundsY();
    _position = Vector2(ClampLowerFirst(_position.x(), x[0] + half.x(), x[1] - half.x()),
                        ClampLowerFirst(_position.y(), y[0] + half.y(), y[1] - half.y()));
    ApplyToContent();
}

void MapCamera::RecomputeSpeedFactors() {
    const float t = (_size - ZoomBounds[0]) / (ZoomBounds[1] - ZoomBounds[0]);
    _xSpeedFactor = XSpeedAtZoomLevels[0] + t * (XSpeedAtZoomLevels[1] - XSpeedAtZoomLevels[0]);
    _ySpeedFactor = YSpeedAtZoomLevels[0] + t * (YSpeedAtZoomLevels[1] - YSpeedAtZoomLevels[0]);
    ApplyToContent();
}

void MapCamera::SetPosition(Vector2 position) {
    _position = position;
    ApplyToContent();
}

void MapCamera::SetSize(float size) {
    _size = size;
    ApplyToContent();
}

Vector2 MapCamera::ViewportSize() const {
    const Vector2 size = Object() ? SizeOf(Object()) : Vector2();
    if (size.x() > 0 && size.y() > 0) return size;
    return {Screen::Width(), Screen::Height()};
}

void MapCamera::ApplyToContent() const {
    if (!_content) return;
    const Vector2 viewport = ViewportSize();
    const float scale = viewport.y() / (2 * _size * _pixelsPerUnit);
    SetLocalScale(_content, scale);
    SetWorldPosition(_content, WorldToScreen(_contentOrigin));
}

Vector2 MapCamera::WorldToScreen(Vector2 world) const {
    const Vector2 viewport = ViewportSize();
    const Rect rect = Object() ? WorldRect(Object()) : Rect{0, 0, viewport.x(), viewport.y()};
    const float pixels = viewport.y() / (2 * _size);
    return rect.Center() + (world - _position) * pixels;
}

Vector2 MapCamera::ScreenToWorld(Vector2 screen) const {
    const Vector2 viewport = ViewportSize();
    const Rect rect = Object() ? WorldRect(Object()) : Rect{0, 0, viewport.x(), viewport.y()};
    const float pixels = viewport.y() / (2 * _size);
    return _position + (screen - rect.Center()) / pixels;
}

Vector2 MapCamera::MapPositionOf(ObjectArg object) const {
    return MapPositionOf(object, {0, 0});
}

Vector2 MapCamera::MapPositionOf(ObjectArg object, Vector2 localPoint) const {
    if (!_content) return ScreenToWorld(LocalToWorld(object, localPoint));
    const Vector2 inContent = WorldToLocal(_content, LocalToWorld(object, localPoint));
    return _contentOrigin + inContent / _pixelsPerUnit;
}

void MapCamera::MoveToDefault() {
    MovedBy(Mover::Other);
    SetPosition(DefaultPosition);
}

void MapCamera::ZoomToDefault() {
    SetSize(ZoomTargetSize(CameraZoomTarget::Default));
    RecomputeSpeedFactors();
}

void MapCamera::MoveToWorldPosition(Vector2 position) {
    StopKeepingMarkersClear();
    MovedBy(Mover::Other);
    SetPosition(position);
}

void MapCamera::PlayersOwnMove() {
    StopKeepingMarkersClear();
    MovedBy(Mover::Other);
}

void MapCamera::MovedBy(Mover mover) {
    _restsWhereItLooked = mover == Mover::Scroll;
    _characterLooks = 0;
}

void MapCamera::MoveToWorldPositionAndDelayBeforeContinue(Vector2 position, float delaySeconds, Callback callback) {
    MoveToWorldPosition(position);
    CallAfter(delaySeconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void MapCamera::MoveToHotspot(HotspotId hotspotId) {
    HotspotController* hotspots = HotspotController::Instance();
    HotspotMarker* marker = hotspots ? hotspots->GetHotspot(hotspotId) : nullptr;
    if (!marker) return;
    // Also while a board hides the map: the to-do list sends the player from there to the task.
    auto* identifier = GetComponentInChildren<HotspotMapIdentifier>(marker->Object(), Search::All);
    if (!identifier) return;
    MoveToWorldPosition(identifier->GetCenterPosition() - Vector2(0, HotspotScrollDrop));
    LookAtTask(hotspotId);
}

Tween MapCamera::ScrollTo(Vector2 position, const QEasingCurve& ease, Callback callback, float seconds) {
    StopKeepingMarkersClear();
    _restsWhereItLooked = true;
    const Timing timing = [&] {
        Timing t(seconds);
        t.Curve = ease;
        return t;
    }();
    return TweenTo(
               this, [this] { return _position; }, [this](Vector2 p) { SetPosition(p); }, position, timing)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void MapCamera::ScrollToWorldPosition(Vector2 position, Callback callback) {
    MovedBy(Mover::Scroll);
    ScrollTo(position, DefaultEase, std::move(callback));
}

void MapCamera::ScrollToCameraTarget(GameLogic::CameraTargetName target, Callback callback) {
    const ICameraTargets* targets = FindInScene<ICameraTargets>();
    ScrollToWorldPosition(targets ? targets->GetCameraTargetPosition(target) : Vector2(0, 0), std::move(callback));
}

void MapCamera::ScrollToDecorationSlot(int slot, Callback callback) {
    const IDecorationSlotPositions* slots = FindInScene<IDecorationSlotPositions>();
    if (!slots) return;
    ScrollToWorldPosition(slots->GetSlotWorldPosition(slot), std::move(callback));
}

void MapCamera::ScrollToClosestDecorationSlot(bool onlySlotsWithDecoration, Callback callback) {
    const IDecorationSlotPositions* slots = FindInScene<IDecorationSlotPositions>();
    if (!slots) return;
    MovedBy(Mover::Scroll);
    ScrollTo(slots->GetClosestDropletPosition(_position, onlySlotsWithDecoration), Ease::InOutSine,
             std::move(callback));
}

void MapCamera::TweenZoomTo(CameraZoomTarget target) {
    if (target == CameraZoomTarget::None) return;
    TweenValue(this, _size, ZoomTargetSize(target), ZoomTweenSeconds, [this](float size) {
        SetSize(size);
    }).OnComplete([this] { RecomputeSpeedFactors(); });
}

void MapCamera::ScrollToHotspot(HotspotId hotspotId, std::function<void()> callback) {
    HotspotController* hotspots = HotspotController::Instance();
    HotspotMarker* marker = hotspots ? hotspots->GetHotspot(hotspotId) : nullptr;
    if (!marker) return;
    auto* identifier = GetComponentInChildren<HotspotMapIdentifier>(marker->Object(), Search::All);
    const Vector2 target = identifier ? identifier->GetCenterPosition() : MapPositionOf(marker->Object());
    ScrollToWorldPosition(target - Vector2(0, HotspotScrollDrop), [this, hotspotId, callback = std::move(callback)] {
        LookAtTask(hotspotId);
        if (callback) callback();
    });
}

std::optional<QVector3D> MapCamera::GetHotspotScreenPosition(HotspotId hotspotId) {
    HotspotController* hotspots = HotspotController::Instance();
    HotspotMarker* marker = hotspots ? hotspots->GetHotspot(hotspotId) : nullptr;
    if (!marker) return std::nullopt;
    auto* identifier = GetComponentInChildren<HotspotMapIdentifier>(marker->Object());
    if (!identifier) return std::nullopt;
    const Vector2 screen = WorldToScreen(identifier->GetCenterPosition());
    return QVector3D(screen.x(), screen.y(), 0);
}

// Input blocking

void MapCamera::DisableInput(Holder holder) {
    if (holder == Holder::DialogueRunner) _storyHeldInput = true;
    _disabledFor[static_cast<int>(holder)] = true;
    _disableInput = true;
}

void MapCamera::AllowInput(Holder holder) {
    if (holder == Holder::DialogueRunner) _storyHeldInput = true;
    _disabledFor[static_cast<int>(holder)] = false;
    AllowInputCheck();
}

void MapCamera::AllowInputCheck() {
    if (std::ranges::any_of(_disabledFor, std::identity{})) return;
    _mouseOrTouchStarted = false;
    LetGo();
}

void MapCamera::SetInputCheckDisabled(bool disabled) {
    if (disabled)
        _disableInput = true;
    else
        LetGo();
}

// The looks at a task's view that were to run while the story held the camera there run now as any other look does;
// a hold that comes later is one for something else, through which no look runs.
void MapCamera::LetGo() {
    _disableInput = false;
    _toCome.EvenAsTheStoryHolds = false;
}

} // namespace Client
