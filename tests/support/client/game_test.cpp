/*
 * Runs the whole game inside a test, on a clock the test controls. PrepareSession points the
 * environment at the built content and at the test's scheduler, then StartGame loads the start
 * scene, marks the story as told and waits for the main scene. The restart helpers take the game
 * down, change time or data while it is away, and go through StartGame again. Frames and scheduler
 * must advance together, which BeforeFrame takes care of.
 */
#include "tests/support/client/game_test.h"

#include "client/app/deployment/deployment_config.h"
#include "client/app/loading/scene_loader_helper.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/game/loading_controller.h"
#include "client/shop/offers/special_offers_hud_button.h"
#include "client/story/director/director_event_groups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/controls/button.h"
#include "engine/scene/scenes.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/sdk/seeded_entropy.h"

namespace Client {

using namespace Vantor;

// Defined here, so the header can do with a declaration. The constructor and destructor stand in
// this file because they need the complete type.
struct GameTest::World {
    SeededEntropy Entropy;
};

GameTest::GameTest() : _world(std::make_unique<World>()) {}

GameTest::~GameTest() {
    // The scenes go before the environment is reset, so that nothing in them is torn down against
    // an empty one. The environment is shared by the whole process, and the reset keeps one test's
    // settings from the next.
    Engine::Scenes::UnloadEverything();
    SdkEnvironment::Instance() = {};
}

void GameTest::PrepareSession() {
    SdkEnvironment& environment = SdkEnvironment::Instance();
    environment.BuiltinDataPath = VELLMOOR_BUILD_DIR "/content";
    environment.Scheduler = _scheduler;

    DeploymentConfig::Instance().SelectedSpecId = "offline-checked";
    DeploymentSpec& deployment = DeploymentConfig::Selected();
    // Below this level the whole player is printed again and again, which would take most of a test's time.
    deployment.LogLevel = LogLevel::Warning;
    Engine::Service<SpecialOffersSettings>().OpenAtSessionStart = ShowsSpecialOffersAtStart;
    // Comes last, so that a test can override any of the settings above.
    Configure(deployment, environment);
}

void GameTest::LoadStartScene() {
    PrepareSession();
    SceneLoaderHelper::LoadVantorStart();
}

bool GameTest::ReachMainScene() {
    // The scene's name alone is not enough, because the loading screen may still be there when the
    // main scene is already current.
    return StepUntil([] {
        return Engine::Scenes::CurrentName() == SceneLoaderHelper::MainScene &&
               !Engine::FindInScene<LoadingController>();
    });
}

bool GameTest::ReachTheNextSession() {
    // The condition also acts: on each step it presses the button that keeps the player, if it is
    // there and no menu is moving. It holds once a session has a player who is not due for
    // deletion.
    const bool kept = StepUntil(
        [this] {
            QQuickItem* keep = Engine::FindObject("CancelDeletion");
            if (keep && Engine::IsActive(keep) && !MenuController::Instance()->IsInTransition()) Click(keep);
            return VantorClient::PlayerModel() &&
                   VantorClient::PlayerModel()->DeletionStatus == Vantor::PlayerDeletionStatus::None;
        },
        20);
    return kept && ReachMainScene();
}

// True means that something was pressed, not that the popup is gone, since closing may take
// frames. False means that no menu is open or that it offers nothing to press.
bool GameTest::CloseAPopup() {
    const MenuController& menus = *MenuController::Instance();
    if (!menus.HasMenuOpen()) return false;
    const IMenuSection* popup = menus.GetCurrentMenu();
    if (popup->DoesSupportHardwareBackButton()) {
        PressBackKey();
        return true;
    }
    std::vector<Engine::Button*> buttons = Engine::GetComponentsInChildren<Engine::Button>(popup->GetGameObject());
    // Hidden buttons go first, so that neither the search by name nor the fallback to the last
    // button can pick one.
    std::erase_if(buttons, [](const Engine::Button* button) { return !Engine::IsActive(button); });
    const auto close =
        std::ranges::find(buttons, "CloseButton", [](const Engine::Button* button) { return button->objectName(); });
    if (close != buttons.end()) {
        Click(*close);
    } else if (!buttons.empty()) {
        Click(buttons.back());
    } else {
        return false;
    }
    return true;
}

void GameTest::StartGame() {
    LoadStartScene();
    // Has to happen between loading and the main scene, before the director plays anything.
    SetTheStoryAside();
    if (!ReachMainScene()) throw InvalidOperationException("The game did not get past its loading screen");
}

void GameTest::SetTheStoryAside() {
    if (TellsTheStory) return;
    // Before the director's first pass. Without a session the loading screen says why.
    if (!StepUntil([] { return VantorClient::PlayerModel() != nullptr; })) return;
    // A player who is past the first boot keeps the progress he has, so a restart does not
    // complete the groups again.
    if (Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(GameLogic::DCGroupId::FirstBoot)) return;

    DirectorEventGroups& story = DirectorEventGroups::Instance();
    // These calls come before the loop, which completes what Rows lists at that moment.
    story.InitializeXMasDecorationGroups();
    story.InitializeValentineDecorationGroups();
    story.InitializeStPatrickDecorationGroups();
    story.InitializeSpringEventGroups();
    story.InitializeBonusItemGroups();
    story.InitializeSunquillDecorationGroups();
    story.InitializeFourthOfJulyDecorationGroups();
    // Through actions, which a server replays too. The dealer's group stays: it would show his van on the map.
    for (const auto& [group, row] : story.Rows()) {
        if (group == GameLogic::DCGroupId::AntiqueDealerAppeared) continue;
        Execute(GameLogic::ProgressStateSetDirectorEventGroupCompleted(group));
    }
    // The main scene comes in the frame of the session, and its director has read the player before its first pass.
    DirectorEventGroups::EndEventGroupsCompletedEarlier(Player().ProgressState->GetAllCompletedDirectorEventGroups());
}

void GameTest::Restart(VantDuration away) {
    ViewTest::Restart();
    // Time passes while no session runs, so the next start sees it as an absence.
    _scheduler->Advance(away);
    StartGame();
}

void GameTest::RestartAfterACrash(const std::function<void()>& leaveDataAsCrashed) {
    ViewTest::Restart();
    leaveDataAsCrashed();
    StartGame();
}

void GameTest::RestartWith(const std::function<void(GameLogic::PlayerModel&)>& change) {
    // The views go first: their last actions, and a frame, would have the consistency checks find the change.
    Engine::DestroyObject(Engine::Scenes::Root());
    Step();
    change(Player());
    // The old session must be gone before the restart, so that the next one starts from the
    // changed player.
    Engine::Scenes::UnloadEverything();
    Restart();
}

void GameTest::SeeTheStartsOfRunningEvents() {
    for (const GameLogic::BoardEventModel* event : Player().BoardEvents->GetActiveStates(Player())) {
        GameLogic::BoardEventPhaseNoted seen(*event->ActivableInfo);
        seen.NoteActiveState = true;
        ASSERT_EQ(Execute(seen), Vantor::VantActionResult::Success);
    }
}

void GameTest::SeeTheStartsOfBeginningEvents() {
    // Waits for at least one active event, then handles all that are active at that moment.
    ASSERT_TRUE(StepUntil([&] { return !Player().BoardEvents->GetActiveStates(Player()).empty(); }))
        << "no board event begins";
    SeeTheStartsOfRunningEvents();
}

void GameTest::DeclineTheExtensionsOfEndedEvents() {
    for (const GameLogic::BoardEventInfo& info : Player().Config().BoardEvents.Values()) {
        const GameLogic::BoardEventModel* event = Player().BoardEvents->TryGetState(info);
        // Events the player has no state for, and those that ask for no extension, have nothing to
        // decline.
        if (!event || !event->RequestExtension) continue;
        ASSERT_EQ(Execute(GameLogic::SkipBoardEventExtension(info)), Vantor::VantActionResult::Success);
    }
}

void GameTest::SkipTime(VantDuration duration) {
    constexpr VantDuration Frame = VantDuration::FromSeconds(1);
    // Long spans run as frames of one second, and the last is cut to what is left: 2.5 seconds
    // become 1, 1 and 0.5. A zero duration runs just the final step.
    for (VantDuration left = duration; left > VantDuration::Zero; left = left - Frame) {
        const double seconds = static_cast<double>(std::min(left, Frame).Milliseconds) / 1000;
        BeforeFrame(seconds);
        App().RunFrame(seconds);
    }
    Step();
}

void GameTest::ScreenshotEachShape(const QString& name) {
    constexpr int Height = 960;
    for (const int width : {432, 720, 540}) {
        ResizeWindow(width, Height);
        Step(2);
        // The suffix is the width in percent of the height, cut to a whole number: 45, 75 and 56.
        // The window stays at the last size, 540 by 960.
        Screenshot(name + "_" + QString::number(100 * width / Height));
    }
}

void GameTest::BeforeFrame(double seconds) {
    // The scheduler takes whole milliseconds, so the rounding error is carried over. Three frames
    // of 1/60 second advance it by 17, 16 and 17, which is exactly 50. Rounding each on its own
    // would give 51, and the clock would drift from the frames.
    _secondsOwed += seconds;
    const auto milliseconds = std::llround(_secondsOwed * 1000);
    _secondsOwed -= static_cast<double>(milliseconds) / 1000;
    _scheduler->Advance(VantDuration::FromMilliseconds(milliseconds));
}

} // namespace Client
