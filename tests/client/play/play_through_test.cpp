// A new player's first sitting, by pointer events alone. The model is only read, to choose the next move.
#include <thread>

#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/scenes.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/item_type.h"
#include "logic/game_logic.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/peer_play.h"
#include "tests/support/client/board_moves.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace BoardMoves;
using namespace Engine;
using namespace GameLogic;

// Bounds the loop in Play, so that a thing that never gets its occasion ends in a named failure
// instead of an endless run.
constexpr int MostMoves = 600;
constexpr double PopupSeconds = 0.7;

/// What a player would notice to be different, a line for each thing.
std::vector<std::string> Describe(const PlayerModel& player) {
    // Gives plain strings, so a result outlives the player it was read from and two of them can be
    // compared across a restart or with the server's.
    const Wallet& wallet = *player.Wallet;
    std::vector<std::string> lines{
        "level " + std::to_string(player.PlayerLevel()),
        "experience " + std::to_string(wallet.GetAmountOfExperience()),
        "coins " + std::to_string(wallet.GetAmountOfCoins()),
        "diamonds " + std::to_string(wallet.GetAmountOfDiamonds()),
    };
    for (const Coordinate cell : AllCells) {
        const Shared<MergeItem> item = (*player.GarageMergeBoard)[cell];
        // Empty cells get no line. Each item's line carries its coordinate, so an item that has
        // merely moved still makes a difference.
        if (!item) continue;
        lines.push_back((testing::Message()
                         << cell.ToString() << ' ' << ToString(item->ItemType()) << ' '
                         << ToString(item->GetVisibility()) << ' ' << item->Bubble().IsInsideBubble())
                            .GetString());
    }
    // Stored items are told by type alone, in the order of the entries, so a changed order counts
    // as a difference too.
    for (const auto& entry : player.GarageBoardInventory->Entries) lines.emplace_back(ToString(entry.Item->ItemType()));
    return lines;
}

class PlayThroughTest : public BoardTest {
protected:
    /// Tries each thing once, as soon as the board allows it, and in between plays on.
    void Play() {
        // The map goes through its keys in alphabetical order, not in the order written here: a
        // bubble is tried before a chest, and the inventory last.
        std::map<std::string, bool (PlayThroughTest::*)()> untried{
            {"a level-up", &PlayThroughTest::LevelUp},
            {"a chest", &PlayThroughTest::EmptyAChest},
            {"a bubble", &PlayThroughTest::PopABubble},
            {"a tool", &PlayThroughTest::UseATool},
            {"a sink", &PlayThroughTest::FeedASink},
            {"a sale", &PlayThroughTest::SellAndUndo},
            {"the inventory", &PlayThroughTest::StoreAndFetch},
        };

        EnterGarage();
        for (int move = 0; move < MostMoves && !untried.empty() && !HasFailure(); ++move) {
            // An attempt that returns false stays for the next move; one that returns true is
            // dropped, even if an expectation failed in it. Several can succeed in the same pass.
            // The trace puts the thing's name beside any failure.
            std::erase_if(untried, [this](const auto& thing) {
                SCOPED_TRACE(thing.first);
                return (this->*thing.second)();
            });
            // The first of these to find an occasion is the whole move, so their order is the
            // priority: merging comes before spawning, which fills the board. When none applies,
            // time is skipped so that the next round may find something.
            if (!(EmptyPocket() || Collect() || Merge() || Spawn() || MakeRoom()))
                SkipTime(VantDuration::FromSeconds(10));
            EXPECT_TRUE(SettlesOnModel()) << "after move " << move;
        }
        Screenshot("play_through");
        // A failure stops the loop early, and whatever was still untried then would be wrongly
        // reported as out of reach.
        if (HasFailure()) return;
        for (const auto& [name, attempt] : untried) ADD_FAILURE() << "The play never came to " << name;
    }

