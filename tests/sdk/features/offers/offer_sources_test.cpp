/*
 * Follows offers and offer groups from spreadsheet text to a checked config. ParseRow turns CSV
 * into a source row, ToConfigData converts that row into a config item, and FinishConfig looks
 * over the assembled config. Faults are expected at the stage that can first see them: a bad cell
 * or uneven columns in the first two, a null or repeated entry in the last.
 */
#include "sdk/features/offers/offer_sources.h"

#include <gmock/gmock.h>

#include "sdk/config/default_shared_game_config.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/spreadsheet_library_parser.h"
#include "sdk/features/offers/offer_precursor_conditions.h"
#include "tests/support/model/config_fixtures.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Lifetime = VantActivableLifetimeSpec;
using Cooldown = VantActivableCooldownSpec;

// Parses a one-row sheet and returns the row by value, because the sheet and the parsed list end
// with this call.
template <class Row>
Row ParseRow(std::string_view csv) {
    const SpreadsheetContent sheet = GameConfigHelper::ParseCsvToSpreadsheet("Sheet", csv);
    return SpreadsheetLibraryParser::ParseSheet<VantOfferId, Row>(sheet).at(0).Item;
}

// Appends to three fixed columns, so columns and cells must list the same fields in the same
// order. For example, "Lifetime" with "2h" gives the row "Cafe,Shop,Tea,2h".
VantActivableParams GroupParams(const std::string& columns, const std::string& cells) {
    const std::string csv = "GroupId,Placement,[Offers]," + columns + "\nCafe,Shop,Tea," + cells;
    return *ParseRow<DefaultVantOfferGroupSourceConfigItem>(csv).ToConfigData().ActivableParams;
}

TEST(OfferSources, AGroupTakesItsLifetimeFromItsCellThenFromItsSchedule) {
    const VantActivableParams fixed = GroupParams("Lifetime,Cooldown", "2h,Fixed 1d");
    EXPECT_EQ(Cast<Lifetime::Fixed>(*fixed.Lifetime).Duration, VantDuration::FromHours(2));
    EXPECT_EQ(Cast<Cooldown::Fixed>(*fixed.Cooldown).Duration, VantDuration::FromDays(1));

    const VantActivableParams scheduled =
        GroupParams("Cooldown,#TimeMode,#StartDate,#Duration", "ScheduleBased,Utc,2024-01-01,1d");
    // There is no Lifetime column here, so the schedule decides the lifetime.
    EXPECT_TRUE(scheduled.Lifetime.As<Lifetime::ScheduleBased>());
    EXPECT_TRUE(scheduled.Cooldown.As<Cooldown::ScheduleBased>());
    // With an empty cell and no schedule, the group never runs out.
    EXPECT_TRUE(GroupParams("Lifetime", "").Lifetime.As<Lifetime::Forever>());

    // Forever is a valid lifetime but not a valid cooldown.
    EXPECT_THAT([] { GroupParams("Cooldown", "Forever"); },
                ThrowsMessage<Exception>(HasSubstr("Invalid VantActivableCooldownSpec: Forever")));
    EXPECT_THROW(Lifetime::Fixed(VantDuration::FromSeconds(-1)), ArgumentOutOfRangeException);
}

TEST(OfferSources, PrecursorColumnsBecomeConditions) {
    // Columns with the same bracketed header form one list, and the lists are matched by position:
    // Tea, false, 0s make the first condition and Cake, true, 3h the second.
    auto row = ParseRow<DefaultVantOfferSourceConfigItem>(
        "OfferId,[PrecursorId],[PrecursorId],[PrecursorConsumed],[PrecursorConsumed],[PrecursorDelay],[PrecursorDelay]"
        "\n"
        "Jam,Tea,Cake,false,true,0s,3h");
    // No column filled Rewards, and the conversion refuses a null list. An empty one is enough.
    EXPECT_THROW(row.ToConfigData(), ArgumentNullException);
    row.Rewards.Emplace();

    const DefaultVantOfferInfo offer = row.ToConfigData();
    EXPECT_EQ(Join(",", offer.GetReferencedVantOffers()), "Tea,Cake");
    const auto& last = Cast<VantOfferPrecursorCondition>(*offer.AdditionalConditions->back());
    EXPECT_TRUE(last.Purchased);
    EXPECT_EQ(last.Delay, VantDuration::FromHours(3));

    // Leaves two ids, two flags and one delay. The conversion must throw instead of dropping or
    // inventing an entry.
    row.PrecursorDelay->pop_back();
    EXPECT_THAT([&] { row.ToConfigData(); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("don't have equal lengths")));
}

TEST(OfferSources, AFaultyOfferOrGroupFailsTheLoad) {
    using Offer = DefaultVantOfferInfo;
    using Group = DefaultVantOfferGroupInfo;
    const std::pair<void (*)(Offer&, Group&), const char*> cases[] = {
        {[](Offer& offer, Group&) { offer.InAppProduct = nullptr; }, "VantOffer Tea has null InAppProduct"},
        {[](Offer& offer, Group&) { offer.Rewards = nullptr; }, "has null Rewards"},
        {[](Offer& offer, Group&) { offer.Rewards->emplace_back(); }, "contains a null reward"},
        {[](Offer& offer, Group&) { offer.Segments.Emplace(1); }, "has a null segment"},
        {[](Offer& offer, Group&) { offer.AdditionalConditions.Emplace(1); }, "has a null condition"},
        {[](Offer&, Group& group) { group.Offers->emplace_back(); },
         "Offer group Cafe contains a null offer reference"},
        {[](Offer&, Group& group) { group.Offers->push_back(group.Offers->front()); },
         "Cafe lists offer Tea multiple times"},
    };
    // The config is built anew for each case, so a message can only come from that case's fault.
    for (const auto& [spoil, message] : cases) {
        DefaultInAppProductInfo product;
        product.ProductId = InAppProductId::FromString("Bundle");
        auto offerRow = ParseRow<DefaultVantOfferSourceConfigItem>("OfferId,InAppProduct\nTea,Bundle");
        offerRow.Rewards.Emplace();
        const auto groupRow =
            ParseRow<DefaultVantOfferGroupSourceConfigItem>("GroupId,Placement,[Offers]\nCafe,Shop,Tea");

        SharedGameConfigBase config;
        config.InAppProducts.Add(product);
        // Add returns a reference to the stored item, so the fault lands in the config itself and
        // not in a copy.
        spoil(config.Offers.Add(offerRow.ToConfigData()), config.OfferGroups.Add(groupRow.ToConfigData()));
        EXPECT_THAT([&] { FinishConfig(config); }, ThrowsMessage<InvalidOperationException>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Vantor
