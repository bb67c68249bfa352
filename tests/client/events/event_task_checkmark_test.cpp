/*
 * Checks which picture the marker on a board item shows: the checkmark of the event whose task
 * wants the item, or the standard icon. The fixture puts items in the garage and enters it, then
 * its helpers go from a cell to the item's view, to the marker under it and to the marker's
 * picture. The tests read that picture after the board has set it, after direct calls of Refresh,
 * after a trip through the object pool, and with the fair's checkmark id taken out of the config.
 */
#include "client/app/pools/object_pool_extensions.h"
#include "client/board/effects/board_event_task_item_object_pool_element.h"
#include "client/board/items/board_item_handler.h"
#include "client/events/hud/board_event_checkmark_item.h"
#include "engine/graphics/picture.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

constexpr Coordinate ForTheFair{0, 0};
constexpr Coordinate ForTheContest{1, 0};
// Wood_01 goes here as the counter-example: its view must have no marker at all.
constexpr Coordinate ForNoEvent{2, 0};

/// Saturday morning, with the strawberry fair and the jam contest running and their starts seen. The fair's first
/// task wants a strawberry of level 2, the contest's one of level 3.
class TaskCheckmarkTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        SetLevel(8);
        Restart(VantDuration::FromDays(5) + VantDuration::FromMinutes(250));
        SeeTheStartsOfRunningEvents();
        Advance(2.5);
        // Only the first pair spells out its type; the braced ones are converted to it.
        for (const auto& [cell, type] : {std::pair{ForTheFair, ItemType::SunquillStrawberry_02},
                                         {ForTheContest, ItemType::SunquillStrawberry_03},
                                         {ForNoEvent, ItemType::Wood_01}}) {
            // A failed assertion here ends SetUp, and the test body is then not run.
            ASSERT_EQ(Execute(AddItemToBoardDebug(MergeBoardId::Garage, cell, type, ItemVisibility::Visible, false)),
                      Vantor::VantActionResult::Success);
        }
        EnterGarage();
    }

    static const MergeItem& ItemAt(Coordinate cell) {
        return *EngineBoardController::Instance()->CurrentBoard()->GetItemAtPosition(cell);
    }
    // Null either when the cell has no view or when its view carries no marker.
    static BoardEventTaskItemObjectPoolElement* MarkerAt(Coordinate cell) {
        BoardItemHandler* view = EngineBoardController::Instance()->ViewAt(cell);
        return view ? GetComponentInChildren<BoardEventTaskItemObjectPoolElement>(view) : nullptr;
    }
    static QQuickItem* DefaultIcon(const BoardEventTaskItemObjectPoolElement& marker) {
        return qvariant_cast<QQuickItem*>(marker.property("defaultIcon"));
    }
    /// The picture that the marker shows in place of its standard icon; empty while it shows that.
    static QString CheckmarkOn(const BoardEventTaskItemObjectPoolElement& marker) {
        // Exactly one of the two pictures may be up, so a broken state comes back as a word that
        // equals no expected source: "neither" with no picture, "both" with two, or with an
        // instantiated item that is no event checkmark.
        QQuickItem* checkmark = marker.InstantiatedItem();
        if (!checkmark) return IsActiveSelf(DefaultIcon(marker)) ? QString() : "neither";
        if (IsActiveSelf(DefaultIcon(marker)) || !GetComponent<BoardEventCheckmarkItem>(checkmark)) return "both";
        return RequireComponent<Picture>(checkmark)->Source();
    }
};

TEST_F(TaskCheckmarkTest, AnItemThatAnEventWantsWearsThatEventsCheckmark) {
    ASSERT_TRUE(MarkerAt(ForTheFair));
    ASSERT_TRUE(MarkerAt(ForTheContest));
    ASSERT_EQ(CheckmarkOn(*MarkerAt(ForTheFair)), "events/fair_checkmark");
    EXPECT_EQ(CheckmarkOn(*MarkerAt(ForTheContest)), "events/jam_checkmark");
    EXPECT_FALSE(MarkerAt(ForNoEvent));
    // The event's mark stands where the standard one would.
    const BoardEventTaskItemObjectPoolElement& fair = *MarkerAt(ForTheFair);
    EXPECT_EQ(fair.InstantiatedItem()->size(), DefaultIcon(fair)->size());
    EXPECT_EQ(fair.InstantiatedItem()->position(), DefaultIcon(fair)->position());
    // The fallback warns under this name, so its absence shows that both events had their own
    // entry.
    EXPECT_THAT(LogWarnings(), testing::Not(testing::Contains(testing::HasSubstr("BoardEventLibrary"))));
    Screenshot("event_task_checkmarks");
}

