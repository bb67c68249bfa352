// The desktop's stand-ins for the phone's sign-ins, reminders, partner accounts and support chat: each answers on a
// later frame, and does what it is told to.
#include <chrono>
#include <thread>

#include "engine/platform/desktop_notifications.h"
#include "engine/platform/desktop_partner_accounts.h"
#include "engine/platform/desktop_sign_in.h"
#include "engine/platform/desktop_support_chat.h"
#include "engine/platform/device.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/sdk/test_time.h"

namespace Engine {
namespace {

using namespace testing;

using DesktopServicesTest = EngineTest;

TEST(DeviceTest, ADesktopReportsWhatItIsAndKeepsItsEscapeKeyForGoingBack) {
    EXPECT_EQ(Device().Platform, RuntimePlatform::LinuxPlayer);
    // The platform is an argument, so the phones' answers can be checked on a desktop too.
    EXPECT_TRUE(HasBackKey(RuntimePlatform::LinuxPlayer));
    EXPECT_TRUE(HasBackKey(RuntimePlatform::Android));
    EXPECT_FALSE(HasBackKey(RuntimePlatform::IPhonePlayer));
}

TEST_F(DesktopServicesTest, ADesktopHasNoSignInUntilOneIsMadeAvailable) {
    SignIn::DesktopSignIn signIn;
    std::vector<std::string> heard;
    // Joins the error and the user id, so the comparison below also proves that a refused sign-in
    // carries no user id.
    signIn.Login([&](const SignIn::AppleSignInResult& result) { heard.push_back(result.Error + result.UserId); });
    signIn.Start([&](const std::string& text) { heard.push_back("google " + text); },
                 [&](const std::string& error) { heard.push_back(error); });
    signIn.Init([] {}, [](bool) {});
    Step();
    EXPECT_THAT(heard, ElementsAre(SignIn::DesktopSignIn::UnavailableError, SignIn::DesktopSignIn::UnavailableError));
    EXPECT_FALSE(signIn.IsInitialized()) << "Facebook's SDK does not start";
    // Starts out filled: the check below passes only if the callback ran and its result had no
    // token. An empty start would pass even without an answer.
    std::optional<SignIn::FacebookAccessToken> token{SignIn::FacebookAccessToken{}};
    signIn.LogInWithReadPermissions({"public_profile"},
                                    [&](const SignIn::FacebookLoginResult& result) { token = result.AccessToken; });
    Step();
    EXPECT_FALSE(token);
}

TEST_F(DesktopServicesTest, EachSignInAnswersOnALaterFrameAsItIsTold) {
    SignIn::DesktopSignIn signIn;
    signIn.SetAvailable(true);
    std::vector<std::string> heard;
    // Writes the error if there is one, otherwise the user id and the length of the identity
    // token. "ann 36" is thus a success for ann with a token of 36 characters.
    const auto apple = [&] {
        signIn.Login([&](const SignIn::AppleSignInResult& result) {
            heard.push_back(result.Error.empty() ? result.UserId + " " + std::to_string(result.IdentityToken.size())
                                                 : result.Error);
        });
    };
    signIn.SetUserId(SignIn::Provider::Apple, "ann");
    // Told outcomes queue up and are used one per sign-in: the first call is cancelled, the second
    // fails, and the third finds the queue empty and succeeds.
    signIn.Outcomes(SignIn::Provider::Apple).TellNext(ServiceOutcome::Cancel);
    signIn.Outcomes(SignIn::Provider::Apple).TellNext(ServiceOutcome::Fail);
    apple();
    EXPECT_THAT(heard, IsEmpty());
    Step();
    apple();
    Step();
    apple();
    Step();
    EXPECT_THAT(heard,
                ElementsAre(SignIn::DesktopSignIn::CancelledError, SignIn::DesktopSignIn::FailedError, "ann 36"));

    std::string google;
    // Both callbacks write to the same string, so an error would show up as a text without the
    // expected start. The answer begins with the user id and a tab.
    signIn.Start([&](const std::string& text) { google = text; }, [&](const std::string& error) { google = error; });
    Step();
    EXPECT_THAT(google, StartsWith(signIn.UserId(SignIn::Provider::Google) + "\t"));
}

TEST_F(DesktopServicesTest, FacebookLogsInOnlyOnceStartedAndForgetsACancelledUser) {
    SignIn::DesktopSignIn facebook;
    facebook.SetAvailable(true);
    std::vector<std::optional<SignIn::FacebookAccessToken>> tokens;
    // Steps a frame itself, so the answer is already in tokens when it returns.
    const auto logIn = [&] {
        facebook.LogInWithReadPermissions({"public_profile"}, [&](const SignIn::FacebookLoginResult& result) {
            tokens.push_back(result.AccessToken);
        });
        Step();
    };
    // Being available is not enough: before Init has finished, a login is answered without a
    // token.
    logIn();
    EXPECT_FALSE(tokens.back());

    // Takes effect on the next frame, so IsInitialized is still false right after the call.
    facebook.Init([] {}, [](bool) {});
    EXPECT_FALSE(facebook.IsInitialized());
    Step();
    ASSERT_TRUE(facebook.IsInitialized());
    logIn();
    ASSERT_TRUE(tokens.back());
    EXPECT_EQ(facebook.CurrentAccessToken()->TokenString, tokens.back()->TokenString);
    EXPECT_THAT(facebook.RequestedPermissions(), ElementsAre("public_profile"));

    // The user is logged in at this point. A cancelled login returns no token and also drops the
    // current one from the login before.
    facebook.Outcomes(SignIn::Provider::Facebook).TellNext(ServiceOutcome::Cancel);
    logIn();
    EXPECT_FALSE(tokens.back());
    EXPECT_FALSE(facebook.CurrentAccessToken());
}

TEST_F(DesktopServicesTest, RemindersWaitOnARegisteredChannelUntilTheirTimeOrACancel) {
    Notifications::DesktopNotifications device;
    // A fixed time, handed to ShowDue below as well, so the test never waits for a real clock.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    const Notifications::DeviceNotification soon{"Chest", "open", now.addSecs(60), "small", "large"};
    // The channel is not registered yet, so the notification is refused with -1. Accepted ones get
    // ids above 0, which keeps the two apart.
    EXPECT_EQ(device.SendNotification(soon, "game"), -1);

    device.RegisterChannel({"game", "Game", "Gameplay", Notifications::Importance::High});
    const int first = device.SendNotification(soon, "game");
    const int second = device.SendNotification({"Later", "ready", now.addSecs(3600), "", ""}, "game");
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    // 61 seconds on, the reminder set for 60 seconds is due and the one set for 3600 is not, so
    // one is shown and one stays pending.
    device.ShowDue(now.addSecs(61));
    ASSERT_THAT(device.Shown(), SizeIs(1));
    EXPECT_EQ(device.Shown()[0].Notification.Title, "Chest");
    EXPECT_THAT(device.Pending(), SizeIs(1));

    device.CancelAllNotifications();
    EXPECT_THAT(device.Pending(), IsEmpty());
    // Refuses even on a registered channel, with the same -1 as for an unknown one.
    device.SetRefuse(true);
    EXPECT_EQ(device.SendNotification(soon, "game"), -1);
}

/// Answers the partner's questions as a game would, from the main thread. It must outlive the partner's SDK, whose
/// end waits for the threads that call it.
struct PartnerGame : Partner::IPartnerDelegate {
    // Set after construction, because the game has to be made before the SDK. BindAccount uses it
    // unchecked, so it must be set before a window is opened.
    Partner::DesktopPartnerAccounts* Sdk = nullptr;
    bool Bind = true;
    std::vector<std::string> Heard;
    // Atomic because BindAccount writes it on the partner's thread while the test reads it on the
    // main one.
    std::atomic<bool> AskedFromAnotherThread = false;
    // Taken when the game is constructed, so the game must be made on the main thread for the
    // comparison in BindAccount to mean anything.
    std::thread::id Main = std::this_thread::get_id();

