// The cost of one whole frame, drawing included, under the software renderer. The real game on a full board with
// merges animating may cost three times what 63 moving pictures do in a plain scene.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "bench/repeated_figure.h"
#include "client/app/deployment/deployment_config.h"
#include "client/events/rewards/multi_level_reward_progress_bar.h"
#include "client/events/shop/event_shop_popup.h"
#include "client/map/camera/map_camera.h"
#include "client/map/characters/map_character_controller.h"
#include "client/shop/shop_openers.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/graphics/picture_cache.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;

constexpr int Columns = 7;
constexpr int Rows = 9;
constexpr int CellSize = 144;

/// Borrows a test fixture for its application, and draws every frame that it steps.
template <class Fixture>
class Stage : public Fixture {
protected:
    void DrawFrame() {
        this->StepAsTheGame();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&this->App().Window(), &draw);
    }

    /// `prepare` runs before each frame. A scene that may rest for a frame need not draw each one. Every scene plays
    /// its first stretch untimed, the same in every repetition: the first frames of a scene paint its texts and
    /// pictures, fill its pools and, in the first repetition of a run, the caches that the whole process shares, and
    /// would otherwise make that repetition stand out.
    void Measure(benchmark::State& state, const std::function<void()>& prepare, int warmUpFrames,
                 bool everyFrameDrawn = true) {
        for (int frame = 0; frame < warmUpFrames; ++frame) {
            prepare();
            DrawFrame();
        }
        int64_t drawn = 0;
        const QObject listener;
        QObject::connect(&this->App().Window(), &QQuickWindow::frameSwapped, &listener, [&] { ++drawn; });
        TimeFrames(state, prepare);
        if (everyFrameDrawn && drawn < state.iterations()) state.SkipWithError("Not every frame was drawn");
        state.counters["Drawn"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
    }

private:
    /// Apart from the warm-up, so that a profiler can count the timed frames alone
    /// (`valgrind --tool=callgrind --toggle-collect='*TimeFrames*'`).
    [[gnu::noinline]] void TimeFrames(benchmark::State& state, const std::function<void()>& prepare) {
        for (auto _ : state) {
            prepare();
            DrawFrame();
        }
    }

    void TestBody() override {}
};

class BareSprites : public Stage<EngineTest> {
public:
    /// As many as the shop's, so that each repetition covers the same stretch of the bobbing.
    static constexpr int Frames = 400;
    /// One bob up and down.
    static constexpr int WarmUpFrames = 63;

    void Run(benchmark::State& state) {
        const QTemporaryDir folder;
        RasterizePicture("icons/gift", {65, 65}).save(folder.filePath("gift.png"));
        const QString source = QUrl::fromLocalFile(folder.filePath("gift.png")).toString();
        std::vector<QQuickItem*> pictures;
        for (int cell = 0; cell < Columns * Rows; ++cell) {
            pictures.push_back(Make(QString("Image { width: 130; height: 130; source: '%1' }").arg(source)));
        }

        Measure(
            state,
            [&] {
                const QPointF lift(0, 8 + 8 * std::sin(6 * Time::Now()));
                for (int cell = 0; cell < Columns * Rows; ++cell) {
                    pictures[cell]->setPosition(QPointF(cell % Columns, cell / Columns) * CellSize + lift);
                }
            },
            WarmUpFrames);
    }
};

class MergingBoard : public Stage<BoardTest> {
public:
    /// Twice as fast as a quick player: the next merge comes while the last is still sparkling.
    static constexpr int FramesPerMerge = 15;
    static constexpr int Merges = 21;
    /// Untimed: the first merge paints the bar's texts, and the second one, which comes while the first still
    /// sparkles, grows the pools of effects to what two merges at once take.
    static constexpr int WarmUpMerges = 2;
    static constexpr int TimedFrames = (Merges - WarmUpMerges) * FramesPerMerge;

