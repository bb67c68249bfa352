#include "client/story/tutorial/tutorial_hand_controller.h"

#include <QPointer>
#include <QQuickWindow>
#include <QScopeGuard>
#include <algorithm>
#include <limits>

#include "client/board/controller/engine_board_controller.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/controls/button.h"
#include "engine/frame/frame_clock.h"
#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using GameLogic::Coordinate;
using GameLogic::ItemType;
using GameLogic::ItemVisibility;

namespace {

constexpr const char* TapStartEvent = "Tap_Start";
constexpr const char* DragStartEvent = "Drag_Start";
constexpr const char* HideEvent = "Hide";
/// The skeleton's skin for a tap on the screen's controls.
constexpr const char* OnButtonSkin = "OnButton";

EngineBoardController* BoardView() {
    return FindInScene<EngineBoardController>();
}

/// None while the board view holds no board.
GameLogic::MergeBoardId ShownBoardId() {
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    return merge ? merge->GetBoardIdentifier() : GameLogic::MergeBoardId{};
}

/// Where the finger's tip rests on an item's cell, from its centre, in parts of the cell: on the item's middle part,
/// a little below and beside its middle, so that the finger is seen to point at this item and at none beside it; and
/// so far out that only the end of the finger lies on the item, where it presses, and the hand, which points up and
/// to the left, lies below it and leaves the rest in sight. A mirrored hand rests as far to the left, and a raised hand
/// as far up, coming down on the item from above. Out by the picture's side, or in the upper corner of the frame that
/// marks a selected item, the finger covered less of the item, but seemed to point at the border between two cells.
constexpr Vector2 FingerOnItem{0.08f, -0.23f};
/// The same for a raised hand that taps an item, which comes down on it from above and to the side: further out to
/// the side, where its finger passes between the item above, toward which the tap lifts it, and the one beside. A
/// drag's raised hand rests as its lowered one does, mirrored.
constexpr Vector2 FingerOnRaisedTappedItem{0.1f, 0.22f};
/// How far inside its item's cell the tip of a tapping finger stays, pressed and lifted, in parts of the cell.
constexpr float TapInsideCell = 0.02f;

/// The poses of a tap on an item, the one that is tried first first: below the item, where a new item does not
/// cover its foot, and above it where the item's marks or the items around it would be hidden below.
constexpr HandPose TapPoses[] = {{false, false}, {true, false}, {false, true}, {true, true}};
/// Beside a button the hand may also lie level with its tip, to the left or to the right.
constexpr HandPose ButtonPoses[] = {{false, false}, {true, false},       {false, true},
                                    {true, true},   {true, false, true}, {false, false, true}};

/// The hand's picture (content/art/story/hand.svg) in the units of its 200-unit view box, y down, from the finger's
/// tip before the picture's tilt: the finger, the palm with the knuckles, and the thumb, with their outline.
struct ArtBox {
    float Left, Top, Right, Bottom;
};
constexpr ArtBox HandArt[] = {{-13, -2, 15, 82}, {-20, 48, 62, 112}, {-36, 68, -16, 108}};
constexpr float ArtViewBox = 200;
/// The picture turns the hand this far counter-clockwise; the skeleton's bone turns it further.
constexpr float ArtTilt = 28;
/// The end of the finger, which may rest on the item that it points at; the rest of the hand is its body.
constexpr float FingerEnd = 30;
/// Where the tap's loop holds the hand most of the time, before and after it presses at the tip, in the skeleton's
/// units (tutorial_hand.skeleton.json): a short way back along the finger, away from the item, as a hand lifts off
/// what it has pressed, so that the finger stays on the line on which it came down, between the items beside its own,
/// and its tip within its item's cell. A drag lifts so as well, as it comes down on its first item and off its second.
/// Lifted straight off the item, the finger of a hand that comes down from above swung onto the item above its own.
constexpr Vector2 TapLift{8, -9};
/// An item's picture fills this part of its cell.
constexpr float PictureInCell = 0.8f;
/// How many points across and up a rectangle is looked at, to tell how much of it the hand hides.
constexpr int Samples = 5;
/// The weights of what a pose hides: a mark or a hint's word most, then the item itself and the other item of a drag,
/// which the step shows as much, the item that came last and one that was there before, and the hand reaching off the
/// board (over the bars, whose words speak of the item).
constexpr float MarkWeight = 100, PictureWeight = 10, PartnerWeight = 10, NewItemWeight = 4, SeenItemWeight = 1,
                OffBoardWeight = 2;
/// How far around an item's marks the hand keeps clear, in parts of a cell.
constexpr float MarkClearance = 0.05f;
/// How much better another pose must be before a shown tap turns to it, so that small movements leave it still.
constexpr float TurnMargin = 0.5f;
/// How far from the tapped cell, in cells, items may lie under the hand.
constexpr int32_t HandReach = 2;
/// At how many places along a drag's way, its ends included, the hand is looked at for the line that it may hide.
constexpr int DragSamples = 6;
/// The labels of the banner's line that the hand keeps clear of: the speaker's name and the text.
constexpr const char* LineLabels[] = {"CompactName", "CompactText"};
/// How far inside a button's edge, in parts of its smaller side, the finger rests: on the button, and near its edge.
constexpr float FingerInsideButton = 0.2f;
/// A hand that reaches out of the area that the game draws in is cut off: any other place is better.
constexpr float OffWindowWeight = 1000;
/// Beside a button on the screen's controls the words of the line that the step shows are what the player is to read:
/// a stretch of a line of them as long as the line is high, a letter or two, weighs as much as a whole mark. They give
/// way only to the hand's staying in what the game draws, to the other buttons and to the button's own words.
constexpr float LineWeight = MarkWeight;
/// What a place of the hand beside a button hides of what is to stay in sight is as little as the least when it is no
/// more than one of the points looked at of a button or its words.
constexpr float KeptTolerance = MarkWeight / (Samples * Samples);
/// Beside a HUD button, another button that the hand would lie over is hidden as a mark would be: a place that leaves
/// it in sight is better, also where the hand lies over words instead, for the line makes way for a hand that comes
/// down on a button at the board's foot (`TutorialHand.qml`).
constexpr float OtherButtonWeight = MarkWeight;
/// How far beyond a button's edge a point still lies on it, in parts of its smaller side: a point on the edge, which
/// the reckoning may put a hair beyond it.
constexpr float ButtonEdge = 0.05f;
/// How long a tap at a point of the hand's layer waits at most for the button under its tip to stand still, before it
/// weighs again where it lies, in seconds.
constexpr double SettleSeconds = 0.5;
/// How long a tap at a HUD button waits unseen for the button to show, as the pocket, which grows in a moment after
/// rewards have come to it.
constexpr double ButtonWaitSeconds = 3;

/// The hand's shape for one pose at one tip, in world units.
class HandShape {
public:
    /// `artScale` is the hand's units to one unit of its picture, `lift` in the hand's units.
    HandShape(Vector2 tip, HandPose pose, float worldPerUnit, float artScale, Vector2 lift, float boneRotation)
        : _tip(tip),
          _pose(pose),
          _worldPerUnit(worldPerUnit),
          _artScale(artScale),
          _lift(lift),
          _tilt(qDegreesToRadians(ArtTilt + boneRotation)),
          // The screen turns clockwise where the world, y up, turns the other way.
          _turn(-qDegreesToRadians(LevelTurn(pose, boneRotation))) {}

    /// How far the picture turns the hand clockwise on the screen in a pose, in degrees: a level hand turns its body,
    /// which lies as far from the vertical as the picture and the bone tilt it, onto the horizontal.
    static float LevelTurn(HandPose pose, float boneRotation) {
        if (!pose.Level) return 0;
        const float toLevel = 90 - (ArtTilt + boneRotation);
        return pose.Mirrored != pose.Raised ? toLevel : -toLevel;
    }

    /// Whether the hand covers the point, pressing at its tip or lifted from it; the end of the finger counts
    /// unless only its body is asked for.
    bool Covers(Vector2 point, bool bodyOnly) const {
        if (_worldPerUnit <= 0 || _artScale <= 0) return false;
        Vector2 local = Turned((point - _tip) / _worldPerUnit, -_turn);
        if (_pose.Mirrored) local.setX(-local.x());
        if (_pose.Raised) local.setY(-local.y());
        for (const Vector2 lift : {Vector2(0, 0), _lift}) {
            const Vector2 art = (local - lift) / _artScale;
            // Back to the upright picture, y down.
            const float cos = std::cos(-_tilt), sin = std::sin(-_tilt);
            const float x = art.x() * cos - art.y() * sin, y = -(art.x() * sin + art.y() * cos);
            for (const ArtBox& box : HandArt) {
                if (x < box.Left || x > box.Right || y < box.Top || y > box.Bottom) continue;
                if (bodyOnly && &box == &HandArt[0] && y < FingerEnd) continue;
                return true;
            }
        }
        return false;
    }

