// The camera of the house view. Called by the story director (through `IMapCamera`), the hotspot controller, the
// popups and the board, which block its input each for a reason of their own, and by the HUD and the decorations.
//
// The map lives in its own world: units of the estate drawing, y up, in which the camera stands at a point and shows
// `size` units above and below it (an orthographic size). `content` is the item that holds the drawing; its pivot is
// the world point `contentOrigin`, and one world unit is `pixelsPerUnit` of its own pixels. The camera moves and scales
// that item so that its own position lies in the middle of its object.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <QVector3D>

#include "client/app/singleton.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/story/camera_targets.h"

namespace Client {

/// What the story director asks of the map camera.
class IMapCamera {
public:
    virtual void ScrollToHotspot(GameLogic::HotspotId hotspotId, std::function<void()> callback) = 0;
    /// The screen point of the hotspot's marker; none without a camera, marker or identifier.
    virtual std::optional<QVector3D> GetHotspotScreenPosition(GameLogic::HotspotId hotspotId) = 0;
    /// Bypasses the reasons for which input is blocked.
    virtual void SetInputCheckDisabled(bool disabled) = 0;

protected:
    ~IMapCamera() = default;
};

class MapCamera : public SceneBoundSingleton<MapCamera>, public IMapCamera, public Engine::IWheelHandler {
    Q_OBJECT
    QML_ELEMENT
    /// Moved and scaled by the camera; nothing else may place it.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, content)
    ENGINE_PROPERTY(QVector2D, contentOrigin, QVector2D(0, 0))
    ENGINE_PROPERTY(float, pixelsPerUnit, 100)
    /// The part of the screen that the HUD leaves free; without it no marker is kept clear of the HUD.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, freeArea)
    /// The house view's own buttons over the map beside the HUD's, such as the offers down its side: each child that
    /// shows is one, which the camera keeps what it brings in clear of as it does the HUD's.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, sideButtons)

public:
    using Callback = std::function<void()>;
    /// The reasons to block input, one per caller.
    enum class Holder { DialogueRunner, Board, Menus, DebugItemList };

    /// Off the estate, where the camera waits for the story's first line to place it.
    static constexpr Engine::Vector2 DefaultPosition{-498, 4.71f};
    /// Where a map start that no dialogue meets shows the estate: the house, as the opening's first line does.
    static constexpr GameLogic::CameraTargetName HomeTarget = GameLogic::CameraTargetName::GrandmasHouse;
    static constexpr float PanSpeed = 40;
    static constexpr float ZoomSpeedTouch = 0.019f;
    static constexpr float ZoomSpeedMouse = 0.5f;
    static constexpr std::array<float, 2> DefaultBoundsX{-10, 5};
    static constexpr std::array<float, 2> DefaultBoundsY{-18, -4};
    static constexpr std::array<float, 2> ZoomBounds{4, 11};
    static constexpr std::array<float, 2> XSpeedAtZoomLevels{0.11f, 0.313f};
    static constexpr std::array<float, 2> YSpeedAtZoomLevels{0.2f, 0.552f};
    static constexpr float ScrollSeconds = 1;
    static constexpr float ZoomTweenSeconds = 0.75f;
    /// Scrolls to a hotspot end this far below its marker.
    static constexpr float HotspotScrollDrop = 1;
    /// The gentle pan that brings a marker out from under the HUD.
    static constexpr float ClearOfHudSeconds = 0.6f;

    static float ZoomTargetSize(GameLogic::CameraZoomTarget target);

    /// Replaces the built-in bounds until the next map start: x from left to right, y from bottom to top.
    static void SetBounds(float leftX, float rightX, float topY, float bottomY);
    static std::array<float, 2> BoundsX();
    static std::array<float, 2> BoundsY();

    // IMapCamera
    void ScrollToHotspot(GameLogic::HotspotId hotspotId, std::function<void()> callback) override;
    std::optional<QVector3D> GetHotspotScreenPosition(GameLogic::HotspotId hotspotId) override;
    void SetInputCheckDisabled(bool disabled) override;