    void Run(benchmark::State& state) {
        std::vector<Placed> items;
        for (int cell = 0; cell < Columns * Rows; ++cell) {
            items.push_back({{cell % Columns, cell / Columns}, GameLogic::ItemType::Tools_02});
        }
        StartOnBoard(items);
        Advance(1);
        DrawFrame();

        int frame = 0;
        Measure(
            state,
            [&] {
                const int merge = frame / FramesPerMerge;
                const Coordinate from{merge % Columns, merge / Columns * 3};
                const Coordinate to{from.X, from.Y + 1};
                switch (frame++ % FramesPerMerge) {
                    case 0: return Press(PointOf(from));
                    case 1: return MoveTo(PointOf(from, {0, -0.4f}));
                    case 2: return MoveTo(PointOf(from, {0, -0.7f}));
                    case 3: return MoveTo(PointOf(to));
                    case 4: return Release();
                }
            },
            WarmUpMerges * FramesPerMerge);
        if (Board().CountItemsOfType(GameLogic::ItemType::Tools_03) < Merges) state.SkipWithError("A merge was missed");
    }

private:
    /// As the game is played: without the consistency checks.
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override { deployment.PlayerConsistencyChecks = false; }
};

/// The whole estate with its open tasks, while a finger pans it to and fro and every character of the story walks or
/// idles on it.
class PanningMap : public Stage<GameTest> {
public:
    static constexpr int FramesPerSweep = 40;

    void Run(benchmark::State& state) {
        StartGame();
        RestartWith([](GameLogic::PlayerModel& player) {
            // These open the rows that bring grandma, and Olvyn and Kestin to the gate.
            for (const auto id :
                 {GameLogic::HotspotId::DrivewayRemoveTrash1, GameLogic::HotspotId::VellmoorStairsRemoveTrash,
                  GameLogic::HotspotId::DrivewayGateRemoveLongGrass,
                  GameLogic::HotspotId::DrivewayGateRemoveFallenTree})
                player.ProgressState->AddVisibleHotspot(id);
        });
        Advance(1);
        using GameLogic::MapCharacterType;
        for (const auto character : {MapCharacterType::Olvyn, MapCharacterType::Grandma, MapCharacterType::Kestin}) {
            if (!MapCharacterController::Singleton()->GetActiveMapCharacterEvent(character))
                return state.SkipWithError("A character of the story is not on the map");
        }
        MapCamera::Instance()->AllowInputDialogueRunner();
        MapCamera::Instance()->MoveToHotspot(GameLogic::HotspotId::DrivewayRemoveTrash1);
        Advance(1);
        DrawFrame();

        const Vector2 middle(Screen::Width() / 2, Screen::Height() / 2);
        int frame = 0;
        Measure(
            state,
            [&] {
                const int step = frame++ % FramesPerSweep;
                if (step == 0) return Press(middle);
                if (step == FramesPerSweep - 1) return Release();
                // Half a sweep to the right, and back.
                const float phase = static_cast<float>(step) / FramesPerSweep;
                MoveTo(middle + Vector2(600 * (phase < 0.5f ? phase : 1 - phase), 200 * phase));
            },
            /*warmUpFrames=*/FramesPerSweep);
    }

private:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override { deployment.PlayerConsistencyChecks = false; }
};

/// The fair's stall over the house, while purchases keep its reward bar filling and its levels shaking, flying and
/// counting.
class EventPopup : public Stage<GameTest> {
public:
    static constexpr int Frames = 240;
    /// A level or so of the bar's filling.
    static constexpr int WarmUpFrames = 60;

