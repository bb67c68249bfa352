/*
 * Runs the mail actions against a recording player and follows a mail from delivery through
 * reading and consuming to deletion. The fixture installs the mail integrations and makes itself
 * the player's client listener. New mails, paid rewards and item callbacks all append to the
 * player's one Record, so a single comparison checks both what happened and in which order. The
 * remaining tests cover saving the inbox and reading unknown type codes.
 */
#include "sdk/features/mail/mail_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/features/mail/in_game_mail_integration.h"
#include "sdk/features/mail/mail_types.h"
#include "sdk/features/mail/simple_player_mail.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/model/recording_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Result = VantActionResult;

VANT_USE_TYPES(RegisterRecordingModelTypes);

class MailTest : public testing::Test, public IPlayerModelClientListenerCore {
protected:
    MailTest() {
        Integrations integrations;
        AddSdkMailIntegrations(integrations);
        IntegrationRegistry::Init(integrations);
        player->ClientListenerCore = this;
        player->Log = log.Channel();
    }

    void OnNewInGameMail(const PlayerMailItem& mail) override {
        player->Record.push_back(mail.Contents->Description());
    }

    // Each call makes a mail with an Id of its own, so two mails from here don't count as
    // duplicates. Without an argument the mail has no attachments and can be deleted unconsumed.
    static Shared<SimplePlayerMail> Mail(Nullable<VantInGameMail::RewardList> attachments = nullptr) {
        return MakeShared<SimplePlayerMail>(LanguageId::FromString("en"), "Gift", "For you", std::move(attachments),
                                            TestPlayerModel::CreationTime);
    }

    VantGuid DeliverCoins() {
        const auto mail =
            Mail(VantInGameMail::RewardList{MakeShared<TestCoinReward>(5), MakeShared<TestCoinReward>(2)});
        EXPECT_EQ(player->Run(PlayerAddMail(mail, VantTime::Epoch)), Result::Success);
        // Drops the "Gift" entry that the delivery itself recorded, so that tests see only what
        // follows.
        player->Record.clear();
        return mail->Id;
    }

    // Declared before the player because members are destroyed in reverse order: the fixture lets
    // go of the player, which holds this log's channel, before the log goes away.
    CapturedLog log;
    const Shared<RecordingPlayerModel> player = TestPlayerModel::Create<RecordingPlayerModel>();
};

TEST_F(MailTest, AMailIsDeliveredOnceAndOnlyWithAnId) {
    const auto mail = Mail();
    EXPECT_EQ(player->Run(PlayerDebugAddMailToSelf(mail)), Result::Success);
    EXPECT_THAT(player->TakeRecord(), ElementsAre("Gift"));
    // The debug action takes no time and stamps the player's own, whereas PlayerAddMail is told
    // the time by its caller.
    EXPECT_EQ(player->MailInbox.at(0)->SentAt, player->CurrentTime());
    EXPECT_NE(player->MailInbox.at(0)->Contents.Get(), mail.Get()) << "the action keeps its own contents";

    // The debug delivery copied the contents but kept their Id, so the same mail is a duplicate
    // here.
    EXPECT_EQ(player->Run(PlayerAddMail(mail, VantTime::Epoch)), Result::DuplicateMailId);
    EXPECT_EQ(player->Run(PlayerAddMail(nullptr, VantTime::Epoch)), Result::InvalidMail);
    const auto nameless = Mail();
    nameless->Id = VantGuid::None;
    EXPECT_EQ(player->Run(PlayerAddMail(nameless, VantTime::Epoch)), Result::InvalidMailId);
}

TEST_F(MailTest, AttachmentsArePaidOnceInOrder) {
    const VantGuid id = DeliverCoins();

    EXPECT_EQ(player->Run(PlayerConsumeMail(id)), Result::Success);
    const std::string source = " coins for SimplePlayerMail " + id.ToString();
    // The amounts differ, 5 and 2, so that a change in the order of payment shows up.
    EXPECT_THAT(player->TakeRecord(), ElementsAre("5" + source, "2" + source));
    EXPECT_EQ(player->MailInbox.at(0)->ConsumedAt, player->CurrentTime());
    EXPECT_TRUE(log.Contains("For you"));

    EXPECT_EQ(player->Run(PlayerConsumeMail(id)), Result::MailAlreadyConsumed);
    EXPECT_EQ(player->Run(PlayerConsumeMail(VantGuid::New())), Result::InvalidMailId);
    EXPECT_EQ(player->Run(PlayerDeleteMail(id)), Result::Success);
    // 5 + 2 = 7: neither the refused second consumption nor the deletion paid anything more.
    EXPECT_EQ(player->Coins, 7);
}

TEST_F(MailTest, OnlyTheFirstReadingIsTimed) {
    const VantGuid id = DeliverCoins();
    const VantTime firstReading = player->CurrentTime();

    // The calls fall at minutes 0, 1, 2 and 3. IsRead follows each of them, but ReadAt must stay
    // at minute 0, even when the mail is marked unread and then read again.
    for (const bool isRead : {true, true, false, true}) {
        EXPECT_EQ(player->Run(PlayerToggleMailIsRead(id, isRead)), Result::Success);
        EXPECT_EQ(player->MailInbox.at(0)->IsRead, isRead);
        player->FastForwardTime(VantDuration::FromMinutes(1));
    }
    EXPECT_EQ(player->MailInbox.at(0)->ReadAt, firstReading);
    EXPECT_EQ(player->Run(PlayerToggleMailIsRead(VantGuid::New(), true)), Result::InvalidMailId);
}