    // Jumps, none of them clamped.
    void MoveToDefault();
    void ZoomToDefault();
    void MoveToWorldPosition(Engine::Vector2 position);
    void MoveToWorldPositionAndDelayBeforeContinue(Engine::Vector2 position, float delaySeconds, Callback callback);
    /// Nothing when the hotspot or its identifier is missing.
    void MoveToHotspot(GameLogic::HotspotId hotspotId);

    // Scrolls of one second, none of them clamped.
    void ScrollToWorldPosition(Engine::Vector2 position, Callback callback = {});
    void ScrollToCameraTarget(GameLogic::CameraTargetName target, Callback callback);
    void ScrollToDecorationSlot(int slot, Callback callback);
    void ScrollToClosestDecorationSlot(bool onlySlotsWithDecoration, Callback callback);
    void TweenZoomTo(GameLogic::CameraZoomTarget target);

    /// Looks at the markers on the first frame that the story, the popups and the player leave the camera alone: one
    /// that lies under the HUD is brought into sight by a gentle pan. The moves to a hotspot ask for it when
    /// they end, the story's moves of the camera in its scenes, and the hotspot controller when new markers appear.
    void KeepMarkersClearOfHud() { _toCome.Markers = true; }
    bool KeepsMarkersClearOfHud() const { return _toCome.Markers; }
    /// The same look, followed by one for a character that a button covers, for a view that the game chose or shows
    /// anew: a map start's, the way back from a board's, the one that the decorating leaves.
    void KeepMarkersAndCharactersClearOfHud() {
        _toCome.Markers = true;
        _toCome.Character = true;
    }
    /// What the HUD leaves of the screen for the map to be seen in: its free part, below the title bar and between
    /// the side buttons, and, where the buttons are told, the gaps between them as well: a spot within `Open` that
    /// none of the `Buttons` covers. Each button is grown by the room that the HUD keeps around it.
    struct HudLayout {
        Engine::Rect Screen;
        Engine::Rect Free;
        Engine::Rect Open;
        std::vector<Engine::Rect> Buttons;

        /// Without buttons only the free part.
        static HudLayout FreePartOnly(const Engine::Rect& screen, const Engine::Rect& free);
        /// Whether the area lies in sight, or is off by less than a pixel.
        bool Clear(const Engine::Rect& area) const;
        /// The largest parts in sight, the free part first: each spot in sight lies in one at least.
        std::vector<Engine::Rect> Rooms() const;
    };
    /// How far the screen must move to bring a marker that lies partly on it, but not wholly in sight, into sight
    /// without taking another marker out of it; the marker nearest the free part's middle first, and for it the
    /// shortest move. Where none can come in and a `reach` is given, one that lies across the screen's edge leaves the
    /// screen wholly instead, by the shortest move within the reach and its own length that keeps every marker in
    /// sight so and brings none off the screen half in. None when every marker on the screen is clear, or none can be
    /// brought in or off.
    static std::optional<Engine::Vector2> ShiftClearOfHud(const std::vector<Engine::Rect>& markers,
                                                          const HudLayout& layout,
                                                          std::optional<float> reach = std::nullopt);
    static std::optional<Engine::Vector2> ShiftClearOfHud(const std::vector<Engine::Rect>& markers,
                                                          const Engine::Rect& screen, const Engine::Rect& free) {
        return ShiftClearOfHud(markers, HudLayout::FreePartOnly(screen, free));
    }

