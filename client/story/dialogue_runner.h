// Plays one dialogue at a time: the lines of a story element, each in the view that it names. It decides when a line is
// left (at once, on a tap, or when the camera has arrived), which taps it takes, and reports each finished dialogue to
// the player model and the director. It also owns the cover behind which the screen changes between the house and a
// board. Its object is on screen while a dialogue waits, shows or is being hidden.
#pragma once

#include <functional>
#include <optional>

#include "client/app/singleton.h"
#include "client/story/dialogue/compact_dialog_runner.h"
#include "client/story/dialogue/dialogue_input_blocking.h"
#include "client/story/dialogue/generic_dialog_runner.h"
#include "client/story/dialogue/sms_dialogue_runner.h"
#include "client/story/dialogue_controller.h"
#include "client/ui/animation/animation_runner.h"
#include "logic/board/merge_board_id.h"
#include "logic/player/story/scripted_event_context.h"
#include "logic/player/story/story_element_info.h"
#include "sdk/core/events/event.h"

namespace Client {

class IMenuSection;

class DialogueRunner : public SceneBoundSingleton<DialogueRunner>,
                       public IDialogueController,
                       public GameLogic::ISharedDialogueController {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::GenericDialogRunner, genericDialogRunner)
    ENGINE_REFERENCE(Client::CompactDialogRunner, compactDialogRunner)
    ENGINE_REFERENCE(Client::SMSDialogueRunner, smsDialogRunner)
    ENGINE_REFERENCE(Client::ClickBlocker, inputBlockerFullscreen)
    ENGINE_REFERENCE(Client::ClickBlocker, inputBlockerLowerDialog)
    ENGINE_REFERENCE(Client::ClickBlocker, inputBlockerCompactDialog)
    ENGINE_REFERENCE(Client::ClickBlocker, inputBlockerSkip)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, engineUIGenericRunner)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, engineUICompactRunner)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, engineUISMSRunner)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, engineUICompactRunnerCloseButton)
    /// Leaves the three interface roots alone when the view changes.
    ENGINE_PROPERTY(bool, engineUIDisabled, false)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, skipButton)
    /// A layer under the popups. The banner and the phone lie there, with their catcher and the skip button, so that a
    /// popup opened over them covers them; a line that takes every tap, and one that a popup started while that popup
    /// is on top, stay here, over the popups. The full view goes there, with its catchers and skip button, while a
    /// popup opened during its scene is open. Without it, they always stay here.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, bannerLayer)
    ENGINE_OPTIONAL_REFERENCE(Client::AnimationRunner, splash)
    /// The skeleton of the cover, with the states "TransitionAppear" and "TransitionDisappear". It catches the taps
    /// while it covers the screen.
    ENGINE_OPTIONAL_REFERENCE(Client::AnimationRunner, screenTransition)

public:
    static constexpr double SplashDestroyDelayInSeconds = 3;

    /// The catcher of taps on the skip button's place, which tests tap.
    ClickBlocker* InputBlockerSkip() const { return _inputBlockerSkip.Get(); }

    // The director's.
    bool IsDialogCompleted() const override { return _dialogueHasCompleted; }
    bool IsDialogueShown() const override;
    bool IsDialogueUpOrDue() const override {
        return IsDialogueShown() || (_waitingForStart && !_dialogueHasCompleted);
    }
    bool IsUpOrDue(std::string_view storyDefinitionId) const override {
        return IsDialogueUpOrDue() && _stepToPlayback &&
               _stepToPlayback->StoryDefinitionId.ToString() == storyDefinitionId;
    }
    bool WasReadToItsEnd(std::string_view storyDefinitionId) const override {
        return _readToItsEnd && _dialogueHasCompleted && _stepToPlayback &&
               _stepToPlayback->StoryDefinitionId.ToString() == storyDefinitionId;
    }
    void StartPlaybackOf(const GameLogic::StoryElementInfo& storyDefinition, float startDelay) override;
    void StartLessonOf(const GameLogic::StoryElementInfo& storyDefinition, float startDelay) override;
    Q_INVOKABLE void HideDialog() override;
    Q_INVOKABLE void NextStep() override;
    void EndIfPlaying(std::string_view storyDefinitionId) override;

    // The shared logic's.
    bool DialogueIsOpen() const override { return IsDialogueShown(); }

    /// Whether the line on screen is a lesson's last, which stays up until its step ends it and takes no tap.
    bool HoldsLine() const;
    /// Shows the lesson's line again where it has gone while its step goes on: the board was left, or another line
    /// took its place. The hand calls it as it comes back.
    void ShowLessonAgain();

    /// Ends the dialogue at once, as completed; the skips use it.
    void ForceHideDialog();
    Q_INVOKABLE void SkipButtonAction();
    Q_INVOKABLE void TopCloseButtonClicked();
    void PreviousStep();
    void ResetStep();
    /// Whether the house map is to ignore its taps.
    bool IsWorldInputBlocked() const { return _inputBlocking.IsWorldInputBlocked(); }
    /// Whether the objects of the house map, its markers, characters and droplets, are to ignore their taps: also
    /// while a scene plays over the estate, which leaves the map to be panned. A goal opened from it would lie over the
    /// scene, and its way to a board would cut the scene short.
    bool HoldsTheMapsTaps() const { return IsWorldInputBlocked() || _cutSceneShown; }
    void HideSplash();

    /// Calls back once the screen is covered, unless it is hidden or shown again before. A dialogue on screen ends.
    void ShowScreenTransition(std::function<void()> callOnComplete);
    void HideScreenTransition();

    /// The element last started; it stays after the dialogue has ended.
    const GameLogic::StoryElementInfo* StepToPlayback() const { return _stepToPlayback.Get(); }
    GameLogic::DialogMode CurrentMode() const { return _dialogMode; }
    bool IsCutSceneShown() const { return _cutSceneShown; }
    /// Whether the banner lies under the popups, which cover it.
    bool AreBannersUnderPopups() const { return _bannersUnderPopups && !LiesOverItsPopup(); }
    DialogState State() const { return _dialogState; }
    int32_t DialogueIndex() const { return _dialogueIndex; }

    /// Raised on moving to another line, but not for the first line of a dialogue.
    Vantor::Event<GameLogic::DialogItemId> DialogueChanged;

