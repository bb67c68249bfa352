/*
 * Checks the built-in player actions, and how actions are described, serialized and told apart by
 * their base types. The action tests share a fixture that listens to its own player: each callback
 * appends a line to a common list, and every action goes through a helper that runs it dry first
 * and then for real. The expected lists therefore hold the callbacks of the real runs alone.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "sdk/model/actions/account_actions.h"
#include "sdk/model/actions/model_action_repository.h"
#include "sdk/model/actions/push_token_actions.h"
#include "sdk/model/actions/server_action_markers.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/model_util.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/serialization/type_registry.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_clock.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace testing;

VANT_USE_TYPES(RegisterTestModelTypes);

constexpr VantSerializationFlags Everything = VantSerializationFlags::IncludeAll;

TEST(VantActionResultTest, IsComparedByIdentity) {
    // Has the name of the built-in result but is an object of its own, so a comparison by name
    // would wrongly take it for a success.
    static constexpr VantActionResult namesake("Success");
    const VantActionResult copy = VantActionResult::Success;

    EXPECT_TRUE(copy == VantActionResult::Success && copy.IsSuccess());
    EXPECT_FALSE(namesake == VantActionResult::Success || namesake.IsSuccess());
    EXPECT_EQ(VantActionResult::NoSuchSubscription.Name(), "NoSuchSubscription");
}

TEST(ModelActionRepositoryTest, KnowsEachActionWithWhatItOrItsBasesDeclare) {
    using enum ModelActionExecuteFlags;
    // The repository is shared by the whole process and can be initialized once, so this test
    // needs a process in which nothing has called Initialize before it.
    EXPECT_THROW(ModelActionRepository::Instance(), InvalidOperationException);
    ModelActionRepository::Initialize();
    EXPECT_THROW(ModelActionRepository::Initialize(), InvalidOperationException);
    const ModelActionRepository& actions = ModelActionRepository::Instance();

    EXPECT_EQ(actions.SpecFromCode[7020].ExecuteFlags, LeaderSynchronized);
    EXPECT_EQ(actions.SpecFromCode[7061].ExecuteFlags, FollowerSynchronized);
    EXPECT_EQ(actions.SpecFromName["PlayerSetIsOnline"].ExecuteFlags, FollowerUnsynchronized);
    // Flags are resolved through the bases, so an abstract base can be asked as well as an action
    // with a code. ModelAction itself declares nothing and gives None.
    EXPECT_EQ(actions.ResolveActionExecuteFlags(TypeOf<PlayerTransactionFinalizingActionBase>()), FollowerSynchronized);
    EXPECT_EQ(actions.ResolveActionExecuteFlags(TypeOf<ModelAction>()), None);
    EXPECT_TRUE(
        actions.SpecFromType[&TypeOf<TestNonDeterministicAction>()].HasCustomAttribute<DevelopmentOnlyAction>());
    EXPECT_FALSE(actions.SpecFromType[&TypeOf<TestAddCoins>()].HasCustomAttribute<DevelopmentOnlyAction>());

    std::ostringstream listing;
    actions.PrintActionTypes(listing);
    const std::string text = listing.str();
    EXPECT_THAT(text, AllOf(StartsWith("Actions:\n  #70"), EndsWith("\n\n")));
    // The listing is ordered by code, so the 7000s come before the 8000s.
    EXPECT_LT(text.find("#7061"), text.find("#8100: Vantor.Core.Player.PlayerAttachAuthentication\n"));
}

TEST(PlayerMessagesTest, AFlushHasTheBytesThatTheServerExpects) {
    // Pins the exact bytes instead of a round trip, because a change made to writer and reader
    // alike would pass a round trip and still break the other side of the connection.
    const PlayerFlushActions flush({{JournalPosition::BeforeTick(3), nullptr, 1}}, {1, 2, 300}, 1);
    EXPECT_THAT(VantSerialization::SerializeTagged<VantMessage>(flush, VantSerializationFlags::SendOverNetwork),
                ElementsAreArray<uint8_t>({
                    0x0E, 0x90, 0x03,                                     // message 200
                    0x10, 0x02, 0x0D, 0x02, 0x20,                         // Operations, as 16 bytes:
                    0x12, 0x02, 0x10,                                     //   a list of one struct
                    0x0E, 0x02, 0x00, 0x02, 0x04, 0x02,                   //   no action, one step
                    0x02, 0x06, 0x06, 0x02, 0x08, 0x00, 0x11,             //   tick 3, operation 0
                    0x02, 0x04, 0x02, 0x11,                               // written for the network
                    0x12, 0x04, 0x06, 0x02, 0x01, 0x02, 0xAC, 0x02, 0x11, // Checksums
                }));
}

TEST(PlayerMessagesTest, AServerActionIsReadOnlyThroughItsOwnBases) {
    // Written under the common base, the action can be read back through any base it really has.
    // The base named when reading limits the accepted types, so an unsynchronized action cannot
    // arrive where a synchronized one is expected.
    const auto bytes = VantSerialization::SerializeTagged<PlayerActionBase>(PlayerSetIsOnline(true), Everything);
    EXPECT_NE(VantSerialization::DeserializeTagged<PlayerUnsynchronizedServerActionBase>(bytes), nullptr);
    EXPECT_THAT(
        [&] { VantSerialization::DeserializeTagged<PlayerSynchronizedServerActionCore<IPlayerModelBase>>(bytes); },
        ThrowsMessage<VantSerializationException>(
            HasSubstr("Unknown derived type of PlayerSynchronizedServerActionCore<IPlayerModelBase>: 7010;")));
}

// The fixture is both the server and the client listener of its player. One override serves both
// interfaces where they declare the same callback, so such a change is recorded twice.
class BuiltInActionsTest : public Test, IPlayerModelServerListenerCore, IPlayerModelClientListenerCore {
protected:
    struct Player : TestPlayerModel {
        void OnAuthenticationAttached(const AuthenticationKey&) override { ++NumAttached; }
        int32_t NumAttached = 0;
    };

    BuiltInActionsTest() {
        player->Log = log.Channel();
        // The listener interfaces are private bases, so the conversion has to happen in a member
        // of this class and not in a test body.
        player->ServerListenerCore = static_cast<IPlayerModelServerListenerCore*>(this);
        player->ClientListenerCore = static_cast<IPlayerModelClientListenerCore*>(this);
    }

    /// Also checks that a dry run agrees, and leaves no trace.
    VantActionResult Run(const PlayerActionBase& action) {
        // The full serialized model shows any change of state, and the calls show any listener
        // that was told. Both together are what a dry run must leave alone.
        const auto traces = [&] {
            return std::pair(VantSerialization::SerializeTagged<TestPlayerModel>(*player, Everything), calls);
        };
        const auto before = traces();
        const VantActionResult dryResult = ModelUtil::DryRunAction(*player, action);
        EXPECT_EQ(traces(), before);
        EXPECT_EQ(ModelUtil::RunAction(*player, action), dryResult);
        // The real run was just compared with this result, so returning either would do; a
        // difference has already failed the test.
        return dryResult;
    }

    // Declared before the player, which holds its channel, and so destroyed after it.
    CapturedLog log;
    Shared<Player> player = TestPlayerModel::Create<Player>();
    std::vector<std::string> calls;

private:
    void OnPlayerNameChanged(const Nullable<std::string>& name) override { calls.push_back("name " + *name); }
    void LanguageChanged(const LanguageInfo& language, const ContentHash&) override {
        calls.push_back("language " + *language.DisplayName);
    }
    void FirebaseMessagingTokenAdded(const std::string& token) override { calls.push_back("token " + token); }
    void OnPlayerBannedStatusChanged(bool) override { calls.emplace_back("banned"); }
    void OnPlayerScheduledForDeletionChanged() override { calls.emplace_back("deletion"); }
};

TEST_F(BuiltInActionsTest, ChangeTheAccountAndTellTheListeners) {
    const LanguageInfo* finnish = player->GameConfig->TryGetLanguageInfo(LanguageId::FromString("fi"));
    const VantTime deletionTime = player->CurrentTime() + VantDuration::FromDays(30);

    Run(PlayerSetIsOnline(true));
    Run(PlayerSetIsBanned(true));
    Run(PlayerChangeName("Olvyn"));
    // An action without a language is refused and adds nothing to the calls.
    EXPECT_EQ(Run(PlayerChangeLanguage()), VantActionResult::InvalidLanguage);
    Run(PlayerChangeLanguage(finnish, {}));
    Run(PlayerSetIsScheduledForDeletionAt(deletionTime, PlayerDeletionStatus::ScheduledByUser));
    EXPECT_EQ(player->DeletionStatus, PlayerDeletionStatus::ScheduledByUser);
    Run(PlayerSetUnscheduledForDeletion());

    EXPECT_TRUE(player->IsOnline && player->IsBanned);
    EXPECT_EQ(player->PlayerName, "Olvyn");
    EXPECT_EQ(player->Language, finnish);
    EXPECT_EQ(player->LanguageSelectionSource, LanguageSelectionSource::UserSelected);
    EXPECT_EQ(player->DeletionStatus, PlayerDeletionStatus::None);
    // Unscheduling resets the status only; the time stays as it was set.
    EXPECT_EQ(player->ScheduledForDeletionAt, deletionTime);
    // The name appears twice because both listeners hear of it. Going online and the refused
    // language leave no line.
    EXPECT_THAT(calls, ElementsAre("banned", "name Olvyn", "name Olvyn", "language Suomi", "deletion", "deletion"));
    // The constructor already refuses this status, so such an action never gets as far as being
    // run.
    EXPECT_THROW(PlayerSetIsScheduledForDeletionAt(deletionTime, PlayerDeletionStatus::Deleted), ArgumentException);
    // A marker only stands in for an action that the server knows by its tracking id, so running
    // the marker itself fails.
    EXPECT_EQ(Run(PlayerSynchronizedServerActionMarker(1)), VantActionResult::UnknownError);
}

TEST_F(BuiltInActionsTest, OnlyDetachingADeviceKeyForgetsTheDevice) {
    ManualClock clock;
    const AuthenticationKey device{AuthenticationPlatform::DeviceId, "phone"};
    // Shares its id with the device key, so a detach that looked at the id alone would forget the
    // device too soon.
    const AuthenticationKey social{AuthenticationPlatform::GooglePlay, "phone"};
    player->AttachedDevices.Add("phone", {});
    player->PushNotifications.SetFirebaseMessagingToken("phone", "token");

    // The clock moves on between the attachments, so the repeated device key would show a time two
    // seconds later if it replaced the first. It neither does that nor calls the hook again, hence
    // two calls for three actions.
    for (const AuthenticationKey& key : {device, social, device}) {
        Run(PlayerAttachAuthentication(key));
        clock.Advance(VantDuration::FromSeconds(1));
    }
    EXPECT_EQ(player->NumAttached, 2);
    EXPECT_EQ(player->AttachedAuthMethods[device].AttachedAt, ManualClock::DefaultStart);

    Run(PlayerDetachAuthentication(social));
    EXPECT_THAT(player->AttachedDevices, SizeIs(1));
    Run(PlayerDetachAuthentication(device));
    EXPECT_THAT(player->AttachedAuthMethods, IsEmpty());
    EXPECT_THAT(player->AttachedDevices, IsEmpty());
    EXPECT_THAT(player->GetAllFirebaseMessagingTokens(), IsEmpty());
}

TEST_F(BuiltInActionsTest, RefuseTokensThatAreEmptyTooLongOrWithoutADevice) {
    const std::string emoji = "\U0001F600";
    EXPECT_EQ(Run(PlayerAddFirebaseMessagingToken("token")), VantActionResult::NoSessionDeviceId);
    player->SessionDeviceId = "phone";

    EXPECT_EQ(Run(PlayerAddFirebaseMessagingToken()), VantActionResult::InvalidFirebaseMessagingToken);
    // The limit is 256 UTF-16 units, of which the emoji takes two: 254 + 2 = 256 passes and 255 +
    // 2 = 257 does not. Counting UTF-8 bytes would refuse the first, at 258, and counting code
    // points would accept the second, at 256.
    EXPECT_EQ(Run(PlayerAddFirebaseMessagingToken(std::string(254, 'x') + emoji)), VantActionResult::Success);
    EXPECT_EQ(Run(PlayerAddFirebaseMessagingToken(std::string(255, 'x') + emoji)),
              VantActionResult::InvalidFirebaseMessagingToken);
    EXPECT_TRUE(log.Contains("too long (length 257)"));
}

TEST_F(BuiltInActionsTest, ATokenIsHeldInOnePlaceOnly) {
    player->FirebaseMessagingTokensLegacy = {"old", "moved"};
    // The token starts in the legacy list, moves to the phone and then to the tablet. Adding it to
    // the tablet again changes nothing, so the listener hears of two additions and not three.
    for (const char* device : {"phone", "tablet", "tablet"}) {
        player->SessionDeviceId = device;
        Run(PlayerAddFirebaseMessagingToken("moved"));
    }
    EXPECT_THAT(calls, ElementsAre("token moved", "token moved"));
    EXPECT_THAT(player->GetAllFirebaseMessagingTokens(), ElementsAre("old", "moved"));
    // Nothing is left to remove, because the phone's entry went away with its only token.
    EXPECT_FALSE(player->PushNotifications.RemoveDevice("phone"));

    // The cleanup goes by the token alone, so it must find one in the legacy list as well as one
    // held by a device.
    Run(PlayerServerCleanupRemoveFirebaseMessagingToken("old"));
    Run(PlayerServerCleanupRemoveFirebaseMessagingToken("moved"));
    EXPECT_THAT(player->GetAllFirebaseMessagingTokens(), IsEmpty());
}

} // namespace
} // namespace Vantor