    /// The look at the markers after a move to a task: that task's marker and what lies around it come first. The view
    /// that the move comes to is the game's choice, as a map start's is: a character that its look leaves under a
    /// button or across the screen's edge is looked for after it.
    /// The story may hold the camera at that view while its hand points at the marker, which the hand follows: the
    /// look then runs all the same, as soon as nothing else holds the camera.
    void LookAtTask(GameLogic::HotspotId hotspotId) {
        _toCome.Markers = true;
        _toCome.Task = hotspotId;
        _toCome.Character = true;
        _toCome.EvenAsTheStoryHolds = true;
    }
    /// What a move to a task shows, on the screen as it stands.
    struct TaskView {
        Engine::Rect Marker;
        /// The pictures on the estate that the task changes, none where nothing of them shows.
        std::optional<Engine::Rect> Target;
        std::vector<Engine::Rect> Characters;
        std::vector<Engine::Rect> OtherMarkers;
        /// How far the screen may move for what comes after the marker.
        float Reach = std::numeric_limits<float>::max();
    };
    /// How far, in the map's world, a look at a task may pan for what lies beside its marker: the task stays about
    /// where the move put it, and what the look brings in lies near it.
    static constexpr float TaskLookReach = 1;
    /// How far the screen must move to bring the task into sight: its marker first; then, each only where all that
    /// comes before stays in sight and the move stays within reach, the pictures that it changes, the characters on the
    /// screen (those that a button covers brought in, those in sight kept so, the nearest the marker first) and the
    /// other markers on the screen, the nearest first. Of those, what cannot come in, under a button or across the
    /// screen's edge, then leaves the screen where a move within reach and the area's own length can take it wholly
    /// off, the markers before the characters, and what lies off the screen stays off or comes wholly in. The shortest
    /// move that does so. None when nothing need move, or the marker cannot come in.
    static std::optional<Engine::Vector2> ShiftToShowTask(const TaskView& task, const HudLayout& layout);

    /// Looks, as for the markers, at a character who is to speak: one whose figure lies under the HUD or across the
    /// screen's edge, or whose bubble could not stand right over it, is brought by a gentle pan into sight with its
    /// bubble's room above it, unless that would take the marker that the camera looks at out of sight.
    /// One who stands wholly off the screen is looked for only `evenOffTheScreen`: for a line that the story has her
    /// say, which no one would read were she left out of sight.
    void KeepSpeakerClearOfHud(QQuickItem* figure, QQuickItem* bubblePoint, bool evenOffTheScreen = false);
    /// The same look at a character that has come to stand where the camera leaves it under a button or across the
    /// screen's edge, unless a look at the one who is to speak waits already. One who came `byALook`, chosen anew for
    /// a camera that a scroll or a look moved, is looked at as one that a button covers on a view that the game chose,
    /// and may be taken off the screen.
    void KeepCharacterClearOfHud(QQuickItem* figure, QQuickItem* bubblePoint, bool byALook = false);
    bool KeepsSpeakerClearOfHud() const { return _toCome.Speaking.has_value(); }
    /// Asked as the player comes back from a board: on the first frame that the story, the popups and the player
    /// leave the camera alone, where no marker of an open task is on the screen at all, it scrolls to one, the
    /// nearest of those that can be done now, else the nearest; a marker on the screen is brought clear of the HUD.
    void LookForAnOpenTask() { _toCome.OpenTask = true; }
    bool LooksForAnOpenTask() const { return _toCome.OpenTask; }
    /// The task that a look from `cameraPosition` goes to, given each marker's place in the map's world and whether
    /// it can be done now: none while any marker lies on the `screen`.
    struct TaskMarker {
        GameLogic::HotspotId Id;
        Engine::Rect OnScreen;
        Engine::Vector2 InWorld;
        bool Ready = false;
    };
    static std::optional<GameLogic::HotspotId> TaskToLookFor(const std::vector<TaskMarker>& markers,
                                                             const Engine::Rect& screen,
                                                             Engine::Vector2 cameraPosition);
    /// Whether the last look at a speaker left her where she stood because bringing her in would have taken the marker
    /// looked at out of sight; a new look forgets it.
    bool SpeakerLeftForTheMarker() const { return _speakerLeftForTheMarker; }
    /// The shortest move of the screen that puts the figure in sight and the point that its bubble follows within
    /// `bubblePointRoom`, where the bubble can stand right over it, and keeps the marker that the camera looks at, of
    /// those in sight the one nearest the middle, in sight. Where the figure cannot come in beside that marker, the
    /// point that its bubble follows comes into sight instead; where the bubble's room cannot hold, the figure's alone;
    /// the whole figure is brought in where any move can. None when nothing need move, the figure lies wholly off the
    /// screen (unless `evenOffTheScreen`) or is larger than any part in sight, or not even its bubble's point can come
    /// in without the marker's leaving.
    static std::optional<Engine::Vector2> ShiftToShowSpeaker(const Engine::Rect& figure, Engine::Vector2 bubblePoint,
                                                             const Engine::Rect& bubblePointRoom,
                                                             const std::vector<Engine::Rect>& markers,
                                                             const HudLayout& layout, bool evenOffTheScreen = false);
    static std::optional<Engine::Vector2> ShiftToShowSpeaker(const Engine::Rect& figure, Engine::Vector2 bubblePoint,
                                                             const Engine::Rect& bubblePointRoom,
                                                             const std::vector<Engine::Rect>& markers,
                                                             const Engine::Rect& screen, const Engine::Rect& free,
                                                             bool evenOffTheScreen = false) {
        return ShiftToShowSpeaker(figure, bubblePoint, bubblePointRoom, markers, HudLayout::FreePartOnly(screen, free),
                                  evenOffTheScreen);
    }
    /// How far the screen must move, at most `reach`, to bring a figure that a button covers into sight, or, where it
    /// lies across the screen's edge, wholly off the screen, with every marker in sight kept so, every other figure in
    /// sight kept so or taken off the screen, and nothing off the screen brought half in: the shortest such move, into
    /// sight before off. To leave the screen, and where it can do neither to come into sight, the move may go as far
    /// beyond the reach as the figure is long. None where there is none.
    static std::optional<Engine::Vector2> ShiftToShowCovered(const Engine::Rect& figure,
                                                             const std::vector<Engine::Rect>& markers,
                                                             const std::vector<Engine::Rect>& others,
                                                             const HudLayout& layout, float reach);
    /// The largest parts of the screen that the `buttons` leave: every spot on it that no button covers lies in one
    /// at least.
    static std::vector<Engine::Rect> RoomsBetween(const Engine::Rect& screen, const std::vector<Engine::Rect>& buttons);
    /// How deep into the screen an area must reach to count as on it: a sliver at its edge no deeper than this, less
    /// than a pixel on a phone, is not seen, and what lies so is off the screen to every look.
    static constexpr float EdgeSliver = 2;
    /// Whether any of the area shows on the screen, more than a sliver at its edge.
    static bool OnTheScreen(const Engine::Rect& area, const Engine::Rect& screen);
    /// The part of the screen that the HUD leaves free; the whole view without a HUD.
    Engine::Rect FreeArea() const;
    /// Where the HUD's buttons and its title bar stand, and the house view's side buttons, each with the badges over
    /// it; none without a HUD.
    std::vector<Engine::Rect> HudButtonAreas() const;
    /// The HUD as it stands now around the map.
    HudLayout Layout() const;
    /// Whether the area lies in sight: on the screen and under none of the HUD's buttons.
    bool IsClearOfHud(const Engine::Rect& area) const { return Layout().Clear(area); }
    /// The screen's part in which the map is seen.
    Engine::Rect View() const;

