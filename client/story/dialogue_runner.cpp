#include "client/story/dialogue_runner.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/story/board_visibility.h"
#include "client/story/dialogue/dialogue_analytics.h"
#include "client/story/dialogue/dialogue_stage.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/story/tutorial_skip_list.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/sound/music_requests.h"
#include "client/ui/texts/localization_extensions.h"
#include "engine/input/input.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/actions/story/playback_actions.h"
#include "logic/game_state_flags.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using Vantor::CLog;
using Vantor::VantDuration;
using Vantor::VantTime;
using Event = DialogLayoutEvent;

namespace {

bool MakesLeftCharacterVisible(Event event) {
    return event == Event::LeftCharacterAppear || event == Event::LeftCharacterAppearSpeaking ||
           event == Event::LeftCharacterAppearListening || event == Event::LeftCharacterSpeaking ||
           event == Event::LeftCharacterListening;
}

bool MakesRightCharacterVisible(Event event) {
    return event == Event::RightCharacterAppear || event == Event::RightCharacterAppearSpeaking ||
           event == Event::RightCharacterAppearListening || event == Event::RightCharacterSpeaking ||
           event == Event::RightCharacterListening;
}

bool HasText(const DialogItemInfo& line) {
    return line.LocalizationId && !line.LocalizationId->empty();
}

/// Player actions wait for a session; a scene without one still plays its dialogues.
void ExecuteIfInSession(Vantor::Shared<Vantor::PlayerActionBase> action) {
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    if (manager && manager->PlayerModel()) StaticActionExecutor::Instance().ExecuteAction(std::move(action));
}

/// Whether the step is the one that the player has reached last, as reported: a lesson's line that comes back with its
/// step, as on each return to the board, reports nothing new, and the report would count the step twice.
bool IsStepReached(const StoryElementInfo& step) {
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    const Vantor::Ptr<PlayerModel> player = manager ? manager->PlayerModel() : nullptr;
    return player && player->ProgressState->LastCompletedStory == step.StoryDefinitionId;
}

} // namespace

bool DialogueRunner::IsDialogueShown() const {
    return (_dialogState == DialogState::TransitionIn || _dialogState == DialogState::Visible) &&
           !_dialogueHasCompleted;
}

void DialogueRunner::OnAwake() {
    _blockers = {_inputBlockerFullscreen, _inputBlockerLowerDialog, _inputBlockerCompactDialog, _inputBlockerSkip};
    _inputBlockerFullscreen->SetAction([this] { NextStep(); });
    _inputBlockerLowerDialog->SetAction([this] { NextStep(); });
    _inputBlockerCompactDialog->SetAction([this] { TopCloseButtonClicked(); });
    if (_screenTransition) Engine::SetHitTarget(_screenTransition->Object(), false);
    if (_splash) SetActive(_splash, true);
    // The shared logic's requests arrive once the frame is over, and start at once.
    if (const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance())
        _playbackRequests = manager->DialoguePlaybackRequested.Subscribe(
            [this](const StoryElementInfo& element) { StartPlaybackOf(element, 0); });
    if (_engineUICompactRunner) _bannersHome = _engineUICompactRunner->parentItem();
    SwitchOff();
    _inputBlocking.DisableInputBlocking(false);
}

IDialogueRunner& DialogueRunner::CurrentDialogueRunner() const {
    if (_dialogMode == DialogMode::SMS) return *_smsDialogRunner;
    if (_dialogMode == DialogMode::CompactDialog) return *_compactDialogRunner;
    return *_genericDialogRunner;
}

void DialogueRunner::SwitchOff() {
    SetActive(_genericDialogRunner, false);
    SetActive(_compactDialogRunner, false);
    for (const auto* root : {&_engineUIGenericRunner, &_engineUICompactRunner, &_engineUISMSRunner})
        if (*root) SetActive(*root, false);
    SetActive(this, false);
    _moveToNextDialogId = false;
    _startingPopup = nullptr;
    _dialogMode = DialogMode::None;
    _dialogState = DialogState::Hidden;
    UpdateCutScene();
}