    /// The part of the rectangle that the hand covers, from 0 to 1.
    float Hides(const Rect& rect, bool bodyOnly) const {
        int covered = 0;
        for (int i = 0; i < Samples; ++i)
            for (int j = 0; j < Samples; ++j)
                if (Covers(rect.Min() + rect.Size() * Vector2((i + 0.5f) / Samples, (j + 0.5f) / Samples), bodyOnly))
                    ++covered;
        return static_cast<float>(covered) / (Samples * Samples);
    }

    /// How much of a line of words the hand covers, pressing or lifted, in squares as high as the line: looked at in
    /// points a sixth of its height apart, so that it sees the hand over a few letters at the end of a long line, where
    /// `Hides` looks at five points across the whole line.
    float HidesOfLine(const Rect& line) const {
        constexpr int Up = 6;
        if (line.Width <= 0 || line.Height <= 0) return 0;
        const int across = std::max(1, static_cast<int>(std::ceil(line.Width / line.Height * Up)));
        int covered = 0;
        for (int i = 0; i < across; ++i)
            for (int j = 0; j < Up; ++j)
                if (Covers(
                        line.Min() + line.Size() * Vector2((static_cast<float>(i) + 0.5f) / static_cast<float>(across),
                                                           (static_cast<float>(j) + 0.5f) / Up),
                        false))
                    ++covered;
        return static_cast<float>(covered) / (Up * Up);
    }

    /// The part of the hand's outline, pressing and lifted, that lies outside the area, from 0 to 1.
    float Outside(const Rect& area) const {
        const std::vector<Vector2> corners = Outline();
        const auto outside = std::ranges::count_if(corners, [&](Vector2 corner) { return !area.Contains(corner); });
        return static_cast<float>(outside) / static_cast<float>(corners.size());
    }

    /// How high the hand reaches, pressing or lifted, as a world height.
    float Top() const { return std::ranges::max(Outline(), {}, &Vector2::y).y(); }

    /// Whether the hand, pressing at its tip or lifted from it, covers any point of the rectangle: looked at in steps
    /// of half the finger's width, so that no part of the hand passes between them.
    bool Overlaps(const Rect& rect) const {
        const float step = (HandArt[0].Right - HandArt[0].Left) / 2 * _artScale * _worldPerUnit;
        if (step <= 0 || rect.Width <= 0 || rect.Height <= 0) return false;
        const int across = static_cast<int>(std::ceil(rect.Width / step)),
                  up = static_cast<int>(std::ceil(rect.Height / step));
        for (int i = 0; i <= across; ++i)
            for (int j = 0; j <= up; ++j)
                if (Covers(rect.Min() + rect.Size() * Vector2(static_cast<float>(i) / static_cast<float>(across),
                                                              static_cast<float>(j) / static_cast<float>(up)),
                           false))
                    return true;
        return false;
    }

    /// Where the finger's tip is while the hand is lifted.
    Vector2 LiftedTip() const {
        Vector2 local = _lift;
        if (_pose.Mirrored) local.setX(-local.x());
        if (_pose.Raised) local.setY(-local.y());
        return _tip + Turned(local, _turn) * _worldPerUnit;
    }

    /// The middles of the parts of the body, pressing at the tip.
    std::vector<Vector2> Middles() const {
        std::vector<Vector2> points;
        const float cos = std::cos(_tilt), sin = std::sin(_tilt);
        for (const ArtBox& box : HandArt) {
            const float x = (box.Left + box.Right) / 2, y = -(box.Top + box.Bottom) / 2;
            Vector2 local = Vector2(x * cos - y * sin, x * sin + y * cos) * _artScale;
            if (_pose.Mirrored) local.setX(-local.x());
            if (_pose.Raised) local.setY(-local.y());
            points.push_back(_tip + Turned(local, _turn) * _worldPerUnit);
        }
        return points;
    }

private:
    /// The corners of the boxes of the hand's picture, pressing and lifted, as world points.
    std::vector<Vector2> Outline() const {
        std::vector<Vector2> corners;
        const float cos = std::cos(_tilt), sin = std::sin(_tilt);
        for (const Vector2 lift : {Vector2(0, 0), _lift}) {
            for (const ArtBox& box : HandArt) {
                for (const Vector2 corner : {Vector2(box.Left, box.Top), Vector2(box.Left, box.Bottom),
                                             Vector2(box.Right, box.Top), Vector2(box.Right, box.Bottom)}) {
                    // From the upright picture, y down, to the hand's units.
                    const float x = corner.x(), y = -corner.y();
                    Vector2 local = Vector2(x * cos - y * sin, x * sin + y * cos) * _artScale + lift;
                    if (_pose.Mirrored) local.setX(-local.x());
                    if (_pose.Raised) local.setY(-local.y());
                    corners.push_back(_tip + Turned(local, _turn) * _worldPerUnit);
                }
            }
        }
        return corners;
    }

    static Vector2 Turned(Vector2 v, float radians) {
        const float cos = std::cos(radians), sin = std::sin(radians);
        return {v.x() * cos - v.y() * sin, v.x() * sin + v.y() * cos};
    }

    Vector2 _tip;
    HandPose _pose;
    float _worldPerUnit, _artScale;
    Vector2 _lift;
    float _tilt;
    /// The turn of a level pose, in the world's sense.
    float _turn;
};

/// The skeleton's own tilt of the hand's bone, in degrees.
float BoneRotationOf(const Skeleton& skeleton) {
    const SkeletonData& data = skeleton.Data();
    const int bone = data.FindBone("hand");
    return bone < 0 ? 0 : static_cast<float>(data.Bones[bone].Setup.Rotation);
}

/// The shape of the hand that the skeleton draws, in a pose with its finger's tip at a world point; none for a skeleton
/// without the hand's picture.
std::optional<HandShape> ShapeOf(const Skeleton& skeleton, Vector2 tip, HandPose pose) {
    const SkeletonData& data = skeleton.Data();
    const int bone = data.FindBone("hand");
    if (bone < 0 || data.Size.isEmpty()) return std::nullopt;
    const qreal artScale = std::min(skeleton.width() / data.Size.width(), skeleton.height() / data.Size.height());
    const float pictureScale = static_cast<float>(artScale * data.Bones[bone].PictureRect.width() / ArtViewBox);
    const float worldPerUnit = (ItemToWorld(&skeleton, QPointF(1, 0)) - ItemToWorld(&skeleton, QPointF(0, 0))).length();
    return HandShape(tip, pose, worldPerUnit, pictureScale, TapLift * static_cast<float>(artScale),
                     static_cast<float>(data.Bones[bone].Setup.Rotation));
}

/// Where a part of an item, in its own coordinates, stands at the item's own full size: an item that grows in about its
/// pivot, or shrinks under the finger, is measured as it will stand.
Rect RestingRect(const QQuickItem& item, const QRectF& part) {
    const Vector2 scale = item.parentItem() ? WorldScale(item.parentItem()) : Vector2(1, 1);
    const Vector2 pivot = WorldPosition(&item);
    const QPointF origin = item.transformOriginPoint();
    // The item's coordinates run downward, the world's upward.
    return {pivot.x() + static_cast<float>(part.left() - origin.x()) * scale.x(),
            pivot.y() - static_cast<float>(part.bottom() - origin.y()) * scale.y(),
            static_cast<float>(part.width()) * scale.x(), static_cast<float>(part.height()) * scale.y()};
}

/// Where a button stands when it is wholly shown: a button that the story has just unfolded still grows from nothing,
/// and one under the finger shrinks.
Rect RestingRect(const QQuickItem& button) {
    return RestingRect(button, QRectF(QPointF(0, 0), button.size()));
}

bool IsLineLabel(const QObject& label) {
    return std::ranges::any_of(LineLabels, [&](const char* name) { return label.objectName() == QLatin1String(name); });
}

/// The lines of words of the line that the story shows in its banner, the speaker's name and those of the text, each as
/// far as it reaches, where they stand once they have grown in: the banner grows its text from nothing as the line
/// comes, and a hand laid beside a button in that moment found only a sliver of it there; and words that take one line
/// leave the rest of the text's room empty. None while no banner is shown.
std::vector<Rect> ShownLineWords() {
    std::vector<Rect> lines;
    for (const char* name : LineLabels) {
        const auto* label = qobject_cast<const Label*>(FindObject(name, Search::All));
        if (!label || !label->isVisible() || label->Text().isEmpty()) continue;
        const QRectF words = label->ShownTextRect();
        const int count = label->ShownLineCount();
        if (words.isEmpty() || count < 1) continue;
        // The lines of a label are as high as each other.
        const qreal height = words.height() / count;
        for (int line = 0; line < count; ++line)
            lines.push_back(
                RestingRect(*label, QRectF(words.left(), words.top() + line * height, words.width(), height)));
    }
    return lines;
}

/// What the game draws in: a column of the window's middle where the window is wider than a phone, which cuts off what
/// reaches out of it.
Rect DrawnArea(const QQuickWindow& window) {
    return WorldRect(Screen::HasCanvas() ? Screen::Canvas() : window.contentItem());
}

/// Where a button will stand once it is wholly shown, also while it or what holds it still has no size, as the pocket's
/// group that grows from nothing; in the world's units, as every other measure of the hand, which the canvas's own
/// scale does not enter.
Rect FullRect(const QQuickItem& button) {
    Vector2 scale(1, 1);
    for (const QQuickItem* item = ParentOf(&button); item; item = ParentOf(item)) {
        const Vector2 local = LocalScale(item);
        for (const int axis : {0, 1})
            if (!qFuzzyIsNull(local[axis])) scale[axis] *= local[axis];
    }
    const Rect local = LocalRect(&button);
    const Vector2 pivot = WorldPosition(&button);
    return {pivot.x() + local.X * scale.x(), pivot.y() + local.Y * scale.y(), local.Width * scale.x(),
            local.Height * scale.y()};
}

/// Whether the point lies on the button or on its edge.
bool Holds(const Rect& button, Vector2 point) {
    const float edge = ButtonEdge * std::min(button.Width, button.Height);
    return point.x() >= button.X - edge && point.x() <= button.X + button.Width + edge &&
           point.y() >= button.Y - edge && point.y() <= button.Y + button.Height + edge;
}

/// Whether the button is drawn: it and what holds it are visible, and none of them has shrunk to nothing.
bool IsShown(const QQuickItem& button) {
    const Vector2 scale = WorldScale(&button);
    return button.isVisible() && !qFuzzyIsNull(scale.x()) && !qFuzzyIsNull(scale.y());
}

/// What a place of the hand beside a button hides, weighed in three tiers: what is to stay in sight (what the game
/// draws, the other buttons, and the button's own words and those that tell of it), the line's words, in squares as
/// high as a line, and the rest (the body of the hand on the button, and other words).
struct Weighed {
    float Kept = 0;
    float Line = 0;
    float Rest = 0;