    Engine::Vector2 GetCameraPosition() const { return _position; }
    float OrthographicSize() const { return _size; }
    bool IsCameraStill() const { return !_mouseOrTouchStarted && !_isVelocityPanning; }
    /// Whether the camera's last move was a scroll or one of its own looks, rather than the player's finger or a jump.
    bool RestsWhereItLooked() const { return _restsWhereItLooked; }
    bool MouseOrTouchStarted() const { return _mouseOrTouchStarted; }
    bool IsVelocityPanning() const { return _isVelocityPanning; }
    float XSpeedFactor() const { return _xSpeedFactor; }
    float YSpeedFactor() const { return _ySpeedFactor; }
    /// Half the visible width and height, in world units.
    Engine::Vector2 HalfExtents() const;

    // Between the map's world and the screen, as the camera stands now.
    Engine::Vector2 WorldToScreen(Engine::Vector2 world) const;
    Engine::Vector2 ScreenToWorld(Engine::Vector2 screen) const;
    /// The object's pivot in the map's world, wherever the camera stands.
    Engine::Vector2 MapPositionOf(Engine::ObjectArg object) const;
    /// A point of the map's world given relative to the object's pivot, in its own units.
    Engine::Vector2 MapPositionOf(Engine::ObjectArg object, Engine::Vector2 localPoint) const;