void DialogueRunner::ShowDialog() {
    if (!IsActive(this)) SetActive(this, true);
    CurrentDialogueRunner().ShowDialog();
    if (_dialogMode == DialogMode::GenericDialog) SharedAudioPlayer()->GoToDialogueSnapshot();
    _dialogState = DialogState::TransitionIn;
    UpdateCutScene();
}

void DialogueRunner::StartPlaybackOf(const StoryElementInfo& storyDefinition, float startDelay) {
    Play(storyDefinition, startDelay, true);
}

void DialogueRunner::Play(const StoryElementInfo& storyDefinition, float startDelay, bool reportStep) {
    if (GameStateFlags::DontShowDialogue) return;
    if (!IsActive(this)) SetActive(this, true);
    if (_startRoutine.IsRunning()) {
        _startRoutine.Stop();
        _waitingForStart = false;
    }
    if (reportStep) {
        DialoguesAnalyticsExtensions::TutorialStepCompleted(Analytics(), storyDefinition.StoryDefinitionId);
        ExecuteIfInSession(Vantor::MakeShared<ReportCurrentTutorialStep>(storyDefinition.StoryDefinitionId));
    }

    // What a start changes, it changes before returning: a pass of the director may ask at once. The skip button is
    // the new step's to show, with its first line.
    if (_skipButton) SetActive(_skipButton, false);
    _waitingForStart = true;
    _stepToPlayback = &storyDefinition;
    _dialoguesToShow.clear();
    for (const auto& line : storyDefinition.DialogItems.OrEmpty()) _dialoguesToShow.emplace_back(&line.Value.Ref());
    _dialogueIndex = 0;
    _dialogueHasCompleted = false;
    _readToItsEnd = false;
    _moveToNextDialogId = false;
    _moveToNextDialogIdAtEndOfScrolling = false;
    _startRoutine = Component::StartRoutine(StartRoutine(startDelay));
}

void DialogueRunner::StartLessonOf(const StoryElementInfo& storyDefinition, float startDelay) {
    const bool alreadyUp = _lesson == &storyDefinition && _stepToPlayback == &storyDefinition && IsDialogueUpOrDue();
    _lesson = &storyDefinition;
    _lessonBoard = VisibleBoardId();
    if (!alreadyUp) Play(storyDefinition, startDelay, !IsStepReached(storyDefinition));
}

bool DialogueRunner::HoldsLine() const {
    // While a lesson waits for its start, the line on screen is the one that it replaces.
    return _lesson && _stepToPlayback == _lesson && IsDialogueShown() && !_waitingForStart &&
           _dialogueIndex == static_cast<int32_t>(_dialoguesToShow.size()) - 1;
}

void DialogueRunner::ShowLessonAgain() {
    if (!_lesson || IsDialogueShown() || (_waitingForStart && !_dialogueHasCompleted)) return;
    // On the board that it was begun on, or on the house view: a board lesson that waits while the player is on
    // another board says nothing there, where nothing that it speaks of lies.
    if (VisibleBoardId() != _lessonBoard) return;
    // Its step was reported as the lesson began.
    Play(*_lesson, TutorialHandController::ResumeDelay, false);
}

Engine::Routine DialogueRunner::StartRoutine(float startDelay) {
    if (startDelay > 0)
        co_await Engine::WaitSeconds(startDelay);
    else
        co_await Engine::NextFrame();
    // A scene in the full view would hide an open popup and the buttons that it asks the player to answer: the scene
    // waits until the popups are gone.
    while (_waitingForStart && !_dialogueHasCompleted && OpensInTheFullView() && PopupIsOpen())
        co_await Engine::NextFrame();
    if (!_waitingForStart) co_return;
    // Ended during the wait, by an advance, a skip or a force-hide, and reported then: showing it now would block input
    // and pause the hand for a dialogue that nothing hides again.
    if (_dialogueHasCompleted) {
        _waitingForStart = false;
        co_return;
    }

    StampTime();
    WatchPopups();
    // A popup that takes input lies over the line, also one that is open already and started it; only a line that
    // takes every tap lies over the popups. Under a popup that started it, the line stands where that popup leaves it
    // in sight.
    const MenuController* menus = Engine::FindInScene<MenuController>(Engine::Search::All);
    _bannersUnderPopups = !_stepToPlayback->StealAllSteps;
    _startedUnderPopup = _bannersUnderPopups && menus && menus->HasMenuOpen();
    _startingPopup = _startedUnderPopup ? menus->GetCurrentMenu()->GetGameObject() : nullptr;
    PlaceBanners();
    if (_dialoguesToShow.empty()) {
        // Nothing to show: the dialogue is over as soon as it would have begun.
        _waitingForStart = false;
        const Element finished = _stepToPlayback;
        _dialogueHasCompleted = true;
        Director::NotifyAboutChange();
        ReportFinished(finished);
        co_return;
    }
    ShowLine(_dialogueIndex);
    ShowDialog();
    TakeInput();
    _waitingForStart = false;
}

