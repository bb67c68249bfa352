/*
 * Lets a test read off, as lines of text, what the SDK did to a player. Purchases and mails become
 * text contexts, which the coin reward turns into lines of `Record`; analytics events add their
 * type names to the same list. `Run` executes an action twice, dry and then for real, and compares
 * snapshots around both.
 */
#include "tests/support/model/recording_player_model.h"

#include <gtest/gtest.h>

#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/text/format.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/type_list.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// Brings the text from the two `Make...Context` methods to `TestCoinReward::InvokeConsume`, which
// casts back to this type.
struct TextContext final : RewardContextBase {
    explicit TextContext(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

} // namespace

VANT_CLASS(RecordingPlayerModel, "Tests",
    Base(TestPlayerModel), TypeCode(9010));

VANT_CLASS(TestCoinReward, "Tests",
    Base(VantPlayerRewardBase), TypeCode(9010),
    Member(1, Amount));

RecordingPlayerModel::RecordingPlayerModel() {
    // Captures `this`, so events land in the record of the very object that was constructed here.
    AnalyticsEventHandler = PlayerAnalyticsEventHandler(
        [this](const IPlayerModelBase&, const PlayerEventBase& event) { Record.push_back(DynamicTypeOf(event).Name); });
}

Owned<RewardContextBase> RecordingPlayerModel::MakePurchaseRewardContext(const InAppPurchaseEvent& purchase) const {
    return MakeOwned<TextContext>(purchase.GameProductAnalyticsId.OrEmpty());
}

Owned<RewardContextBase> RecordingPlayerModel::MakeMailRewardContext(const std::string& mailType,
                                                                     const VantGuid& mailId) const {
    return MakeOwned<TextContext>(Format("{0} {1}", mailType, mailId));
}

VantActionResult RecordingPlayerModel::Run(const ModelAction& action) {
    // The record is not among the serialized members, so it is compared next to them; otherwise an
    // event raised by a dry run would go unnoticed.
    const auto snapshot = [&] {
        return std::pair(VantSerialization::SerializeTagged(*this, VantSerializationFlags::IncludeAll, LogicVersion),
                         Record);
    };

    const auto before = snapshot();
    const VantActionResult dryRun = action.InvokeExecute(*this, /*commit=*/false);
    EXPECT_EQ(snapshot(), before) << "the dry run had an effect";

    const VantActionResult result = action.InvokeExecute(*this, /*commit=*/true);
    EXPECT_EQ(dryRun.Name(), result.Name());
    // Only a refusal has to leave the snapshot as it was; a success may change it.
    if (!result.IsSuccess()) EXPECT_EQ(snapshot(), before) << "the refusal had an effect";
    return result;
}

void TestCoinReward::InvokeConsume(IPlayerModelBase& player, const RewardContextBase* context) const {
    // Needs a `RecordingPlayerModel` and a context that is not null. An amount of 5 with the text
    // "gems" records "5 coins for gems".
    auto& recorder = Cast<RecordingPlayerModel>(player);
    recorder.Coins += Amount;
    recorder.Record.push_back(Format("{0} coins for {1}", Amount, Cast<TextContext>(*context).Text));
}

void RegisterRecordingModelTypes(TypeList& types) {
    RegisterTestModelTypes(types);
    types.Add<RecordingPlayerModel, TestCoinReward>();
}

} // namespace Vantor