    void Run(benchmark::State& state) {
        const GameLogic::EventId stall = GameLogic::EventId::FromString("FairStall");
        StartGame();
        Execute(GameLogic::ChangePlayerLevelTo(6));
        // The game starts between two runs of the fair; its stall opens at four.
        Restart(Vantor::VantDuration::FromHours(4));
        const GameLogic::ShopEventModel* shop = Player().ShopEvents->TryGetState(stall);
        if (!shop) return state.SkipWithError("The stall is not open");
        ShowShopEventPopup(*MenuController::Instance(), *shop);
        Advance(1);
        auto* bar = FindInScene<MultiLevelRewardProgressBar>();
        if (!bar) return state.SkipWithError("The stall has no reward bar");
        DrawFrame();

        int filling = 0;
        Measure(
            state,
            [&] {
                if (bar->IsAnimating()) return void(++filling);
                Execute(GameLogic::AddEventPoints(stall, 1));
            },
            WarmUpFrames);
        if (filling < (WarmUpFrames + Frames) / 2) state.SkipWithError("The bar stood still");
    }

private:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override { deployment.PlayerConsistencyChecks = false; }
};

/// The garage's shop, full of deals, while a finger drags its list down and up again.
class ScrollingShop : public Stage<BoardTest> {
public:
    static constexpr int FramesPerSweep = 40;

    void Run(benchmark::State& state) {
        StartOnBoard({}, [](GameLogic::PlayerModel& player) {
            player.ProgressState->SetCurrentPlayerLevel(3);
            constexpr GameLogic::ItemType Found[] = {GameLogic::ItemType::Tools_02, GameLogic::ItemType::Flower_02,
                                                     GameLogic::ItemType::Wood_02};
            player.ProgressState->SetItemDiscovered(Found);
        });
        ShowMergeGridShopPopupMenu(*MenuController::Instance(), ShopMenuContentBlock::None,
                                   /*openedFromTitleBar=*/false, /*forceOpenCoinsAndGems=*/false);
        Advance(1);
        DrawFrame();
        if (!MenuController::Instance()->HasMenuOpen()) return state.SkipWithError("The shop did not open");

        const Vector2 middle = WorldRect(Find("ShopScroll")).Center();
        int frame = 0;
        Measure(
            state,
            [&] {
                const int step = frame++ % FramesPerSweep;
                if (step == 0) return Press(middle);
                if (step == FramesPerSweep - 1) return Release();
                // Half a sweep up, which scrolls the list down, and back.
                const float phase = static_cast<float>(step) / FramesPerSweep;
                MoveTo(middle + Vector2(0, 900 * (phase < 0.5f ? phase : 1 - phase)));
            },
            /*warmUpFrames=*/FramesPerSweep);
    }

private:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override { deployment.PlayerConsistencyChecks = false; }
};

/// The estate left alone: only the characters idle and the butterflies fly. At sixty frames a second, a frame that
/// costs 0.5 ms is 3 % of one core.
class IdleMap : public Stage<GameTest> {
public:
    /// A second of the characters' idling.
    static constexpr int WarmUpFrames = 60;

    void Run(benchmark::State& state) {
        StartGame();
        MapCamera::Instance()->AllowInputDialogueRunner();
        MapCamera::Instance()->MoveToHotspot(GameLogic::HotspotId::DrivewayRemoveTrash1);
        Advance(2);
        DrawFrame();
        Measure(state, [] {}, WarmUpFrames, /*everyFrameDrawn=*/false);
    }

private:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override { deployment.PlayerConsistencyChecks = false; }
};

template <class Scene>
void Frame(benchmark::State& state) {
    Scene().Run(state);
}