void DialogueRunner::TakeInput() {
    // Only a dialogue that steals all steps takes every tap. The others move on at a tap on their own area and leave
    // the map to be panned and zoomed; a scene among them keeps the estate's objects deaf (`HoldsTheMapsTaps`).
    if (_stepToPlayback->StealAllSteps)
        _inputBlocking.LimitInputsToDialog();
    else
        _inputBlocking.AllowInputToOtherParts(_dialogMode);
}

bool DialogueRunner::OpensInTheFullView() const {
    return !_dialoguesToShow.empty() && _dialoguesToShow.front()->DialogMode == DialogMode::GenericDialog;
}

bool DialogueRunner::PopupIsOpen() {
    const MenuController* menus = Engine::FindInScene<MenuController>(Engine::Search::All);
    return menus && (menus->HasMenuOpen() || menus->IsInTransition());
}

void DialogueRunner::ShowLine(int32_t index) {
    const DialogItemInfo& line = *_dialoguesToShow.at(index);
    CLog::Log("SetDialogueState: {0}>> {1}", line.LocalizationId.ValueOr(""), ToString(line.DialogMode));
    if (_skipButton) SetActive(_skipButton, TutorialSkipList::CanBeSkipped(_stepToPlayback->StoryDefinitionId));
    SwitchViewIfNeeded(line.DialogMode);

    IDialogueRunner& view = CurrentDialogueRunner();
    if (line.LeftCharacter != DialogCharacterType::NoChange) view.ChangeLeftCharacterIfNeeded(line.LeftCharacter);
    view.ChangeLeftCharacterState(line.LeftCharacterState);
    if (line.RightCharacter != DialogCharacterType::NoChange) view.ChangeRightCharacterIfNeeded(line.RightCharacter);
    view.ChangeRightCharacterState(line.RightCharacterState);
    SendLayoutEvents(line);

    // The last line of a lesson stays up with its step, which ends it: there is nothing to tap it away with.
    const bool held =
        _lesson && _stepToPlayback == _lesson && index == static_cast<int32_t>(_dialoguesToShow.size()) - 1;
    if (_engineUICompactRunnerCloseButton) SetActive(_engineUICompactRunnerCloseButton, !held);

    _moveToNextDialogIdAtEndOfScrolling |= line.WaitForEndOfScrolling;
    if (!line.WaitConfirmation && !line.WaitForEndOfScrolling) _moveToNextDialogId = true;

    // A line that only stages the characters has no text, and no key to look up.
    const std::string text = HasText(line) ? Localized(line.LocalizationId) : std::string();
    if (line.NeedsTransition) {
        CLog::Log("Needs Transition: {0}", line.LocalizationId.ValueOr(""));
        CurrentDialogueRunner().SetSpeechBubbleTextInAnimationEvent(text);
    } else {
        CurrentDialogueRunner().SetSpeechBubbleText(text);
    }
    MoveCamera(line);
    PlayMapSteps(line);
}

