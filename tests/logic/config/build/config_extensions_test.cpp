/*
 * Checks how text from config cells becomes rewards, costs and requirements, mostly by comparing
 * the text that the result spells. Bad types, items and numbers fail at once, while event ids are
 * only noted by the resolver and looked up when its reference tracker is asked to verify them.
 * That split lets a reward name an event currency that is added to the config later.
 */
#include "logic/config/build/config_extensions.h"

#include <gmock/gmock.h>

#include "logic/events/event_currency_info.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using namespace ConfigExtensions;
using testing::HasSubstr;

auto FailsWith(const char* text) {
    return testing::ThrowsMessage<Exception>(HasSubstr(text));
}

class ConfigExtensionsTest : public LogicTest {
protected:
    // The amount is always 7 and the source passed in is HotspotCompleted, so a row that expects
    // another source shows that the resolver replaced it.
    Shared<const PlayerReward> Reward(const char* type, const char* id, const char* aux0 = "",
                                      bool allowEmpty = false) {
        return ResolveReward(_resolver, type, id, aux0, 7, CurrencySource::HotspotCompleted, allowEmpty);
    }

    DefaultConfigurationResolver _resolver{Config()};
};

TEST_F(ConfigExtensionsTest, SpellsEveryKindOfReward) {
    const struct {
        const char *Type, *Id, *Aux0, *Text;
        CurrencySource Source = CurrencySource::HotspotCompleted;
    } cases[] = {
        {"Currency", "Coins", "", "Currency Coins 7"},
        {"Currency", "screws", "dailytaskreward", "Currency Screws 7", CurrencySource::DailyTaskReward},
        {"Item", "Bottle_02", "Garage", "Item Bottle_02 Garage 7"},
        {"Item", "Bottle_02", "", "Item Bottle_02  7"},
        {"Decoration", "Gnome", "", "Decoration Gnome"},
        {"EventCurrency", "Shells", "", "EventCurrency Shells 7"},
        {"EventPoints", "Fair", "", "EventExperience 7"},
        {"GameEventTimeExtension", "Fair", "", "Game Event Time Extension Fair",
         CurrencySource::ShopEventOfferPurchase},
    };
    // Names such as "screws" are read without regard to case. "dailytaskreward" in Aux0 sets the
    // source, and without a board the item text keeps two spaces where the board would stand.
    for (const auto& row : cases) {
        const auto reward = Reward(row.Type, row.Id, row.Aux0);
        EXPECT_EQ(reward->ToString(), row.Text);
        EXPECT_EQ(reward->Source, row.Source) << row.Text;
    }
    EXPECT_TRUE(Reward("", "", "", /*allowEmpty=*/true).As<EmptyReward>());
}

TEST_F(ConfigExtensionsTest, RefusesWhatItCannotRead) {
    EXPECT_THAT([&] { Reward("", ""); }, FailsWith("Cannot resolve empty reward type"));
    EXPECT_THAT([&] { Reward("Hug", ""); }, FailsWith("Cannot resolve reward of [type=Hug]"));
    EXPECT_THAT([&] { Reward("Item", "Teapot"); }, FailsWith("Unable to parse ItemType from [source=Teapot]"));
    EXPECT_THROW(Reward("Currency", "EventCurrency"), ArgumentOutOfRangeException);
    EXPECT_THROW(Reward("Currency", "None"), ArgumentOutOfRangeException);
    EXPECT_THAT([] { ResolveRequirement("", "", 0, ""); }, FailsWith("Cannot resolve requirement of [type=]"));
    EXPECT_THAT([] { ResolveCost("Barter Coins 5"); }, FailsWith("Unknown cost [type=Barter]"));
    EXPECT_THAT([] { ResolveCost("Currency Coins"); }, FailsWith("Failed to resolve cost [line=Currency Coins]"));
    EXPECT_THAT([] { ResolveCost("Currency Coins many"); }, FailsWith("Failed to resolve cost"));
}

TEST_F(ConfigExtensionsTest, ChecksEventIdsOnlyWhenAskedAtTheEnd) {
    // Shells does not exist yet, and resolving the reward must not mind. It is added before the
    // first verify, which then passes.
    Reward("EventCurrency", "Shells");
    EventCurrencyInfo shells;
    shells.EventCurrencyId = EventCurrencyId::FromString("Shells");
    Config().EventCurrencies.Add(std::move(shells));
    FinishedConfig();
    const auto verify = [&] { _resolver.ReferenceTracker().VerifyExpectedReferences(); };
    EXPECT_NO_THROW(verify());

    // Event points may belong to a board event or a shop event, so the message names both types.
    Reward("EventPoints", "Fair");
    EXPECT_THAT(verify, FailsWith("Cannot find reference of [typeA=BoardEventInfo][typeB=ShopEventInfo][key=Fair]"));
    Reward("EventCurrency", "Pearls");
    EXPECT_THAT(verify, FailsWith("Failed to resolve config data reference to 'Pearls'"));
}

TEST_F(ConfigExtensionsTest, SpellsCostsAndRequirements) {
    // The word after the amount is ignored here, and the 9 given to the IAP cost below does not
    // show in its text.
    EXPECT_EQ(ResolveCost("Currency Coins 50 each")->ToString(), "Currency Coins 50");
    EXPECT_EQ(ResolveCost("EventCurrency Shells 3")->ToString(), "EventCurrency Shells 3");
    EXPECT_EQ(ResolveCost("IAP", "", 9)->ToString(), "Free");

    // The lists are read side by side, and a short one counts as blank past its end: the third
    // entry starts at level 6 with no upper bound, where the first runs from 5 to 10.
    const RequirementList list =
        ResolveRequirements({"Level", "Cost", "Level"}, {"", "Diamonds"}, {5, 20, 6}, {"10", "Currency"});
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(Cast<PlayerLevelRequirement>(*list[0]).Min, 5);
    EXPECT_EQ(Cast<PlayerLevelRequirement>(*list[0]).Max, 10);
    EXPECT_EQ(Cast<CostRequirement>(*list[1]).RequiredCost->ToString(), "Currency Diamonds 20");
    EXPECT_EQ(Cast<PlayerLevelRequirement>(*list[2]).Max, nullptr);
}

} // namespace
} // namespace GameLogic
