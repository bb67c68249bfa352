// The real game, on its sample content, against the test peer.
#include "tests/support/logic/sample_game.h"

#include <gmock/gmock.h>

#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/merge_board.h"
#include "logic/game_logic.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/connection_types.h"
#include "sdk/connection/integration/vantor_client.h"
#include "sdk/connection/transport/network/asio_network.h"
#include "sdk/core/bytes.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/http/curl_http_client.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "tests/support/connection/memory_preferences.h"
#include "tests/support/connection/peer/test_peer.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace GameLogic {
namespace {

namespace VantorClient = DefaultIntegration::VantorClient;

// Runs the client and the peer in one process. The fixture is itself the platform object handed to
// the client, along with pointers to its own scheduler, HTTP client and preferences, so the SDK
// must be shut down before the members go. Preferences, data folder and peer outlive a session,
// which lets a second one continue with the same account.
class SampleGameOnline : public testing::Test, private IVantorPlatform {
protected:
    SampleGameOnline() {
        InitializeGameLogic({.RegisterTypes = RegisterConnectionTypes});
        // The optional delays the peer until the game's types are registered; a plain member would
        // be built before this body runs.
        peer.emplace(PeerGame::FromBuiltinData(SampleGame::ContentDirectory()));
    }
    ~SampleGameOnline() override {
        // Runs while the members still exist, and before the log is printed, so lines written
        // during the shutdown are included.
        VantorSDK::Shutdown();
        if (HasFailure()) std::fputs(Join("\n", _log.Lines()).c_str(), stderr);
    }

    bool StartSession() {
        VantorClientOptions options{.AutoCreateVantorSDKBehavior = true};
        options.Services = {
            static_cast<IVantorPlatform*>(this),    &_scheduler, std::make_shared<AsioNetwork>(), &_http, &_preferences,
            {"localhost", "localhost", "localhost"}};
        options.ConnectionOptions.ServerEndpoint = peer->Endpoint();
        options.LoggingOptions.DefaultLogLevel = LogLevel::Info;
        VantorClient::Initialize(options);
        VantorClient::Connect();
        // The session counts as started once the frames driven by RunUntil have produced a player
        // context; false means that the scheduler gave up waiting.
        return RunUntil([] { return VantorClient::PlayerContext() != nullptr; });
    }

    /// Taps the producers and makes the merges that are on offer, a second apart. Returns how many actions it found.
    size_t PlayARound() {
        constexpr size_t MaxActions = 5;
        IPlayerClientContext& context = *VantorClient::PlayerContext();
        const MergeBoardId board =
            Cast<PlayerModel>(*VantorClient::PlayerModel()).GarageMergeBoard->GetBoardIdentifier();
        size_t numActions = 0;
        const auto attempt = [&](const auto& action) {
            // The dry run filters what the board offers, so the loops below can propose every
            // combination blindly. After five executed actions, each further attempt returns here
            // at once.
            if (numActions == MaxActions || !context.DryExecuteAction(action).IsSuccess()) return;
            context.ExecuteAction(action);
            ++numActions;
            _scheduler.Advance(VantDuration::FromSeconds(1));
            // Waiting here confirms one action before the next is tried, so a test can compare
            // checksums right after PlayARound.
            EXPECT_TRUE(AwaitVerification());
        };

        std::vector<Coordinate> cells;
        for (int32_t y = 0; y < MergeBoardConstants::MergeBoardHeight; ++y) {
            for (int32_t x = 0; x < MergeBoardConstants::MergeBoardWidth; ++x) cells.push_back({x, y});
        }
        for (const Coordinate from : cells) {
            attempt(TryMergeBoardProcessActivationForCoordinate(board, from.X, from.Y));
            // Tries the tap first, then a merge into every cell, the cell itself included; the dry
            // run sorts out what cannot work. Since actions change the board, a later attempt sees
            // the result of earlier ones.
            for (const Coordinate to : cells) attempt(TryMergeBoardMerge(board, from, to));
        }
        return numActions;
    }

    /// Reports a sale of the development store, as the client does once the store has completed it.
    void ReportSale(const std::string& transactionId, const std::string& receiptProductId) {
        const std::string text =
            R"({"productId":")" + receiptProductId + R"(","transactionId":")" + transactionId + R"("})";
        // The event names gembag_01 in every case, while the receipt text carries the caller's
        // product. Passing dev.other thus makes a receipt that contradicts its event. The SHA-1 is
        // taken over the plain text, not over its Base64 form.
        const auto sale =
            InAppPurchaseEvent::ForDevelopment(transactionId, InAppProductId::FromString("gembag_01"), "dev.gembag_01",
                                               ToBase64String(AsBytes(text)), ComputeSHA1(text), nullptr, nullptr);
        ASSERT_TRUE(VantorClient::PlayerContext()
                        ->ExecuteAction(PlayerInAppPurchased(sale, "80 diamonds", 1.99, "USD", 0,
                                                             OfferPlacementId::FromString("Shop")))
                        .IsSuccess());
    }

