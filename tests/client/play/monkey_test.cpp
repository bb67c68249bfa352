// A seeded monkey plays the real game, without waiting for any animation. For another or a longer run:
//
//     MONKEY_SEED=7 MONKEY_STEPS=20000 build/test/bin/client_play_tests --gtest_filter='Monkey*'
#include <malloc.h>
#include <QPointer>
#include <QQuickWindow>
#include <cmath>
#include <span>

#include "client/account/account_popups.h"
#include "client/app/session/vantor_client.h"
#include "client/events/calendar/event_calendar_popup.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/events/event_popups.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/events/shop/event_shop_popup.h"
#include "client/events/story_event/event_progress_popup.h"
#include "client/shop/popup/shop_popups.h"
#include "client/tasks_inbox/codex/codex_openers.h"
#include "client/tasks_inbox/daily_tasks/daily_tasks_popup.h"
#include "client/tasks_inbox/inbox/inbox_openers.h"
#include "client/tasks_inbox/web/web_view_popup.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/controls/button.h"
#include "engine/graphics/picture_cache.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_store.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/game_settings.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "tests/support/client/board_moves.h"
#include "tests/support/client/board_test.h"
#include "tests/support/sdk/allocations.h"
#include "tests/support/soak/dice.h"

namespace Client {
namespace {

using namespace BoardMoves;
using namespace Engine;
using namespace GameLogic;
using Engine::Purchasing::DesktopStore;
using Engine::Purchasing::PurchaseOutcome;

constexpr int StepsBetweenCheckups = 25;
/// The settings have a die of their own, so that each seed's habits on the board stay what they were.
constexpr int StepsBetweenSettingsVisits = 60;
constexpr int MergesBeforeSettings = 4;
/// The shop and the offers are visited on a die of their own too, by turns, for each seed to reach both.
constexpr int StepsBetweenShopVisits = 50;
/// The special offers and the side panel's groups are for players from this level on.
constexpr int32_t OffersLevel = 3;
/// A story event is played on a die of its own, and on steps that the other visits leave free.
constexpr int StepsBetweenStoryEventVisits = 70;
/// The garden hunt is for players from this level on.
constexpr int32_t StoryEventsLevel = 7;
constexpr PurchaseOutcome Outcomes[] = {PurchaseOutcome::Succeed, PurchaseOutcome::Defer, PurchaseOutcome::Fail,
                                        PurchaseOutcome::Cancel};
/// By then every popup has been made, until a new language rebuilds the game. The pools of rare items and the cache of
/// painted texts still fill up a little.
constexpr int WarmUpSteps = 5000;
/// The heap swings by tens of megabytes as popups come and go, so a leak shows only in the trend of many samples.
constexpr int StepsBetweenHeapSamples = 100;
/// Fewer would let one swing at the end of a short run pass for a trend.
constexpr int MinimumHeapSamples = 50;
/// Twelve megabytes over the fifteen thousand steps that follow the warm-up of a long run.
constexpr double ToleratedGrowthBytesPerThousandSteps = (12 << 20) / 15.0;
/// Items for each thousand steps, about half the heap's tolerance at some eight kilobytes an item. From sample to
/// sample the scene swings by a couple of hundred items as the board fills and empties.
constexpr double ToleratedSceneGrowthPerThousandSteps = 50;

int Setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

double InMegabytes(int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

struct HeapSample {
    int Step = 0;
    int64_t Bytes = 0;
    /// The items of the scene. A game that a new language rebuilds makes its popups again as they are first opened,
    /// so that the heap of a sample follows how far the game has come since its last rebuild.
    int SceneItems = 0;
};

/// In bytes per thousand steps: the slope over the steps of the least-squares plane through the samples' heap, over
/// their steps and their scene's items. It is the growth that the scene does not account for; with no change in the
/// scene, or one that moves in step with the steps, it is the slope of the line through the heap.
double GrowthPerThousandSteps(std::span<const HeapSample> samples) {
    const auto n = static_cast<double>(samples.size());
    double meanStep = 0;
    double meanBytes = 0;
    double meanItems = 0;
    for (const HeapSample& sample : samples) {
        meanStep += sample.Step / n;
        meanBytes += static_cast<double>(sample.Bytes) / n;
        meanItems += sample.SceneItems / n;
    }
    double steps = 0;
    double items = 0;
    double stepsAndItems = 0;
    double stepsAndBytes = 0;
    double itemsAndBytes = 0;
    for (const HeapSample& sample : samples) {
        const double step = sample.Step - meanStep;
        const double item = sample.SceneItems - meanItems;
        const double bytes = static_cast<double>(sample.Bytes) - meanBytes;
        steps += step * step;
        items += item * item;
        stepsAndItems += step * item;
        stepsAndBytes += step * bytes;
        itemsAndBytes += item * bytes;
    }
    if (steps <= 0) return 0;
    // Items that come and go with the steps alone cannot be told from a leak, which they are then counted as.
    constexpr double Collinear = 1e-6;
    const double determinant = steps * items - stepsAndItems * stepsAndItems;
    if (determinant <= Collinear * steps * items) return stepsAndBytes / steps * 1000;
    return (stepsAndBytes * items - itemsAndBytes * stepsAndItems) / determinant * 1000;
}

TEST(MonkeyHeapTrendTest, FollowsASteadyLeakAndNotASingleSwing) {
    constexpr int64_t MB = 1 << 20;
    std::vector<HeapSample> swinging;
    std::vector<HeapSample> leaking;
    for (int step = WarmUpSteps; step <= 20000; step += StepsBetweenHeapSamples) {
        // Between 51 and 83 megabytes, with the highest swing at the very end.
        swinging.push_back({step, (step / StepsBetweenHeapSamples % 7 == 0 ? 83 : 51) * MB});
        leaking.push_back({step, 60 * MB + (step - WarmUpSteps) * MB / 1000 + (step % 300 == 0 ? 20 * MB : 0)});
    }
    swinging.back().Bytes = 83 * MB;
    swinging.front().Bytes = 51 * MB;

    EXPECT_LT(std::abs(GrowthPerThousandSteps(swinging)), ToleratedGrowthBytesPerThousandSteps);
    EXPECT_NEAR(GrowthPerThousandSteps(leaking), MB, 0.05 * MB);
    EXPECT_GT(GrowthPerThousandSteps(leaking), ToleratedGrowthBytesPerThousandSteps);

    // The shortest run that is checked, flat but for a swing of thirty megabytes at its last sample.
    std::vector<HeapSample> shortRun(MinimumHeapSamples);
    for (int i = 0; i < MinimumHeapSamples; ++i) shortRun[i] = {WarmUpSteps + i * StepsBetweenHeapSamples, 51 * MB};
    shortRun.back().Bytes += 30 * MB;
    EXPECT_LT(GrowthPerThousandSteps(shortRun), ToleratedGrowthBytesPerThousandSteps);
}

// A rebuilt game starts with a thousand items, and its popups bring more as they are first opened. Early in the run a
// new language rebuilds the game every five hundred steps; later the game goes on with all its popups made. The heap
// then rises with the scene, which is no leak, while a leak on top of it still shows.
TEST(MonkeyHeapTrendTest, LooksPastTheSceneThatARebuiltGameFillsAgain) {
    constexpr int64_t MB = 1 << 20;
    constexpr int64_t BytesPerItem = 8 << 10;
    constexpr int LastRebuild = 10000;
    const auto items = [](int step) { return step < LastRebuild ? 1000 + step % 500 * 2 : 3000; };
    struct Case {
        const char* Name;
        int64_t LeakPerThousandSteps;
        bool Tolerated;
    };
    for (const Case& run : {Case{"refilled scene", 0, true}, Case{"refilled scene and a leak", MB, false}}) {
        std::vector<HeapSample> samples;
        for (int step = WarmUpSteps; step <= 20000; step += StepsBetweenHeapSamples) {
            const int scene = items(step);
            samples.push_back(
                {step, 40 * MB + scene * BytesPerItem + (step - WarmUpSteps) * run.LeakPerThousandSteps / 1000, scene});
        }
        std::vector<HeapSample> heapAlone = samples;
        for (HeapSample& sample : heapAlone) sample.SceneItems = 0;
        EXPECT_GT(GrowthPerThousandSteps(heapAlone), ToleratedGrowthBytesPerThousandSteps) << run.Name;
        EXPECT_NEAR(GrowthPerThousandSteps(samples), static_cast<double>(run.LeakPerThousandSteps), 0.05 * MB)
            << run.Name;
        EXPECT_EQ(GrowthPerThousandSteps(samples) < ToleratedGrowthBytesPerThousandSteps, run.Tolerated) << run.Name;
    }

    // A scene that grows with the steps alone is counted as a leak.
    std::vector<HeapSample> growingScene;
    for (int step = WarmUpSteps; step <= 20000; step += StepsBetweenHeapSamples)
        growingScene.push_back({step, 40 * MB + step * BytesPerItem / 10, step / 10});
    EXPECT_NEAR(GrowthPerThousandSteps(growingScene), 100.0 * BytesPerItem, 0.01 * MB);
}

/// How far the items of the scene have grown since each part of it was first counted. The parts are the popups, which
/// are made as they are first opened and made again by a game that a new language rebuilds, and the rest of the scene.
/// A part that is gone keeps what it grew while it lived, so that views that pile up in a popup add up over the whole
/// run, across the rebuilds, while a popup made once more adds nothing.
class SceneGrowth {
public:
    /// Counts the parts of the scene under `root`, if there is one, and returns the growth of all parts so far.
    int Sample(QQuickItem* root) {
        std::erase_if(_parts, [this](const Part& part) {
            if (part.Root) return false;
            _grownInGoneParts += part.Last - part.First;
            return true;
        });
        if (root) {
            std::vector<QQuickItem*> popups;
            Record(*root, CountApartFromPopups(*root, popups));
            // A popup may hold a stack of its own.
            for (size_t index = 0; index < popups.size(); ++index) {
                QQuickItem& popup = *popups[index];
                Record(popup, CountApartFromPopups(popup, popups));
            }
        }
        int grown = _grownInGoneParts;
        for (const Part& part : _parts) grown += part.Last - part.First;
        return grown;
    }

private:
    struct Part {
        QPointer<QQuickItem> Root;
        int First = 0;
        int Last = 0;
    };

    void Record(QQuickItem& root, int items) {
        const auto known = std::ranges::find(_parts, &root, [](const Part& part) { return part.Root.data(); });
        if (known == _parts.end()) {
            _parts.push_back({&root, items, items});
        } else {
            known->Last = items;
        }
    }

    /// Each child of a popup stack is a part of its own, which is added to `popups`.
    static int CountApartFromPopups(const QQuickItem& item, std::vector<QQuickItem*>& popups) {
        const bool isStack = item.objectName() == QLatin1String("PopupStack");
        int items = 1;
        for (QQuickItem* child : item.childItems()) {
            if (isStack) {
                popups.push_back(child);
            } else {
                items += CountApartFromPopups(*child, popups);
            }
        }
        return items;
    }

    std::vector<Part> _parts;
    int _grownInGoneParts = 0;
};

class MonkeySceneGrowthTest : public EngineTest {
protected:
    static QQuickItem* Popup(QQuickItem& stack, int items) {
        auto* popup = new QQuickItem(&stack);
        Fill(*popup, items - 1);
        return popup;
    }
    static void Fill(QQuickItem& parent, int items) {
        for (int item = 0; item < items; ++item) new QQuickItem(&parent);
    }
};

TEST_F(MonkeySceneGrowthTest, AddsUpWhatPilesUpInPopupsButNotTheirMakingAgain) {
    QQuickItem root;
    auto* stack = new QQuickItem(&root);
    stack->setObjectName("PopupStack");
    QQuickItem* shop = Popup(*stack, 10);
    SceneGrowth growth;
    EXPECT_EQ(growth.Sample(&root), 0);

    Fill(*shop, 3);
    EXPECT_EQ(growth.Sample(&root), 3);
    // A rebuilt game makes the shop again as it was first made, and it piles up some more.
    delete shop;
    EXPECT_EQ(growth.Sample(&root), 3);
    shop = Popup(*stack, 10);
    EXPECT_EQ(growth.Sample(&root), 3);
    Fill(*shop, 2);
    EXPECT_EQ(growth.Sample(&root), 5);

    // A popup in the shop's own stack is a part of its own, and so is the rest of the scene.
    auto* shopStack = new QQuickItem(shop);
    shopStack->setObjectName("PopupStack");
    QQuickItem* deal = Popup(*shopStack, 4);
    EXPECT_EQ(growth.Sample(&root), 6);
    delete deal;
    Popup(*shopStack, 4);
    EXPECT_EQ(growth.Sample(&root), 6);
    Fill(root, 2);
    EXPECT_EQ(growth.Sample(&root), 8);
    // While the game is rebuilt there is no scene to count, and nothing grown is forgotten.
    EXPECT_EQ(growth.Sample(nullptr), 8);
    delete stack;
    EXPECT_EQ(growth.Sample(&root), 7);
}

class MonkeyTest : public BoardTest {
protected:
    void TakeStep() {
        static constexpr std::pair<int32_t, void (MonkeyTest::*)()> Habits[] = {
            {20, &MonkeyTest::MergeAPair},
            {14, &MonkeyTest::UseAnItem},
            {4, &MonkeyTest::FeedASinkOrUseATool},
            {8, &MonkeyTest::TapACell},
            {8, &MonkeyTest::DragAnywhere},
            {2, &MonkeyTest::DragToTheInventory},
            {14, &MonkeyTest::PushAButton},
            {4, &MonkeyTest::TapAnywhere},
            {4, &MonkeyTest::GoBack},
            {6, &MonkeyTest::Pause},
            {2, &MonkeyTest::UseTwoFingers},
            {2, &MonkeyTest::Interrupt},
            {6, &MonkeyTest::ReceiveAGift},
            {3, &MonkeyTest::LevelUp},
            {3, &MonkeyTest::VisitAnEvent},
            {3, &MonkeyTest::GoShopping},
            {3, &MonkeyTest::VisitTheHouseScreens},
        };
        // Left to chance, most of the run would be spent tapping at a board that cannot be reached.
        if (Menus().HasMenuOpen() && !_dice.OneIn(3)) return _dice.OneIn(4) ? GoBack() : PushAButton();
        if (!Controller().BoardIsVisible() && _dice.OneIn(2)) return PushAButton();
        FollowOneOf(Habits);
    }

    template <size_t Count>
    void FollowOneOf(const std::pair<int32_t, void (MonkeyTest::*)()> (&habits)[Count]) {
        int32_t totalWeight = 0;
        for (const auto& [weight, habit] : habits) totalWeight += weight;
        int32_t roll = _dice.Below(totalWeight);
        for (const auto& [weight, habit] : habits) {
            if ((roll -= weight) < 0) return (this->*habit)();
        }
    }

    /// Leaves the board for the house, opens the settings from the HUD and taps what they hold, and what that opens in
    /// turn: the switches, the volume, the languages, the reminders, support, the terms, the deletion and the sign-ins.
    /// A new language rebuilds the game, which is waited for. Then back to the board, which must still answer.
    void VisitTheSettings() {
        ASSERT_TRUE(StepUntil([this] { return LeaveForTheHouse(); }, 20))
            << "Cannot reach the house from " << Menus().OpenMenuTag().value_or("no popup");
        TapAt(WorldRect(Find("Settings")).Center());
        // An event's announcement may open by itself as the house comes into view, and cover the button.
        if (!StepUntil([] { return Menus().OpenMenuTag() == MenuTags::settingsPopupMenuTag; }, 5)) return;
        ++_settingsVisits;
        if (_settingsVisits == 1) ToggleEverything();

        const Ptr<PlayerModel> player = VantorClient::PlayerModel();
        for (int taps = 1 + _settingsDice.Below(8); taps > 0 && Menus().HasMenuOpen(); --taps) {
            // The languages are the way to the one change that rebuilds the game, so they come up more often.
            QQuickItem* language = FindObject("Language");
            const bool chooseALanguage = Menus().OpenMenuTag() == MenuTags::settingsPopupMenuTag && language &&
                                         IsActive(language) && _settingsDice.OneIn(4);
            // A deletion would leave the run to a new player, whose story the monkey cannot tell.
            std::vector<Button*> buttons = GetComponentsInChildren<Button>(Find("PopupStack"));
            std::erase_if(buttons, [](const Button* button) { return button->objectName() == "ConfirmDeletion"; });
            if (buttons.empty()) break;
            QQuickItem* tapped =
                chooseALanguage ? language : buttons[_settingsDice.Below(static_cast<int32_t>(buttons.size()))];
            _settingsTaps.insert(tapped->objectName().toStdString());
            TapAt(WorldRect(tapped).Center());
            if (_settingsDice.OneIn(3)) DragTheVolume();
            Step(_settingsDice.Below(30));
            if (VantorClient::PlayerModel() != player) break;
        }
        if (VantorClient::PlayerModel() != player || !EngineBoardController::Existing()) {
            ++_rebuilds;
            ASSERT_TRUE(ReachTheNextSession()) << "The game was not rebuilt after a change of settings";
            _player = VantorClient::PlayerModel();
            MakeSomeMergesAsk();
        }
        ASSERT_TRUE(StepUntil([this] { return ApproachTheBoard(); }, 20))
            << "Stuck at " << Menus().OpenMenuTag().value_or("no popup");
    }

    /// Every switch of the settings and of their reminders, off and on again by the pointer. The sound's and the
    /// music's switches must turn their setting over each time, and the popups must still answer afterwards.
    void ToggleEverything() {
        // Only the switches take a tap while the popup is still coming in.
        ASSERT_TRUE(StepUntil([] { return Shows(MenuTags::settingsPopupMenuTag); }, 5));
        using Getter = bool (GameSettings::*)() const;
        const std::pair<const char*, Getter> audio[] = {{"SoundSwitch", &GameSettings::GetSoundEffectsOn},
                                                        {"MusicSwitch", &GameSettings::GetMusicOn}};
        for (const auto& [name, isOn] : audio) {
            const bool before = (*Player().GameSettings.*isOn)();
            for (const bool flipped : {true, false}) {
                TapAt(WorldRect(Find(name)).Center());
                Step(2);
                EXPECT_EQ((*Player().GameSettings.*isOn)(), before != flipped) << name;
            }
            _settingsTaps.insert(name);
        }

        TapAt(WorldRect(Find("Notifications")).Center());
        ASSERT_TRUE(StepUntil([] { return Shows(MenuTags::notificationWhiteListPopupMenuTag); }, 5));
        for (QQuickItem* row : Find("Rows")->childItems()) {
            QQuickItem* toggle = row->findChild<QQuickItem*>("Switch");
            if (!toggle || !IsActive(toggle)) continue;
            for (int taps = 0; taps < 2; ++taps) {
                TapAt(WorldRect(toggle).Center());
                Step(2);
            }
            _settingsTaps.insert(row->objectName().toStdString());
        }
        TapAt(WorldRect(Find("NotificationsPopup")->findChild<QQuickItem*>("CloseButton")).Center());
        ASSERT_TRUE(StepUntil([] { return Shows(MenuTags::settingsPopupMenuTag); }, 5))
            << "The reminders did not close to the settings";
    }

    static bool Shows(std::string_view tag) { return Menus().OpenMenuTag() == tag && !Menus().IsInTransition(); }

    bool LeaveForTheHouse() {
        Step(2);
        // The house comes back with the game that a new language rebuilds.
        if (!EngineBoardController::Existing()) return false;
        if (!Menus().HasMenuOpen() && Controller().VisualStatus() == MenuStatus::Hidden && !Menus().IsInTransition() &&
            IsActive(Find("Settings")))
            return true;
        if (!CloseAPopup() && Controller().VisualStatus() == MenuStatus::Visible) Click("Back");
        return false;
    }

    void DragTheVolume() {
        QQuickItem* volume = FindObject("Volume");
        if (!volume || !IsActive(volume)) return;
        const Rect rect = WorldRect(volume);
        const float along = static_cast<float>(_settingsDice.Below(101)) / 100;
        Swipe(rect.Center(), {rect.X + rect.Width * along, rect.Center().y()});
    }

    /// Gets back to the board as a person would, and checks that it shows the model and still answers.
    void CheckUp() {
        ASSERT_TRUE(StepUntil([this] { return ApproachTheBoard(); }, 20))
            << "Stuck at " << Menus().OpenMenuTag().value_or("no popup");
        ASSERT_TRUE(SettlesOnModel());
        ExpectEachPurchaseOnce();

        // A second try, since an item may expire or be pushed aside under the finger. Each try first looks whether
        // the board is still in reach: the game may take it away between the two, as a fair that ends opens its chest
        // over it.
        const auto answers = [this] { return !IsBoardInReach() || AnswersADrag(); };
        ASSERT_TRUE(answers() || answers() || !IsBoardInReach()) << "The board is frozen";
    }

    /// Without the picture cache, which has a limit of its own, and the lines of the log, which the fixture keeps.
    int64_t HeapBytes() const {
        const struct mallinfo2 heap = mallinfo2();
        const Nullable<int64_t> sanitized = AllocatedBytes();
        int64_t bytes = sanitized.HasValue() ? *sanitized : static_cast<int64_t>(heap.uordblks + heap.hblkhd);
        const std::vector<std::string> lines = LogLines();
        for (const std::string& line : lines) bytes -= std::ssize(line);
        return bytes - CachedImageBytes() - static_cast<int64_t>(std::bit_ceil(lines.size()) * sizeof(std::string));
    }

    /// Those hidden included: a popup that has been opened once stays in the scene.
    static int SceneItems() {
        const std::function<int(const QQuickItem&)> count = [&](const QQuickItem& item) {
            int items = 1;
            for (const QQuickItem* child : item.childItems()) items += count(*child);
            return items;
        };
        const QQuickWindow* window = Screen::HasCanvas() ? Screen::Canvas()->window() : nullptr;
        return window ? count(*window->contentItem()) : 0;
    }

    int CountLogged(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(LogLines(), [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    /// No item of the sample game asks for a confirmation, and the board stands still while one is open.
    void MakeSomeMergesAsk() {
        for (const ItemType type : {ItemType::GardenTools_02, ItemType::GardenGloves_02, ItemType::Wood_02}) {
            const_cast<ItemDefinition&>(Player().Config().Items[type])
                .ConfirmableMergeResults->push_back("MergeHappens");
        }
    }

    static MenuController& Menus() { return *MenuController::Instance(); }

    const int _seed = Setting("MONKEY_SEED", 1);
    const int _steps = Setting("MONKEY_STEPS", 300);

private:
    void MergeAPair() { DragOneOf(FindMerges(ShownBoard())); }

    void FeedASinkOrUseATool() {
        DragOneOf(_dice.OneIn(2) ? FindFeedings(ShownBoard()) : FindToolUses(ShownBoard(), Player()));
    }

    void UseAnItem() {
        const Coordinate cell = AnyOf(FindFreeItems(ShownBoard(), [](const MergeItem& item) {
            return item.Activation().SupportsActivation() || item.IsCollectable() || item.Chest().IsChest() ||
                   item.IsPortal();
        }));
        // A language that a random tap has chosen may rebuild the game between two taps, and take the board away.
        for (int taps = 2 + _dice.Below(3); taps > 0 && EngineBoardController::Existing(); --taps) TapAt(Near(cell));
    }

    void TapACell() { TapAt(Near(AnyItem())); }
    void TapAnywhere() { TapAt(AnyPoint()); }

    void DragAnywhere() {
        const Vector2 from = _dice.OneIn(5) ? AnyPoint() : Near(AnyItem());
        Swipe(from, _dice.OneIn(5) ? AnyPoint() : Near(_dice.Pick(AllCells)));
    }

    void DragToTheInventory() { Swipe(Near(AnyItem()), WorldRect(Find("Inventory")).Center()); }

    void PushAButton() {
        // A random tap at the house may open the offers and buy the last of them, before any visit would have. The
        // taps that follow in the offers belong to the same visit.
        const bool inTheOffers = Menus().HasMenuOpen() && AnOfferShows();
        if (inTheOffers && !_tappingInTheOffers) ++_offerVisits;
        _tappingInTheOffers = inTheOffers;
        QQuickItem* root = Menus().HasMenuOpen() ? Find("PopupStack") : Screen::Canvas();
        if (Button* button = _dice.Pick(GetComponentsInChildren<Button>(root))) TapAt(WorldRect(button).Center());
        Step(_dice.Below(12));
    }

    /// Opens the shop by one of its doors, or the offers, with the store told how the next purchase ends, and taps a
    /// cell of it.
    void GoShopping() {
        Service<DesktopStore>().TellNextPurchase(_dice.Pick(Outcomes));
        if (_dice.OneIn(4)) Service<DesktopStore>().ApproveDeferredPurchases();
        if (_dice.OneIn(3)) return VisitTheOffers();
        QQuickItem* door = Find(_dice.Pick({"Coins", "Diamonds", "Shop"}));
        if (IsActive(door)) TapAt(WorldRect(door).Center());
        Step(20 + _dice.Below(30));
        if (QQuickItem* shop = FindObject("ShopScroll"); shop && IsActive(shop)) {
            ++_shopVisits;
            if (Button* button = _dice.Pick(GetComponentsInChildren<Button>(shop))) TapAt(WorldRect(button).Center());
        }
        Step(_dice.Below(12));
    }

    /// The special offers and the side panel's groups, once the player has reached them, and a tap on what they sell.
    void VisitTheOffers() {
        QQuickItem* door = FindObject(_dice.OneIn(2) ? "SpecialOffers" : "OfferSideButton");
        if (!door || !IsActive(door) || Menus().HasMenuOpen()) return;
        TapAt(WorldRect(door).Center());
        Step(40);
        TapWhatTheOffersSell(_dice);
    }

    static constexpr const char* OfferPopups[] = {"ShopOffersPopup", "OfferPopup", "ShopOfferGroupsPopup"};

    static bool AnOfferShows() {
        return std::ranges::any_of(OfferPopups, [](const char* popup) {
            QQuickItem* shown = FindObject(popup);
            return shown && IsActive(shown);
        });
    }

    void TapWhatTheOffersSell(Dice& dice) {
        for (const char* popup : OfferPopups) {
            QQuickItem* shown = FindObject(popup);
            if (!shown || !IsActive(shown)) continue;
            ++_offerVisits;
            if (Button* button = dice.Pick(GetComponentsInChildren<Button>(shown))) TapAt(WorldRect(button).Center());
        }
        Step(dice.Below(12));
    }

protected:
    /// By turns: the shop from one of its doors on the board, and a tap in it or on its door to the offers; or the
    /// special offers or the side panel's groups at the house, and a tap on what they sell. The store is told how the
    /// next purchase ends. Then back to the board.
    void VisitTheShopOrTheOffers() {
        Service<DesktopStore>().TellNextPurchase(_shopDice.Pick(Outcomes));
        if (_shopDice.OneIn(4)) Service<DesktopStore>().ApproveDeferredPurchases();
        if (++_scheduledShopVisits % 2 == 0) {
            VisitTheOffersAtTheHouse();
        } else {
            ShopFromTheBoard();
        }
        ASSERT_TRUE(StepUntil([this] { return ApproachTheBoard(); }, 20))
            << "Stuck at " << Menus().OpenMenuTag().value_or("no popup");
    }

    void ShopFromTheBoard() {
        if (!StepUntil([this] { return ApproachTheBoard(); }, 20)) return;
        QQuickItem* door = Find(_shopDice.Pick({"Coins", "Diamonds", "Shop"}));
        if (!IsActive(door)) return;
        TapAt(WorldRect(door).Center());
        if (!StepUntil([] { return Menus().OpenMenuTag() == MenuTags::shopPopupMenuTag; }, 3)) return;
        ++_shopVisits;
        Step(_shopDice.Below(30));
        // Its door to the special offers, while they have any.
        if (QQuickItem* bundles = FindObject("Bundles"); bundles && _shopDice.OneIn(3)) {
            TapAt(WorldRect(bundles).Center());
            Step(40);
            return TapWhatTheOffersSell(_shopDice);
        }
        if (Button* button = _shopDice.Pick(GetComponentsInChildren<Button>(Find("ShopScroll"))))
            TapAt(WorldRect(button).Center());
        Step(_shopDice.Below(12));
    }

    void VisitTheOffersAtTheHouse() {
        if (Player().PlayerLevel() < OffersLevel) Execute(ChangePlayerLevelTo(OffersLevel));
        if (!StepUntil([this] { return LeaveForTheHouse(); }, 20)) return;
        // The house's buttons look at the offers once a second. The special offers are for newcomers, so a player
        // whom the events have taken to a higher level finds only the side panel's groups.
        std::vector<QQuickItem*> doors;
        const auto someDoorShows = [&] {
            doors.clear();
            for (const char* name : {"SpecialOffers", "OfferSideButton"}) {
                if (QQuickItem* door = FindObject(name)) doors.push_back(door);
            }
            return !doors.empty() && !Menus().HasMenuOpen();
        };
        if (!StepUntil(someDoorShows, 2)) return;
        TapAt(WorldRect(_shopDice.Pick(doors)).Center());
        Step(40);
        TapWhatTheOffersSell(_shopDice);
    }

    /// From the house: the calendar, and a story event started there while none is on; the story event's board by its
    /// button on the house view, and taps, drags and the back key there, rolled on the story event's die. Then back to
    /// the garage.
    void VisitAStoryEvent() {
        if (Player().PlayerLevel() < StoryEventsLevel) Execute(ChangePlayerLevelTo(StoryEventsLevel));
        if (!StepUntil([this] { return LeaveForTheHouse(); }, 20)) return;
        if (!IsActive(Find("StoryEventBoard"))) StartAStoryEvent();
        // The house view looks at the story event once a second.
        QQuickItem* door = nullptr;
        if (!StepUntil([&] { return IsActive(door = Find("StoryEventBoard")) && !Menus().HasMenuOpen(); }, 2)) return;
        // It slides in with the other buttons of the events.
        Step(50);
        TapAt(WorldRect(door).Center());
        // Once its time is over, the button leads to the prizes instead.
        if (StepUntil([this] { return IsBoardInReach() && !Controller().BoardIsVisible(MergeBoardId::Garage); }, 5)) {
            ++_storyEventVisits;
            std::swap(_dice, _storyEventDice);
            for (int moves = 10 + _dice.Below(30); moves > 0 && EngineBoardController::Existing() &&
                                                   (Menus().HasMenuOpen() || Controller().BoardIsVisible());
                 --moves)
                MakeAMoveOnTheStoryEvent();
            std::swap(_dice, _storyEventDice);
        }
        ASSERT_TRUE(StepUntil([this] { return !ReadOnAStoryLine() && LeaveForTheHouse(); }, 20))
            << "Cannot leave the story event from " << Menus().OpenMenuTag().value_or("no popup");
        ASSERT_TRUE(StepUntil([this] { return ApproachTheBoard(); }, 20))
            << "Stuck at " << Menus().OpenMenuTag().value_or("no popup");
    }

    /// Opens the calendar by its button on the house view, and starts one of the story events that it offers.
    void StartAStoryEvent() {
        QQuickItem* calendar = FindObject("EventCalendar");
        if (!calendar || !IsActive(calendar) || Menus().HasMenuOpen()) return;
        TapAt(WorldRect(calendar).Center());
        if (!StepUntil([] { return Shows(MenuTags::eventCalendarPopupMenuTag); }, 5)) return;
        // The entries slide in after the popup.
        Step(50);
        std::vector<QQuickItem*> starts;
        for (QQuickItem* entry : Find("EventCalendarEntries")->childItems()) {
            QQuickItem* start = entry->findChild<QQuickItem*>("EventCalendarStart");
            if (start && IsActive(start)) starts.push_back(start);
        }
        if (starts.empty()) return;
        TapAt(WorldRect(_storyEventDice.Pick(starts)).Center());
        if (StepUntil([] { return !Menus().HasMenuOpen(); }, 5)) ++_storyEventsStarted;
    }

    void MakeAMoveOnTheStoryEvent() {
        static constexpr std::pair<int32_t, void (MonkeyTest::*)()> Moves[] = {
            {20, &MonkeyTest::MergeAPair},  {14, &MonkeyTest::UseAnItem},  {8, &MonkeyTest::TapACell},
            {8, &MonkeyTest::DragAnywhere}, {6, &MonkeyTest::PushAButton}, {4, &MonkeyTest::TapAnywhere},
            {2, &MonkeyTest::GoBack},       {4, &MonkeyTest::Pause},
        };
        if (Menus().HasMenuOpen() && !_dice.OneIn(3)) return _dice.OneIn(4) ? GoBack() : PushAButton();
        FollowOneOf(Moves);
    }

private:
    /// No store transaction is claimed twice.
    void ExpectEachPurchaseOnce() const {
        std::set<std::string> transactions;
        for (const auto& purchase : Player().InAppPurchaseHistory) {
            EXPECT_TRUE(transactions.insert(purchase->TransactionId.OrEmpty()).second)
                << "claimed twice: " << purchase->TransactionId.OrEmpty();
        }
    }

    void LevelUp() {
        if (!MasterFunctions::CanPlayerLevelUp(Player())) return TapACell();

        TapAt(WorldRect(Find("Level")).Center());
        Step(20 + _dice.Below(40));
        if (QQuickItem* button = FindObject("LevelUp")) TapAt(WorldRect(button).Center());
    }

    /// The fair's stall and its reward track and chest, the story events, a story event's progress and the garage
    /// clean-up, which the board's own buttons do not lead to.
    void VisitAnEvent() {
        // The fair is for players from level 3 on, and the story events from level 7.
        if (Player().PlayerLevel() < 7) Execute(ChangePlayerLevelTo(7));
        const BoardEventModel* fair = Player().BoardEvents->TryGetState(EventId::FromString("StrawberryFair"));
        switch (_dice.Below(7)) {
            case 0:
                if (const ShopEventModel* stall = Player().ShopEvents->TryGetState(EventId::FromString("FairStall")))
                    ShowShopEventPopup(Menus(), *stall);
                break;
            case 1: ShowEventCalendarPopupMenu(Menus()); break;
            case 2: ShowGarageCleanupEventPopup(Menus(), GarageCleanupSource::Hud); break;
            case 3: ShowGarageCleanupInfoPopup(Menus()); break;
            case 4:
                if (fair) ShowEventRewardInfoPopup(Menus(), *fair);
                break;
            case 5:
                if (fair) ShowBoardEventChestInfoPopup(Menus(), fair->ActivableId);
                break;
            default: ShowEventProgressPopupMenu(Menus(), MergeBoardId::LegacyEventCassimer, true);
        }
        Step(_dice.Below(40));
    }

    /// The codex, the day's tasks, the inbox and the news page, which the house view's buttons lead to, and a tap on
    /// what they show.
    void VisitTheHouseScreens() {
        // The surveys are for players from level 5 on.
        if (Player().PlayerLevel() < 5) Execute(ChangePlayerLevelTo(5));
        switch (_dice.Below(4)) {
            case 0: ShowCodexCombinedPopupMenu(Menus()); break;
            case 1: ShowDailyTasksMenu(Menus()); break;
            case 2: ShowInboxPopup(Menus()); break;
            default: ShowNewsFeed(Menus());
        }
        Step(20 + _dice.Below(30));
        ++_houseScreenVisits;
        if (Menus().HasMenuOpen()) PushAButton();
    }

    void GoBack() {
        // At the house the key would quit the game.
        if (Menus().HasMenuOpen() || (EngineBoardController::Existing() && Controller().BoardIsVisible()))
            PressBackKey();
        Step(_dice.Below(12));
    }

    void Pause() {
        if (_dice.OneIn(8)) return SkipTime(VantDuration::FromSeconds(_dice.Below(40)));
        Step(_dice.Below(40));
        if (IsBoardInReach() && _dice.OneIn(3))
            EXPECT_TRUE(SettlesOnModel() || !IsBoardInReach()) << ShowsModel().message();
    }

    void UseTwoFingers() {
        for (const int finger : {0, 1}) {
            // The first finger may have chosen a language, whose rebuild takes the board away from the second.
            TouchDown(finger, _dice.OneIn(3) || !EngineBoardController::Existing() ? AnyPoint() : Near(AnyItem()));
            Step(_dice.Below(2));
            if (_dice.OneIn(2)) TouchMove(finger, AnyPoint());
            Step(_dice.Below(2));
        }
        const int first = _dice.Below(2);
        for (const int finger : {first, 1 - first}) {
            TouchUp(finger);
            Step(_dice.Below(2));
        }
    }

    /// Something that can also happen while the pointer is down.
    void Interrupt() {
        switch (_dice.Below(6)) {
            case 0:
                SetFocused(false);
                Step(_dice.Below(3));
                return SetFocused(true);
            case 1:
                SetMinimized(true);
                SkipTime(VantDuration::FromSeconds(_dice.Below(5)));
                return SetMinimized(false);
            case 2: return ResizeWindow(_dice.Pick({432, 540, 720}), 960);
            case 3: return GoBack();
            case 4: return SkipTime(VantDuration::FromSeconds(_dice.Below(20)));
            default: return ReceiveAGift();
        }
    }

    /// Brings within a short run what a player meets over weeks, and keeps the board from clogging.
    void ReceiveAGift() {
        // An interruption in the settings may come while a new language rebuilds the game, and there is no board.
        if (!EngineBoardController::Existing()) return;
        const MergeBoardId boardId = ShownBoard().GetBoardIdentifier();
        const Cells empty = ShownBoard().GetAllEmptySlots();
        if (empty.size() < 3) {
            for (int count = 0; count < 4; ++count) {
                const Coordinate cell = _dice.Pick(AllCells);
                if (ShownBoard()[cell]) Execute(RemoveItemFromBoardDebug(boardId, cell));
            }
        } else if (_dice.OneIn(3)) {
            const Currencies currency = _dice.Pick({Currencies::Experience, Currencies::Diamonds, Currencies::Coins});
            Execute(AddCurrencyDebug(currency, 30, nullptr));
        } else {
            const ItemType type = _dice.Pick(Player().Config().Items.Keys());
            const Coordinate cell = _dice.Pick(empty);
            const ItemVisibility visibility =
                _dice.OneIn(8) ? ItemVisibility::PartiallyVisible : ItemVisibility::Visible;
            if (type != ItemType::None) Execute(AddItemToBoardDebug(boardId, cell, type, visibility, false));
        }
        Step(_dice.Below(2));
    }

    void DragOneOf(const std::vector<Move>& moves) {
        if (moves.empty()) return UseAnItem();

        const Move move = _dice.Pick(moves);
        const Vector2 from = Near(move.From);
        Swipe(from, Near(move.To));
    }

    /// Any part of a gesture may share its frame with the next.
    void TapAt(Vector2 point) {
        Press(point);
        Step(_dice.OneIn(20) ? 20 : _dice.Below(2));
        Release();
        Step(_dice.Below(3));
    }

    void Swipe(Vector2 from, Vector2 to) {
        Press(from);
        for (const Vector2 point : {(from + to) / 2, to}) {
            MoveTo(point);
            Step(_dice.Below(2));
            if (_dice.OneIn(25)) Interrupt();
        }
        Release();
        Step(_dice.Below(4));
    }

    MergeBoard& ShownBoard() const { return Controller().CurrentBoard() ? Board() : *Player().GarageMergeBoard; }

    Coordinate AnyOf(const Cells& cells) { return cells.empty() ? _dice.Pick(AllCells) : _dice.Pick(cells); }
    Coordinate AnyItem() {
        return AnyOf(FindItems(ShownBoard(), [](const MergeItem&) { return true; }));
    }

    /// From -0.5 to 0.5 on both axes.
    Vector2 AnyOffset() {
        const float x = static_cast<float>(_dice.Below(1001));
        const float y = static_cast<float>(_dice.Below(1001));
        return Vector2(x, y) / 1000 - Vector2(0.5f, 0.5f);
    }
    Vector2 Near(Coordinate cell) { return PointOf(cell, AnyOffset() * 0.8f); }
    Vector2 AnyPoint() { return WorldRect(Screen::Canvas()).Center() + AnyOffset() * SizeOf(Screen::Canvas()); }

    bool IsBoardInReach() const {
        return Controller().IsMergeGridVisible() && !Menus().HasMenuOpen() && !Menus().IsInTransition() &&
               !IsActive(Find("ScreenTransition"));
    }

    bool ApproachTheBoard() {
        // What the last gesture asked for may still be waiting for its frame.
        Step(2);
        // A new language chosen a moment ago may only now rebuild the game: the board comes back with it.
        if (!EngineBoardController::Existing()) return false;
        if (ReadOnAStoryLine()) return false;
        if (!CloseAPopup() && Controller().VisualStatus() == MenuStatus::Hidden && IsActive(Find("Garage")))
            Click("Garage");
        return IsBoardInReach();
    }

    /// A line of the story that covers the board is read on, as a person would; false when none shows. A line that a
    /// popup covers is left for later: the tap would land on the popup, which the player answers first.
    bool ReadOnAStoryLine() {
        for (const char* where : {"SkipButton", "DialogueTextBox", "CompactBanner"}) {
            QQuickItem* item = FindObject(where);
            if (!item || !IsActive(item) || !TapReachesTheStory(item)) continue;
            TapAt(WorldRect(item).Center());
            return true;
        }
        return false;
    }

    /// Whether a tap at the middle of the item lands on it, on something inside it, or on a catcher of the dialogue's
    /// taps.
    static bool TapReachesTheStory(QQuickItem* item) {
        static constexpr std::string_view Catchers[] = {"DialogueFullscreenBlocker", "DialogueLowerBlocker",
                                                        "DialogueCompactBlocker", "DialogueSkipBlocker"};
        for (QQuickItem* hit = Input::HitTest(WorldRect(item).Center()); hit; hit = hit->parentItem()) {
            if (hit == item || std::ranges::find(Catchers, hit->objectName().toStdString()) != std::end(Catchers))
                return true;
        }
        return false;
    }

    bool AnswersADrag() {
        if (!SettlesOnModel()) return false;
        const Cells movable = FindFreeItems(Board(), [](const MergeItem& item) { return item.CanBeMoved(); });
        const Cells empty = Board().GetAllEmptySlots();
        if (movable.empty() || empty.empty()) return true;

        const Coordinate from = _dice.Pick(movable);
        const Coordinate to = _dice.Pick(empty);
        const Shared<MergeItem> item = Board()[from];
        Drag(PointOf(from), PointOf(to), 3);
        if (Board()[from] != item) return true;
        Advance(1);
        return false;
    }

    Dice _dice{static_cast<uint64_t>(_seed)};
    Dice _settingsDice{static_cast<uint64_t>(_seed) + 1};
    Dice _shopDice{static_cast<uint64_t>(_seed) + 2};
    Dice _storyEventDice{static_cast<uint64_t>(_seed) + 3};
    int _scheduledShopVisits = 0;
    bool _tappingInTheOffers = false;

protected:
    /// The session's, which a new language or a new player replaces.
    Ptr<PlayerModel> _player;
    int _settingsVisits = 0;
    int _rebuilds = 0;
    std::set<std::string> _settingsTaps;
    int _shopVisits = 0;
    int _offerVisits = 0;
    int _houseScreenVisits = 0;
    int _storyEventsStarted = 0;
    int _storyEventVisits = 0;
};

TEST_F(MonkeyTest, NeitherBreaksNorFreezesTheGame) {
    // Into the week's fair, so that its portal leads somewhere.
    Scheduler().Advance(VantDuration::FromDays(2));
    StartGame();
    MakeSomeMergesAsk();
    _player = VantorClient::PlayerModel();
    EnterGarage();
    // Enough for the second level, which opens selling, bubbles and the inventory.
    Execute(AddCurrencyDebug(Currencies::Experience, 10, nullptr));
    int popups = 0;
    int stepsAtEvents = 0;
    Subscription counting;
    const MenuController* counted = nullptr;

    std::vector<HeapSample> heap;
    SceneGrowth sceneGrowth;
    /// The items grown in place of the bytes.
    std::vector<HeapSample> scene;
    int sceneGrown = 0;
    for (int step = 1; step <= _steps; ++step) {
        SCOPED_TRACE(testing::Message() << "seed " << _seed << ", step " << step);
        // A game rebuilt by a new language or a new session has a popup stack of its own.
        if (counted != &Menus()) {
            counted = &Menus();
            counting = Menus().OnMenuVisibilityChange.Subscribe([&](bool opens) { popups += opens; });
        }
        // The settings are visited once the monkey has merged a few times, so that they change a game in play.
        if (step % StepsBetweenSettingsVisits == 0 && CountLogged("Doing a merge") >= MergesBeforeSettings) {
            VisitTheSettings();
        } else if (step % StepsBetweenShopVisits == 0) {
            VisitTheShopOrTheOffers();
        } else if (step % StepsBetweenStoryEventVisits == 0) {
            VisitAStoryEvent();
        } else {
            TakeStep();
        }
        if (VantorClient::PlayerModel() != _player || !EngineBoardController::Existing()) {
            ASSERT_TRUE(ReachTheNextSession()) << "No new session after the old one ended";
            _player = VantorClient::PlayerModel();
            MakeSomeMergesAsk();
        }
        stepsAtEvents += Controller().BoardIsVisible() && !Controller().BoardIsVisible(MergeBoardId::Garage);
        if (step % StepsBetweenCheckups == 0) CheckUp();
        // The store was told to refuse some purchases, and says so.
        while (TakeError("[IAP] Failed to purchase")) {
        }
        EXPECT_FALSE(TakeError("")) << "Logged: " << LogLines().back();
        if (HasFailure()) {
            Screenshot(QString("monkey_%1").arg(_seed));
            const std::vector<std::string> lines = LogLines();
            for (const std::string& line : lines | std::views::drop(std::max<ptrdiff_t>(0, std::ssize(lines) - 20))) {
                std::puts(line.c_str());
            }
            return;
        }

        if (step % 250 == 0) Screenshot();
        if (step >= WarmUpSteps) {
            // Only while every popup rests closed, since an open one holds the views of what it shows, and then at
            // every step, so that what a popup has grown is counted before a rebuild takes it away.
            const QQuickWindow* window = Screen::HasCanvas() ? Screen::Canvas()->window() : nullptr;
            const MenuController* menus = MenuController::Instance();
            if (window && menus && !menus->HasMenuOpen() && !menus->IsInTransition())
                sceneGrown = sceneGrowth.Sample(window->contentItem());
            if (step % StepsBetweenHeapSamples == 0) {
                heap.push_back({step, HeapBytes(), SceneItems()});
                scene.push_back({step, sceneGrown});
            }
        }
        if (step % 1000 == 0) {
            std::printf(
                "step %d: level %d, %d merges, %d popups, %d steps at events, %d offer visits, heap %.1f MB, "
                "pictures %.1f MB, %d items in the scene\n",
                step, Player().PlayerLevel(), CountLogged("Doing a merge"), popups, stepsAtEvents, _offerVisits,
                InMegabytes(HeapBytes()), InMegabytes(CachedImageBytes()), SceneItems());
            std::fflush(stdout);
        }
    }

    if (heap.size() >= MinimumHeapSamples) {
        EXPECT_LT(GrowthPerThousandSteps(heap), ToleratedGrowthBytesPerThousandSteps)
            << "The heap grows steadily, from " << InMegabytes(heap.front().Bytes) << " MB to "
            << InMegabytes(heap.back().Bytes) << " MB, with " << heap.front().SceneItems << " and "
            << heap.back().SceneItems << " items in the scene";
    }
    // The heap is judged apart from the scene, so the scene is judged on its own.
    if (scene.size() >= MinimumHeapSamples) {
        EXPECT_LT(GrowthPerThousandSteps(scene), ToleratedSceneGrowthPerThousandSteps)
            << "The items of the scene pile up: " << scene.back().Bytes << " more since step " << WarmUpSteps;
    }
    // A monkey that never gets anywhere proves nothing.
    EXPECT_GT(CountLogged("Doing a merge"), _steps / 50);
    EXPECT_GT(CountLogged("Doing activation"), _steps / 100);
    EXPECT_GT(popups, _steps / 200);
    EXPECT_GT(_shopVisits, _steps / 1000);
    // Every offer of the house is for newcomers or once for each player, so that a long run may buy the last of them
    // early, and its visits do not grow with its length.
    EXPECT_GT(_offerVisits, 0);
    EXPECT_GT(_houseScreenVisits, _steps / 1000);
    EXPECT_GT(_storyEventVisits, _steps / 1000);
    EXPECT_GT(Player().PlayerLevel(), 1);
    EXPECT_GT(_settingsVisits, _steps / StepsBetweenSettingsVisits / 2);
    for (const char* toggled :
         {"SoundSwitch", "MusicSwitch", "Notification_Master", "Notification_ChestReadyForOpening"}) {
        EXPECT_TRUE(_settingsTaps.contains(toggled)) << toggled;
    }
    std::printf("board: %d merges, %d activations, %d popups, level %d\n", CountLogged("Doing a merge"),
                CountLogged("Doing activation"), popups, Player().PlayerLevel());
    if (!heap.empty()) {
        std::printf("heap: %.2f MB more for each thousand steps, apart from the scene, whose items grow by %.1f\n",
                    InMegabytes(static_cast<int64_t>(GrowthPerThousandSteps(heap))), GrowthPerThousandSteps(scene));
    }
    std::printf("shop: %d visits, %d at the offers\n", _shopVisits, _offerVisits);
    std::printf("story events: %d started, %d boards visited\n", _storyEventsStarted, _storyEventVisits);
    std::printf("settings: %d visits, %d rebuilds, tapped:", _settingsVisits, _rebuilds);
    for (const std::string& name : _settingsTaps) std::printf(" %s", name.c_str());
    std::puts("");
}

} // namespace
} // namespace Client