    float Sum() const { return Kept + LineWeight * Line + Rest; }
};

/// What lies around a tap at a point of the screen's controls: the smallest button that holds the point, if any, every
/// button, the words on the screen, the step's line among them, and what the game draws in.
struct ButtonSurroundings {
    std::optional<Rect> Button;
    std::vector<Rect> Buttons;
    /// Every label's words but the line's.
    std::vector<Rect> Words;
    /// The labels of the line in the banner, as they stand now.
    std::vector<Rect> LineBoxes;
    /// The lines of words of the line in the banner, where they stand once grown in.
    std::vector<Rect> Line;
    Rect Drawn;

    /// How much of it a hand of this shape hides, weighed: a hand that reaches out of what the game draws most, then
    /// the other buttons, the body of the hand on the button itself and the words.
    float HiddenBy(const HandShape& hand) const {
        float hidden = OffWindowWeight * hand.Outside(Drawn);
        if (Button) hidden += PictureWeight * hand.Hides(*Button, true);
        for (const Rect& other : Buttons)
            if (!(Button && other == *Button)) hidden += OtherButtonWeight * hand.Hides(other, false);
        for (const std::vector<Rect>* words : {&Words, &LineBoxes})
            for (const Rect& rect : *words) hidden += PictureWeight * hand.Hides(rect, false);
        return hidden;
    }

    /// The same in tiers, for a tap at a button that the step's line asks for: the button's words and those that tell
    /// of it weigh as a mark, and the line's words as `LineWeight`.
    Weighed WeighedBy(const HandShape& hand) const {
        Weighed weighed;
        weighed.Kept = OffWindowWeight * hand.Outside(Drawn);
        if (Button) weighed.Rest += PictureWeight * hand.Hides(*Button, true);
        for (const Rect& other : Buttons)
            if (!(Button && other == *Button)) weighed.Kept += OtherButtonWeight * hand.Hides(other, false);
        for (const Rect& words : Words) {
            if (Button && TellsOfTheButton(words))
                weighed.Kept += MarkWeight * hand.Hides(words, false);
            else
                weighed.Rest += PictureWeight * hand.Hides(words, false);
        }
        for (const Rect& line : Line) weighed.Line += hand.HidesOfLine(line);
        return weighed;
    }

private:
    /// Whether the words lie on the button, or beside it level with it and no further from it than it is high.
    bool TellsOfTheButton(const Rect& words) const {
        const Vector2 middle = words.Center();
        const float reach = Button->Height;
        return middle.y() >= Button->Y && middle.y() <= Button->Y + Button->Height && middle.x() >= Button->X - reach &&
               middle.x() <= Button->X + Button->Width + reach;
    }
};

/// Where every button that is shown stands once it has grown in.
std::vector<Rect> ShownButtons() {
    std::vector<Rect> buttons;
    for (const Engine::Button* shown : FindAllInScene<Engine::Button>()) {
        const Rect rect = RestingRect(*shown);
        if (rect.Width > 0 && rect.Height > 0) buttons.push_back(rect);
    }
    return buttons;
}

/// The smallest of the buttons that holds the point, as a button within a larger one; none where none does.
std::optional<Rect> ButtonHolding(Vector2 point, const std::vector<Rect>& buttons) {
    std::optional<Rect> holding;
    for (const Rect& rect : buttons)
        if (Holds(rect, point) && (!holding || rect.Width * rect.Height < holding->Width * holding->Height))
            holding = rect;
    return holding;
}

ButtonSurroundings SurroundingsOf(Vector2 point, const QQuickWindow& window) {
    ButtonSurroundings around;
    around.Buttons = ShownButtons();
    around.Button = ButtonHolding(point, around.Buttons);
    // The words on the screen, as those of the button itself and the line of the step in its banner.
    for (const Label* label : FindAllInScene<Label>())
        if (!label->Text().isEmpty())
            (IsLineLabel(*label) ? around.LineBoxes : around.Words).push_back(WorldRect(label));
    around.Line = ShownLineWords();
    around.Drawn = DrawnArea(window);
    return around;
}

void LogCommand(std::string_view command, const std::source_location& caller) {
    Vantor::CLog::Log("Tutorial hand: {0} from {1} ({2}:{3})", command, caller.function_name(), caller.file_name(),
                      static_cast<int32_t>(caller.line()));
}

/// A scene of the story that the HUD makes way for: one in the full view, or in a banner that may be skipped.
bool CutSceneShown() {
    const DialogueRunner* dialogue = DialogueRunner::Instance();
    return dialogue && dialogue->IsCutSceneShown();
}

bool PopupShown() {
    // A scene without popups makes none for the question.
    const MenuController* menus = MenuController::Existing();
    return menus && menus->HasMenuOpen();
}

} // namespace

void TutorialHandController::OnAwake() {
    if (!_tutorialHand) return;

    _tutorialHandInitParent = ParentOf(_tutorialHand);
    _tutorialHandInitScale = LocalScale(_tutorialHand);
    _tutorialHandInitSiblingIndex = SiblingIndex(_tutorialHand);
    SetActive(_tutorialHand, false);
}

void TutorialHandController::Start() {
    if (!_tutorialHand) return;

    _tutorialHandAnimationRunner = GetComponentInChildren<AnimationRunner>(_tutorialHand, Search::All);
    if (auto* handler = GetComponentInChildren<SkeletonHandler>(_tutorialHand, Search::All))
        handler->RegisterForCustomEvent(this,
                                        [this](const TrackEntry&, const QString& name) { HandleAnimationEvent(name); });
    // A scene without popups has nothing to pause the hand for.
    if (auto* menus = FindInScene<MenuController>(Search::All))
        _menuVisibility = menus->OnMenuVisibilityChange.Subscribe(
            [this](bool someMenuIsVisible) { MenuSituationChanged(someMenuIsVisible); });
}