    void ExpectTheSameAfterARestart() {
        // Taken before the restart and compared before the garage is entered again, so that the
        // visit itself cannot blur the comparison.
        const std::vector<std::string> before = Describe(Player());
        Restart();
        EXPECT_EQ(Describe(Player()), before);
        EnterGarage();
        EXPECT_TRUE(SettlesOnModel());
    }

private:
    // Each of these returns whether there was the occasion.

    bool Merge() {
        for (const Move merge : FindMerges(Board())) {
            // Chests stay unmerged, which leaves them for EmptyAChest.
            if (Board()[merge.From]->Chest().IsChest()) continue;

            const ItemType type = TypeAt(merge.To);
            Perform(merge);
            // An unchanged type would mean that the drag did nothing or swapped two equal items;
            // None would mean that the result was lost.
            EXPECT_THAT(TypeAt(merge.To), testing::Not(testing::AnyOf(type, ItemType::None)));
            return true;
        }
        return false;
    }

    bool Spawn() {
        const Cells producers =
            FindFreeItems(Board(), [](const MergeItem& item) { return item.Activation().CanBeActivated(); });
        if (producers.empty() || !Board().HasEmptySpace() || !Purse().HasEnoughEnergy(1)) return false;

        const Coordinate producer = producers.front();
        const std::size_t itemsBefore = ItemCount();
        Select(producer);
        // Several at once, or the test would mostly wait for items to land.
        for (int taps = 0; taps < 4 && Board().HasEmptySpace() && Purse().HasEnoughEnergy(1); ++taps) Tap(producer);
        // More items is the usual outcome. A producer may also be used up by the taps, and then it
        // is gone or has become something that cannot be activated, which passes without a higher
        // count.
        EXPECT_TRUE(ItemCount() > itemsBefore || !Board()[producer] ||
                    !Board()[producer]->Activation().SupportsActivation());
        return true;
    }

    bool Collect() {
        const Cells cells = FindFreeItems(Board(), std::mem_fn(&MergeItem::IsCollectable));
        if (cells.empty()) return false;

        const Shared<MergeItem> item = Board()[cells.front()];
        Select(cells.front());
        Tap(cells.front());
        // The cell may be empty or hold something else now, as long as it is not the item that was
        // collected.
        EXPECT_NE(Board()[cells.front()], item);
        return true;
    }

    bool EmptyPocket() {
        const auto pocketSize = [this] { return Purse().GetAllItemsInPocket(MergeBoardId::Garage).size(); };
        const std::size_t sizeBefore = pocketSize();
        if (sizeBefore == 0 || !Board().HasEmptySpace()) return false;

        Push("Pocket");
        // One push takes out exactly one item; the rest wait for later moves.
        EXPECT_EQ(pocketSize(), sizeBefore - 1);
        return true;
    }

    bool MakeRoom() {
        // Applies to a full board only. On the first level there is no clutter, so this returns
        // false and Play skips time instead.
        const Cells clutter = FindClutter();
        if (Board().HasEmptySpace() || clutter.empty()) return false;

        Select(clutter.front());
        Push("PriceButton");
        return true;
    }

    bool LevelUp() {
        if (!MasterFunctions::CanPlayerLevelUp(Player())) return false;

        Push("Level");
        Push("LevelUp");
        // The number can be fixed because Play drops this attempt after its first success. Selling
        // and storing depend on it, since FindClutter finds nothing before level two.
        EXPECT_EQ(Player().PlayerLevel(), 2);
        Advance(1);
        Push("CloseButton");
        // The buttons that the level has unlocked come with the next visit.
        LeaveBoard();
        EnterGarage();
        return true;
    }

