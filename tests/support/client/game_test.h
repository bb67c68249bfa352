// The fixture that runs the real game: the start scene, a session on the sample content, and the main scene. The
// deployment is "offline-checked", so a view that changes the model outside an action fails the test.
//
//     TEST_F(GameTest, …) {
//         StartGame();
//         Click("Garage");
//     }
#pragma once

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "logic/player/player_model.h"
#include "tests/support/client/view_test.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Client {

struct DeploymentSpec;
struct SdkEnvironment;

class GameTest : public ViewTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Loads the start scene, and steps until the loading screen has gone. Throws if it does not. Unless the test
    /// tells the story, the player has then seen all of it.
    void StartGame();
    /// Only loads the start scene.
    void LoadStartScene();
    /// Once the session has begun, and before the main scene, gives a new player every group of the story that does
    /// not change the map. Nothing when the test tells the story.
    void SetTheStoryAside();
    /// Prepares the SDK's surroundings for a test that loads a scene of its own.
    void PrepareSession();
    /// Steps until the main scene is there without a loading screen; false if it does not come.
    [[nodiscard]] bool ReachMainScene();
    /// After a session has ended (a new language, a scheduled deletion), keeps the account where the start asks, and
    /// steps until the main scene of the new session; false if it does not come.
    [[nodiscard]] bool ReachTheNextSession();

    /// As a person would: the back key, or, for a popup that refuses it, the popup's close button or else its last
    /// button, which is the way on (the terms' acceptance, the decline of an offer). False without one.
    bool CloseAPopup();

    /// Quits, lets the time pass, and starts the game again on the same data folder.
    void Restart(Vantor::VantDuration away = Vantor::VantDuration::Zero);
    /// As `Restart`, but puts the data folder back as a crash would have left it, after the quit has stored.
    void RestartAfterACrash(const std::function<void()>& leaveDataAsCrashed);
    /// Lets the player's time pass in frames of a second each, which is far cheaper than `Advance`.
    void SkipTime(Vantor::VantDuration duration);

    /// Saves a picture for a tall phone, a tablet and, last, an ordinary phone.
    void ScreenshotEachShape(const QString& name);

    /// The live model. Throws outside a session.
    GameLogic::PlayerModel& Player() const { return *VantorClient::PlayerModel(); }
    template <std::derived_from<Vantor::PlayerActionBase> TAction>
    Vantor::VantActionResult Execute(TAction action) {
        return StaticActionExecutor::Instance().ExecuteAction(std::move(action));
    }
    /// Notes that the player has seen the start popups of the board events that run now, which would otherwise open
    /// over the HUD at the next poll.
    void SeeTheStartsOfRunningEvents();
    /// The same, once a board event has begun: a new level opens events at the next tick, before the next poll.
    void SeeTheStartsOfBeginningEvents();
    /// Declines the extensions that the board events which have run out offer, whose popups would open at the next
    /// poll.
    void DeclineTheExtensionsOfEndedEvents();
    /// Sets up a situation: changes the player, stores it, and restarts the game on it.
    void RestartWith(const std::function<void(GameLogic::PlayerModel&)>& change);

    /// Called before each start of the game, to change what it starts with.
    virtual void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) {}
    void BeforeFrame(double seconds) override;

    /// All time is simulated, the wall clock's included.
    Vantor::ManualScheduler& Scheduler() const { return *_scheduler; }

    /// A new player's story would cover the screen with its scenes and hands. Set it before the game starts.
    bool TellsTheStory = false;
    /// The special offers open by themselves at a session's start, over whatever a test does. Set it before the game
    /// starts.
    bool ShowsSpecialOffersAtStart = false;

private:
    struct World;

    std::shared_ptr<Vantor::ManualScheduler> _scheduler = std::make_shared<Vantor::ManualScheduler>();
    std::unique_ptr<World> _world;
    /// What the frames so far have left of a millisecond.
    double _secondsOwed = 0;
};

} // namespace Client