void TutorialHandController::Preamble(HandMode mode) {
    _handMode = mode;
    SetPose({});
    // Around an item the ring frames the item's cell. On a button it keeps to the finger's tip, below the button's
    // word, where a ring of a cell's size would run over the word.
    if (_tutorialHand) {
        _tutorialHand->setProperty("skin", mode == HandMode::TapUiElement ? OnButtonSkin : "");
        _tutorialHand->setProperty("lineAbove", QVariant());
    }
    _shouldDragAnimationContinueAfterMoves = false;
    _shouldTapAnimationContinueAtItemAfterMoves = false;
    _shouldTapAnimationContinueAtUIElementAfterMoves = false;
    _uiElementForTap.reset();
    _uiTapHandWasReset = false;
    // A tap placed while no board is shown points at the house view and comes back there.
    const EngineBoardController* board = mode == HandMode::TapUiElement ? BoardView() : nullptr;
    _uiTapIsOffBoard = mode == HandMode::TapUiElement && !(board && board->BoardIsVisible());
    _followedPoint = {};
    _watchRoutine.Stop();
    _waitRoutine.Stop();
    // Where it is: a new gesture does not finish the old one's movement.
    _tweener.Kill();
    _tweener = {};
}

void TutorialHandController::StartTapAtWorldPosition(Vector2 pos, float startDelay, Caller caller) {
    TapAtWorldPosition(pos, startDelay, true, caller);
}

void TutorialHandController::TapAtWorldPosition(Vector2 pos, float startDelay, bool besideButton, Caller caller) {
    LogCommand("tap at a world position", caller);
    Preamble(HandMode::TapUiElement);
    _uiTapIsInWorldPosition = true;
    _shouldTapAnimationContinueAtUIElementAfterMoves = true;
    _pointForUIElementTap = pos;
    ++_commandId;
    if (!_tutorialHand) return;

    if (besideButton && ButtonToComeAt(pos)) return WaitForButtonAt(pos, startDelay);
    SetActive(_tutorialHand, true);
    SetWorldPosition(_tutorialHand, pos);
    if (besideButton) LayBesideButtonAt(pos);
    RestartRoutine(TapStartEvent, startDelay);
}

// The story may point at a button before the HUD shows it, as at the pocket when rewards come to it while the board is
// open: the pocket grows in a moment later. Shown at once, the hand pointed at nothing and lay as in the open, down
// across the screen's foot. It waits unseen until the button is there.
void TutorialHandController::WaitForButtonAt(Vector2 pos, float startDelay) {
    _delayRoutine.Stop();
    if (HandIsShown()) SendToHand(HideEvent);
    _waitRoutine = StartRoutine([this, pos, startDelay]() -> Routine {
        const double until = Time::Now() + ButtonWaitSeconds;
        // A button that has come grows in, as the pocket does with a bounce: the hand is laid beside it once it stands
        // at its size. Laid beside it in its first frame, it found no button of that size at the point and lay as in
        // the open, across the screen's foot. While it grows, the button is the one that was to come: the point, which
        // the HUD gives above a small button's middle, lies beyond the edge of what it draws of it so far.
        QPointer<const Engine::Button> coming = ButtonToComeAt(pos);
        std::optional<Vector2> size;
        for (;;) {
            co_await NextFrame();
            if (!_tutorialHand) co_return;
            if (Time::Now() >= until) break;
            if (const Engine::Button* still = ButtonToComeAt(pos)) {
                coming = still;
                continue;
            }
            if (!coming || !IsShown(*coming)) break;
            const Vector2 now = WorldRect(coming.data()).Size();
            if (size && qFuzzyCompare(now, *size)) break;
            size = now;
        }
        SetActive(_tutorialHand, true);
        SetWorldPosition(_tutorialHand, pos);
        LayBesideButtonAt(pos);
        RestartRoutine(TapStartEvent, startDelay);
    });
}

const Engine::Button* TutorialHandController::ButtonToComeAt(Vector2 point) const {
    const Engine::Button* toCome = nullptr;
    for (const Engine::Button* button : FindAllInScene<Engine::Button>(Search::All)) {
        // A button that is switched off itself, as the back button on the house view or the codex's before it has
        // opened, does not come: only one that its row or group is about to bring in, as the pocket's, is waited for.
        if (!IsActiveSelf(button)) continue;
        const Rect rect = FullRect(*button);
        if (rect.Width <= 0 || rect.Height <= 0 || !Holds(rect, point)) continue;
        // One that is shown already is the one that the story points at.
        if (IsShown(*button)) return nullptr;
        toCome = button;
    }
    return toCome;
}

bool TutorialHandController::HandIsShown() const {
    if (!IsActive(_tutorialHand)) return false;
    auto* skeleton = qobject_cast<Skeleton*>(_tutorialHand.Get());
    const TrackEntry* entry = skeleton ? skeleton->CurrentEntry(0) : nullptr;
    return !entry || !entry->Animation || (entry->Animation->Name != u"Hidden" && entry->Animation->Name != u"Hide");
}

void TutorialHandController::StartTapFollowing(MovingPoint point, float startDelay, Caller caller) {
    const std::optional<Vector2> now = point ? point() : std::nullopt;
    // A point that moves is a marker's, which the hand follows as it stands.
    TapAtWorldPosition(now.value_or(_pointForUIElementTap), startDelay, !point, caller);
    if (!point) return;

    _followedPoint = std::move(point);
    // A move of the camera, as the to-do list's or the pan that brings a marker clear of the HUD, carries the point
    // away after the tap was placed: the hand goes with it, also while it is paused, so that it comes back on it.
    _watchRoutine = StartRoutine([this, command = _commandId]() -> Routine {
        for (;;) {
            co_await NextFrame();
            if (_commandId != command || !_followedPoint || !_tutorialHand) co_return;
            const std::optional<Vector2> at = _followedPoint();
            if (!at) continue;
            _pointForUIElementTap = *at;
            SetWorldPosition(_tutorialHand, *at);
        }
    });
}

void TutorialHandController::StartTapAtUIPosition(float x, float y, float startDelay, Caller caller) {
    LogCommand("tap at a point", caller);
    Preamble(HandMode::TapUiElement);
    _pointForUIElementTap = {x, y};
    _uiTapIsInWorldPosition = false;
    _shouldTapAnimationContinueAtUIElementAfterMoves = true;
    ++_commandId;
    TapAtLocalPoint({x, y}, startDelay);
    KeepHandWhole();
}

void TutorialHandController::StartTapAtUIElement(TutorialUIElement uiElement, float x, float y, float startDelay,
                                                 Caller caller) {
    LogCommand("tap at an element", caller);
    Preamble(HandMode::TapUiElement);
    if (_tutorialHand) {
        SetActive(_tutorialHand, true);
        QQuickItem* anchor = uiElement == TutorialUIElement::TopDialogue      ? _tutorialUIElementTopDialogue.Get()
                             : uiElement == TutorialUIElement::TopChestButton ? _tutorialUIElementTopChestButton.Get()
                                                                              : nullptr;
        // A button that has just been shown may wait for its row to place it, at the next polish: the hand is
        // placed where the button will stand, not where it stood hidden.
        for (QQuickItem* layout = anchor; layout; layout = layout->parentItem()) layout->ensurePolished();
        SetParent(_tutorialHand, anchor);
    }
    _uiElementForTap = uiElement;
    _pointForUIElementTap = {x, y};
    _uiTapIsInWorldPosition = false;
    _shouldTapAnimationContinueAtUIElementAfterMoves = true;
    ++_commandId;
    TapAtLocalPoint({x, y}, startDelay);
    KeepHandWhole();
}

void TutorialHandController::TapAtLocalPoint(Vector2 point, float startDelay) {
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    SetLocalPosition(_tutorialHand, point);
    RestartRoutine(TapStartEvent, startDelay);
}

bool TutorialHandController::IsInstructing() const {
    switch (_handMode) {
        case HandMode::DragItem: return _shouldDragAnimationContinueAfterMoves;
        case HandMode::TapItem: return _shouldTapAnimationContinueAtItemAfterMoves;
        case HandMode::TapUiElement: return _shouldTapAnimationContinueAtUIElementAfterMoves;
        case HandMode::None: break;
    }
    return false;
}