    /// Waits for the peer's verdict, and claims or clears the purchase as the client's frame does. The report leaves
    /// with the next frame and the verdict comes back over the socket, so simulated time stands still meanwhile: were
    /// it to pass while a busy peer is still answering, the session's own time-outs would end it first.
    InAppPurchaseStatus AwaitVerdict(const std::string& transactionId) {
        const auto& player = Cast<PlayerModel>(*VantorClient::PlayerModel());
        const auto judged = [&] {
            const Shared<InAppPurchaseEvent> pending = player.PendingInAppPurchases.GetValueOrDefault(transactionId);
            // A purchase that has left the pending list counts as judged too, since a refused one
            // is removed without a status to read.
            return !pending || pending->Status != InAppPurchaseStatus::PendingValidation;
        };
        EXPECT_TRUE(RunUntil(judged));
        const Shared<InAppPurchaseEvent> pending = player.PendingInAppPurchases.GetValueOrDefault(transactionId);
        if (!pending) return InAppPurchaseStatus::InvalidReceipt;

        const InAppPurchaseStatus status = pending->Status;
        IPlayerClientContext& context = *VantorClient::PlayerContext();
        // Claiming a valid purchase grants it, clearing a duplicate grants nothing, and both are
        // needed for the pending list to be empty at the end.
        if (status == InAppPurchaseStatus::ValidReceipt)
            context.ExecuteAction(PlayerClaimPendingInAppPurchase(transactionId));
        if (status == InAppPurchaseStatus::ReceiptAlreadyUsed) {
            context.ExecuteAction(PlayerClearPendingDuplicateInAppPurchase(transactionId));
        }
        return status;
    }

    bool AwaitVerification() {
        ModelJournal& journal = Cast<ClientPlayerModelJournal>(VantorClient::PlayerContext()->Journal());
        // The walk starts at the checkpoint, so finding no entry there means that no executed
        // action is still waiting for confirmation.
        return RunUntil([&] { return !journal.WalkJournal(journal.CheckpointPosition()).MoveNext(); });
    }

private:
    bool RunUntil(const std::function<bool()>& condition) {
        return _scheduler.RunUntil([&] {
            // One pass is one frame: update, end-of-frame listeners, then the condition, which
            // therefore sees what this frame brought in.
            VantorClient::Update();
            EndOfFrame.Invoke();
            return condition();
        });
    }

    std::string PersistentDataPath() const override { return _data.Path(); }
    // The peer loads the same folder in the constructor, so both sides compute with the same
    // content.
    std::string BuiltinDataPath() const override { return SampleGame::ContentDirectory(); }
    EngineSystemInfo SystemInfo() const override { return {}; }
    EnginePlatformInfo PlatformInfo() const override { return {}; }
    LanguageId DeviceLanguage() const override { return {}; }

    CapturedLog _log;
    TemporaryDirectory _data;
    MemoryPreferences _preferences;
    CurlHttpClient _http;
    ManualScheduler _scheduler;

protected:
    std::optional<TestPeer> peer;
};

TEST_F(SampleGameOnline, ThePeerReplaysTwoSessionsToTheSameState) {
    size_t numActions = 0;
    for (int session = 0; session < 2; ++session) {
        ASSERT_TRUE(StartSession());
        numActions += PlayARound();
        const uint32_t checksum = ChecksumOf(*VantorClient::PlayerModel());
        peer->With([&](PeerState& state) {
            EXPECT_EQ(ChecksumOf(state.Accounts.at(0).Player.Model()), checksum);
            // At least, not exactly: the peer may have received actions that PlayARound did not
            // count. The count runs over both sessions, as the account keeps its history.
            EXPECT_GE(state.Accounts.at(0).Player.Actions.size(), numActions);
            EXPECT_THAT(state.Violations, testing::IsEmpty());
        });
        VantorClient::Deinitialize();
    }
    EXPECT_GT(numActions, 0u);
}

TEST_F(SampleGameOnline, ThePeerJudgesDevelopmentReceiptsAndGrantsEachSaleOnce) {
    ASSERT_TRUE(StartSession());
    const auto& player = Cast<PlayerModel>(*VantorClient::PlayerModel());
    const int64_t diamonds = player.Wallet->GetAmountOfDiamonds();

    ReportSale("desktop.00000000000000000001", "dev.gembag_01");
    EXPECT_EQ(AwaitVerdict("desktop.00000000000000000001"), InAppPurchaseStatus::ValidReceipt);
    ReportSale("desktop.00000000000000000002", "dev.other");
    EXPECT_EQ(AwaitVerdict("desktop.00000000000000000002"), InAppPurchaseStatus::InvalidReceipt);
    // The first transaction again, with the same receipt: it must be recognised even though its
    // purchase was already claimed and is no longer pending.
    ReportSale("desktop.00000000000000000001", "dev.gembag_01");
    EXPECT_EQ(AwaitVerdict("desktop.00000000000000000001"), InAppPurchaseStatus::ReceiptAlreadyUsed);
    // The checksums below can agree only once the peer has caught up with the claim and clear
    // actions.
    ASSERT_TRUE(AwaitVerification());

    // Three reports, one grant: 80 diamonds from the first sale, nothing from the refused receipt
    // or the repeat.
    EXPECT_EQ(player.Wallet->GetAmountOfDiamonds(), diamonds + 80);
    EXPECT_EQ(player.InAppPurchaseHistory.size(), 1u);
    EXPECT_EQ(player.PendingInAppPurchases.Count(), 0);
    const uint32_t checksum = ChecksumOf(player);
    peer->With([&](PeerState& state) {
        EXPECT_EQ(state.Accounts.at(0).Player.NumMismatches, 0);
        EXPECT_EQ(ChecksumOf(state.Accounts.at(0).Player.Model()), checksum);
        EXPECT_THAT(state.Violations, testing::IsEmpty());
    });
}

} // namespace
} // namespace GameLogic