protected:
    void OnAwake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Rows of the config, which outlives the scene's dialogues.
    using Element = Vantor::Ptr<const GameLogic::StoryElementInfo>;

    IDialogueRunner& CurrentDialogueRunner() const;
    void ShowDialog();
    void SwitchOff();
    Engine::Routine StartRoutine(float startDelay);
    bool OpensInTheFullView() const;
    static bool PopupIsOpen();
    void ShowLine(int32_t index);
    void SwitchViewIfNeeded(GameLogic::DialogMode mode);
    void SendLayoutEvents(const GameLogic::DialogItemInfo& line);
    void RecordVisibility(GameLogic::DialogLayoutEvent sent);
    void MoveCamera(const GameLogic::DialogItemInfo& line);
    /// Starts the dialogue; `reportStep` reports it as the tutorial step that the player has reached.
    void Play(const GameLogic::StoryElementInfo& storyDefinition, float startDelay, bool reportStep);
    void PlayMapSteps(const GameLogic::DialogItemInfo& line);
    void Advance();
    void Complete();
    void Hide(Element hidden);
    void ReportFinished(Element finished);
    void ScrollingCompleted();
    void SendViewAnalytics(int32_t index, bool skipped, Vantor::VantDuration duration);
    Vantor::VantDuration StampTime();
    void ScreenTransitionCompleted(const Engine::TrackEntry& entry);
    bool CameraReady() const;
    bool HotspotsReady() const;
    void WatchPopups();
    void PlaceBanners();
    /// Whether the line lies over the popup that started it, which is still the one on top.
    bool LiesOverItsPopup() const;
    void UpdateCutScene();
    /// Chooses which catchers take the taps for the dialogue on screen.
    void TakeInput();

    DialogueInputBlockers _blockers;
    DialogueInputBlocking _inputBlocking{_blockers};

    Element _stepToPlayback;
    /// The lesson whose line is to stay up, until its step ends it, and the board that it was started on, if any: it
    /// comes back only where it was begun, on the house view or on that board.
    Element _lesson;
    std::optional<GameLogic::MergeBoardId> _lessonBoard;
    std::vector<Vantor::Ptr<const GameLogic::DialogItemInfo>> _dialoguesToShow;
    int32_t _dialogueIndex = 0;
    GameLogic::DialogMode _dialogMode = GameLogic::DialogMode::None;
    DialogState _dialogState = DialogState::None;
    bool _leftCharacterVisible = false;
    bool _rightCharacterVisible = false;
    bool _leftSpeechBubbleVisible = false;
    bool _rightSpeechBubbleVisible = false;
    bool _moveToNextDialogId = false;
    /// Once set, it stays set until the next start.
    bool _moveToNextDialogIdAtEndOfScrolling = false;
    bool _dialogueHasCompleted = false;
    /// Whether the dialogue last started was ended by the player: its last line left, or a skip.
    bool _readToItsEnd = false;
    Vantor::VantTime _lastTime;
    std::function<void()> _callAfterScreenTransitionIsHalfDone;
    Engine::RoutineHandle _startRoutine;
    bool _waitingForStart = false;
    bool _closingUICompactRunner = false;
    Vantor::Subscription _playbackRequests;
    Vantor::Subscription _popups;
    /// The parent that the scene gave the banners, to which they return over the popups.
    QQuickItem* _bannersHome = nullptr;
    bool _bannersUnderPopups = false;
    /// Whether a popup was open when the line began: the popup that started it.
    bool _startedUnderPopup = false;
    /// The object of that popup, which the line speaks of: it lies over it, undimmed, until another popup opens over
    /// it. Held until the dialogue is switched off, and lost with the object when the stack releases the popup, so that
    /// no later popup, one made anew at the same place included, passes for it.
    Engine::Ref<QQuickItem> _startingPopup;
    bool _placedOverItsPopup = false;

    /// Whether a scene of the story is on screen, which the HUD makes way for and under which the estate takes no taps:
    /// a dialogue in the full view, or a banner that may be skipped.
    ENGINE_OBSERVABLE(bool, cutSceneShown, false)
    /// Whether a banner or the phone is on screen, whose skip button stands above it, clear of the title bar.
    ENGINE_OBSERVABLE(bool, bannerShown, false)
};

} // namespace Client