void TutorialHandController::StartTapAtItem(ItemType itemType, ItemVisibility visibility, float startDelay,
                                            Caller caller) {
    LogCommand("tap at an item", caller);
    Preamble(HandMode::TapItem);
    ++_commandId;
    const Coordinate cell = FindItem({itemType, visibility});
    if (cell.IsInvalid()) {
        _shouldTapAnimationContinueAtItemAfterMoves = false;
        return;
    }
    _itemForTap = {itemType, visibility};
    _gestureBoard = ShownBoardId();
    _shouldTapAnimationContinueAtItemAfterMoves = true;
    SetPose(ChooseTapPose(cell, Coordinate::Invalid));
    TapAtLocalPoint(HandPointOf(cell, true), startDelay);
    SelectInTheNextFrame(cell);
    KeepNewItemsInSight(cell);
}

// A tap on a producer puts its item on a free cell beside it, often the one that the hand lies over, and the story
// then speaks of that item ("A trowel. …"). While the tap is shown, the hand turns to the pose that hides least of
// what there is to see, the item that came last more than the others, even onto one that was already there: the
// newest one is what the player is to look at. The marks of the item, which may come in a later frame, count too.
void TutorialHandController::KeepNewItemsInSight(Coordinate cell) {
    _watchRoutine.Stop();
    _watchRoutine = StartRoutine([this, cell, command = _commandId]() -> Routine {
        const EngineBoardController* start = BoardView();
        std::vector<Coordinate> before = SeenAround(cell);
        std::vector<Rect> marksBefore = start ? start->MarksAt(cell) : std::vector<Rect>{};
        Coordinate newest = Coordinate::Invalid;
        for (;;) {
            co_await NextFrame();
            if (_commandId != command || !_shouldTapAnimationContinueAtItemAfterMoves || !_tutorialHand) co_return;
            const EngineBoardController* board = BoardView();
            if (!board || !board->BoardIsVisible()) continue;
            // The pose is weighed again only when what there is to see has changed, not in every frame of the tap.
            std::vector<Coordinate> now = SeenAround(cell);
            std::vector<Rect> marks = board->MarksAt(cell);
            if (now == before && marks == marksBefore) continue;
            for (const Coordinate seen : now)
                if (std::ranges::find(before, seen) == before.end()) newest = seen;
            before = std::move(now);
            marksBefore = std::move(marks);
            const HandPose best = ChooseTapPose(cell, newest);
            if (best == _pose || HiddenBy(_pose, cell, newest) - HiddenBy(best, cell, newest) < TurnMargin) continue;
            SetPose(best);
            SetLocalPosition(_tutorialHand, HandPointOf(cell, true));
        }
    });
}

// A tap acts only on the item that is selected, and the first tap on another item only selects it: the hand asks for
// the tap that acts, so the item that it points at is selected for the player. A selection is the board view's own
// state and reaches no rule. A chest is left alone, for its first tap is the selection that the story waits for before
// it points at the chest's button. The next frame keeps the board's notice of the selection out of the story's pass
// that asked for the tap.
void TutorialHandController::SelectInTheNextFrame(Coordinate cell) {
    _selectRoutine.Stop();
    _selectRoutine = StartRoutine([this, cell, command = _commandId]() -> Routine {
        co_await NextFrame();
        EngineBoardController* board = BoardView();
        if (_commandId != command || !board || !board->BoardIsVisible()) co_return;
        const Vantor::Ptr<GameLogic::MergeBoard> merge = board->CurrentBoard();
        const Vantor::Shared<GameLogic::MergeItem> item = merge ? merge->GetItemAtPosition(cell) : nullptr;
        if (!item || item->ItemType() != _itemForTap.first || item->Chest().IsChest() || item->IsItemInBox()) co_return;
        if (board->SelectedCoordinate() != cell) board->SelectItemAt(cell);
    });
}

void TutorialHandController::StartDragging(ItemType itemType1, ItemVisibility visibility1, ItemType itemType2,
                                           ItemVisibility visibility2, float startDelay, Caller caller) {
    LogCommand("drag", caller);
    const auto [from, to] = FindClosestPair({itemType1, visibility1}, {itemType2, visibility2});
    ++_commandId;

    if (from.IsInvalid() || to.IsInvalid() || from == to) {
        _shouldDragAnimationContinueAfterMoves = false;
        return;
    }
    _itemForDragStart = {itemType1, visibility1};
    _itemForDragEnd = {itemType2, visibility2};
    _gestureBoard = ShownBoardId();
    // The points are reckoned for the pose that the drag takes, whichever the gesture before it took.
    const HandPose pose = ChooseDragPose(from, to);
    SetPose(pose);
    // It ends where a tap on the item that it ends on would rest, on that item's cell, so that a drop there is a drop
    // on it: by its picture's side, where the hand that presses and lifts there leaves the item in sight, as the line
    // that names it asks. On the middle its body lay over a fifth of the item.
    const Vector2 fromPoint = HandPointOf(from, false), toPoint = HandPointOf(to, false);
    StartDragging(fromPoint, toPoint, startDelay);
    SetPose(pose);
}

void TutorialHandController::StartDragging(Vector2 from, Vector2 to, float startDelay) {
    Preamble(HandMode::DragItem);
    _shouldDragAnimationContinueAfterMoves = true;
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    SetLocalPosition(_tutorialHand, from);
    _dragFromPosition = from;
    _dragToPosition = to;
    RestartRoutine(DragStartEvent, startDelay);
}

void TutorialHandController::RestartRoutine(const char* event, float startDelay) {
    _delayRoutine.Stop();
    // A scene that the HUD makes way for (in the full view, or in a banner that may be skipped) covers what the hand
    // would point at, and the hand would lie over its words: the gesture stays hidden, and the scene's end brings it
    // back, as it does one that the scene paused. A popup covers the board and the HUD in the same way, and its closing
    // brings back a gesture at them; a tap at a point of the hand's own layer may point into the popup itself, as at
    // its button.
    const bool pointsIntoPopup = _handMode == HandMode::TapUiElement && !_uiTapIsInWorldPosition;
    if (CutSceneShown() || (PopupShown() && !pointsIntoPopup)) {
        SendToHand(HideEvent);
        return;
    }
    _delayRoutine = StartRoutine([this, event, startDelay]() -> Routine {
        co_await WaitSeconds(startDelay);
        SendToHand(event);
    });
}

void TutorialHandController::SendToHand(const char* event) {
    if (_tutorialHandAnimationRunner) _tutorialHandAnimationRunner->HandleManualEvent(event);
}

bool TutorialHandController::StopIfMode(HandMode mode, bool continueLater, bool& flag, Caller caller) {
    if (_handMode != mode) return false;

    LogCommand(continueLater ? "pause" : "stop", caller);
    _delayRoutine.Stop();
    // A tap that waits for its button is paused or ended before it shows; a resume waits again.
    if (mode == HandMode::TapUiElement) _waitRoutine.Stop();
    if (!continueLater) flag = false;
    SendToHand(HideEvent);
    return true;
}

void TutorialHandController::StopUITap(bool continueLater, Caller caller) {
    StopIfMode(HandMode::TapUiElement, continueLater, _shouldTapAnimationContinueAtUIElementAfterMoves, caller);
}

void TutorialHandController::StopTapAtItem(bool continueLater, Caller caller) {
    StopIfMode(HandMode::TapItem, continueLater, _shouldTapAnimationContinueAtItemAfterMoves, caller);
}

void TutorialHandController::StopDrag(bool continueLater, Caller caller) {
    StopIfMode(HandMode::DragItem, continueLater, _shouldDragAnimationContinueAfterMoves, caller);
}

void TutorialHandController::ResetTutorialHand() {
    if (!_tutorialHand) return;

    if (_handMode == HandMode::TapUiElement && _uiElementForTap) _uiTapHandWasReset = true;
    SetParent(_tutorialHand, _tutorialHandInitParent);
    SetLocalScale(_tutorialHand, _tutorialHandInitScale);
    SetSiblingIndex(_tutorialHand, _tutorialHandInitSiblingIndex);
}

void TutorialHandController::HandleAnimationEvent(const QString& eventName) {
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    if (eventName == u"StartDragging") {
        Timing timing(DragDuration);
        timing.Curve = QEasingCurve(_ease);
        _tweener = TweenLocalPosition(_tutorialHand, _dragToPosition, timing);
    } else if (eventName == u"EndOfAnimation") {
        SetLocalPosition(_tutorialHand, _dragFromPosition);
    }
}

