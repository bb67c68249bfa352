/*
 * Builds single buttons and badges from QML snippets, drives them through their C++ methods or a
 * click, and reads back which objects are active, their scale and their text. Make returns the
 * root item, RequireComponent picks the component under test, and Find reaches children by
 * objectName. Where something is animated, Advance moves time on, so a check depends on the sum of
 * the waits before it.
 */
#include "client/ui/buttons/currency_button.h"
#include "client/ui/buttons/icon_buttons.h"
#include "client/ui/buttons/label_buttons.h"
#include "engine/tween/tween.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using ButtonFacesTest = ViewTest;

TEST_F(ButtonFacesTest, AnIconButtonShowsOneBadgeAtATime) {
    auto* button = RequireComponent<IconButton>(Make(R"(RoundButton {
        visible: false
        IconButton { redDotIndicator: dot.indicator; redDotNumberIndicator: number.indicator; itemIndicator: icon.indicator }
        RedDot { id: dot; objectName: "Dot" }
        RedDotNumber { id: number; objectName: "Number" }
        IndicatorIcon { id: icon; objectName: "Icon" }
    })"));
    // Joins the names of the active badges in a fixed order, so one comparison tells both which
    // badge is up and that the other two are down: dot and number together would read "DotNumber".
    const auto badges = [&] {
        std::string shown;
        for (const char* name : {"Dot", "Number", "Icon"}) shown += IsActive(Find(name)) ? name : "";
        return shown;
    };

    button->ShowRedDotAndNumber(3);
    SetActive(button, true);
    EXPECT_EQ(badges(), "Number");
    button->ShowRedDot(true);
    EXPECT_EQ(badges(), "Dot");

    const RewardEnergy energy;
    button->ShowItemIndicator(&energy);
    EXPECT_EQ(badges(), "Icon");
    EXPECT_EQ(Find<Picture>("Icon")->Source(), "icons/energy");
    // Without a reward the picture falls back to the gift icon instead of keeping the energy one.
    button->ShowItemIndicator(nullptr);
    EXPECT_EQ(Find<Picture>("Icon")->Source(), "icons/gift");

    button->ShowRedDotAndNumber(3);
    EXPECT_EQ(badges(), "Number");
    button->ShowRedDotAndNumber(0);
    EXPECT_EQ(badges(), "");
}

TEST_F(ButtonFacesTest, ARedDotPulsesWithoutRestartingAndRestsWhenOff) {
    auto* dot = RequireComponent<RedDotIndicator>(Make("RedDot {}"));
    QQuickItem* pulse = ChildAt(dot, 0);
    dot->SetOn(true);
    // The pulse is played again at every check of its rule, so it must not keep the game from resting.
    EXPECT_TRUE(dot->IsAnimating());
    EXPECT_FALSE(AnyTweenWithEnd());
    Advance(0.45);
    // Asked for again 0.45 s into the pulse: 0.9 s after the first call the scale is back at 1,
    // where a restarted pulse would be just 0.45 s along.
    dot->SetOn(true);
    Advance(0.45);
    EXPECT_NEAR(LocalScale(pulse).x(), 1, 0.01);

    Advance(0.3);
    EXPECT_GT(LocalScale(pulse).x(), 1.05);
    // Switched off while the scale is above 1.05, so stopping the pulse is not enough: the scale
    // must also be put back to 1.
    dot->SetOn(false);
    EXPECT_FALSE(dot->IsAnimating());
    EXPECT_THAT(LocalScale(pulse), IsNear(1, 1));
}

TEST_F(ButtonFacesTest, ANumberThatIsNotAllowedShowsOnlyWhenToggled) {
    auto* number = RequireComponent<RedDotNumberIndicator>(Make("RedDotNumber {}"));
    number->SetAllowed(false);
    number->SetValue(5);
    EXPECT_FALSE(IsActive(number));
    number->ToggleTo(5);
    EXPECT_TRUE(IsActive(number));
    EXPECT_EQ(GetComponentInChildren<Label>(number)->Text(), "5");
}

TEST_F(ButtonFacesTest, AnIconLabelButtonPopsOutAndComesBackWhole) {
    auto* button = RequireComponent<IconLabelButton>(
        Make("Button { IconLabelButton { redDotIndicator: dot.indicator } RedDot { id: dot } }"));
    button->SetVisible(false, /*instant=*/false);
    Advance(0.1);
    EXPECT_TRUE(IsActive(button));
    EXPECT_LT(LocalScale(button).x(), 1);
    Advance(0.2);
    EXPECT_FALSE(IsActive(button));

    button->SetVisible(true, /*instant=*/true);
    EXPECT_THAT(LocalScale(button), IsNear(1, 1));
}

TEST_F(ButtonFacesTest, APriceIsRewrittenOnlyWhenItChanges) {
    auto* price = RequireComponent<CurrencyButton>(Make("CostButton {}"));
    auto* label = price->Object()->property("label").value<Label*>();
    price->SetCurrencyAndAmount(Currencies::Coins, -1);
    EXPECT_EQ(label->Text(), "Free");

    price->SetAmount(20);
    // Planted behind the button's back: if the second SetAmount(20) wrote to the label, this text
    // would be lost.
    label->SetText("untouched");
    price->SetAmount(20);
    EXPECT_EQ(label->Text(), "untouched");
    // A text of its own takes the place of the price, so the same amount of 20 must now be written
    // again.
    price->SetButtonText("Sold out");
    price->SetAmount(20);
    EXPECT_EQ(label->Text(), "20");

    int presses = 0;
    price->AssignAction([&] { ++presses; });
    Click(price);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonFacesTest, ALabeledButtonKeepsAllItsListeners) {
    auto* button =
        RequireComponent<LabeledButton>(Make("Button { id: face; LabeledButton { button: face; label: face.label } }"));
    int clicks = 0;
    button->Set([&] { clicks += 1; }, "Locked");
    button->Set([&] { clicks += 10; }, "ShopWarningOrError_Ok");
    Click(button);
    // 1 + 10 shows that both listeners ran once; had the second Set replaced the first, the sum
    // would be 10.
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(GetComponentInChildren<Label>(button)->Text(), "OK");
}

TEST_F(ButtonFacesTest, AnInfoButtonIsOnlyForItems) {
    auto* info = RequireComponent<InfoButton>(Make("RoundButton { InfoButton {} }"));
    const RewardCoins coins;
    const RewardItem item;
    info->Initialize(&coins);
    EXPECT_FALSE(IsActive(info));
    info->Initialize(&item);
    EXPECT_TRUE(IsActive(info));
}

} // namespace
} // namespace Client
