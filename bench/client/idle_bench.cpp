// What the game costs while nobody touches it, as a share of one core. Left alone, it runs its frames at a resting
// rate, the livelier one while something in the window moves quickly, unless something moves that will end; each
// frame runs the rules' ticks and the views, and draws what moved.
// The share is the processor time that the frames took over the game time that they stood for.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "client/app/deployment/deployment_config.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/frame_pacer.h"
#include "engine/frame/visible_motion.h"
#include "engine/platform/data_folder.h"
#include "engine/tween/tween.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/board_moves.h"
#include "tests/support/client/story_player.h"
#include "tests/support/sdk/manual_clock.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Client {
namespace {

using namespace Engine;

constexpr double MovingFrameSeconds = 1.0 / 60;
constexpr double RestingFrameSeconds = 1.0 / FramePacer::RestingFramesPerSecond;
constexpr double QuietFrameSeconds = 1.0 / FramePacer::QuietFramesPerSecond;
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

/// A new player's save at the third level, played once in a run and shared by the cases that measure it.
struct PlayedSave {
    Vantor::TemporaryDirectory Folder;
    /// How long after the start of the game's clock the play ended.
    Vantor::VantDuration PlayedFor;
};
std::optional<PlayedSave> levelThree;

/// The estate of a player at a level, with nothing open, at noon on a day of the week: the game's clock starts on a
/// Monday at midnight, and which events run depends on the day. A player past the first level has got there as a new
/// player does, following the story from its first scene by pointer events, and playing on where nothing points. With
/// `withTheFair`, the fair, its stall and the clean-up card run, and without it none of them does; otherwise the case
/// fails rather than measure another estate.
class IdleEstate : public StoryPlayTest {
public:
    void Run(benchmark::State& state, int level, int day, bool withTheFair) {
        if (level == 1) {
            TellsTheStory = false;
            StartGame();
            // Gives the level's events their first tick, and takes the player to the day.
            Restart(TimeUntilNoon(Player().CurrentTime() - Vantor::ManualClock::DefaultStart, day));
        } else if (!StartAtLevelThree(day)) {
            return state.SkipWithError("The play did not reach the third level");
        }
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
        int64_t quiet = 0;
        double gameSeconds = 0;
        const double start = ProcessSeconds();
        for (auto _ : state) {
            const bool rests = !AnyTweenWithEnd();
            const bool quick = VisibleMotion::IsQuick(Time::RealNow());
            const double seconds = !rests ? MovingFrameSeconds : quick ? RestingFrameSeconds : QuietFrameSeconds;
            StepAsTheGame(seconds);
            Draw();
            gameSeconds += seconds;
            resting += rests;
            quiet += rests && !quick;
        }
        const double spent = ProcessSeconds() - start;
        const auto frames = static_cast<double>(state.iterations());
        state.counters["CorePercent"] = 100 * spent / gameSeconds;
        state.counters["Resting"] = static_cast<double>(resting) / frames;
        state.counters["Quiet"] = static_cast<double>(quiet) / frames;
    }

private:
    /// Enough for a new player's play to the third level, with room to spare.
    static constexpr int MostTurnsOfThePlay = 6000;
    /// Out of energy or of things to do, the player comes back this much later.
    static constexpr Vantor::VantDuration AwayForRest = Vantor::VantDuration::FromMinutes(30);

    /// From that long after the start of the game's clock to the next noon on that day of the week, counted from
    /// Monday (0).
    static Vantor::VantDuration TimeUntilNoon(Vantor::VantDuration now, int day) {
        using Vantor::VantDuration;
        const VantDuration week = VantDuration::FromDays(7);
        VantDuration away = VantDuration::FromDays(day) + VantDuration::FromHours(HourOfTheMeasure) - now;
        while (away < VantDuration::Zero) away += week;
        return away;
    }

    /// Starts the game on the played save, at noon on the day; plays to the third level first if no case has yet.
    /// False when the play does not get there.
    bool StartAtLevelThree(int day) {
        if (!levelThree && !PlayToLevelThree()) return false;

        std::filesystem::copy(
            levelThree->Folder.Path(), Engine::DataFolder(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const Vantor::VantTime noon =
            Vantor::ManualClock::DefaultStart + levelThree->PlayedFor + TimeUntilNoon(levelThree->PlayedFor, day);
        Scheduler().Advance(noon - Vantor::VantTime::Now());
        TellsTheStory = true;
        StartGame();
        return true;
    }

    /// Plays a new player's game to the third level, quits, and keeps the save that the quit stores. The game is
    /// started again by the caller, without a session yet.
    bool PlayToLevelThree() {
        TellsTheStory = true;
        StartGame();
        PlayUntil([this] { return Player().PlayerLevel() >= 3; }, "the third level", MostTurnsOfThePlay);
        if (HasFailure()) return false;

        const Vantor::VantDuration playedFor = Player().CurrentTime() - Vantor::ManualClock::DefaultStart;
        ViewTest::Restart();
        levelThree.emplace().PlayedFor = playedFor;
        std::filesystem::copy(
            Engine::DataFolder(), levelThree->Folder.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return true;
    }

    /// Where the story leaves the player waiting, a new player takes a level that has been earned, collects the
    /// stars, coins and energy on the board, or else comes back later, when the producers and the energy have come
    /// back.
    std::string TakeTurn() override {
        if (!Player().Wallet->HasEnoughEnergy(1)) {
            SkipTime(AwayForRest);
            return "came back with energy";
        }
        const std::string done = FollowTheStory();
        const bool free =
            !DialogueRunner::Instance()->IsDialogueShown() && !Menus().HasMenuOpen() && !Menus().IsInTransition();
        if (done != "waited" || !free) return done;

        // Only the first level-up is shown by the hand.
        QQuickItem* level = Engine::FindObject("Level");
        if (GameLogic::MasterFunctions::CanPlayerLevelUp(Player()) && level && Engine::IsActive(level)) {
            Click(level);
            Advance(1);
            return "opened the level";
        }
        if (!OnBoard()) return done;
        const BoardMoves::Cells collectable =
            BoardMoves::FindFreeItems(Board(), [](const GameLogic::MergeItem& item) { return item.IsCollectable(); });
        if (collectable.empty()) {
            SkipTime(AwayForRest);
            return "came back later";
        }
        // The first tap picks it, the second collects it.
        Tap(collectable.front());
        Tap(collectable.front());
        Advance(0.5);
        return "collected an item";
    }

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