    void BindAccount(const std::string& token, const std::string& accountToken) override {
        AskedFromAnotherThread = std::this_thread::get_id() != Main;
        if (Bind) {
            Sdk->AccountBound(token, accountToken);
        } else {
            Sdk->AccountBindingFailed(token);
        }
    }
    void LoadAccount() override { Heard.emplace_back("load"); }
    void LogOut() override { Heard.emplace_back("log out"); }
    void AvatarImage(const std::vector<uint8_t>&, int, int, const std::string&) override {}
    void Friends(const std::vector<Partner::Friend>&) override {}
    void FriendsFailed() override {}
    void FriendsChanged(const std::vector<Partner::Friend>&) override {}
    void NotificationBadgeChanged(bool, int) override {}
    void WindowDidDismiss() override { Heard.emplace_back("dismissed"); }
};

TEST_F(DesktopServicesTest, APartnerAccountIsLoggedInOnlyOnceTheGameHasBoundIt) {
    // The game is made first and goes last: the SDK's end waits for its threads, which may still ask the game.
    PartnerGame game;
    Partner::DesktopPartnerAccounts sdk;
    game.Sdk = &sdk;
    sdk.SetDelegate(&game);
    // The binding is asked from a thread of the partner's own, which answers in its own time, not in frames.
    const auto stepUntilDismissed = [&] {
        // Steps frames until the game has heard something, and gives up with false after 30
        // seconds. It returns at once if Heard already has an entry, so Heard must be cleared
        // before each further window.
        return Vantor::Testing::WaitOnTheWallClock([&] { return !game.Heard.empty(); }, std::chrono::seconds(30),
                                                   [this] {
                                                       Step();
                                                       // Leaves the partner's thread time to answer instead
                                                       // of spinning through frames.
                                                       std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                                   });
    };

    // The game turns the binding down. The window still closes, but there is no load call and no
    // current account.
    game.Bind = false;
    sdk.OpenWindow("", "");
    ASSERT_TRUE(stepUntilDismissed());
    EXPECT_THAT(game.Heard, ElementsAre("dismissed"));
    EXPECT_TRUE(game.AskedFromAnotherThread);
    EXPECT_EQ(sdk.LastBindingAnswer(), "failed");
    EXPECT_FALSE(sdk.CurrentAccount());

    game.Bind = true;
    game.Heard.clear();
    sdk.OpenWindow("", "");
    ASSERT_TRUE(stepUntilDismissed());
    EXPECT_EQ(sdk.LastBindingAnswer(), "bound");
    ASSERT_TRUE(sdk.CurrentAccount());
    EXPECT_EQ(sdk.AccountsCount(), 1);

    game.Heard.clear();
    // Logging out asks for no binding, so no other thread is involved and two frames are enough.
    sdk.TellNextChoice(Partner::WindowChoice::LogOut);
    sdk.OpenWindow("", "");
    Step(2);
    EXPECT_THAT(game.Heard, ElementsAre("log out", "dismissed"));
    EXPECT_FALSE(sdk.CurrentAccount());
    // Counts windows opened, whatever came of them: one refused, one bound, one logged out.
    EXPECT_EQ(sdk.NumWindowsOpened(), 3);
    sdk.SetDelegate(nullptr);
}

struct Receiver : Support::ISupportReceiver {
    std::vector<std::string> Counts;
    int Ended = 0;
    void DidReceiveUnreadMessagesCount(const std::string& count) override { Counts.push_back(count); }
    void SessionEnded() override { ++Ended; }
    void DisplayAttachmentFile(const std::string&) override {}
    void CannotShow(const std::string& address) override { NotShown.push_back(address); }
    std::vector<std::string> NotShown;
};

TEST_F(DesktopServicesTest, TheSupportChatCountsLaterAndOpensItsPagesWithoutThePlayersDetails) {
    Support::DesktopSupportChat chat;
    Receiver receiver;
    // Asked before Install, so it is never answered. Of the three requests in this test only the
    // last brings a count.
    chat.RequestUnreadMessagesCount(true);
    chat.Install({"", "help.example", "app"}, receiver);
    chat.SetLanguage("de");
    chat.SetUnreadCount("2");
    // Used up by the next request, which then stays silent: a failed count is not reported to the
    // receiver.
    chat.Outcomes().TellNext(ServiceOutcome::Fail);
    chat.RequestUnreadMessagesCount(true);
    chat.RequestUnreadMessagesCount(true);
    EXPECT_THAT(receiver.Counts, IsEmpty());
    Step();
    EXPECT_THAT(receiver.Counts, ElementsAre("2"));

    // The player's data goes in with the call, but the opened address must match exactly: host,
    // page and language, and nothing of the player.
    chat.ShowFaqs({.CustomPlayerData = {{"Vantor Player ID", "p1"}}});
    EXPECT_EQ(chat.LastShown(), Support::Shown::Faqs);
    ASSERT_THAT(OpenedAddresses(), ElementsAre("https://help.example/faq/de"));
    chat.EndSession();
    Step();
    EXPECT_EQ(receiver.Ended, 1);
}

// A game that serves the pages itself has them shown where it says, and hears when nothing showed them.
TEST_F(DesktopServicesTest, TheSupportChatsPagesMayComeFromTheGameAndBeShownByIt) {
    Support::DesktopSupportChat chat;
    Receiver receiver;
    chat.Install({"", "help.example", "app"}, receiver);
    chat.SetLanguage("ru");
    std::vector<std::string> shown;
    bool shows = true;
    // The callback's result says whether the page was shown. It reads shows by reference, so the
    // test can turn it to false later on.
    chat.UsePages("http://127.0.0.1:9340/support/", [&](const std::string& address) {
        shown.push_back(address);
        return shows;
    });
    chat.ShowFaqs({});
    chat.ShowConversation({});
    EXPECT_THAT(shown, ElementsAre("http://127.0.0.1:9340/support/faq/ru", "http://127.0.0.1:9340/support/chat/ru"));
    // A page that the game could not show is reported to the receiver a frame later, with its full
    // address. It does not open in the browser instead.
    shows = false;
    chat.ShowFaqs({});
    Step();
    EXPECT_THAT(receiver.NotShown, ElementsAre("http://127.0.0.1:9340/support/faq/ru"));
    EXPECT_THAT(OpenedAddresses(), IsEmpty());

    // Without a base, the service's own pages in the browser again.
    chat.UsePages({}, nullptr);
    chat.ShowFaqs({});
    EXPECT_THAT(OpenedAddresses(), ElementsAre("https://help.example/faq/ru"));
    // Two pages shown and one refused make three. The last call went to the browser and did not
    // reach the callback.
    EXPECT_EQ(shown.size(), 3u);
}

} // namespace
} // namespace Engine