    bool EmptyAChest() {
        const Cells chests = FindFreeItems(Board(), [](const MergeItem& item) { return item.Chest().CanBeOpened(); });
        // Eight free cells leave the chest room to give out its items, so that the taps below are
        // not cut short by a full board.
        if (chests.empty() || Board().GetAllEmptySlots().size() < 8) return false;

        const Coordinate cell = chests.front();
        const Shared<MergeItem> chest = Board()[cell];
        Select(cell);
        Push("ActivationButton");
        EXPECT_TRUE(chest->Chest().IsOpening(Player().CurrentTime()));
        // The chest has to finish opening before taps can empty it, so its whole opening time is
        // skipped.
        SkipTime(chest->Chest().GetChestOpenDuration());

        const std::size_t itemsBefore = ItemCount();
        for (int taps = 0; taps < 10 && Board()[cell] == chest; ++taps) Tap(cell);
        // The count includes the chest itself. One that gives four items and then vanishes leaves
        // three more than before.
        EXPECT_GT(ItemCount(), itemsBefore);
        // A chest that is still there is accepted only if the board has filled up.
        EXPECT_TRUE(Board()[cell] != chest || !Board().HasEmptySpace());
        return Settled();
    }

    bool PopABubble() {
        // Beyond being affordable, the bubble needs more than five seconds left, or it could run
        // out while Push waits for the button.
        const Cells bubbles = FindItems(Board(), [this](const MergeItem& item) {
            return item.Bubble().IsInsideBubble() &&
                   Purse().HasEnoughDiamonds(item.Bubble().GetBubbleOpenCost().second) &&
                   item.Bubble().GetBubbleEndTime() > Player().CurrentTime() + VantDuration::FromSeconds(5);
        });
        if (bubbles.empty()) return false;

        const Shared<MergeItem> item = Board()[bubbles.front()];
        // Worked out before the purchase: with 10 diamonds and a price of 3, exactly 7 must
        // remain.
        const int64_t diamondsLeft = Purse().GetAmountOfDiamonds() - item->Bubble().GetBubbleOpenCost().second;
        Select(bubbles.front());
        Push("PriceButton");
        EXPECT_FALSE(item->Bubble().IsInsideBubble());
        EXPECT_EQ(Purse().GetAmountOfDiamonds(), diamondsLeft);
        return Settled();
    }

    bool UseATool() {
        const std::vector<Move> uses = FindToolUses(Board(), Player());
        if (uses.empty()) return false;

        const std::vector<std::string> before = Describe(Player());
        Perform(uses.front());
        // The whole description is compared, so the check holds whatever the tool acts on. A plain
        // swap would change it as well, because the lines carry coordinates; hence the second
        // check.
        EXPECT_NE(Describe(Player()), before);
        EXPECT_FALSE(Board()[uses.front().To]->Consumable().IsConsumable()) << "The two have only changed places";
        return Settled();
    }

    bool FeedASink() {
        const std::vector<Move> feedings = FindFeedings(Board());
        if (feedings.empty()) return false;

        const Shared<MergeItem> food = Board()[feedings.front().From];
        Perform(feedings.front());
        // Searches the whole board for this very object, so food that was only moved to another
        // cell is still found and fails the test.
        EXPECT_THAT(FindItems(Board(), [&](const MergeItem& item) { return &item == food.Get(); }), testing::IsEmpty());
        return Settled();
    }

    bool SellAndUndo() {
        const Cells clutter = FindClutter();
        if (clutter.empty()) return false;

        const Coordinate cell = clutter.front();
        const ItemType type = TypeAt(cell);
        const int64_t coins = Purse().GetAmountOfCoins();
        Select(cell);
        Push("PriceButton");
        EXPECT_NE(TypeAt(cell), type);
        EXPECT_GT(Purse().GetAmountOfCoins(), coins);

        // A producer may have filled the cell meanwhile; then there is another try.
        if (Board()[cell]) return !Settled();
        // Reached only with the cell empty. Undoing must bring back both the item's type and the
        // exact number of coins.
        Push("UndoButton");
        EXPECT_EQ(TypeAt(cell), type);
        EXPECT_EQ(Purse().GetAmountOfCoins(), coins);
        return Settled();
    }