TEST_F(TaskCheckmarkTest, AMarkerFollowsTheEventThatWantsItsItemAndComesBackClean) {
    BoardEventTaskItemObjectPoolElement& marker = *MarkerAt(ForTheFair);
    // The marker stays on the fair's cell but is given the contest's item: the picture follows the
    // item passed in, not the cell.
    marker.Refresh(&ItemAt(ForTheContest));
    EXPECT_EQ(CheckmarkOn(marker), "events/jam_checkmark");
    // Refreshing with the same item again must not add a second checkmark.
    marker.Refresh(&ItemAt(ForTheContest));
    Step();
    EXPECT_EQ(ChildrenOf(marker.Object()).size(), 2) << "the standard icon and one checkmark";
    marker.Refresh(&ItemAt(ForNoEvent));
    EXPECT_EQ(CheckmarkOn(marker), "");
    marker.Refresh(nullptr);
    EXPECT_EQ(CheckmarkOn(marker), "");

    marker.Refresh(&ItemAt(ForTheFair));
    // Held as a Ref, not a raw pointer, because it is tested after the return to the pool has
    // removed the checkmark.
    const Ref<QQuickItem> checkmark = marker.InstantiatedItem();
    ObjectPoolExtensions::ReturnToPool(GameObjectPoolManager::Instance(), "BoardEventTaskItem", marker.Object());
    Step();
    EXPECT_FALSE(checkmark);
    EXPECT_EQ(CheckmarkOn(marker), "");

    // Lent again, to the first item that a task wants.
    QQuickItem* parent = Make("Item {}");
    std::vector<BoardEventTaskItemObjectPoolElement*> loans;
    // Which element the pool lends first is left open, so three are taken and the returned marker
    // must be among them before it is refreshed again.
    for (int loan = 0; loan < 3; ++loan) {
        loans.push_back(RequireComponent<BoardEventTaskItemObjectPoolElement>(
            ObjectPoolExtensions::GetFromPool(GameObjectPoolManager::Instance(), "BoardEventTaskItem", parent)));
        EXPECT_EQ(CheckmarkOn(*loans.back()), "");
    }
    EXPECT_THAT(loans, testing::Contains(&marker));
    marker.Refresh(&ItemAt(ForTheFair));
    EXPECT_EQ(CheckmarkOn(marker), "events/fair_checkmark");
}

TEST_F(TaskCheckmarkTest, AnEventWithoutACheckmarkOfItsOwnIsReportedOnceAndNotAfterEveryMove) {
    // The fair's row as a config without its checkmark would give it.
    auto& fair = const_cast<BoardEventInfo&>(Player().Config().BoardEvents[EventId::FromString("StrawberryFair")]);
    const ConfigPrefabId checkmarkId = std::exchange(fair.TaskItemCheckmarkId, nullptr);
    BoardEventTaskItemObjectPoolElement& marker = *MarkerAt(ForTheFair);
    // Drops the checkmark set while the id was still there, so the passes below must look it up
    // anew.
    marker.Refresh(nullptr);

    for (int pass = 0; pass < 3; ++pass) EngineBoardController::Instance()->UpdateBoardItemEffects();
    EXPECT_EQ(CheckmarkOn(marker), "board/task_event");
    // Three passes, yet one warning: a count of 3 would mean a report on each pass.
    EXPECT_EQ(
        std::ranges::count(LogWarnings(),
                           "[BoardEventLibrary]: no entry was found, use fallback of [type=BoardEventCheckmarkItem]"),
        1);
    // The config row was changed in place, so it is put back; the checks above are EXPECTs, which
    // let a failing test get here.
    fair.TaskItemCheckmarkId = checkmarkId;
}

} // namespace
} // namespace Client
