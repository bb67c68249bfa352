/*
 * Checks the cells that show items, amounts and levels, and the icons made for offers. A frame
 * does not own the view in it: it borrows one from the item pools, gives it back when another item
 * is set or the frame is destroyed, and has to return it in its normal state. Offer icons are
 * loans as well, attached to a holder and ended by Dispose. The last test puts cells, badges,
 * timers and price buttons into one popup and reads their texts.
 */
#include "client/ui/items/item_frame.h"

#include "client/board/items/item_pools.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/art/styling.h"
#include "client/ui/buttons/currency_button.h"
#include "client/ui/buttons/icon_buttons.h"
#include "client/ui/timers/timer_control.h"
#include "engine/skeleton/skeleton.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "tests/support/client/view_test.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

constexpr CurrencySource Source = CurrencySource::TestCase;

class ItemFrameTest : public ViewTest {
protected:
    ItemFrameTest() {
        // Frames take their views from these pools, so the pools must exist and know the config's
        // items before a test sets an item.
        Make("MainPools {}");
        FindInScene<ItemPools>()->AddPoolsFor(*_config);
    }

    const ItemDefinition& Item(ItemType type) const { return *_config->LookupItem(type); }

    // The borrowed view's skin is the item's step in its chain, such as "3" for Tools_03.
    // "nothing" means that no pooled view lies beneath the object.
    static QString SkinIn(ObjectArg object) {
        const auto* view = GetComponentInChildren<ObjectPoolElement>(object);
        return view ? view->Object()->property("skin").toString() : "nothing";
    }

private:
    Shared<SharedGameConfig> _config = SampleGame::ImportConfig();
};

TEST_F(ItemFrameTest, BorrowsOneViewAtATimeAndReturnsItWhole) {
    auto* frame = RequireComponent<ItemFrame>(Make("ItemCell {}"));
    // Releasing a frame that has never held an item must do no harm.
    frame->ReleaseItem();
    frame->SetItem(Item(ItemType::Flower_02));
    frame->SetItem(Item(ItemType::Tools_03));
    // Setting the second item has to give back the first view, or both would lie in the frame.
    EXPECT_EQ(GetComponentsInChildren<ObjectPoolElement>(frame).size(), 1);
    EXPECT_EQ(SkinIn(frame), "3");

    auto* view = GetComponentInChildren<ObjectPoolElement>(frame);
    frame->AnimateAppear();
    Advance(0.25);
    // Starts the appearance anew and is read without a step in between, so the view is about half
    // its size when the frame is destroyed below.
    frame->AnimateAppear();
    EXPECT_NEAR(LocalScale(view).x(), 0.5, 0.06);

    DestroyObject(frame);
    Step();
    // The view outlives its frame, as it goes back to the pool. It must be at full scale again, or
    // the next frame to borrow it would show a small item.
    EXPECT_FALSE(view->IsLoaned());
    EXPECT_THAT(LocalScale(view), IsNear(1, 1));
}

TEST_F(ItemFrameTest, TheCheckmarkFollowsSetAmountOnly) {
    auto* frame = RequireComponent<ItemAmountFrame>(Make("ItemAmountCell {}"));
    // The mark's animation accepts "Hide" only while the mark is shown, so this tells whether it
    // is there.
    const auto checked = [&] { return Find<AnimationRunner>("Checkmark")->CanHandleManualEvent("Hide"); };

    frame->SetAmount(4, 5);
    EXPECT_FALSE(checked());
    frame->SetAmount(5, 5);
    EXPECT_TRUE(checked());
    // UpdateAmount changes the text alone: 2 of 5 is no longer enough, yet the mark stays until
    // SetAmount is called.
    frame->UpdateAmount(2, 5);
    EXPECT_TRUE(checked());
    EXPECT_EQ(Find<Label>("Amount")->Text(), "2/5");
    // Without a needed amount there is nothing to reach, so the mark goes and the text has no
    // slash.
    frame->SetAmount(9);
    EXPECT_FALSE(checked());
    EXPECT_EQ(Find<Label>("Amount")->Text(), "9");
}