/// A frame costs a millisecond or so, and on a shared machine a single repetition of a scene may take half as long
/// again as the next. The figures that matter are ratios between scenes, so each scene is repeated, and `./dev bench`
/// interleaves the repetitions of all of them at random: the medians then see the same load. On a busy machine the
/// repetitions of the board and the shop spread by a fifth or so, and a ratio of two medians of 21 by some 6 %; 31
/// bring that down to 5 %, for half as long again.
///
/// The scenes differ less in their work than in their times: under callgrind a frame of the bare sprites, of the board
/// and of the shop each runs about 3.9 million instructions. A frame of the shop's scroll has its pictures paint some
/// 0.9 million pixels for a list of 0.34 million: 0.55 million from the opaque middles of the paper and the cards, 0.27
/// million blended (pictures, texts, the cards' edges) and 26 thousand filtered (a glow that turns). The paper is
/// shaded from top to bottom, so its rows are filled with their colour rather than copied, in half the time; the cards'
/// colours change every few rows, and are copied. The paper hides what lies beneath the popup, which is not painted,
/// right up to the list's sides: where only its middle within its rounded corners did, a column of one pixel and one of
/// two beside the list had the overlay, the frame and the board beneath drawn in them in every frame, a call into Qt's
/// blending for each row, which took a third of the time that all the frame's pictures took. The pixels that are left
/// come from many large pictures, read anew in every frame, where the sprites' one small picture stays in the core's
/// own cache, and the shop's frame misses a cache of the size of the processor's second level nearly three times as
/// often as the sprites do. Letting the cards hide the paper beneath them spares 61 thousand copied pixels a frame and
/// no time. The parts that the list holds wholly outside its view are culled, some 10 to 17 of them, so that Qt's
/// renderer neither walks nor draws their nodes: that spares a twelfth of its work, and the walk over the list's 300
/// items that finds them costs some 110 thousand instructions and 1 700 lines missed in the core's cache a frame; the
/// frame runs 6 % fewer instructions, and takes some 3 % less time. So what else runs on the machine moves the shop's
/// figure more than the sprites', and counting instructions (the profiler's toggle above) tells a change in the work
/// from a change in the machine. The board's frame is the same way: it runs as many instructions as the sprites', a
/// third of them filtering some 68 thousand pixels a frame of pictures whose size changes in every frame in which they
/// are filtered, which no kept copy can spare, at some 20 instructions a pixel in Qt's filter and blending: two thirds
/// of those pixels are the glow and the halo of a merge as they grow, a fifth the pop and the squash of the items; of
/// those pictures, the rows above and below their clear margins and the columns right of them, a twentieth of their
/// pixels, are left out. A fifth go to the sparkles of a merge that turn, some 35 small pictures a frame at some 22
/// thousand instructions each, nearly all of them Qt's filtering and blending of their five hundred or so pixels: its
/// setting up of a turned drawing takes a tenth. Qt's renderer, gathering what changed, takes another tenth. Timed on
/// one core at a load of 4, of the board's 0.47 ms a frame the game's step takes some 80 µs, polishing and
/// synchronizing the scene 25, Qt's renderer 65 and drawing the pictures 275: the filtered ones 110, the turned
/// sparkles 100 and those copied 50. Only Qt's own filter draws those pixels as they are, to the bit. The frame reads
/// more than twice as many lines that its core's own caches miss (code three times as many), while most of the sprites'
/// misses are writes into the window's picture, which the processor does not wait for; a third of those reads copy the
/// large opaque pictures, most of all the tray's cells. Copying the cells, which repeat every two of them across and
/// down, from one such stretch of them halves those, for 0.5 % more instructions, and was no faster. Those reads go to
/// the cache that all cores share, and the busier the machine, the longer each takes: the board's figure over the
/// sprites' grows with the load beside the run.
constexpr int FrameRepetitions = 31;

template <class Scene>
benchmark::internal::Benchmark* FrameFigure(const char* name, int frames) {
    return Vantor::RepeatedFigure(name, Frame<Scene>, FrameRepetitions)
        ->Iterations(frames)
        ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] benchmark::internal::Benchmark* const Figures[] = {
    FrameFigure<BareSprites>("Frame/BareSprites", BareSprites::Frames),
    FrameFigure<PanningMap>("Frame/Map", 10 * PanningMap::FramesPerSweep),
    FrameFigure<EventPopup>("Frame/EventPopup", EventPopup::Frames),
    FrameFigure<ScrollingShop>("Frame/ShopScroll", 10 * ScrollingShop::FramesPerSweep),
    FrameFigure<IdleMap>("Frame/IdleMap", 600),
    FrameFigure<MergingBoard>("Frame/Board", MergingBoard::TimedFrames),
};

} // namespace
} // namespace Client