    // Input blocking: `disableInput` holds while any of the four reasons does.
    void DisableInputDialogueRunner() { DisableInput(Holder::DialogueRunner); }
    void AllowInputDialogueRunner() { AllowInput(Holder::DialogueRunner); }
    void DisableInputMergeBoard() { DisableInput(Holder::Board); }
    void AllowInputMergeBoard() {
        AllowInput(Holder::Board);
        LookForAnOpenTask();
    }
    void DisableInputMenus() { DisableInput(Holder::Menus); }
    void AllowInputMenus() { AllowInput(Holder::Menus); }
    void DisableInputDebugMenuItemsList() { DisableInput(Holder::DebugItemList); }
    void AllowInputDebugMenuItemsList() { AllowInput(Holder::DebugItemList); }
    void DisableInputCheck() { _disableInput = true; }
    void AllowInputCheck();
    void DisableInput(Holder holder);
    void AllowInput(Holder holder);
    bool IsInputDisabled() const { return _disableInput; }
    bool IsDisabledFor(Holder holder) const { return _disabledFor[static_cast<int>(holder)]; }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnWheel(const Engine::PointerEvent& event) override;

private:
    struct Pointer {
        int Id;
        Engine::Vector2 Position;
    };
    enum class Phase { Began, Moved, Stationary, Ended };
    struct Touch {
        int Id;
        Engine::Vector2 Position;
        Phase TouchPhase;
    };

    void HandleTouch(const std::vector<Touch>& touches);
    enum class MouseButton { Up, Pressed, Held, Released };
    void HandleMouse(MouseButton button, Engine::Vector2 at);
    void PanTo(QVector3D position);
    void Zoom(float offset, float speed);
    void ClampToBounds();
    void RecomputeSpeedFactors();
    void SetPosition(Engine::Vector2 position);
    void SetSize(float size);
    void ApplyToContent() const;
    bool BeganOnMap(int pointerId) const;
    Engine::Vector2 ViewportSize() const;
    Engine::Tween ScrollTo(Engine::Vector2 position, const QEasingCurve& ease, Callback callback,
                           float seconds = ScrollSeconds);
    void BringMarkersClearOfHud();
    /// The looks at a task's view that run while the story holds the camera there.
    void BringTheTaskViewInAsTheStoryHolds();
    /// Whether the look found a marker, or a speaker, to bring in, and began the pan.
    bool BringTheMarkersIn();
    bool BringSpeakerClearOfHud();
    /// Whether the look found a character on the screen, or `only` that one, whom a button of the HUD covers or the
    /// screen's edge cuts and who can come into sight, or else leave the screen wholly, with the markers in sight kept
    /// so, and began the pan.
    /// The `speaker` whom a look has just brought in is kept in sight as the markers are, or, where only the point
    /// that her bubble follows came in, that point.
    bool BringCoveredCharacterIn(const QQuickItem* only = nullptr, QQuickItem* speaker = nullptr,
                                 QQuickItem* speakersPoint = nullptr);
    /// The look for a covered character that follows another look: the speaker whom that look brought in, if any,
    /// is kept in sight, whether the camera is free or the story holds it at a task's view.
    bool BringCoveredCharacterInBesideTheSubject();
    /// The gentle pan of the looks at the markers, which the looks at a speaker and a covered character wait for.
    void PanGentlyBy(Engine::Vector2 shift, Callback done = {});
    /// How many of the markers shown lie in sight.
    int MarkersInSight() const;
    /// How many of the characters shown lie on the screen but not in sight, under a button or across its edge.
    int CharactersHalfHidden() const;
    /// Whether a button of the HUD, or a side button, is still growing in, shrinking away or pressed.
    bool HudButtonsMove() const;
    /// The HUD's buttons and title bar, and the house view's side buttons, that show now.
    std::vector<QQuickItem*> ShownHudButtons() const;
    /// Asks for the looks at the markers and the characters when a button comes to show beside those that showed.
    void LookAgainWhereAButtonComes();
    /// Whether the look found the marker of the task that the last move went to, and then whether it began a pan.
    std::optional<bool> BringTheTaskIn(GameLogic::HotspotId task);
    /// Whether the look found a task to scroll to and began the scroll.
    bool ScrollToAnOpenTask();
    /// Frees the camera's input.
    void LetGo();
    /// A press on the map, or a move that someone asks for, takes over from the pan and from a look still to come.
    void StopKeepingMarkersClear();
    Engine::Routine ShowTheEstateUnlessTheStoryDoes();
    enum class Mover { Scroll, Other };
    /// A move that is not one of the camera's own looks: a scroll that the game asks for, or the player's finger or
    /// a jump.
    void MovedBy(Mover mover);
    /// Brings a character who says the line of a scene in its full view between the scene's banners, whole.
    void KeepTheScenesSpeakerInSight();
    /// A finger or the mouse pressed on the map, two fingers put on it, or a zoom by the wheel or a pinch: what the
    /// player does takes over from every look, and the camera then rests where the player left it.
    void PlayersOwnMove();