void DialogueRunner::SwitchViewIfNeeded(DialogMode mode) {
    if (mode == DialogMode::None || mode == _dialogMode) return;

    SetActive(_genericDialogRunner, mode == DialogMode::GenericDialog);
    SetActive(_compactDialogRunner, mode == DialogMode::CompactDialog);
    if (!_engineUIDisabled) {
        if (_engineUIGenericRunner) SetActive(_engineUIGenericRunner, mode == DialogMode::GenericDialog);
        if (_engineUICompactRunner) SetActive(_engineUICompactRunner, mode == DialogMode::CompactDialog);
        if (_engineUISMSRunner) SetActive(_engineUISMSRunner, mode == DialogMode::SMS);
    }
    _leftCharacterVisible = _rightCharacterVisible = false;
    _leftSpeechBubbleVisible = _rightSpeechBubbleVisible = false;
    _dialogMode = mode;
    PlaceBanners();
    UpdateCutScene();
}

void DialogueRunner::WatchPopups() {
    if (_popups) return;
    if (auto* menus = Engine::FindInScene<MenuController>(Engine::Search::All))
        _popups = menus->OnMenuVisibilityChange.Subscribe([this](bool) { PlaceBanners(); });
}

void DialogueRunner::PlaceBanners() {
    if (!_bannerLayer || !_bannersHome) return;

    const bool banner = _dialogMode == DialogMode::CompactDialog || _dialogMode == DialogMode::SMS;
    // A line that a popup started speaks of that popup ("Tap it, and its reward is ours"): it is read over it, not
    // under its dimming, until another popup opens over both.
    _placedOverItsPopup = LiesOverItsPopup();
    QQuickItem* place = AreBannersUnderPopups() ? _bannerLayer.Get() : _bannersHome;
    // A line that a popup started stands as low as it can while that popup is open, below the popup's content.
    const MenuController* menus = Engine::FindInScene<MenuController>(Engine::Search::All);
    _bannersHome->setProperty("bannersAtFoot", _startedUnderPopup && menus && menus->HasMenuOpen());
    // A banner that a popup covers is not read through the popup's dimming: it waits unseen, as the saw's line on the
    // house view under the log's goal, until the popups over it have closed.
    const bool bannerCovered = banner && AreBannersUnderPopups() && menus && menus->HasMenuOpen();
    _bannerLayer->setOpacity(bannerCovered ? 0 : 1);
    // In the order in which they lie over each other.
    for (QQuickItem* item : {_engineUICompactRunner.Get(), _engineUISMSRunner.Get(),
                             _inputBlockerCompactDialog ? _inputBlockerCompactDialog->Object() : nullptr})
        if (item && item->parentItem() != place) item->setParentItem(place);
    // A full scene waits for the popups open before it, so a popup open over one has come while it plays: the popup
    // lies over the whole scene, its catchers included, and takes the taps until it is answered.
    const bool sceneUnderPopups = _dialogMode == DialogMode::GenericDialog && menus && menus->HasMenuOpen();
    QQuickItem* scenePlace = sceneUnderPopups ? _bannerLayer.Get() : _bannersHome;
    QQuickItem* fullscreen = _inputBlockerFullscreen ? _inputBlockerFullscreen->Object() : nullptr;
    QQuickItem* generic = _engineUIGenericRunner.Get();
    for (QQuickItem* item : {generic, _inputBlockerSkip ? _inputBlockerSkip->Object() : nullptr})
        if (item && item->parentItem() != scenePlace) item->setParentItem(scenePlace);
    // The catcher of every tap goes with the view, with a banner where the banner goes, so that the skip button above
    // it still takes its taps.
    QQuickItem* catcherPlace = banner ? place : scenePlace;
    if (fullscreen && fullscreen->parentItem() != catcherPlace) fullscreen->setParentItem(catcherPlace);
    // It lies under everything of the dialogue where it is, and the full view next above it.
    if (fullscreen) {
        const QList<QQuickItem*> children = catcherPlace->childItems();
        if (children.front() != fullscreen) fullscreen->stackBefore(children.front());
        if (generic && generic->parentItem() == catcherPlace) generic->stackAfter(fullscreen);
    }
    // The skip button goes with the banner, and with the full view.
    if (QQuickItem* skip = _skipButton.Get()) {
        QQuickItem* skipPlace = banner ? place : scenePlace;
        if (skip->parentItem() != skipPlace) skip->setParentItem(skipPlace);
    }
}