TEST_F(MailTest, OnlyTheServerDeletesUnclaimedAttachments) {
    const VantGuid id = DeliverCoins();
    const auto plain = Mail();
    player->Run(PlayerAddMail(plain, VantTime::Epoch));

    // This mail was never consumed either, but it has no attachments to lose.
    EXPECT_EQ(player->Run(PlayerDeleteMail(plain->Id)), Result::Success);
    EXPECT_EQ(player->Run(PlayerDeleteMail(plain->Id)), Result::InvalidMailId);
    EXPECT_EQ(player->Run(PlayerDeleteMail(id)), Result::MailNotConsumed);
    EXPECT_EQ(player->Run(PlayerForceDeleteMail(id)), Result::Success);
    EXPECT_THAT(player->MailInbox, IsEmpty());
    // The forced deletion skips the check for unclaimed attachments and doesn't pay them out.
    EXPECT_EQ(player->Coins, 0);

    // A client may issue neither this nor a delivery.
    for (const TypeInfo* type : {&TypeOf<PlayerForceDeleteMail>(), &TypeOf<PlayerAddMail>()}) {
        // Compares the whole set of flags, so granting either action one more flag fails here too.
        EXPECT_EQ(*type->FindAttribute<ModelActionExecuteFlags>(), ModelActionExecuteFlags::FollowerSynchronized);
    }
}

TEST_F(MailTest, AGamesItemLearnsOfItsDeliveryAndOnceOfItsDeletion) {
    struct Item final : PlayerMailItem {
        using PlayerMailItem::PlayerMailItem;
        void OnAddedToInbox(IPlayerModelBase& owner) override { Note(owner, "added"); }
        void OnDeletedFromInbox(IPlayerModelBase& owner) override { Note(owner, "deleted"); }
        // The inbox size tells when the callback runs: after the item went in ("added 1") and
        // after it was taken out ("deleted 0").
        static void Note(IPlayerModelBase& owner, const std::string& what) {
            Cast<RecordingPlayerModel>(owner).Record.push_back(what + " " + std::to_string(owner.MailInbox.size()));
        }
    };
    struct GameMail final : InGameMailIntegration {
        Shared<PlayerMailItem> MakePlayerMailItem(Shared<const VantInGameMail> contents, VantTime at) const override {
            return MakeShared<Item>(std::move(contents), at);
        }
    };
    Integrations integrations;
    AddSdkMailIntegrations(integrations);
    // Replaces the integrations that the fixture's constructor installed, so that the delivery
    // below wraps its contents in Item.
    IntegrationRegistry::Init(integrations.Add<GameMail>("GameMail"));

    const auto mail = Mail();
    PlayerAddMail(mail, VantTime::Epoch).Execute(*player, true);
    // A second item with the same contents, and so the same Id. Pushing it directly avoids both
    // the duplicate check and OnAddedToInbox, which is why no "added 2" is recorded.
    player->MailInbox.push_back(MakeShared<Item>(mail, VantTime::Epoch));
    PlayerDeleteMail(mail->Id).Execute(*player, true);
    // The item hears of its delivery before the client listener does. The deletion removes both
    // items, as the size 0 shows, yet calls OnDeletedFromInbox just once.
    EXPECT_THAT(player->Record, ElementsAre("added 1", "Gift", "deleted 0"));
}

TEST_F(MailTest, TheInboxIsSavedAndHashed) {
    const uint32_t empty = ChecksumOf(*player);
    const VantGuid id = DeliverCoins();
    EXPECT_NE(ChecksumOf(*player), empty);

    const auto flags = VantSerializationFlags::Persisted;
    const auto loaded = VantSerialization::DeserializeTagged<RecordingPlayerModel>(
        VantSerialization::SerializeTagged(*player, flags), flags, player->GetDataResolver());
    // Consuming works on the loaded copy only if the Id, the attachments and the unconsumed state
    // all came through the save.
    EXPECT_EQ(loaded->Run(PlayerConsumeMail(id)), Result::Success);
    EXPECT_EQ(loaded->Coins, 7);
}

TEST(MailWireForms, AnUnknownTypeOfItemOrContentsFailsTheRead) {
    // An abstract value and its type code, 7, as a zigzag varint. No table has that code.
    EXPECT_THAT([] { VantSerialization::DeserializeTagged<Shared<PlayerMailItem>>(std::vector<uint8_t>{0x0E, 0x0E}); },
                testing::ThrowsMessage<VantSerializationException>(
                    testing::StrEq("Unknown derived type of PlayerMailItem: 7;")));
    // The contents are read through a different base type, so the message must name that type.
    EXPECT_THAT([] { VantSerialization::DeserializeTagged<Shared<VantInGameMail>>(std::vector<uint8_t>{0x0E, 0x0E}); },
                testing::ThrowsMessage<VantSerializationException>(
                    testing::StrEq("Unknown derived type of VantInGameMail: 7;")));
}

} // namespace
} // namespace Vantor