    /// Stores two items and fetches one, so that the restart has something to keep.
    bool StoreAndFetch() {
        const Cells clutter = FindClutter();
        if (clutter.size() < 2 || Board().GetAllEmptySlots().size() < 3) return false;

        // Drag does not wait as Push does, so the time is given here.
        Advance(PopupSeconds);
        for (const Coordinate cell : {clutter[0], clutter[1]})
            Drag(PointOf(cell), WorldRect(Find("Inventory")).Center());
        // Exactly two, which relies on nothing having been stored earlier in the play.
        EXPECT_EQ(Player().GarageBoardInventory->ItemCount(), 2);
        Push("Inventory");
        Push("StoredItem");
        EXPECT_EQ(Player().GarageBoardInventory->ItemCount(), 1);
        Push("CloseButton");
        return Settled();
    }

    /// Plain items that can be sold without a question. There are none before the second level.
    Cells FindClutter() const {
        // The level is tested inside the filter, so on level one the result is simply empty and
        // the callers return false. Leaving out producers, chests, tools, sinks and the like keeps
        // sales from using up what the other attempts need.
        return FindFreeItems(Board(), [this](const MergeItem& item) {
            return Player().PlayerLevel() > 1 && item.CanBeSold(Player().Config()) &&
                   !item.Activation().SupportsActivation() && !item.Spawning().SupportsSpawning() &&
                   !item.Chest().IsChest() && !item.Consumable().IsConsumable() && !item.IsCollectable() &&
                   !item.Sink().IsSink() && !item.Booster().IsBooster() && !item.Decay().IsItemDecayable();
        });
    }

    void Select(Coordinate cell) {
        // A tap on a cell that is already selected would act on its item, as Spawn and Collect
        // make use of.
        if (Controller().SelectedCoordinate() != cell) Tap(cell);
    }

    void Perform(Move move) {
        Drag(PointOf(move.From), PointOf(move.To), 3);
        // Only some moves ask for confirmation, so the menu is answered if it came up.
        if (MenuController::Instance()->HasMenuOpen()) Push("Confirm");
    }

    /// Waits for the button to have come, and for what it sets off.
    void Push(const char* name) {
        Advance(PopupSeconds);
        Click(name);
        // Lets the click take effect first; otherwise the wait below could find no transition yet
        // and end at once.
        Step();
        EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->IsInTransition(); }));
    }

    bool Settled() {
        // Returns true even if this fails, so callers can return it directly; Play notices the
        // failure through HasFailure.
        EXPECT_TRUE(SettlesOnModel());
        return true;
    }

    const Wallet& Purse() const { return *Player().Wallet; }
    static std::size_t ItemCount() { return Board().GetAllMergeItems().size(); }
};

// The board is left before the restart, and the comparison enters it again afterwards.
TEST_F(PlayThroughTest, ANewPlayerTriesEverythingAndFindsItAgainAfterARestart) {
    StartGame();
    Play();
    LeaveBoard();
    ExpectTheSameAfterARestart();
}

// Runs the same play with the test server in place of the built-in one, and can also look at the
// server's own copy of the player.
class OnlinePlayThroughTest : public OnThePeer<PlayThroughTest> {
protected:
    std::vector<std::string> DescribeAtTheServer() {
        // The description is made inside the callback, so only strings leave the server's state.
        return _play.Peer().With(
            [](PeerState& state) { return Describe(Cast<PlayerModel>(state.Accounts[0].Player.Model())); });
    }
};

TEST_F(OnlinePlayThroughTest, TheServerReplaysTheSamePlayWithoutAMismatch) {
    StartGame();
    Play();
    LeaveBoard();
    // The server may lag behind the client, so equality is waited for rather than expected at
    // once.
    EXPECT_TRUE(StepUntil([this] { return DescribeAtTheServer() == Describe(Player()); }));
    ExpectTheSameAfterARestart();

    // Read at the very end, so that the session after the restart is covered as well.
    EXPECT_EQ(_play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