bool DialogueRunner::LiesOverItsPopup() const {
    if (!_startingPopup) return false;
    const MenuController* menus = MenuController::Existing();
    const IMenuSection* current = menus ? menus->GetCurrentMenu() : nullptr;
    return current && current->GetGameObject() == _startingPopup.Get();
}

void DialogueRunner::UpdateCutScene() {
    const bool shown = IsDialogueShown();
    _bannerShown = (_dialogMode == DialogMode::CompactDialog || _dialogMode == DialogMode::SMS) && shown;
    // A scene of the story that may be skipped is one in a banner too, and the whole HUD makes way for it as for the
    // full view; so does a decoration's arrival in its slot, which the player watches, skippable or not. A lesson's
    // banner, which cannot be skipped, leaves the buttons that it speaks of in view.
    const bool scene =
        _stepToPlayback && (TutorialSkipList::CanBeSkipped(_stepToPlayback->StoryDefinitionId) ||
                            DirectorEventGroups::IsDecorationScene(_stepToPlayback->StoryDefinitionId.ToString()));
    const bool wasShown = _cutSceneShown;
    _cutSceneShown = shown && (_dialogMode == DialogMode::GenericDialog || (_bannerShown && scene));
    // The hand would lie over the scene's words, and point at buttons that have made way for it: it steps aside for
    // the scene, and comes back after it.
    if (_cutSceneShown == wasShown) return;
    if (auto* hand = TutorialHandController::Instance()) {
        if (_cutSceneShown)
            hand->MergeBoardGoesHidden();
        else
            hand->MergeBoardGoesVisible();
    }
}

void DialogueRunner::SendLayoutEvents(const DialogItemInfo& line) {
    for (Event event : line.LayoutEvents.OrEmpty()) {
        if ((event == Event::LeftCharacterAppearSpeaking || event == Event::LeftCharacterAppearListening) &&
            _leftCharacterVisible)
            continue;
        if ((event == Event::RightCharacterAppearSpeaking || event == Event::RightCharacterAppearListening) &&
            _rightCharacterVisible)
            continue;
        if ((event == Event::SpeechBubbleAppearRight && _rightSpeechBubbleVisible) ||
            (event == Event::SpeechBubbleAppearLeft && _leftSpeechBubbleVisible))
            event = Event::SpeechBubbleNext;

        CurrentDialogueRunner().HandleDialogLayoutEvent(event);
        RecordVisibility(event);
    }
}

void DialogueRunner::RecordVisibility(Event sent) {
    if (MakesLeftCharacterVisible(sent))
        _leftCharacterVisible = true;
    else if (sent == Event::LeftCharacterDisappear)
        _leftCharacterVisible = false;
    else if (MakesRightCharacterVisible(sent))
        _rightCharacterVisible = true;
    else if (sent == Event::RightCharacterDisappear)
        _rightCharacterVisible = false;
    else if (sent == Event::SpeechBubbleAppearLeft)
        _leftSpeechBubbleVisible = true;
    else if (sent == Event::SpeechBubbleDisappearLeft)
        _leftSpeechBubbleVisible = false;
    else if (sent == Event::SpeechBubbleAppearRight)
        _rightSpeechBubbleVisible = true;
    else if (sent == Event::SpeechBubbleDisappearRight)
        _rightSpeechBubbleVisible = false;
}

bool DialogueRunner::CameraReady() const {
    const IDialogueStage* stage = DialogueStage();
    if (stage && stage->CameraReady()) return true;

    CLog::Warning("MapCamera has not been initialized yet. If this is test scene, you can ignore this.");
    return false;
}

bool DialogueRunner::HotspotsReady() const {
    const IDialogueStage* stage = DialogueStage();
    if (stage && stage->HotspotsReady()) return true;

    CLog::Warning("HotspotController has not been initialized yet. If this is test scene, you can ignore this.");
    return false;
}