    Engine::Vector2 _position;
    float _size = 4.9f;
    QVector3D _lastPanPosition;
    int _panFingerId = 0;
    bool _wasZoomingLastFrame = false;
    std::array<Engine::Vector2, 2> _lastZoomPositions;
    bool _isVelocityPanning = false;
    QVector3D _panVelocity;
    bool _disableInput = true;
    std::array<bool, 4> _disabledFor{true, false, false, false};
    bool _restsWhereItLooked = false;
    /// Whether a dialogue has blocked or freed the camera since the start, which ends the wait for the story.
    bool _storyHeldInput = false;
    bool _mouseOrTouchStarted = false;
    float _xSpeedFactor = 1;
    float _ySpeedFactor = 1;

    // What the pointers did since the last frame.
    std::vector<Pointer> _lastPointers;
    bool _mouseWasDown = false;
    float _wheelNotches = 0;
    struct Speaker {
        Engine::Ref<QQuickItem> Figure;
        Engine::Ref<QQuickItem> BubblePoint;
        bool EvenOffTheScreen = false;
        /// Whether a look's own pan brought her there, and she may leave the screen where she cannot come into sight.
        bool MayLeave = false;
    };
    /// The looks that wait for the camera to rest, all of which a move that someone asks for gives up at once.
    struct LooksToCome {
        bool Markers = false;
        /// Back from a board: the look for an open task.
        bool OpenTask = false;
        /// The task that the last move went to, whose marker the look at the markers puts first.
        std::optional<GameLogic::HotspotId> Task;
        /// Whether the look at the markers turns to a character whom a button covers, as on the house that a map
        /// start shows.
        bool Character = false;
        /// One who is to speak, or who came to stand under a button or across the screen's edge.
        std::optional<Speaker> Speaking;
        /// The speaker whom the last look brought in, whom the look for a character then keeps in sight.
        std::optional<Speaker> Subject;
        /// Whether the looks at the markers and at a character run while the story alone holds the camera, outside a
        /// scene in its full view, as after a move to a task: only those of that task's view, until they have run or
        /// the story lets the camera go.
        bool EvenAsTheStoryHolds = false;
    };
    LooksToCome _toCome;
    /// How many looks for a character who came to stand under a button or across the screen's edge the camera
    /// has made since the last move that was not such a look.
    int _characterLooks = 0;
    static constexpr int MaxCharacterLooks = 2;
    bool _speakerLeftForTheMarker = false;
    /// The line of the scene on the screen, and how many looks at its speakers the camera has made: a pan may bring
    /// a character to another spot, and the looks end after a few.
    int _sceneLine = -1;
    int _sceneLooks = 0;
    static constexpr int MaxSceneLooks = 2;
    /// How long after a scene its title bar takes to come back, with a frame to spare.
    static constexpr float HudBackAfterSceneSeconds = 0.3f;
    bool _hudComingBack = false;
    /// The buttons that showed at the last frame; none before the HUD's first.
    std::vector<QQuickItem*> _buttonsShown;
    Engine::Tween _clearOfHud;
};

} // namespace Client
