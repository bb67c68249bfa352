/*
 * Checks what holds across many actions: their serialized form, their answer when built without
 * data, and their registration by type code. The first tests compare bytes and read an action
 * back, the next runs default-constructed actions, and the last walks the whole repository. A
 * changed code, tag or execute flag shows up here.
 */
#include "logic/actions/board/buy_actions.h"
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/events/shop_event_actions.h"
#include "logic/actions/shop/offer_actions.h"
#include "logic/actions/social/social_reward_actions.h"
#include "logic/actions/story/map_actions.h"
#include "logic/actions/story/playback_actions.h"
#include "sdk/model/actions/model_action_repository.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using Bytes = std::vector<uint8_t>;

class ActionWireForm : public LogicTest {
protected:
    static Bytes Write(const PlayerActionBase& action) {
        return VantSerialization::SerializeTagged<PlayerActionBase>(action, VantSerializationFlags::IncludeAll);
    }
};

TEST_F(ActionWireForm, AnActionIsItsCodeItsMembersAndThenItsId) {
    // Integers are doubled and then written seven bits at a time, lowest first. Code 10916 becomes
    // 21832, which is 0xc8 0xaa 0x01, and Id 3 becomes 6. The item member is left unset but is
    // still written.
    TryMasterFunctionsBuyEnergy action;
    action.MergeBoardId = MergeBoardId::FromString("A");
    action.Id = 3;

    // clang-format off
    const Bytes expected{14, 0xc8, 0xaa, 0x01, // type code 10916
                         12, 2, 2, 'A',        // tag 1
                         2, 4, 14,             // tag 2: the default item, 7
                         2, 0xc8, 0x01, 6,     // tag 100
                         17};
    // clang-format on
    EXPECT_EQ(Write(action), expected);
}

TEST_F(ActionWireForm, TheReturnListStaysWithTheClient) {
    const TryMergeBoardMerge plain(MergeBoardId::Garage, {1, 2}, {3, 4});
    const TryMergeBoardMerge withList(MergeBoardId::Garage, {1, 2}, {3, 4}, MakeReturnList<MergeBoardAct>());
    // Equal bytes mean that the return list is not serialized, so a receiver cannot report through
    // it.
    EXPECT_EQ(Write(withList), Write(plain));

    // Reads through the base type, so the type code in the bytes has to select the concrete class.
    const Owned<PlayerAction> read = VantSerialization::DeserializeTagged<PlayerAction>(Write(plain));
    const auto& merge = Cast<TryMergeBoardMerge>(*read);
    EXPECT_EQ(merge.MergeBoardId, MergeBoardId::Garage);
    EXPECT_EQ(merge.FromPosition, (Coordinate{1, 2}));
    EXPECT_EQ(merge.ToPosition, (Coordinate{3, 4}));
}

using MalformedActions = ActionTest;

// Default-constructed actions carry no event, offer or element, and must answer with a refusal
// instead of following the empty reference.
TEST_F(MalformedActions, ANullReferenceIsRefused) {
    EXPECT_TRUE(Refuses(BoardEventPhaseNoted(), ActionResult::EventNotFound));
    EXPECT_TRUE(Refuses(ResolveBoardEvent(), ActionResult::EventNotFound));
    EXPECT_TRUE(Refuses(SkipBoardEventExtension(), ActionResult::EventNotFound));
    EXPECT_TRUE(Refuses(ResolveShopEvent(), ActionResult::EventNotFound));
    EXPECT_TRUE(Refuses(PlayerPreparePurchaseGameEventExtension(), ActionResult::EventCannotBeExtended));
    EXPECT_TRUE(Refuses(PlayerPreparePurchaseSoftCurrencyVantOffer(), VantActionResult::VantOfferGroupHasNoState));
    EXPECT_TRUE(Refuses(SocialMediaRewardAction(), ActionResult::SocialRewardNoRewards));
    EXPECT_TRUE(Refuses(ProgressStateUpdateStoredEngineAnimationState(), VantActionResult::UnknownError));
    EXPECT_TRUE(RefusesOnCommit(VideoPlaybackFinished(), VantActionResult::UnknownError));
    EXPECT_TRUE(RefusesOnCommit(SlideShowPlaybackFinished(), VantActionResult::UnknownError));
    EXPECT_TRUE(RefusesOnCommit(DialoguePlaybackFinished(), VantActionResult::UnknownError));

    Development::ReplaceItemsOnBoard replace;
    // With the board set, the missing item type is what is left to refuse.
    replace.MergeBoard = Garage;
    EXPECT_TRUE(Refuses(replace, ActionResult::InvalidItemType));
}

TEST(ActionCatalogue, EachCodeHasItsActionWithTheIssuerAndMarkOfItsRange) {
    using enum ModelActionExecuteFlags;
    StartGameLogic();
    const auto& specs = ModelActionRepository::Instance().SpecFromCode;

    // Counts the SDK's actions too, though the loop below skips them. Adding or removing an action
    // changes this number.
    EXPECT_EQ(specs.Count(), 154);
    for (const int32_t reserved : {1201, 1202, 2100, 11025, 11028, 20030}) EXPECT_FALSE(specs.ContainsKey(reserved));

    for (const auto& [code, spec] : specs) {
        const bool isOfTheSdk = code >= 7000 && code < 9000;
        if (isOfTheSdk) continue;

        const bool isDebug = code == 1900 || (code >= 20000 && code < 20200);
        // Server actions lie above 20200. So 20203 would be FollowerSynchronized, 20204 is the
        // unsynchronized exception, and 10916 is LeaderSynchronized without the debug mark.
        const auto ofServer = code == 20204 ? FollowerUnsynchronized : FollowerSynchronized;
        EXPECT_EQ(spec.HasCustomAttribute<DevelopmentOnlyAction>(), isDebug) << code;
        EXPECT_EQ(ModelActionRepository::ResolveActionExecuteFlags(*spec.Type),
                  code > 20200 ? ofServer : LeaderSynchronized)
            << code;
    }
}

} // namespace
} // namespace GameLogic