void DialogueRunner::MoveCamera(const DialogItemInfo& line) {
    IDialogueStage* stage = DialogueStage();
    if (stage && stage->HasPositionFinder() && CameraReady()) {
        if (line.MoveToCameraTarget != CameraTargetName::None)
            stage->MoveCameraToTarget(line.MoveToCameraTarget);
        else if (line.ScrollToCameraTarget != CameraTargetName::None)
            stage->ScrollCameraToTarget(line.ScrollToCameraTarget, [this] { ScrollingCompleted(); });
        else if (line.ScrollToHotSpot != HotspotId::None)
            stage->ScrollCameraToHotspot(line.ScrollToHotSpot, [this] { ScrollingCompleted(); });
    }
    if (CameraReady()) stage->TweenZoomTo(line.CameraZoomTarget);
}

void DialogueRunner::PlayMapSteps(const DialogItemInfo& line) {
    IDialogueStage* stage = DialogueStage();
    const AnimationFormat animation = line.AnimationFormat();
    if (!animation.GameObjectName.empty() && stage && stage->HasPermanentAnimations())
        stage->PlayTriggerAnimation(animation);

    if (stage && stage->HasMapCharacters()) {
        for (const auto& definition : line.MapCharactersEvents()) stage->AddTemporaryMapCharacterEvent(*definition);
        for (MapCharacterType character : line.ResetMapCharacters.OrEmpty())
            stage->RemoveTemporaryMapCharacterEvents(character);
    }
    if (line.ActivateHotSpot != HotspotId::None && HotspotsReady()) stage->ActivateHotspot(line.ActivateHotSpot);
}

void DialogueRunner::ScrollingCompleted() {
    if (_moveToNextDialogIdAtEndOfScrolling) _moveToNextDialogId = true;
}

void DialogueRunner::Update() {
    // The popup stack tells of the first popup and the last, not of one that closes over the popup of the line.
    if (_placedOverItsPopup != LiesOverItsPopup()) PlaceBanners();
    if (_moveToNextDialogId && _dialogueHasCompleted) _moveToNextDialogId = false;
    if (_moveToNextDialogId && CurrentDialogueRunner().ReadyForNextEvent()) {
        _moveToNextDialogId = false;
        Advance();
        return;
    }
    if (_dialogueHasCompleted && CurrentDialogueRunner().ReadyForNextEvent()) SwitchOff();
}

void DialogueRunner::NextStep() {
    // A tap on the line that a waiting start replaces is a tap on that line: the new dialogue's first line comes at
    // once, where an advance would move the new dialogue past a line that it has not shown, or end it unseen.
    if (_waitingForStart && !_dialogueHasCompleted && IsDialogueShown()) {
        _startRoutine.Stop();
        _startRoutine = Component::StartRoutine(StartRoutine(0));
        return;
    }
    // A dialogue that is over takes no more steps: they would show lines again or report it twice. A lesson's last
    // line goes with its step.
    if (!_dialogueHasCompleted && !HoldsLine()) _moveToNextDialogId = true;
}

void DialogueRunner::EndIfPlaying(std::string_view storyDefinitionId) {
    if (_lesson && _lesson->StoryDefinitionId.ToString() == storyDefinitionId) _lesson = nullptr;
    if (_dialogueHasCompleted || !_stepToPlayback || _stepToPlayback->StoryDefinitionId.ToString() != storyDefinitionId)
        return;
    // Still waiting for its start: it never shows. A start may have replaced a dialogue whose line is still on screen
    // with its catchers, which lie outside the layer that the switch-off hides: they go with it, or they would take the
    // taps on whatever lies below until the next dialogue.
    if (_waitingForStart) {
        _startRoutine.Stop();
        _waitingForStart = false;
        const Element ended = _stepToPlayback;
        const bool lineOnScreen = IsDialogueShown();
        _dialogueHasCompleted = true;
        Director::NotifyAboutChange();
        if (lineOnScreen) return Hide(ended);
        ReportFinished(ended);
        return;
    }
    SendViewAnalytics(_dialogueIndex, false, StampTime());
    _moveToNextDialogId = false;
    Complete();
}