void TutorialHandController::StopDragAndTaps(bool) {
    if (_shouldDragAnimationContinueAfterMoves)
        StopDrag(true);
    else if (_shouldTapAnimationContinueAtItemAfterMoves)
        StopTapAtItem(true);
    else if (_shouldTapAnimationContinueAtUIElementAfterMoves)
        StopUITap(true);
}

void TutorialHandController::ContinueDragAndTaps(bool) {
    const bool anyFlag = _shouldDragAnimationContinueAfterMoves || _shouldTapAnimationContinueAtItemAfterMoves ||
                         _shouldTapAnimationContinueAtUIElementAfterMoves;
    const HandMode gesture = _shouldDragAnimationContinueAfterMoves        ? HandMode::DragItem
                             : _shouldTapAnimationContinueAtItemAfterMoves ? HandMode::TapItem
                                                                           : HandMode::TapUiElement;
    // Every drop on the board comes here, and most have no gesture to resume: the search of the scene waits for one.
    if (!anyFlag || !CanComeBack(gesture)) {
        Vantor::CLog::Log("Tutorial Hand not Displayed, Conditions NOT met.");
        return;
    }
    StartRoutine(Continuation(gesture, _commandId));
}

// A popup that closes as the board goes (the to-do list's Go), or a drag that ends then, asks for the hand while the
// board is still in sight under the doors that close over it: shown then, the hand would play on over the house view.
// A board that is going, or one that is not the gesture's own, waits for the gesture's board to be shown, which asks
// again.
bool TutorialHandController::CanComeBack(HandMode gesture) const {
    const EngineBoardController* board = BoardView();
    const bool boardShown = board && board->BoardIsVisible();
    // A gesture comes back where it was shown: on the board, or on the house view for a tap placed there (the garage's
    // button), which a popup would otherwise leave with nothing that tells the player what to do.
    if (gesture == HandMode::TapUiElement && _uiTapIsOffBoard) return !boardShown;
    if (!boardShown || board->VisualStatus() != MenuStatus::Visible) return false;
    return gesture == HandMode::TapUiElement || ShownBoardId() == _gestureBoard;
}

// Every command raises the id, so of several resumes in one frame only the first shows anything, and a command of the
// story's own wins over a resume that is still waiting. The gesture is the one that was to come back when the resume
// was asked: a stop in the frame between, which clears the flags, must not turn it into a tap at an old point, nor
// bring back the stopped gesture itself, as when a drop that the player has just made ends the story's step.
Routine TutorialHandController::Continuation(HandMode gesture, int capturedCommandId) {
    co_await NextFrame();
    if (_commandId != capturedCommandId) co_return;
    const bool stillShown = gesture == HandMode::DragItem  ? _shouldDragAnimationContinueAfterMoves
                            : gesture == HandMode::TapItem ? _shouldTapAnimationContinueAtItemAfterMoves
                                                           : _shouldTapAnimationContinueAtUIElementAfterMoves;
    if (!stillShown || !CanComeBack(gesture)) co_return;

    if (gesture == HandMode::DragItem)
        StartDragging(_itemForDragStart.first, _itemForDragStart.second, _itemForDragEnd.first, _itemForDragEnd.second,
                      ResumeDelay);
    else if (gesture == HandMode::TapItem)
        StartTapAtItem(_itemForTap.first, _itemForTap.second, ResumeDelay);
    else {
        const bool wasReset = _uiTapHandWasReset;
        // A tap that began at an element comes back at the element: the story gives the hand back to its own layer
        // at once, where the offset from the element would be a point in the layer's corner.
        if (const std::optional<TutorialUIElement> element = _uiElementForTap) {
            StartTapAtUIElement(*element, _pointForUIElementTap.x(), _pointForUIElementTap.y(), ResumeDelay);
            if (wasReset) ResetTutorialHand();
        } else if (_followedPoint)
            StartTapFollowing(_followedPoint, ResumeDelay);
        else if (_uiTapIsInWorldPosition)
            StartTapAtWorldPosition(_pointForUIElementTap, ResumeDelay);
        else
            StartTapAtUIPosition(_pointForUIElementTap.x(), _pointForUIElementTap.y(), ResumeDelay);
    }
    // A hand never stands without its line: the lesson's line that went with the board comes back with the hand.
    if (DialogueRunner* dialogue = DialogueRunner::Instance()) dialogue->ShowLessonAgain();
}

void TutorialHandController::MenuSituationChanged(bool someMenuIsVisible) {
    if (someMenuIsVisible)
        StopDragAndTaps(false);
    else
        ContinueDragAndTaps(false);
}

Coordinate TutorialHandController::FindItem(ItemKind kind, Coordinate start) const {
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    if (!merge) return Coordinate::Invalid;
    return merge->FindFirstItemOfCertainType(kind.first, kind.second, start);
}

std::vector<Coordinate> TutorialHandController::FindAll(ItemKind kind) const {
    std::vector<Coordinate> cells;
    for (Coordinate cell = FindItem(kind); !cell.IsInvalid(); cell = FindItem(kind, {cell.X + 1, cell.Y}))
        cells.push_back(cell);
    return cells;
}

// The story names the kinds, and the board may hold several of each: the pair to show is the one that lies closest
// together, which the player sees as belonging together ("there is its partner"), not a far match that comes first
// row by row. Of pairs as close, the first row by row wins. A pair whose drag leaves the line of the banner in sight
// comes before one whose hand would lie over it, as on an item in the board's row that the banner half covers.
std::pair<Coordinate, Coordinate> TutorialHandController::FindClosestPair(ItemKind start, ItemKind end) const {
    // An item in a bubble or a box takes no drop and cannot be carried: a drag shown from or onto it would do nothing.
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    const auto draggable = [&](std::vector<Coordinate> cells) {
        std::erase_if(cells, [&](Coordinate cell) {
            const Vantor::Shared<GameLogic::MergeItem> item = merge ? merge->GetItemAtPosition(cell) : nullptr;
            return !item || item->Bubble().IsInsideBubble() || item->IsItemInBox();
        });
        return cells;
    };
    const std::vector<Coordinate> starts = draggable(FindAll(start));
    const std::vector<Coordinate> ends = start == end ? starts : draggable(FindAll(end));
    std::vector<std::pair<int32_t, std::pair<Coordinate, Coordinate>>> pairs;
    for (const Coordinate from : starts) {
        for (const Coordinate to : ends) {
            const int32_t dx = to.X - from.X, dy = to.Y - from.Y;
            if (from != to) pairs.push_back({dx * dx + dy * dy, {from, to}});
        }
    }
    std::ranges::stable_sort(pairs, {}, [](const auto& pair) { return pair.first; });
    if (!pairs.empty() && !LineWords().empty())
        for (const auto& [distance, pair] : pairs)
            if (!DragHidesTheLine(pair.first, pair.second)) return pair;
    return pairs.empty() ? std::pair{Coordinate::Invalid, Coordinate::Invalid} : pairs.front().second;
}

std::vector<Rect> TutorialHandController::LineWords() const {
    std::vector<Rect> words;
    for (const char* name : LineLabels) {
        const auto* label = qobject_cast<const Label*>(FindObject(name, Search::All));
        if (label && label->isVisible() && !label->Text().isEmpty()) words.push_back(WorldRect(label));
    }
    return words;
}

// The hand lies in the pose that the drag would take and moves its tip from the first item's resting point to the
// second's.
bool TutorialHandController::DragHidesTheLine(Coordinate from, Coordinate to) const {
    auto* skeleton = _tutorialHand ? qobject_cast<Skeleton*>(_tutorialHand.Get()) : nullptr;
    if (!skeleton || !BoardView()) return false;
    const std::vector<Rect> words = LineWords();
    if (words.empty()) return false;
    const HandPose pose = ChooseDragPose(from, to);
    const Vector2 start = TipOf(from, pose, false), end = TipOf(to, pose, false);
    for (int i = 0; i < DragSamples; ++i) {
        const float along = static_cast<float>(i) / (DragSamples - 1);
        const std::optional<HandShape> hand = ShapeOf(*skeleton, start + (end - start) * along, pose);
        if (!hand) return false;
        for (const Rect& rect : words)
            if (hand->Overlaps(rect)) return true;
    }
    return false;
}

