/*
 * Ties the story's runner to the life of a scene. Waking hands the runner the stored completions,
 * a notification runs a pass at once, and each frame after the first drives the constant checks
 * and the speech bubble. The runner calls back into the director for two things: the services its
 * checks and actions use, looked up again on each call, and a clock for delayed steps. Passes,
 * frame steps and delayed calls go through Guard, so one failing script step does not stop the
 * frame.
 */
#include "client/story/director.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/map/camera/map_camera.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/decorations/decoration_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/scene/vellmoor_handler.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/director/story_resume.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/navigation/title_bar.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/frame/guard.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

// Turns a missing service into an exception that names it, so a check or action may use the
// reference without testing it. With a null camera the text reads "The story needs the map camera,
// which the scene lacks", and the throw unwinds to the Guard around the running step.
template <class T>
T& Require(T* service, const char* name) {
    if (!service)
        throw Vantor::InvalidOperationException(std::string("The story needs ") + name + ", which the scene lacks");
    return *service;
}

/// The desktop has no push messages; it only notes that the player let them start.
class DesktopPushMessagingInitializer final : public IPushMessagingInitializer {
public:
    void InitializeMessaging() override { Vantor::CLog::Log("Push messaging initialized"); }
};

} // namespace

// The director passes itself twice, as story context and as clock. That is sound this early
// because the runner's constructor only keeps the references and calls nothing on them.
Director::Director() : _runner(DirectorEventGroups::Instance(), *this, *this) {}
Director::~Director() = default;

// Listeners are told after the pass, so they see the states it left. They are told outside a
// session too, when the pass itself did nothing.
void Director::NotifyDirectorThatSomethingHasChanged() {
    Pass();
    SomethingHasChanged.Invoke();
}

void Director::Pass() {
    // The player goes before the scene does: without one there is nothing the checks could read.
    if (!MainStateManager::Instance() || !MainStateManager::Instance()->PlayerModel()) return;

    // A pass that an action asks for from inside another pass gets a guard of its own, so its
    // failure ends the inner pass and the outer one goes on.
    Guard([this] { _runner.Pass(); });
}

// Once the first frame is over, the handler runs before this returns and the subscription is
// empty, as there is nothing left to wait for.
Vantor::Subscription Director::InitializationComplete(std::function<void()> handler) const {
    if (!_initialized) return _onInitialized.Subscribe(std::move(handler));

    handler();
    return {};
}

void Director::DelayedAction(std::function<void()> action, double secondsDelay) {
    CallAfter(static_cast<float>(secondsDelay), std::move(action));
}

// Without a player the list of completions stays empty, but the runner still starts up, because
// that also adds the seasonal rows and takes over groups left running by an earlier scene.
void Director::OnAwake() {
    _awake = this;
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    const Vantor::Ptr<PlayerModel> player = manager ? manager->PlayerModel() : nullptr;
    std::vector<DCGroupId> stored;
    if (player) stored = player->ProgressState->GetAllCompletedDirectorEventGroups();
    Guard([&] { _runner.StartUp(stored); });
}

void Director::OnBeingDestroyed() {
    // The next scene's director may have woken before this one goes. Clearing the pointer without
    // the test would then cut the new director off from notifications.
    if (_awake.Get() == this) _awake = nullptr;
}

// The first frame only announces that the director is ready. The second resumes the story and runs
// the first pass, then does the frame's steps; from the third on only those steps remain.
void Director::Update() {
    if (!_initialized) {
        // Set before the handlers run, so one that calls InitializationComplete again is served at
        // once instead of subscribing to the event being raised.
        _initialized = true;
        _onInitialized.Invoke();
        return;
    }
    const bool hasPlayer = MainStateManager::Instance() && MainStateManager::Instance()->PlayerModel();
    // The flag is cleared before the work, so a resume or pass that fails is not repeated in each
    // following frame.
    if (std::exchange(_checkForNewGroupsAndEvents, false)) {
        // The scene is whole by now; what the story had shown in the one before it is shown again.
        if (hasPlayer) {
            Guard([this] { StoryTable::ResumeTheWayToTheGarage(*this); });
            Guard([this] { StoryTable::ResumeTheWayToTheLog(*this); });
        }
        Pass();
    }
    // Looked up again, since the resumes and the pass above run story code and hasPlayer dates
    // from before them.
    if (!MainStateManager::Instance() || !MainStateManager::Instance()->PlayerModel()) return;

    Guard([this] { _runner.EveryFrame(); });
    Guard([this] { _bubble.Keep(); });
}

int64_t Director::FrameCount() const {
    return Engine::Time::FrameCount();
}

// The call runs later, outside the guard of the step that scheduled it, so it is wrapped in one
// here.
void Director::CallAfter(float seconds, std::function<void()> call) {
    Component::CallAfter(seconds, [this, call = std::move(call)] { Guard(call); });
}

void Director::Guard(const std::function<void()>& step) {
    Engine::Guarded(step);
}

IBoardController& Director::Boards() const {
    return *EngineBoardController::Instance();
}

IDialogueController& Director::Dialogues() const {
    return Require(DialogueRunner::Instance(), "the dialogue runner");
}

IHotspotController& Director::Hotspots() const {
    return Require(HotspotController::Instance(), "the hotspot controller");
}

// The menus and the bubble are members of the director, so unlike the services looked up in the
// scene they cannot be lacking.
IMenuController& Director::Menus() const {
    return _menus;
}

INavigationController& Director::Navigation() const {
    return Require(Hud::Instance(), "the navigation");
}

ITutorialController& Director::Tutorial() const {
    return Require(TutorialHandController::Instance(), "the tutorial hand");
}

IMapCharacterController& Director::MapCharacters() const {
    return _bubble;
}

IMapCamera& Director::Camera() const {
    return Require(MapCamera::Instance(), "the map camera");
}

IVellmoorMapHandler& Director::VellmoorMap() const {
    return Require(VellmoorHandler::Instance(), "the house map");
}

IDecorations& Director::Decorations() const {
    return Require(DecorationController::Singleton(), "the decorations");
}

IPushMessagingInitializer& Director::FirebaseInitializer() const {
    static DesktopPushMessagingInitializer initializer;
    return initializer;
}

Engine::Vector2 Director::TopBarLevelPosition() const {
    return Require(TitleBar::Instance(), "the title bar").GetPlayerLevelPosition();
}

const ISharedBoardController& Director::BoardController() const {
    return Boards();
}

const ISharedMenuController& Director::MenusController() const {
    return Menus();
}

const ISharedDialogueController& Director::DialogueController() const {
    // A scene without the dialogues has none open, and the scripted events may go on.
    static const struct : ISharedDialogueController {
        bool DialogueIsOpen() const override { return false; }
    } none;
    if (const DialogueRunner* runner = DialogueRunner::Instance()) return *runner;
    return none;
}

IActionsExecutor& Director::Executor() const {
    return StaticActionExecutor::Instance();
}

// A missing manager and a manager without a player end in the same exception. The reference does
// not own the player, so callers should ask again rather than keep it.
const PlayerModel& Director::Player() const {
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    return Require(manager ? manager->PlayerModel().Get() : nullptr, "a player");
}

} // namespace Client