void DialogueRunner::Advance() {
    SendViewAnalytics(_dialogueIndex, false, StampTime());
    if (_dialogueIndex < static_cast<int32_t>(_dialoguesToShow.size()) - 1) {
        ++_dialogueIndex;
        ShowLine(_dialogueIndex);
        DialogueChanged.Invoke(_dialoguesToShow[_dialogueIndex]->DialogItemId);
        if (_dialogueIndex == _stepToPlayback->MusicTriggerIndex)
            MusicRequests::OnMusicEntryRequest().Invoke(_stepToPlayback->Music);
        return;
    }
    // The player has left its last line: the director's pass in the completion may ask.
    _readToItsEnd = true;
    Complete();
}

void DialogueRunner::Complete() {
    // The director's pass may start the next dialogue at once; the report is still of this one.
    const Element completed = _stepToPlayback;
    _dialogueHasCompleted = true;
    Director::NotifyAboutChange();
    Hide(completed);
    // Another line came over a lesson that goes on: the lesson's line comes back, unless a new dialogue has begun.
    if (_lesson && completed != _lesson && _stepToPlayback == completed) ShowLessonAgain();
}

void DialogueRunner::HideDialog() {
    Hide(_stepToPlayback);
}

void DialogueRunner::Hide(Element hidden) {
    CurrentDialogueRunner().HideDialog();
    _inputBlocking.DisableInputBlocking();
    if (_skipButton) SetActive(_skipButton, false);
    if (_dialogMode == DialogMode::GenericDialog) {
        if (AnyBoardIsVisible())
            SharedAudioPlayer()->GoToMergeBoardSnapshot();
        else
            SharedAudioPlayer()->GoBackFromDialogueSnapshot();
    }
    _dialogState = DialogState::TransitionOut;
    UpdateCutScene();
    ReportFinished(hidden);
}

void DialogueRunner::ReportFinished(Element finished) {
    CLog::Warning("Hiding dialogue [step={0}]", finished ? finished->StoryDefinitionId.ToString() : "");
    if (!finished) return;

    ExecuteIfInSession(Vantor::MakeShared<DialoguePlaybackFinished>(*finished));
    Director::NotifyAboutChange();
}

void DialogueRunner::ForceHideDialog() {
    // A dialogue that is over has been hidden and reported; a second report would run its complete actions again.
    if (!_dialogueHasCompleted) HideDialog();
    IDialogueRunner& view = CurrentDialogueRunner();
    if (_leftCharacterVisible) view.HandleDialogLayoutEvent(Event::LeftCharacterDisappear);
    if (_rightCharacterVisible) view.HandleDialogLayoutEvent(Event::RightCharacterDisappear);
    if (_leftSpeechBubbleVisible) view.HandleDialogLayoutEvent(Event::SpeechBubbleDisappearLeft);
    if (_rightSpeechBubbleVisible) view.HandleDialogLayoutEvent(Event::SpeechBubbleDisappearRight);
    _leftCharacterVisible = _rightCharacterVisible = false;
    _leftSpeechBubbleVisible = _rightSpeechBubbleVisible = false;
    _dialogueHasCompleted = true;
    _dialogState = DialogState::Hidden;
    UpdateCutScene();
}

void DialogueRunner::SkipButtonAction() {
    if (_genericDialogRunner->GetSkipButtonState() != DialogSkipButtonState::Visible || !_stepToPlayback) return;
    // The button stays on screen until the next frame's switch-off; the dialogue has already been reported.
    if (_dialogueHasCompleted) return;

    const StoryDefinitionId step = _stepToPlayback->StoryDefinitionId;
    // Skipped by the player, it counts as read, also for the pass that the skip's end of it runs.
    _readToItsEnd = true;
    TutorialSkipList::CallCorrectSkipBasedOnTutorialStep(step);
    DialoguesAnalyticsExtensions::DialogSkipped(Analytics(), step);
    SendViewAnalytics(_dialogueIndex, true, StampTime());
    Director::NotifyAboutChange();
}