std::vector<Coordinate> TutorialHandController::SeenAround(Coordinate cell) const {
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    std::vector<Coordinate> cells;
    if (!merge) return cells;
    for (int32_t dy = -HandReach; dy <= HandReach; ++dy) {
        for (int32_t dx = -HandReach; dx <= HandReach; ++dx) {
            const Coordinate at{cell.X + dx, cell.Y + dy};
            if (at == cell || !merge->IsValid(at)) continue;
            const Vantor::Shared<GameLogic::MergeItem> item = merge->GetItemAtPosition(at);
            if (item && (item->IsItemVisible() || item->GetVisibility() == ItemVisibility::PartiallyVisible))
                cells.push_back(at);
        }
    }
    return cells;
}

// The poses are tried in their order, and a later one is taken only when it hides less: below the item and to the
// right of the tip, down to the left, and above when the item's marks at its foot, or the items below, would be hidden.
HandPose TutorialHandController::ChooseTapPose(Coordinate cell, Coordinate newest) const {
    HandPose best = TapPoses[0];
    float least = HiddenBy(best, cell, newest);
    for (const HandPose pose : TapPoses) {
        const float hidden = HiddenBy(pose, cell, newest);
        if (hidden >= least) continue;
        best = pose;
        least = hidden;
    }
    return best;
}

// A drag's hand rests on the first item and at the end of its path on the second: in both places it is to leave the
// other item in sight, which the story's line names with it ("and there is its partner"). It lies down and away from
// the item that the drag ends on (to the left of the finger when that item lies to the right), unless another pose
// hides less of the two items, their marks and the items around them.
HandPose TutorialHandController::ChooseDragPose(Coordinate from, Coordinate to) const {
    const bool away = to.X > from.X;
    const HandPose poses[] = {{away, false}, {!away, false}, {away, true}, {!away, true}};
    const auto hidden = [&](HandPose pose) {
        return HiddenBy(pose, from, TipOf(from, pose, false), to, PartnerWeight) +
               HiddenBy(pose, to, TipOf(to, pose, false), from, PartnerWeight, true);
    };
    HandPose best = poses[0];
    float least = hidden(best);
    for (const HandPose pose : poses) {
        const float covered = hidden(pose);
        if (covered >= least) continue;
        best = pose;
        least = covered;
    }
    return best;
}

float TutorialHandController::HiddenBy(HandPose pose, Coordinate cell, Vector2 tip, Coordinate other, float otherWeight,
                                       bool kinMatters) const {
    const EngineBoardController* board = BoardView();
    auto* skeleton = _tutorialHand ? qobject_cast<Skeleton*>(_tutorialHand.Get()) : nullptr;
    const std::optional<HandShape> shape = skeleton ? ShapeOf(*skeleton, tip, pose) : std::nullopt;
    if (!board || !shape) return 0;
    const HandShape& hand = *shape;
    const BoardGeometry grid = board->ScreenGeometry();
    const Vector2 cellSize = grid.CellSize();
    const auto pictureOf = [&](Coordinate at) { return Rect::Around(grid.CenterOf(at), cellSize * PictureInCell); };

    float hidden = 0;
    // With a margin: the finger that comes near a small mark, as the chest's key, passes over its edge.
    const Vector2 margin(std::abs(cellSize.x()) * MarkClearance, std::abs(cellSize.y()) * MarkClearance);
    for (const Rect& mark : board->MarksAt(cell))
        hidden += MarkWeight * hand.Hides(Rect::Around(mark.Center(), mark.Size() + 2 * margin), false);
    hidden += PictureWeight * hand.Hides(pictureOf(cell), true);
    // An item of the chain of the one that a drag ends on makes the pair that the step is about, as where scissors
    // take an item down beside one of the level below ("where two would make a pair").
    const Vantor::Ptr<GameLogic::MergeBoard> merge = kinMatters ? board->CurrentBoard() : nullptr;
    const auto chainAt = [&](Coordinate at) -> const void* {
        const Vantor::Shared<GameLogic::MergeItem> item = merge ? merge->GetItemAtPosition(at) : nullptr;
        return item ? item->MergeChain().Get() : nullptr;
    };
    const void* kin = chainAt(cell);
    for (const Coordinate seen : SeenAround(cell)) {
        const bool weighsMost = seen == other || (kin && chainAt(seen) == kin);
        hidden += (weighsMost ? otherWeight : SeenItemWeight) * hand.Hides(pictureOf(seen), false);
    }
    const Rect onBoard =
        Rect::FromCorners({grid.TopLeft.x(), grid.BottomRight.y()}, {grid.BottomRight.x(), grid.TopLeft.y()});
    const std::vector<Vector2> middles = hand.Middles();
    for (const Vector2 middle : middles)
        if (!onBoard.Contains(middle)) hidden += OffBoardWeight / static_cast<float>(middles.size());
    // Beside an item in the board's outer columns on a phone's screen, a hand that lies beyond the board's edge reaches
    // out of the screen and is cut off.
    if (skeleton->window()) hidden += OffWindowWeight * hand.Outside(DrawnArea(*skeleton->window()));
    return hidden;
}

float TutorialHandController::HiddenBy(HandPose pose, Coordinate cell, Coordinate newest) const {
    return HiddenBy(pose, cell, TipOf(cell, pose, true), newest, NewItemWeight);
}

// A tap on a HUD button, which stands at the window's edge and often in its corner: the finger rests on the button,
// near the edge or the corner that the hand lies beyond, and the hand lies beside the button, not over its face nor its
// word, and wholly inside the window. Of the poses and places that do so, the first that hides the least of the button,
// of the words on the screen (the step's line) and of the buttons around it wins: under the point that the story gave,
// then in the button's corner.
void TutorialHandController::LayBesideButtonAt(Vector2 point) {
    auto* skeleton = qobject_cast<Skeleton*>(_tutorialHand.Get());
    if (!skeleton || !skeleton->window()) return;
    const ButtonSurroundings around = SurroundingsOf(point, *skeleton->window());
    if (!around.Button) return;
    const Rect* button = &*around.Button;
    const float inset = FingerInsideButton * std::min(button->Width, button->Height);
    const float left = button->X + inset, right = button->X + button->Width - inset;
    const float bottom = button->Y + inset, top = button->Y + button->Height - inset;
    float least = std::numeric_limits<float>::max();
    for (const HandPose pose : ButtonPoses) {
        // A level hand points across at the button's middle height, from its side.
        const float y = pose.Level ? std::clamp(point.y(), bottom, top) : pose.Raised ? top : bottom;
        for (const float x : {pose.Level ? (pose.Mirrored ? left : right) : std::clamp(point.x(), left, right),
                              pose.Mirrored ? left : right}) {
            const std::optional<HandShape> hand = ShapeOf(*skeleton, {x, y}, pose);
            if (!hand) return;
            const float hidden = around.HiddenBy(*hand);
            if (hidden >= least) continue;
            least = hidden;
            SetPose(pose);
            SetWorldPosition(_tutorialHand, {x, y});
        }
    }
}

// A tap at a point of the hand's own layer or at an element, as the item bar's button that opens a chest, stands where
// the story puts its tip. Lying down to the right of it, the hand ran out of the screen's right edge beside the item
// bar's button, which stands at the bar's right end: of the four poses the first that keeps it wholly in what the game
// draws, and hides least of the buttons and the words around it, wins. On a button, whose middle the story gives, the
// finger lay over the button's word, and the hand over the time beside it: there the tip may also rest near the
// button's edge or in its corner, as beside a HUD button, and the button's words and those beside it weigh as a mark.
// The line of the step in the banner above the item bar, which asks for the tap, is what the player reads: the back
// of a hand raised above the button lay over its end ("to op" of "to open it."). Of the places that hide no more of
// the screen's edge, the other buttons and the button's words than the least, the one that hides the least of the
// line wins.
void TutorialHandController::KeepHandWhole() {
    if (!_tutorialHand) return;
    const Vector2 given = WorldPosition(_tutorialHand);
    LayWholeAt(given, false);
    // The bar that holds the button may still be growing in, as the item bar does when the item that the story asks
    // about is selected, and the time beside the button comes in the next frame: once the button stands still, the hand
    // is weighed again where it will stay. Until then it is not drawn, so that it does not jump there from where the
    // growing bar put it.
    _watchRoutine = StartRoutine([this, given, command = _commandId]() -> Routine {
        // Drawn again also when the routine is stopped, as by the next gesture.
        const auto drawn = qScopeGuard([hand = QPointer<QQuickItem>(_tutorialHand.Get())] {
            if (hand) hand->setOpacity(1);
        });
        _tutorialHand->setOpacity(0);
        const double until = Time::Now() + SettleSeconds;
        std::optional<Rect> before = ButtonHolding(given, ShownButtons());
        for (;;) {
            co_await NextFrame();
            if (_commandId != command || !_tutorialHand) co_return;
            const std::optional<Rect> now = ButtonHolding(given, ShownButtons());
            if (now == before || Time::Now() >= until) break;
            before = now;
        }
        LayWholeAt(given, true);
    });
}