TEST_F(ItemFrameTest, AnOfferShowsAnItemAsItsSkeletonAndAnAmountAsAPile) {
    QQuickItem* holder = Make("ItemHolder {}");
    const auto iconOf = [](Shared<const PlayerReward> reward) {
        return Styling::GetOfferIcon(GameObjectPoolManager::Instance(), RewardVisuals(), std::move(reward));
    };

    auto loan = iconOf(MakeShared<RewardItem>(MergeBoardId::Garage, Item(ItemType::Flower_04), 1, false, Source));
    loan->AttachTo(holder);
    EXPECT_EQ(SkinIn(holder), "4");
    // Ending the loan takes the view out of the holder, which is empty before the next icon is
    // attached.
    loan->Dispose();
    EXPECT_EQ(SkinIn(holder), "nothing");

    loan = iconOf(MakeShared<RewardDiamonds>(5'000, Source));
    EXPECT_EQ(RequireComponent<Picture>(loan->AttachTo(holder))->Source(), "rewards/diamond_chest");

    // A reward that has no picture raises an error that names its type, so that it is not shown as
    // an empty icon.
    EXPECT_THAT([&] { iconOf(MakeShared<EmptyReward>()); },
                testing::ThrowsMessage<InvalidOperationException>("Unable to visualize [reward=EmptyReward]"));
}

TEST_F(ItemFrameTest, AllCellsAndBadgesDrawTogether) {
    QQuickItem* popup = Make(R"(PopupFrame {
        title: "Cells"
        Row { spacing: 30; ItemCell {} ItemAmountCell {} ItemAmountCell {} }
        Row { spacing: 30; InfoItemCell {} InfoItemCell {} InfoItemCell {} }
        Row { spacing: 30; TimerBadge {} TimerBadge { showsProgress: true } RedDot {} RedDotNumber {} IndicatorIcon {} }
        Row { spacing: 30; CostButton {} CostButton {} }
    })");
    const auto frames = GetComponentsInChildren<ItemFrame>(popup);
    for (ItemFrame* frame : frames) frame->SetItem(Item(ItemType::GardenTools_04));
    const auto amounts = GetComponentsInChildren<ItemAmountFrame>(popup);
    amounts[0]->SetAmount(1, 2);
    amounts[1]->SetAmount(12, 12);
    const auto levels = GetComponentsInChildren<InfoItemFrame>(popup);
    levels[1]->SetLevel(2);
    levels[1]->SetHighlight(true);
    levels[2]->SetLevel(13);
    levels[2]->SetDiscovered(false);
    for (TimerControl* timer : GetComponentsInChildren<TimerControl>(popup)) {
        // Three hours in all with 75 minutes left. One second later 1h 14m 59s remain, which the
        // badges show as "1h 14m".
        timer->Initialize(VantDuration::FromHours(3), VantDuration::FromMinutes(75));
    }
    FindInScene<RedDotIndicator>(Search::All)->SetOn(true);
    FindInScene<RedDotNumberIndicator>(Search::All)->ToggleTo(12);
    // The indicator must also draw when it has no reward to show.
    FindInScene<ItemIndicator>(Search::All)->SetRewardItem(nullptr);
    const auto prices = GetComponentsInChildren<CurrencyButton>(popup);
    prices[0]->SetCurrencyAndAmount(Currencies::Coins, 250);
    prices[1]->HideCurrency();
    prices[1]->SetNoCostCurrency();

    Advance(1);
    Screenshot("item_cells");
    EXPECT_THAT(LogWarnings(), testing::IsEmpty());
    // In the order of the rows; the plain red dot is a badge without a text.
    std::vector<QString> texts;
    for (const Label* label : GetComponentsInChildren<Label>(popup)) texts.push_back(label->Text());
    // The first info cell was given no level and shows "1". The popup's title is written first in
    // the scene but comes last here, as its label lies behind the content in the tree.
    EXPECT_THAT(texts, testing::ElementsAre("1/2", "12/12", "1", "2", "13", "1h 14m", "1h 14m", "", "12", "250", "Free",
                                            "Cells"));
}

} // namespace
} // namespace Client