void DialogueRunner::TopCloseButtonClicked() {
    if (_closingUICompactRunner || HoldsLine()) return;

    Component::StartRoutine([this]() -> Engine::Routine {
        _closingUICompactRunner = true;
        const Engine::Ref<QQuickItem> button = _engineUICompactRunnerCloseButton;
        if (button) SetLocalScale(button, 1);
        co_await Engine::NextFrame();
        if (button) SetLocalScale(button, 0.75f);
        co_await Engine::NextFrame();
        if (button) SetLocalScale(button, 1);
        _closingUICompactRunner = false;
        NextStep();
    });
}

// Switching the runner off stops the banner's press between its frames, which would otherwise leave it pressed for good
// and drop every later tap on a banner.
void DialogueRunner::OnDisable() {
    if (!std::exchange(_closingUICompactRunner, false)) return;
    if (_engineUICompactRunnerCloseButton) SetLocalScale(_engineUICompactRunnerCloseButton, 1);
}

void DialogueRunner::PreviousStep() {
    if (_dialogueIndex <= 0) return;

    --_dialogueIndex;
    ShowLine(_dialogueIndex);
    DialogueChanged.Invoke(_dialoguesToShow[_dialogueIndex]->DialogItemId);
}

void DialogueRunner::ResetStep() {
    _dialogueIndex = 0;
    ShowLine(_dialogueIndex);
}

void DialogueRunner::HideSplash() {
    if (!_splash) return;

    _splash->HandleManualEvent("Hide");
    const Engine::Ref<AnimationRunner> splash = _splash;
    CallAfter(SplashDestroyDelayInSeconds, [splash] {
        if (splash) Engine::DestroyObject(splash->Object());
    });
}

VantDuration DialogueRunner::StampTime() {
    const VantTime now = VantTime::Now();
    return now - std::exchange(_lastTime, now);
}

void DialogueRunner::SendViewAnalytics(int32_t index, bool skipped, VantDuration duration) {
    if (index < 0 || index >= static_cast<int32_t>(_dialoguesToShow.size())) return;

    int32_t stepCount = 0;
    int32_t stepNumber = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(_dialoguesToShow.size()); ++i) {
        if (!HasText(*_dialoguesToShow[i])) continue;
        ++stepCount;
        if (i <= index) ++stepNumber;
    }
    const DialogItemInfo& line = *_dialoguesToShow[index];
    DialoguesAnalyticsExtensions::DialogViewed(Analytics(), line.DialogItemId, stepCount, stepNumber,
                                               line.LocalizationId, _stepToPlayback->StoryDefinitionId.ToString(),
                                               skipped, duration);
}

void DialogueRunner::ShowScreenTransition(std::function<void()> callOnComplete) {
    if (_screenTransition) {
        QQuickItem* cover = _screenTransition->Object();
        Engine::SetActive(cover, true);
        Engine::SetHitTarget(cover, true);
        _screenTransition->HandleManualEvent("TransitionAppear");
        // After the state machine's own listener, which clears the track that has ended: the callback may already
        // start the doors' way back.
        if (auto* skeleton = Engine::GetComponent<SkeletonHandler>(cover))
            skeleton->RegisterForCompleteEvent(
                this, [this](const Engine::TrackEntry& entry) { ScreenTransitionCompleted(entry); });
    }
    if (!_dialogueHasCompleted && (IsDialogueShown() || _waitingForStart)) {
        _startRoutine.Stop();
        _waitingForStart = false;
        _dialogueHasCompleted = true;
        HideDialog();
    }
    _callAfterScreenTransitionIsHalfDone = std::move(callOnComplete);
}

void DialogueRunner::HideScreenTransition() {
    _callAfterScreenTransitionIsHalfDone = nullptr;
    if (!_screenTransition) return;

    _screenTransition->HandleManualEvent("TransitionDisappear");
    Engine::SetHitTarget(_screenTransition->Object(), false);
}

// The doors are drawn only while they are on screen.
void DialogueRunner::ScreenTransitionCompleted(const Engine::TrackEntry& entry) {
    if (const auto callback = _callAfterScreenTransitionIsHalfDone) callback();
    if (entry.Animation && entry.Animation->Name == u"TransitionDisappear" && !_callAfterScreenTransitionIsHalfDone)
        Engine::SetActive(_screenTransition->Object(), false);
}

} // namespace Client
