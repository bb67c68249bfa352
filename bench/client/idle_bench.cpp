// What the game costs while nobody touches it, as a share of one core. Left alone, it runs its frames at the resting
// rate, unless something moves that will end; each frame runs the rules' ticks and the views, and draws what moved.
// The share is the processor time that the frames took over the game time that they stood for.
#include <benchmark/benchmark.h>

#include <ctime>

#include "client/app/deployment/deployment_config.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/frame/frame_pacer.h"
#include "engine/tween/tween.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;

constexpr double MovingFrameSeconds = 1.0 / 60;
constexpr double RestingFrameSeconds = 1.0 / FramePacer::RestingFramesPerSecond;
/// More popups than this at a start would be a fault of the game, not of this measure.
constexpr int MostPopupsAtStart = 12;
/// Noon: on each day from Monday to Saturday, the fair and its stall run then (from Monday at four to Saturday's
/// midnight), and so does the clean-up card (all week but Thursday from two to four). On Sunday the fair is shut.
constexpr int HourOfTheMeasure = 12;
constexpr int DaysOfTheFair = 6;

const GameLogic::EventId Fair = GameLogic::EventId::FromString("StrawberryFair");
const GameLogic::EventId Stall = GameLogic::EventId::FromString("FairStall");
const GameLogic::GarageCleanupEventId Cleanup = GameLogic::GarageCleanupEventId::FromString("SpringClean");

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The estate of a player at a level, with nothing open, at noon on a day of the week: the game's clock starts on a
/// Monday at midnight, and which events run depends on the day. With `withTheFair`, the fair, its stall and the
/// clean-up card run, and without it none of them does; otherwise the case fails rather than measure another estate.
class IdleEstate : public GameTest {
public:
    void Run(benchmark::State& state, int level, int day, bool withTheFair) {
        StartGame();
        if (level > 1) Execute(GameLogic::ChangePlayerLevelTo(level));
        // Gives the level's events their first tick, and takes the player to the day.
        Restart(Vantor::VantDuration::FromDays(day) + Vantor::VantDuration::FromHours(HourOfTheMeasure));
        SeeTheStartsOfRunningEvents();
        DeclineTheExtensionsOfEndedEvents();
        Advance(2);
        for (int popup = 0; popup < MostPopupsAtStart && CloseAPopup(); ++popup) Advance(1);
        if (MenuController::Instance()->HasMenuOpen()) return state.SkipWithError("A popup stays open");
        if (Player().PlayerLevel() != level) return state.SkipWithError("The player is not at the level");
        if (const char* wrong = WhatOfTheFairIsAmiss(withTheFair)) return state.SkipWithError(wrong);
        // The pulses of the buttons that came in, and the popups' exits, come to an end.
        Advance(5);

        int64_t resting = 0;
        double gameSeconds = 0;
        const double start = ProcessSeconds();
        for (auto _ : state) {
            const bool rests = !AnyTweenWithEnd();
            const double seconds = rests ? RestingFrameSeconds : MovingFrameSeconds;
            StepAsTheGame(seconds);
            Draw();
            gameSeconds += seconds;
            resting += rests;
        }
        const double spent = ProcessSeconds() - start;
        state.counters["CorePercent"] = 100 * spent / gameSeconds;
        state.counters["Resting"] = static_cast<double>(resting) / static_cast<double>(state.iterations());
    }

private:
    /// What runs against `withTheFair`, or null when all is as asked.
    const char* WhatOfTheFairIsAmiss(bool withTheFair) const {
        const GameLogic::PlayerModel& player = Player();
        if (player.BoardEvents->IsActive(Fair, player) != withTheFair)
            return withTheFair ? "The fair is not running" : "The fair is running";
        if (player.ShopEvents->IsActive(Stall, player) != withTheFair)
            return withTheFair ? "The fair's stall is not running" : "The fair's stall is running";
        if (player.GarageCleanupEvents->IsActive(Cleanup, player) != withTheFair)
            return withTheFair ? "The clean-up card is not running" : "The clean-up card is running";
        return nullptr;
    }

    void TestBody() override {}
    /// As the game is played: without the consistency checks.
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override { deployment.PlayerConsistencyChecks = false; }
};

/// A player just past the tutorial, for whom no event has opened yet: what the others are held against.
void PastTheTutorial(benchmark::State& state) {
    IdleEstate().Run(state, 1, 0, false);
}

/// Level 3, where the fair, its stall and the garage's clean-up card open, from Monday (0) to Saturday (5).
void AtLevelThree(benchmark::State& state) {
    IdleEstate().Run(state, 3, static_cast<int>(state.range(0)), true);
}

constexpr int FramesMeasured = 400;
BENCHMARK(PastTheTutorial)->Name("Idle/PastTheTutorial")->Iterations(FramesMeasured)->Unit(benchmark::kMillisecond);
BENCHMARK(AtLevelThree)
    ->Name("Idle/LevelThree")
    ->ArgName("day")
    ->DenseRange(0, DaysOfTheFair - 1)
    ->Iterations(FramesMeasured)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Client