void TutorialHandController::LayWholeAt(Vector2 given, bool keepUnlessBetter) {
    auto* skeleton = qobject_cast<Skeleton*>(_tutorialHand.Get());
    if (!skeleton || !skeleton->window()) return;
    const ButtonSurroundings around = SurroundingsOf(given, *skeleton->window());
    struct Place {
        HandPose Pose;
        Vector2 Tip;
    };
    std::vector<Place> places;
    for (const HandPose pose : TapPoses) places.push_back({pose, given});
    if (around.Button) {
        const Rect& button = *around.Button;
        const float inset = FingerInsideButton * std::min(button.Width, button.Height);
        const float left = button.X + inset, right = button.X + button.Width - inset;
        const float bottom = button.Y + inset, top = button.Y + button.Height - inset;
        for (const HandPose pose : ButtonPoses) {
            const float y = pose.Level ? std::clamp(given.y(), bottom, top) : pose.Raised ? top : bottom;
            for (const float x : {pose.Level ? (pose.Mirrored ? left : right) : std::clamp(given.x(), left, right),
                                  pose.Mirrored ? left : right})
                places.push_back({pose, {x, y}});
            // Above or below the button the tip may also rest at its end away from the side that the hand lies to:
            // the hand then lies along the button and reaches less far beyond it, over the end of a line above the
            // button rather than its middle.
            if (!pose.Level) places.push_back({pose, {pose.Mirrored ? right : left, y}});
        }
    }
    // What is to stay in sight comes first; of the places that hide as little of it as the least, the one that hides
    // the least of the line and the rest wins, the first of those as good.
    std::vector<Weighed> weighed;
    for (const Place& place : places) {
        const std::optional<HandShape> hand = ShapeOf(*skeleton, place.Tip, place.Pose);
        if (!hand) return;
        weighed.push_back(around.WeighedBy(*hand));
    }
    const float leastKept = std::ranges::min(weighed, {}, &Weighed::Kept).Kept;
    const auto eligible = [&](const Weighed& place) { return place.Kept <= leastKept + KeptTolerance; };
    const auto bestPlace = [&] {
        size_t best = places.size();
        for (size_t i = 0; i < places.size(); ++i)
            if (eligible(weighed[i]) && (best == places.size() || weighed[i].Sum() < weighed[best].Sum())) best = i;
        return best;
    };
    size_t best = bestPlace();
    // Where every place that keeps the rest in sight lies over the line, as on a phone, where the line runs on two
    // lines above the button and the hand comes down on it from above, the banner rises clear of the hand, above the
    // highest of those places, so that it stands where it stays whichever of them the hand takes; and once it has
    // risen for a tap, it stays up for it, where the line no longer tells the places apart. That is weighed once the
    // button stands still: while the bar grows in, the line may seem to run over places that it leaves in sight.
    if ((keepUnlessBetter && weighed[best].Line > 0) || _lineRisenFor == _commandId) {
        _lineRisenFor = _commandId;
        float top = -std::numeric_limits<float>::max();
        for (size_t i = 0; i < places.size(); ++i) {
            weighed[i].Line = 0;
            if (eligible(weighed[i])) top = std::max(top, ShapeOf(*skeleton, places[i].Tip, places[i].Pose)->Top());
        }
        best = bestPlace();
        QQuickItem* layer = _tutorialHand->parentItem();
        _tutorialHand->setProperty("lineAbove", layer ? WorldToItem(layer, {given.x(), top}).y() : 0.0);
    }
    if (keepUnlessBetter) {
        const Vector2 tip = WorldPosition(_tutorialHand);
        if (places[best].Pose == _pose && places[best].Tip == tip) return;
        const std::optional<HandShape> now = ShapeOf(*skeleton, tip, _pose);
        if (now) {
            Weighed stays = around.WeighedBy(*now);
            if (_lineRisenFor == _commandId) stays.Line = 0;
            if (eligible(stays) && stays.Sum() - weighed[best].Sum() < TurnMargin) return;
        }
    }
    SetPose(places[best].Pose);
    if (places[best].Tip != WorldPosition(_tutorialHand)) SetWorldPosition(_tutorialHand, places[best].Tip);
}

void TutorialHandController::SetPose(HandPose pose) {
    _pose = pose;
    if (!_tutorialHand) return;
    _tutorialHand->setProperty("mirrored", pose.Mirrored);
    _tutorialHand->setProperty("raised", pose.Raised);
    auto* skeleton = qobject_cast<Skeleton*>(_tutorialHand.Get());
    _tutorialHand->setProperty("turn", HandShape::LevelTurn(pose, skeleton ? BoneRotationOf(*skeleton) : 0));
}

// The board gives the centres of its cells in the space of its items.
Vector2 TutorialHandController::TipOf(Coordinate cell, HandPose pose, bool tap) const {
    const Vector2 on = !pose.Raised ? FingerOnItem
                       : tap        ? FingerOnRaisedTappedItem
                                    : Vector2(FingerOnItem.x(), -FingerOnItem.y());
    const Vector2 finger(pose.Mirrored ? -on.x() : on.x(), on.y());
    const Vector2 centre = CentreOf(cell);
    const BoardGeometry grid = BoardView()->ScreenGeometry();
    // A drag presses and lifts on its items as a tap does.
    return KeepTapOnItem(cell, pose, centre + grid.CellSize() * finger);
}

// A tap lifts the hand off its item, away from the item's middle, and the finger's tip goes with it. Lifted out of the
// item's cell it would come down beside the item, on an empty cell, on the item there or on the badge of a producer
// there, and the finger would seem to point there: the tip rests further in on its item, by as much as the lift
// carries it out, so that it presses and lifts within its item's cell on any board, in every pose. Where the tip lifts
// within the cell from its place already, as in the frame's upper corner of an item in the board's middle, it keeps
// it.
Vector2 TutorialHandController::KeepTapOnItem(Coordinate cell, HandPose pose, Vector2 tip) const {
    const EngineBoardController* board = BoardView();
    auto* skeleton = _tutorialHand ? qobject_cast<Skeleton*>(_tutorialHand.Get()) : nullptr;
    const std::optional<HandShape> shape = skeleton ? ShapeOf(*skeleton, tip, pose) : std::nullopt;
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    if (!shape || !merge) return tip;
    const BoardGeometry grid = board->ScreenGeometry();
    const Vector2 cellSize = grid.CellSize();
    if (cellSize.x() <= 0 || cellSize.y() <= 0) return tip;
    const Vector2 lifted = shape->LiftedTip();
    const Coordinate under = grid.CalculateCoordinateFromScreenPoint(lifted);
    if (under == cell) return tip;
    const Vector2 centre = CentreOf(cell);
    const Vector2 at = (tip - centre) / cellSize, lift = (lifted - tip) / cellSize;
    const float limit = 0.5f - TapInsideCell;
    // Along each axis the tip keeps within the cell both where it presses and where it is lifted; a lift longer than
    // the cell leaves the middle of the two in the middle of the cell.
    const auto keep = [limit](float place, float out) {
        const float low = std::max(-limit, -limit - out), high = std::min(limit, limit - out);
        return low <= high ? std::clamp(place, low, high) : -out / 2;
    };
    return centre + cellSize * Vector2(keep(at.x(), lift.x()), keep(at.y(), lift.y()));
}

Vector2 TutorialHandController::CentreOf(Coordinate cell) const {
    const EngineBoardController& board = *BoardView();
    const Vector2 local = board.GetUISlotPosition(cell);
    QQuickItem* items = FindObject("BoardItems", Search::All);
    return items ? LocalToWorld(items, local) : local;
}

Vector2 TutorialHandController::HandPointOf(Coordinate cell, bool tap) const {
    return ToHandsParent(TipOf(cell, _pose, tap));
}

Vector2 TutorialHandController::ToHandsParent(Vector2 world) const {
    QQuickItem* parent = _tutorialHand ? ParentOf(_tutorialHand) : nullptr;
    return parent ? WorldToLocal(parent, world) : world;
}

} // namespace Client
