// The inbox with the sample game's mails, and the survey and the news page in the in-app web view, against the
// sample pages on a loopback server of the test's own.
#include <QCoreApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <nlohmann/json.hpp>

#include "client/account/account_popups.h"
#include "client/account/terms/terms_popups.h"
#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/flight_controller.h"
#include "client/shop/popup/shop_entry_icon.h"
#include "client/shop/popup/shop_entry_merge_board_item.h"
#include "client/shop/popup/shop_reward_cells.h"
#include "client/tasks_inbox/inbox/inbox_openers.h"
#include "client/tasks_inbox/inbox/inbox_popup.h"
#include "client/tasks_inbox/inbox/mail_contents.h"
#include "client/tasks_inbox/inbox/mail_controller.h"
#include "client/tasks_inbox/inbox/sample_mails.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/tasks_inbox/web/web_view_global.h"
#include "client/tasks_inbox/web/web_view_popup.h"
#include "client/tasks_inbox/web/web_view_target.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_common.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/web_request.h"
#include "engine/scene/scenes.h"
#include "engine/scroll/scroll_rect.h"
#include "logic/mail/inbox_item_status.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/quillory_player_mail_item.h"
#include "logic/mail/survey_mail.h"
#include "logic/mail/surveys.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "sdk/features/mail/mail_actions.h"
#include "tests/client/map/map_test.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class InboxTest : public MapTest {
protected:
    InboxTest() { EXPECT_TRUE(_pages.Listen(0)); }

    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        MapTest::Configure(deployment, environment);
        SampleWeb::UseHost(_served);
        deployment.Analytics.InternalEnabled = true;
    }

    /// How many mails have been reported as shown since the last call.
    int Impressions() {
        Step();
        FindInScene<DebugAnalyticsSink>()->DumpStats();
        const std::string line = LogLines().back();
        const nlohmann::json dump = nlohmann::json::parse(line.substr(line.find('{')));
        return static_cast<int>(std::ranges::count(dump["Events"], "MailImpression", [](const nlohmann::json& event) {
            return event["EventType"].get<std::string>();
        }));
    }

    /// A new player, to whom the sample game sends its mails at the start.
    void Start(const std::function<void(PlayerModel&)>& change = {}) {
        StartGame();
        ASSERT_TRUE(StepUntil([this] { return Player().MailInbox.size() >= 3; }));
        if (change) RestartWith(change);
    }

    /// A survey's mail is shown once its page has answered a request, and to players of the survey's level.
    void OpenInbox(size_t shown = 4) {
        ASSERT_TRUE(WaitForPage(
            [shown] { return MailController::Instance() && MailController::Instance()->Messages().size() == shown; }));
        Click("Inbox");
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    }

    /// Those that are still there: a deleted row goes at the end of the frame.
    std::vector<QQuickItem*> Rows() const {
        std::vector<QQuickItem*> rows;
        for (QQuickItem* row : Find("InboxRows")->childItems()) {
            if (!IsBeingDestroyed(row)) rows.push_back(row);
        }
        return rows;
    }

    /// The browser runs on the wall clock, beside the frames.
    [[nodiscard]] bool WaitForPage(const std::function<bool()>& condition, int seconds = 90) {
        return Vantor::Testing::WaitOnTheWallClock(condition, std::chrono::seconds(seconds), [this] {
            Step();
            // The loopback server and the browser's own messages need the event loop.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        });
    }

    static WebViewPopup& WebPopup() { return *FindInScene<WebViewPopup>(); }
    static MenuController& Menus() { return *MenuController::Instance(); }
    [[nodiscard]] bool AwaitPageLoaded() {
        return WaitForPage([] { return WebPopup().State() == WebViewPopup::LoadingState::Idle; });
    }
    /// The web view's popup is the one open.
    [[nodiscard]] bool AwaitWebView() {
        return WaitForPage([] { return Menus().OpenMenuTag() == std::string(MenuTags::webViewMenuTag); });
    }
    /// The web view's popup is open and its page has loaded.
    [[nodiscard]] bool AwaitWebPage() { return AwaitWebView() && AwaitPageLoaded(); }
    QQuickItem* PersonalityRow() const {
        for (QQuickItem* row : Rows()) {
            if (FindChild(row, "Traits12Read", Search::All)) return row;
        }
        return nullptr;
    }
    /// Each row's subtitle reads clearly smaller than its title, whichever mails are left to share their sizes.
    void ExpectSubtitlesBelowTitles() {
        Step();
        for (QQuickItem* row : Rows()) {
            const auto* title = qobject_cast<Label*>(FindChild(row, "MailTitle", Search::All));
            const auto* subtitle = qobject_cast<Label*>(FindChild(row, "MailSubtitle", Search::All));
            if (!title || !subtitle || subtitle->Text().isEmpty()) continue;
            EXPECT_LT(subtitle->ShownPixelSize(), 0.9 * title->ShownPixelSize()) << subtitle->Text().toStdString();
        }
    }
    static void RunInPage(const std::string& script) {
        WebViewGlobal::Instance()->WebView()->EvaluateJavaScript(script);
    }
    /// What the expression comes to in the page, which the page tells by asking the host for an address that holds it;
    /// with `onceDrawn`, after its faces have loaded, as the player first sees it.
    std::string AskPage(const std::string& expression, bool onceDrawn = false) {
        const std::string probe = "/probe/" + std::to_string(++_probes) + "?";
        const std::string ask = "fetch('" + probe + "' + encodeURIComponent(String(" + expression + ")));";
        RunInPage(onceDrawn ? "document.fonts.ready.then(function () { " + ask + " });" : ask);
        std::string answer;
        EXPECT_TRUE(WaitForPage([&] {
            for (const SampleWebHost::Received& request : _pages.Requests()) {
                if (!request.Path.starts_with(probe)) continue;
                answer = QUrl::fromPercentEncoding(QByteArray::fromStdString(request.Path.substr(probe.size())))
                             .toStdString();
                return true;
            }
            return false;
        })) << expression;
        return answer;
    }

    SampleWebHost _pages;
    /// A host of a later run, which serves on another port.
    SampleWebHost _laterPages;
    /// The host that the game serves its pages on from its next start.
    SampleWebHost* _served = &_pages;
    int _probes = 0;
};

// A long title such as "Welcher Gärtner bist du?" or a long subtitle does not read
// smaller than its neighbours'.
TEST_F(InboxTest, TheTitlesAndTheSubtitlesOfTheMailsReadAtOneSizeEach) {
    Start();
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    LocMan::UseLanguage(store.LoadBuiltin(Vantor::LanguageId::FromString("de")));
    OpenInbox();
    Step();
    for (const char* line : {"MailTitle", "MailSubtitle"}) {
        std::vector<qreal> sizes;
        for (Label* label : App().Window().contentItem()->findChildren<Label*>(line)) {
            if (IsActive(label) && !label->Text().isEmpty()) sizes.push_back(label->ShownPixelSize());
        }
        ASSERT_GE(sizes.size(), 3u) << line;
        for (const qreal size : sizes) EXPECT_NEAR(size, sizes.front(), 0.01) << line;
    }
    ExpectSubtitlesBelowTitles();
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

/// A mail's time left with the time itself as "{0}", whichever of its units the time shows.
QString WordsAroundTheTime(QString text) {
    text.replace(QRegularExpression("\\d+"), "#");
    const std::string times[] = {
        LocMan::GetFormatted("FormattedTimeDaysHours", "#", "#"),
        LocMan::GetFormatted("FormattedTimeHoursMinutes", "#", "#"),
        LocMan::GetFormatted("FormattedTimeMinutesSeconds_Param01", "#", "#"),
        LocMan::GetFormatted("FormattedTimeDays_Param0", "#"),
        LocMan::GetFormatted("FormattedTimeHours_Param0", "#"),
        LocMan::GetFormatted("FormattedTimeMinutes", "#"),
        LocMan::GetFormatted("FormattedTimeSeconds", "#"),
    };
    for (const std::string& time : times) text.replace(QString::fromStdString(time), "{0}");
    return text;
}

// The time left of a general mail and of a personality survey reads in one style, in every language: red letters of
// one size, in the same words around the time, and at the size of the date beside or above it.
TEST_F(InboxTest, TheTimeLeftOfEveryMailReadsInOneStyle) {
    Start();
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    OpenInbox();
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        // The rows are made again, in the new language.
        FindInScene<InboxPopup>()->PopulateInboxContent(true);
        Step();
        std::vector<const Label*> ends;
        for (const QQuickItem* row : Rows()) {
            for (const Label* label : row->findChildren<Label*>("MailEnds")) {
                if (!IsActive(label) || label->Text().isEmpty()) continue;
                ends.push_back(label);
                const auto* date = row->findChild<Label*>("MailDate");
                ASSERT_TRUE(date && IsActive(date)) << language.ToString();
                EXPECT_NEAR(label->ShownPixelSize(), date->ShownPixelSize(), 0.01)
                    << language.ToString() << " '" << label->Text().toStdString() << "' beside '"
                    << date->Text().toStdString() << "'";
            }
        }
        ASSERT_GE(ends.size(), 2u) << language.ToString();
        ASSERT_TRUE(PersonalityRow());
        EXPECT_TRUE(
            std::ranges::any_of(ends, [&](const Label* label) { return PersonalityRow()->isAncestorOf(label); }));
        const QString words = WordsAroundTheTime(ends.front()->Text());
        EXPECT_TRUE(words.contains("{0}")) << language.ToString() << " '" << ends.front()->Text().toStdString() << "'";
        for (const Label* label : ends) {
            const std::string where = language.ToString() + " '" + label->Text().toStdString() + "' beside '" +
                                      ends.front()->Text().toStdString() + "'";
            EXPECT_EQ(label->property("color").value<QColor>(), ends.front()->property("color").value<QColor>())
                << where;
            EXPECT_NEAR(label->ShownPixelSize(), ends.front()->ShownPixelSize(), 0.01) << where;
            EXPECT_EQ(WordsAroundTheTime(label->Text()), words) << where;
        }
    }
}

// Every mail's buttons, a survey's "Start" and a personality survey's "Read" among them, are of one size, and their
// captions read at one size, in every language.
TEST_F(InboxTest, EveryMailsButtonsAreOfOneSizeInEveryLanguage) {
    // The survey's mail goes to players of its level.
    Start([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(5); });
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    OpenInbox(5);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        // The rows are made again, in the new language.
        FindInScene<InboxPopup>()->PopulateInboxContent(true);
        Step();
        std::vector<const QQuickItem*> buttons;
        for (QQuickItem* row : Rows()) {
            for (const char* name :
                 {"MailRead", "MailDelete", "SurveyStart", "WebMailRead", "Traits12Read", "Traits12Delete"}) {
                if (const QQuickItem* button = FindChild(row, name, Search::All); button && IsActive(button)) {
                    buttons.push_back(button);
                }
            }
        }
        ASSERT_GE(buttons.size(), 4u) << language.ToString();
        ASSERT_TRUE(PersonalityRow() && FindChild(Find("InboxRows"), "SurveyStart", Search::All));
        const QQuickItem& first = *buttons.front();
        const auto caption = [](const QQuickItem& button) { return button.property("label").value<Label*>(); };
        for (const QQuickItem* button : buttons) {
            const std::string where = language.ToString() + " " + button->objectName().toStdString();
            EXPECT_EQ(button->size(), first.size()) << where;
            EXPECT_NEAR(caption(*button)->ShownPixelSize(), caption(first)->ShownPixelSize(), 0.01) << where;
        }
    }
}

// The welcome mail's popup names the place in every language, on one line of its ribbon, at two thirds of the title's
// size or more.
TEST_F(InboxTest, TheWelcomeMailsTitleFitsItsRibbonInEveryLanguage) {
    Start();
    OpenInbox();
    Click(FindChild(Rows().front(), "MailRead"));
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    auto* title = qobject_cast<Label*>(Find("InboxMessagePopup")->property("titleLabel").value<QObject*>());
    ASSERT_NE(title, nullptr);
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        title->SetText(QString::fromStdString(LocMan::Get("Mail_Welcome_Topic_Long")));
        Step();
        const std::string where = language.ToString() + " '" + title->Text().toStdString() + "'";
        EXPECT_EQ(title->ShownLineCount(), 1) << where;
        EXPECT_GE(title->ShownPixelSize(), 2.0 / 3 * title->property("fontSize").toReal()) << where;
        const QString text = title->Text();
        EXPECT_TRUE(text.contains("Vellmoor") || text.contains(u"Веллмур") || text.contains(u"ヴェルムーア") ||
                    text.contains(u"벨무어"))
            << where;
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// Grandma's note, which has nothing to claim, stays in the inbox once read, and its envelope shows that it was opened.
TEST_F(InboxTest, AReadMailShowsAnOpenedEnvelope) {
    Start();
    OpenInbox();
    const auto envelope = [this] {
        return qobject_cast<Picture*>(FindChild(Rows().back(), "MailEnvelope", Search::All));
    };
    ASSERT_NE(envelope(), nullptr);
    EXPECT_EQ(envelope()->Source(), "icons/mail");
    Click(FindChild(Rows().back(), "MailRead"));
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    MenuController::Instance()->PopMenuAndShowPrevious();
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    ASSERT_TRUE(StepUntil([this] { return Rows().size() == 4; }));
    EXPECT_EQ(envelope()->Source(), "icons/mail_read");
    // The mails not yet read keep theirs sealed.
    EXPECT_EQ(qobject_cast<Picture*>(FindChild(Rows().front(), "MailEnvelope", Search::All))->Source(), "icons/mail");
}

TEST_F(InboxTest, AMailWithRewardsIsClaimedAndItsRewardsFly) {
    Start();
    OpenInbox();
    ASSERT_EQ(Rows().size(), 4u);

    ExpectSubtitlesBelowTitles();

    Advance(1);
    const Rect firstRow = WorldRect(Rows().front());
    const Rect inbox = WorldRect(Find("InboxPopup"));

    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click(FindChild(Rows().front(), "MailRead"));
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    // Each reward gets the cell of its kind: the currencies their amount, the item its count, each with its name.
    struct Cell {
        const char* Kind;
        const char* Amount;
        std::string Name;
    };
    const std::vector<Cell> expected{{"currency", "50", "Coins"},
                                     {"currency", "5", "Diamonds"},
                                     {"item", "x 1", LocMan::GetItemName(ItemType::Energy_02)}};
    const QList<QQuickItem*> cells = Find("MailRewardCells")->childItems();
    ASSERT_EQ(cells.size(), static_cast<qsizetype>(expected.size()));
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const auto labelOf = [](QQuickItem* badge) {
        return qobject_cast<Label*>(badge->property("label").value<QObject*>());
    };
    for (size_t index = 0; index < expected.size(); ++index) {
        QQuickItem* cell = cells[static_cast<qsizetype>(index)];
        const std::string kind = GetComponent<ShopEntryMergeBoardItem>(cell) ? "item"
                                 : GetComponent<ShopEntryIcon>(cell)         ? "currency"
                                 : GetComponent<ShopSimpleRewardItem>(cell)  ? "reward"
                                                                             : "none";
        EXPECT_EQ(kind, expected[index].Kind) << index;
        // The look of every reward cell, as the survey's and the level's: the amount on a badge at the card's
        // corner, and the name below the card, each at one size along the row.
        QQuickItem* card = FindChild(cell, "Card");
        QQuickItem* badge = FindChild(cell, "Amount");
        QQuickItem* named = FindChild(cell, "Name");
        ASSERT_TRUE(card && badge && named && labelOf(badge)) << index;
        const auto* name = GetComponent<Label>(named);
        EXPECT_EQ(labelOf(badge)->Text().toStdString(), expected[index].Amount) << index;
        EXPECT_TRUE(IsActive(badge) && sceneRect(card).contains(sceneRect(badge).center())) << index;
        EXPECT_TRUE(IsActive(name)) << index;
        EXPECT_EQ(name->Text().toStdString(), expected[index].Name) << index;
        EXPECT_GE(sceneRect(name).top(), sceneRect(card).bottom()) << index;
        EXPECT_EQ(labelOf(badge)->ShownPixelSize(), labelOf(FindChild(cells.front(), "Amount"))->ShownPixelSize())
            << index;
        EXPECT_EQ(name->ShownPixelSize(), GetComponent<Label>(FindChild(cells.front(), "Name"))->ShownPixelSize())
            << index;
    }
    Screenshot("inbox_mail");
    Click("MailAction");
    Advance(0.3);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins + 50);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 5);
    EXPECT_GT(FindInScene<FlightController>()->Object()->childItems().size(), 0);
    Advance(3);
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    EXPECT_TRUE(StepUntil([this] { return Rows().size() == 3; }));
    // The welcome's long subtitle no longer makes the others small: they keep their own smaller size.
    ExpectSubtitlesBelowTitles();
    // The inbox comes back where it was, with the next mail's button where the claimed one's was.
    Advance(1);
    EXPECT_EQ(WorldRect(Find("InboxPopup")), inbox);
    EXPECT_EQ(WorldRect(Rows().front()), firstRow);
    Screenshot("inbox_after_claim");
}

// Three days on, the weekly diamonds' mail is on its last day, whose start its countdown runs to: the countdown
// stops at zero, not below, and the mail is still listed with its button to claim, as it is valid through that day.
// A day later the game has deleted it.
TEST_F(InboxTest, AMailOnItsLastDayCountsNoLowerThanZeroAndGoesTheDayAfter) {
    Start();
    const auto limited = [this] {
        for (const Shared<Vantor::PlayerMailItem>& entry : Player().MailInbox) {
            MailMessage mail = entry.ShareAs<QuilloryPlayerMailItem>();
            const auto* general = ContentsExactlyOf<QuilloryInGameMail>(mail);
            if (general && general->EndDay >= 1) return mail;
        }
        return MailMessage();
    };
    ASSERT_TRUE(limited());
    Restart(Vantor::VantDuration::FromDays(3));
    const MailMessage mail = limited();
    ASSERT_TRUE(mail) << "deleted on its last day";
    ASSERT_TRUE(
        WaitForPage([] { return MailController::Instance() && MailController::Instance()->Messages().size() >= 3; }));
    Advance(2);
    EXPECT_TRUE(std::ranges::any_of(MailController::Instance()->Messages(),
                                    [&](const MailMessage& shown) { return shown->Id() == mail->Id(); }));

    ShowInboxItem(Menus(), mail);
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    Advance(0.5);
    const QList<Label*> expiry = Find("MailExpires")->findChildren<Label*>();
    ASSERT_FALSE(expiry.isEmpty());
    for (const Label* label : expiry) EXPECT_FALSE(label->Text().contains('-')) << label->Text().toStdString();
    EXPECT_NE(mail->Status(), InboxItemStatus::Actioned);

    Restart(Vantor::VantDuration::FromDays(1));
    Advance(2);
    EXPECT_FALSE(limited()) << "kept after its last day";
}

// Opened again while it shows, a mail's popup fills itself anew before its hiding has cleared it, and must not keep
// the cells that it made before: a general mail's and a personality survey's alike.
TEST_F(InboxTest, AMailShownAgainOverItselfShowsEachRewardOnce) {
    Start();
    OpenInbox();
    const auto survey = [](const MailMessage& mail) { return mail->Contents().As<Traits12SurveyInGameMail>(); };
    const MailMessages mails = MailController::Instance()->Messages();
    const auto general =
        std::ranges::find_if(mails, [&](const MailMessage& mail) { return !survey(mail) && !mail->Rewards().empty(); });
    const auto personality = std::ranges::find_if(mails, survey);
    ASSERT_NE(general, mails.end());
    ASSERT_NE(personality, mails.end());

    for (int opening = 0; opening < 2; ++opening) {
        ShowInboxItem(Menus(), *general);
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    }
    Advance(0.5);
    EXPECT_EQ(std::ssize(Find("MailRewardCells")->childItems()), std::ssize((*general)->Rewards()));

    for (int opening = 0; opening < 2; ++opening) {
        ShowTraits12InboxItem(Menus(), *personality);
        ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));
    }
    Advance(0.5);
    EXPECT_EQ(Find("Traits12StartCells")->childItems().size(), 1);
    EXPECT_EQ(Find("Traits12CompleteCells")->childItems().size(), 1);
    // The time left counts from the second opening, not refused over the first.
    for (const std::string& warning : LogWarnings()) EXPECT_EQ(warning.find("already active"), warning.npos) << warning;
}

TEST_F(InboxTest, ADecorationGetsARewardCellAndAKindThatAMailCannotShowGetsNone) {
    Start([](PlayerModel& player) {
        RewardList rewards{
            MakeShared<RewardExperience>(7, CurrencySource::Unknown),
            MakeShared<RewardDecoration>(DecorationId::FromString("FlowerCart"), CurrencySource::Unknown)};
        player.AddMailToInbox(MakeShared<QuilloryInGameMail>("Garden gift", "A cart for the lawn.",
                                                             Nullable<RewardList>(std::move(rewards)), 0, nullptr, 99));
    });
    OpenInbox(5);
    QQuickItem* gift = nullptr;
    for (QQuickItem* row : Rows()) {
        QQuickItem* title = FindChild(row, "MailTitle", Search::All);
        if (title && GetComponent<Label>(title)->Text() == "Garden gift") gift = row;
    }
    ASSERT_NE(gift, nullptr);
    // Four mails show at once, and the list scrolls to the fifth.
    ScrollRect* list = nullptr;
    for (QQuickItem* up = gift; up && !list; up = up->parentItem()) list = qobject_cast<ScrollRect*>(up);
    ASSERT_NE(list, nullptr);
    QQuickItem* read = FindChild(gift, "MailRead");
    for (const float at : {1.0f, 0.0f}) {
        list->SetVerticalNormalizedPosition(at);
        Advance(0.2);
        if (WorldRect(list).Contains(WorldRect(read).Center())) break;
    }
    ASSERT_TRUE(WorldRect(list).Contains(WorldRect(read).Center()));
    Click(read);
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    const QList<QQuickItem*> cells = Find("MailRewardCells")->childItems();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_NE(GetComponent<ShopSimpleRewardItem>(cells.front()), nullptr);
    EXPECT_TRUE(IsActive(FindChild(cells.front(), "RewardPicture")));
    // Named as every reward is, with no empty badge for an amount that it does not have.
    EXPECT_FALSE(IsActive(FindChild(cells.front(), "Amount")));
    const auto* name = GetComponent<Label>(FindChild(cells.front(), "Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(IsActive(name));
    EXPECT_FALSE(name->Text().isEmpty());
}

TEST_F(InboxTest, AMailWithoutRewardsIsDeletedAfterAsking) {
    Start();
    OpenInbox();
    QQuickItem* note = Rows().back();
    ASSERT_TRUE(IsActive(FindChild(note, "MailDelete")));
    Click(FindChild(note, "MailDelete"));
    ASSERT_TRUE(AwaitPopup(MenuTags::deleteMailPopupMenuTag));
    Click("DeleteConfirm");
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    EXPECT_TRUE(StepUntil([this] { return Rows().size() == 3; }));
    // A mail whose rewards do not run out cannot be deleted unclaimed.
    EXPECT_FALSE(IsActive(FindChild(Rows().front(), "MailDelete")));
}

// The button marks the most important unread mail, and reading the last one takes every mark away: read mails alone
// leave none, whether they are a note or a personality survey that was looked at.
TEST_F(InboxTest, TheButtonsMarkGoesOnceTheLastMailIsRead) {
    Start();
    for (const Shared<Vantor::PlayerMailItem>& mail :
         std::vector(Player().MailInbox.begin(), Player().MailInbox.end())) {
        if (mail->Contents.As<Traits12SurveyInGameMail>() || mail.ShareAs<QuilloryPlayerMailItem>()->Rewards().empty())
            continue;
        ASSERT_EQ(Execute(Vantor::PlayerConsumeMail(mail->Id())), Vantor::VantActionResult::Success);
        ASSERT_EQ(Execute(Vantor::PlayerDeleteMail(mail->Id())), Vantor::VantActionResult::Success);
    }
    OpenInbox(2);
    const auto marked = [this] { return IsActive(Find("InboxRedDot")) || IsActive(Find("InboxItemIndicator")); };
    EXPECT_TRUE(IsActive(Find("InboxRedDot")));

    for (QQuickItem* row : Rows()) {
        if (PersonalityRow() == row) continue;
        Click(FindChild(row, "MailRead"));
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
        Click("MailAction");
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    }
    // The survey that is left marks the button still.
    EXPECT_TRUE(StepUntil([this] { return IsActive(Find("InboxItemIndicator")); }, 3));
    Click(FindChild(PersonalityRow(), "Traits12Read"));
    ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));
    Click(FindChild(Find("Traits12MessagePopup"), "CloseButton"));
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    Click(FindChild(Find("InboxPopup"), "CloseButton"));
    ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));
    ASSERT_EQ(Player().MailInbox.size(), 2u);
    EXPECT_TRUE(StepUntil([&] { return !marked(); }, 3));
}

TEST_F(InboxTest, AnInboxShownAgainUnderAClosedPopupFollowsTheMailsOnce) {
    Start();
    OpenInbox();
    // Each closing of the message popup fills the inbox again.
    for (int round = 0; round < 2; ++round) {
        Click(FindChild(Rows().back(), "MailRead"));
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
        MenuController::Instance()->PopMenuAndShowPrevious();
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    }
    ASSERT_TRUE(StepUntil([this] { return Rows().size() == 4; }));
    Impressions();

    const Shared<Vantor::PlayerMailItem> note = Player().MailInbox.back();
    ASSERT_EQ(Execute(Vantor::PlayerDeleteMail(note->Id())), Vantor::VantActionResult::Success);
    ASSERT_TRUE(StepUntil([this] { return Rows().size() == 3; }));
    ASSERT_EQ(Execute(Vantor::PlayerDebugAddMailToSelf(note->Contents)), Vantor::VantActionResult::Success);
    ASSERT_TRUE(StepUntil([this] { return Rows().size() == 4; }));
    Advance(2);
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Impressions(), 1);
}

TEST_F(InboxTest, ASurveyIsAnsweredInThePageAndItsAnswersReachTheServerWithTheToken) {
    // The survey is for players of level 5 and beyond.
    Start([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(5); });
    OpenInbox(5);
    QQuickItem* survey = nullptr;
    for (QQuickItem* row : Rows()) {
        if (FindChild(row, "SurveyStart", Search::All)) survey = row;
    }
    ASSERT_TRUE(survey);
    Screenshot("inbox");
    Click(FindChild(survey, "SurveyStart"));
    // The page is shown once it has answered.
    ASSERT_TRUE(AwaitWebView());
    ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
    ASSERT_TRUE(AwaitPageLoaded());
    Screenshot("survey");

    // The player taps an answer to each question and sends them.
    RunInPage(
        "document.querySelectorAll('.question').forEach(function(q){ q.querySelector('button').click(); });"
        "document.getElementById('send').click();");
    ASSERT_TRUE(WaitForPage([this] { return !_pages.Accepted(SampleWebHost::AnswersPath).empty(); }));
    ASSERT_TRUE(
        WaitForPage([] { return MenuController::Instance()->OpenMenuTag() != std::string(MenuTags::webViewMenuTag); }));

    const auto answers = _pages.Accepted(SampleWebHost::AnswersPath);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().Authorization, std::string("Bearer ") + SampleWebHost::SurveyToken);
    const nlohmann::json posted = nlohmann::json::parse(answers.front().Body);
    EXPECT_EQ(posted["SurveyId"], SampleMails::SurveyId);
    ASSERT_EQ(posted["Answers"].size(), 3u);
    EXPECT_EQ(posted["Answers"][0]["Answer"], "A lot");
    EXPECT_EQ(posted["PlayerId"], Player().PlayerId.ToString());
    ASSERT_TRUE(StepUntil([this] { return Player().Surveys->AnsweredCount == 1; }));
    // The server pays for the answers with a mail.
    EXPECT_TRUE(StepUntil([this] { return Player().Surveys->IsCompleted(SampleMails::SurveyId); }));
}

// The browser goes with the survey's page, and the help opened after it is shown by a new one that answers as well.
TEST_F(InboxTest, APersonalitySurveyIsAnsweredInTheGamesWebViewAndItsRewardComesByMail) {
    Start();
    ShowSupportPagesInGame(_pages.BaseUrl());
    const std::shared_ptr<void> backToTheService(nullptr, [](void*) { ShowSupportPagesInGame({}); });
    OpenInbox();
    QQuickItem* personality = PersonalityRow();
    ASSERT_TRUE(personality);
    Click(FindChild(personality, "Traits12Read"));
    ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));
    EXPECT_EQ(TextOf("Traits12Content").find("Answer a few questions"), 0u);
    EXPECT_EQ(Find("Traits12StartCells")->childItems().size(), 1);
    EXPECT_EQ(Find("Traits12CompleteCells")->childItems().size(), 1);
    EXPECT_TRUE(IsActive(Find("Traits12TimeLeft")));
    Screenshot("personality_survey");

    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click("Traits12Start");
    ASSERT_TRUE(AwaitWebView());
    ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 2);
    EXPECT_TRUE(Player().Completed12TraitsSurveys.ContainsKey(SampleMails::PersonalitySurveyId));
    EXPECT_TRUE(OpenedAddresses().empty()) << "nothing goes to the system's browser";
    ASSERT_TRUE(AwaitPageLoaded());
    Screenshot("personality_page");

    RunInPage(
        "document.querySelectorAll('.question').forEach(function(q){ q.querySelectorAll('button')[1].click(); });"
        "document.getElementById('finish').click();");
    ASSERT_TRUE(WaitForPage([this] { return !_pages.Accepted(SampleWebHost::PersonalityAnswersPath).empty(); }));
    const nlohmann::json answers =
        nlohmann::json::parse(_pages.Accepted(SampleWebHost::PersonalityAnswersPath).front().Body);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["Answer"], "tidy up the old");
    // The server pays for finishing with a mail.
    ASSERT_TRUE(StepUntil([this] {
        const auto* status = Player().Completed12TraitsSurveys.TryGetValue(SampleMails::PersonalitySurveyId);
        return status && status->Completed;
    }));
    // The end thanks the player, in sight at the page's top, and has its own button back to the game.
    ASSERT_TRUE(WaitForPage(
        [this] { return AskPage("getComputedStyle(document.getElementById('done')).display") == "block"; }));
    EXPECT_EQ(AskPage("document.querySelector('#done p').textContent").find("Thank you!"), 0u);
    EXPECT_EQ(AskPage("document.getElementById('close').textContent"), "Back to the game");
    EXPECT_EQ(AskPage("String(window.scrollY)"), "0");
    EXPECT_EQ(AskPage("String(document.getElementById('close').getBoundingClientRect().bottom <= innerHeight)"),
              "true");
    Screenshot("personality_end");
    RunInPage("document.getElementById('close').click();");
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    EXPECT_EQ(WebViewGlobal::Instance()->WebView(), nullptr) << "the page's browser has gone";
    EXPECT_TRUE(StepUntil([this] { return !PersonalityRow() && Rows().size() == 4; }));

    // The mail names its diamonds as the survey's popup did, under the card that counts them.
    QQuickItem* paid = nullptr;
    for (QQuickItem* row : Rows()) {
        QQuickItem* title = FindChild(row, "MailTitle", Search::All);
        if (title && GetComponent<Label>(title)->Text() == "You finished the quiz!") paid = row;
    }
    ASSERT_NE(paid, nullptr);
    Click(FindChild(paid, "MailRead"));
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
    const QList<QQuickItem*> cells = Find("MailRewardCells")->childItems();
    ASSERT_EQ(cells.size(), 1);
    QQuickItem* badge = FindChild(cells.front(), "Amount");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(IsActive(badge));
    EXPECT_EQ(badge->property("text").toString(), "15");
    EXPECT_EQ(GetComponent<Label>(FindChild(cells.front(), "Name"))->Text(), "Diamonds");
    Screenshot("personality_reward_mail");

    while (Menus().HasMenuOpen()) {
        ASSERT_TRUE(CloseAPopup());
        ASSERT_TRUE(StepUntil([] { return !Menus().IsInTransition(); }));
    }
    Click("Settings");
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    Click("Support");
    ASSERT_TRUE(AwaitWebPage());
    EXPECT_EQ(AskPage("location.pathname"), "/support/faq/en");
    RunInPage("document.getElementById('write').click();");
    EXPECT_TRUE(WaitForPage([this] {
        return std::ranges::any_of(_pages.Requests(), [](const SampleWebHost::Received& request) {
            return request.Method == "GET" && request.Path == "/support/chat/en";
        });
    }));
}

TEST_F(InboxTest, ThePersonalitySurveyIsAskedForInThePlayersLanguageAndSendsTheSameAnswers) {
    Start();
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    LocMan::UseLanguage(store.LoadBuiltin(Vantor::LanguageId::FromString("ru")));
    OpenInbox();
    Click(FindChild(PersonalityRow(), "Traits12Read"));
    ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));
    Click("Traits12Start");
    ASSERT_TRUE(AwaitWebPage());

    const auto page = std::ranges::find_if(_pages.Requests(), [](const SampleWebHost::Received& request) {
        return request.Method == "GET" && request.Path == "/personality.html";
    });
    ASSERT_NE(page, _pages.Requests().end());
    EXPECT_EQ(page->Header("accept-language").substr(0, 2), "ru");

    RunInPage(
        "document.querySelectorAll('.question').forEach(function(q){ q.querySelectorAll('button')[1].click(); });"
        "document.getElementById('finish').click();");
    ASSERT_TRUE(WaitForPage([this] { return !_pages.Accepted(SampleWebHost::PersonalityAnswersPath).empty(); }));
    const nlohmann::json answers =
        nlohmann::json::parse(_pages.Accepted(SampleWebHost::PersonalityAnswersPath).front().Body);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["Answer"], "tidy up the old");
    EXPECT_EQ(answers[2]["Answer"], "the old well");
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

TEST_F(InboxTest, ASurveyWhosePageDoesNotAnswerKeepsItsMailAndItsRewardAndSaysSo) {
    Start();
    OpenInbox();
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    // The page's host has gone.
    _pages.Close();
    Click(FindChild(PersonalityRow(), "Traits12Read"));
    ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));
    Click("Traits12Start");
    ASSERT_TRUE(WaitForPage([] { return Menus().OpenMenuTag() == std::string(MenuTags::genericPopupMenuTag); }));
    ASSERT_TRUE(AwaitPopup(MenuTags::genericPopupMenuTag));
    EXPECT_EQ(TextOf("Description"), LocMan::Get("Surveys_Unreachable"));
    Screenshot("survey_unreachable");
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds);
    EXPECT_FALSE(Player().Completed12TraitsSurveys.ContainsKey(SampleMails::PersonalitySurveyId));
    Click("ActionButton");
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    EXPECT_TRUE(PersonalityRow());
}

// A mail of an earlier run names its page on the port that that run served at. This run serves the pages on another
// one, as while another program holds the usual port: the mail is shown, its page opens from this run's host and the
// answers reach it with the token.
TEST_F(InboxTest, ASurveyMailOfARunThatServedOnAnotherPortOpensOnThisRunsHost) {
    SampleWebHost& later = _laterPages;
    ASSERT_TRUE(later.Listen(0));
    Start([&](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(5);
        // The run that sent the mails has gone; the restart serves on a port of its own.
        _pages.Close();
        _served = &later;
    });
    ASSERT_NE(later.BaseUrl(), _pages.BaseUrl());
    OpenInbox(5);
    QQuickItem* survey = nullptr;
    for (QQuickItem* row : Rows()) {
        if (FindChild(row, "SurveyStart", Search::All)) survey = row;
    }
    ASSERT_TRUE(survey) << "the mail's page answers on this run's host";
    Click(FindChild(survey, "SurveyStart"));
    ASSERT_TRUE(AwaitWebPage());
    EXPECT_TRUE(std::ranges::any_of(later.Requests(), [](const SampleWebHost::Received& request) {
        return request.Method == "GET" && request.Path == "/survey.html";
    }));

    RunInPage(
        "document.querySelectorAll('.question').forEach(function(q){ q.querySelector('button').click(); });"
        "document.getElementById('send').click();");
    ASSERT_TRUE(WaitForPage([&] { return !later.Accepted(SampleWebHost::AnswersPath).empty(); }));
    EXPECT_EQ(later.Accepted(SampleWebHost::AnswersPath).front().Authorization,
              std::string("Bearer ") + SampleWebHost::SurveyToken);
    // The game learns of the answers from the page, which runs on the wall clock.
    EXPECT_TRUE(WaitForPage([this] { return Player().Surveys->AnsweredCount == 1; }));
    EXPECT_TRUE(_pages.Accepted(SampleWebHost::AnswersPath).empty());
}

/// Dies in the middle of every request, as a network layer that throws.
struct FailingNetwork : Vantor::IHttpClient {
    Vantor::Task<Vantor::HttpResponse> SendAsync(Vantor::HttpRequest request, Vantor::CancellationToken) override {
        Asked.push_back(request.Url);
        throw std::runtime_error("the network layer broke down");
    }
    std::vector<std::string> Asked;
};

// A check of the page that dies half-way leaves the mail where it was, and the next tap on Start checks again.
TEST_F(InboxTest, ASurveyWhosePageCheckDiesCanBeStartedAgain) {
    Start();
    OpenInbox();
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click(FindChild(PersonalityRow(), "Traits12Read"));
    ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));

    const auto failing = std::make_shared<FailingNetwork>();
    SetWebClient(failing);
    Click("Traits12Start");
    EXPECT_TRUE(StepUntil([this] { return TakeError("the network layer broke down"); }, 2));
    SetWebClient(nullptr);
    EXPECT_EQ(failing->Asked.size(), 1u);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds);
    ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    ASSERT_TRUE(PersonalityRow());

    Click(FindChild(PersonalityRow(), "Traits12Read"));
    ASSERT_TRUE(AwaitPopup(MenuTags::traits12inboxMessagePopupMenuTag));
    Click("Traits12Start");
    ASSERT_TRUE(AwaitWebView());
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 2);
}

// The help of the settings is the sample game's own page, shown in the game's web view, and its page for writing to
// support sends the message to the sample game's host.
TEST_F(InboxTest, TheHelpShowsTheSampleGamesOwnPagesInTheGame) {
    Start([](PlayerModel&) {});
    ShowSupportPagesInGame(_pages.BaseUrl());
    const std::shared_ptr<void> backToTheService(nullptr, [](void*) { ShowSupportPagesInGame({}); });
    Click("Settings");
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    Click("Support");
    ASSERT_TRUE(AwaitWebPage());
    Screenshot("help_page");
    EXPECT_TRUE(OpenedAddresses().empty()) << "nothing goes to the system's browser";
    const auto asked = [this](const std::string& path) {
        return std::ranges::any_of(_pages.Requests(), [&](const SampleWebHost::Received& request) {
            return request.Method == "GET" && request.Path == path;
        });
    };
    EXPECT_TRUE(asked("/support/faq/en"));

    RunInPage("document.getElementById('write').click();");
    ASSERT_TRUE(WaitForPage([this] {
        return std::ranges::any_of(LogLines(), [](const std::string& line) {
            return line.find("WebView reported loaded [url=") != line.npos &&
                   line.find("/support/chat/en]") != line.npos;
        });
    }));
    EXPECT_TRUE(asked("/support/chat/en"));
    RunInPage(
        "var message = document.getElementById('message'); message.value = 'My chest will not open';"
        "message.dispatchEvent(new Event('input')); document.getElementById('send').click();");
    ASSERT_TRUE(WaitForPage([this] { return !_pages.Accepted(SampleWebHost::SupportMessagesPath).empty(); }));
    EXPECT_EQ(_pages.Accepted(SampleWebHost::SupportMessagesPath).front().Body, "My chest will not open");
    const std::string thanksShown = "getComputedStyle(document.getElementById('thanks')).display !== 'none'";
    ASSERT_TRUE(WaitForPage([&] { return AskPage(thanksShown) == "true"; }));
    Screenshot("support_chat_page");

    // The thanks were for the message that went: they go once the player starts another.
    RunInPage(
        "var message = document.getElementById('message'); message.value = 'A';"
        "message.dispatchEvent(new Event('input'));");
    EXPECT_EQ(AskPage(thanksShown), "false");
    Click(FindChild(Find("WebViewPopup"), "CloseButton"));
    EXPECT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
}

// A player whose account is to be deleted reads the settings' help page, in the game's language, from the deletion's
// popup in the game and from the loading screen that waits while the deletion is due, where no other service runs.
TEST_F(InboxTest, TheHelpOfADeletionIsTheSettingsPageInTheGamesLanguageOnTheLoadingScreenToo) {
    Start([](PlayerModel&) {});
    ShowSupportPagesInGame(_pages.BaseUrl());
    const std::shared_ptr<void> backToTheService(nullptr, [](void*) { ShowSupportPagesInGame({}); });
    const auto closeAll = [this] {
        while (Menus().HasMenuOpen() && Menus().OpenMenuTag() != MenuTags::accountDeleteScheduledPopup) {
            ASSERT_TRUE(CloseAPopup());
            ASSERT_TRUE(StepUntil([] { return !Menus().IsInTransition(); }));
        }
    };
    const auto showsThePage = [this](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(AwaitWebPage());
        EXPECT_EQ(AskPage("location.pathname"), "/support/faq/de");
    };

    // The settings bring the help in the language of the start, and the player chooses another.
    Click("Settings");
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    Click("Language");
    ASSERT_TRUE(AwaitPopup(MenuTags::chooseLanguagePopupMenuTag));
    const auto german = std::ranges::find(LocCommon::LanguageConfigs, Vantor::LanguageId::FromString("de"),
                                          &LocCommon::LanguageConfig::Id);
    ASSERT_NE(german, LocCommon::LanguageConfigs.end());
    Click(("Language_" + std::to_string(german - LocCommon::LanguageConfigs.begin())).c_str());
    ASSERT_TRUE(ReachTheNextSession());
    ASSERT_EQ(VantorClient::ActiveLanguage()->LanguageId.ToString(), "de");

    // The new session opens on the settings, where the choice was made.
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    Click("DeleteAccount");
    ASSERT_TRUE(AwaitPopup(MenuTags::accountDeleteConfirmPopup));
    Click("DeletionSupport");
    showsThePage("the deletion's popup");
    closeAll();
    Click("Settings");
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    Click("Support");
    showsThePage("the settings");
    closeAll();

    Click("Settings");
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    Click("DeleteAccount");
    ASSERT_TRUE(AwaitPopup(MenuTags::accountDeleteConfirmPopup));
    Click("ConfirmDeletion");
    ASSERT_TRUE(AwaitPopup(MenuTags::accountDeleteScheduledPopup));
    Click("DeletionDone");
    ASSERT_TRUE(StepUntil([] {
        return Scenes::CurrentName() == "VantorStart" &&
               Menus().OpenMenuTag() == MenuTags::accountDeleteScheduledPopup && !Menus().IsInTransition();
    }));
    Click("DeletionSupport");
    showsThePage("the loading screen");
    Screenshot("deletion_help_on_the_loading_screen");
    closeAll();
    ASSERT_TRUE(ReachTheNextSession());
}

// The settings' privacy policy and terms are the sample game's own pages, in the player's language, in the game's web
// view, which closes back to the settings: a player who has accepted the terms reads them without accepting again.
TEST_F(InboxTest, ThePrivacyPolicyAndTheTermsAreTheSampleGamesOwnPagesInTheGame) {
    Start([](PlayerModel&) {});
    ShowMakersPagesInGame(_pages.BaseUrl());
    const std::shared_ptr<void> backToTheBrowser(nullptr, [](void*) { ShowMakersPagesInGame({}); });
    Click("Settings");
    ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    for (const auto& [button, path] : {std::pair{"PrivacyPolicy", "/legal/privacy/en"}, {"Terms", "/legal/terms/en"}}) {
        SCOPED_TRACE(button);
        Click(button);
        ASSERT_TRUE(AwaitWebPage());
        EXPECT_TRUE(OpenedAddresses().empty()) << "nothing goes to the system's browser";
        EXPECT_TRUE(std::ranges::any_of(_pages.Requests(), [path](const SampleWebHost::Received& request) {
            return request.Method == "GET" && request.Path == path;
        }));
        Click(FindChild(Find("WebViewPopup"), "CloseButton"));
        ASSERT_TRUE(AwaitPopup(MenuTags::settingsPopupMenuTag));
    }
}

// What a page shows wrongly as it is laid out, as a list of the faults: a Japanese line that starts with a closing stop
// or a small kana, a page wider than its view, and a last control that the end of the scroll leaves out of view.
constexpr const char* LayoutFaults = R"js((function () {
  var faults = [];
  var cannotStart = '\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u2026\u2025' +
      '\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FC\u3005';
  function blockOf(node) {
    var element = node.parentElement;
    while (element && getComputedStyle(element).display.indexOf('inline') === 0) element = element.parentElement;
    return element;
  }
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  var block = null, lineTop = null;
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement.closest('script, style, textarea')) continue;
    if (blockOf(node) !== block) { block = blockOf(node); lineTop = null; }
    for (var at = 0; at < node.data.length; ++at) {
      var letter = node.data[at];
      if (/[\s\u200B]/.test(letter)) continue;
      var range = document.createRange();
      range.setStart(node, at);
      range.setEnd(node, at + 1);
      var box = range.getBoundingClientRect();
      if (box.height === 0) continue;
      var startsALine = lineTop !== null && box.top > lineTop + box.height / 2;
      if (lineTop === null || startsALine) lineTop = box.top;
      if (startsALine && cannotStart.indexOf(letter) >= 0) faults.push('a line starts with ' + letter + ' in "' + node.data + '"');
    }
  }
  // A line that ends before a word that would have fitted on it: the line's width, a space and the next line's first
  // word, up to where the next line may break, fit the block's width, less what floats beside the line. A paragraph's
  // last two words are bound by a no-break space, so that they count as one.
  var floats = Array.prototype.filter.call(document.querySelectorAll('body *'), function (element) {
    return getComputedStyle(element).cssFloat !== 'none';
  });
  Array.prototype.forEach.call(document.querySelectorAll('h1, h2, p, li, a, button, label'), function (element) {
    var style = getComputedStyle(element);
    var width = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    function roomAt(top, bottom) {
      return floats.reduce(function (room, beside) {
        var box = beside.getBoundingClientRect();
        var margins = parseFloat(getComputedStyle(beside).marginLeft) + parseFloat(getComputedStyle(beside).marginRight);
        return box.top < bottom && box.bottom > top ? room - box.width - margins : room;
      }, width);
    }
    var lines = [];
    var texts = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (var node = texts.nextNode(); node; node = texts.nextNode()) {
      if (blockOf(node) !== element) continue;
      for (var at = 0; at < node.data.length; ++at) {
        var range = document.createRange();
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        var box = range.getBoundingClientRect();
        if (box.height === 0) continue;
        var line = lines[lines.length - 1];
        if (!line || box.top > line.top + box.height / 2) lines.push(line = {top: box.top, bottom: box.bottom, letters: []});
        line.letters.push({letter: node.data[at], left: box.left, right: box.right});
      }
    }
    for (var i = 0; i + 1 < lines.length; ++i) {
      var shown = lines[i].letters.filter(function (l) { return !/[ \n\u200B]/.test(l.letter); });
      var next = lines[i + 1].letters;
      var word = [];
      for (var k = 0; k < next.length && !/[ \n\u200B]/.test(next[k].letter); ++k) word.push(next[k]);
      if (!shown.length || !word.length) continue;
      var space = parseFloat(style.fontSize) * 0.25;
      var needed = shown[shown.length - 1].right - shown[0].left + space + word[word.length - 1].right - word[0].left;
      if (needed < roomAt(lines[i].top, lines[i].bottom) - 1) {
        faults.push('a line ends before "' + word.map(function (l) { return l.letter; }).join('') + '", which fits on it, in "' +
                    element.textContent.trim() + '"');
      }
    }
  });
  var page = document.scrollingElement;
  if (page.scrollWidth > innerWidth + 1) faults.push('the page is ' + page.scrollWidth + ' wide in a view of ' + innerWidth);
  var controls = Array.prototype.filter.call(document.querySelectorAll('button, a[href], input, textarea, select'),
      function (control) { return control.getClientRects().length > 0; });
  window.scrollTo(0, page.scrollHeight);
  var last = null;
  controls.forEach(function (control) {
    if (!last || control.getBoundingClientRect().bottom > last.getBoundingClientRect().bottom) last = control;
  });
  if (last) {
    var shown = last.getBoundingClientRect();
    if (shown.top < 0 || shown.bottom > innerHeight + 1) {
      faults.push('the last control "' + (last.id || last.textContent.trim()) + '" lies from ' + shown.top + ' to ' +
                  shown.bottom + ' in a view of ' + innerHeight);
    }
  }
  window.scrollTo(0, 0);
  return faults.join('; ');
})())js";

// Every sample page, in every language of the game, reads whole in the game's web view: Japanese lines never start with
// a closing stop, no line ends before a word that would fit on it, no page is wider than its view, and its last control
// scrolls wholly into view. The page's width is
// the canvas's at every shape of window; only its height changes with the shape.
TEST_F(InboxTest, EveryPageIsLaidOutWholeInEveryLanguage) {
    Start([](PlayerModel&) {});
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    const std::shared_ptr<void> backToThePlayers(nullptr,
                                                 [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    ResizeWindow(405, 720);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        const std::string code = language.ToString();
        for (const std::string& page :
             {std::string("survey.html"), std::string("personality.html"), std::string("news.html"),
              "support/faq/" + code, "support/chat/" + code, "legal/privacy/" + code, "legal/terms/" + code}) {
            SCOPED_TRACE(page + " in " + code);
            ShowWebViewPopup(Menus(), std::make_shared<GenericWebViewTarget>(_pages.BaseUrl() + page, "Page"));
            ASSERT_TRUE(AwaitWebPage());
            EXPECT_EQ(AskPage(LayoutFaults, true), "");
            Click(FindChild(Find("WebViewPopup"), "CloseButton"));
            ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));
        }
    }

    // A line that a browser starts with a comma, where it may break anywhere, is seen.
    ShowWebViewPopup(Menus(), std::make_shared<GenericWebViewTarget>(_pages.BaseUrl() + "support/faq/ja", "Page"));
    ASSERT_TRUE(AwaitWebPage());
    RunInPage(
        "var p = document.createElement('p');"
        "p.style.cssText = 'width: 5em; font-size: 20px; word-break: break-all; line-break: anywhere';"
        "p.textContent = '\u3042\u3044\u3046\u3048\u304A\u3001\u304B\u304D\u304F\u3051';"
        "document.querySelector('main').appendChild(p);");
    EXPECT_THAT(AskPage(LayoutFaults, true), testing::HasSubstr("a line starts with \u3001"));
    // And so is a line that ends before a word that fits on it.
    RunInPage(
        "var q = document.createElement('p');"
        "q.style.whiteSpace = 'pre-line';"
        "q.textContent = '\uC77D\uAE30 \uD558\uB098\\n\uB458 \uC14B';"
        "document.querySelector('main').appendChild(q);");
    EXPECT_THAT(AskPage(LayoutFaults, true), testing::HasSubstr("a line ends before \"\uB458\", which fits on it"));
}

// The button that ends a survey is the page's own, across the page, filled and written larger than the answers, and
// does not look like one more answer left to pick, also before every question has its answer.
TEST_F(InboxTest, TheButtonThatEndsASurveyLooksLikeAButtonAndNotLikeAnAnswer) {
    Start([](PlayerModel&) {});
    ResizeWindow(405, 720);
    constexpr const char* ItsLookFaults = R"js((function () {
  var end = document.getElementById('finish') || document.getElementById('send');
  var answer = document.querySelector('.question button');
  var looks = getComputedStyle(end), answerLooks = getComputedStyle(answer);
  var faults = [];
  if (looks.backgroundColor === answerLooks.backgroundColor) faults.push('filled as an answer');
  if (parseFloat(looks.fontSize) <= parseFloat(answerLooks.fontSize)) faults.push('written at an answer\'s size');
  if (parseFloat(looks.opacity) < 1) faults.push('faded');
  var question = document.querySelector('.question').getBoundingClientRect();
  if (end.getBoundingClientRect().width < question.width - 1) faults.push('narrower than a question');
  return faults.join('; ');
})())js";
    for (const char* page : {"survey.html", "personality.html"}) {
        SCOPED_TRACE(page);
        ShowWebViewPopup(Menus(), std::make_shared<GenericWebViewTarget>(_pages.BaseUrl() + page, "Page"));
        ASSERT_TRUE(AwaitWebPage());
        EXPECT_EQ(AskPage(ItsLookFaults, true), "");
        Click(FindChild(Find("WebViewPopup"), "CloseButton"));
        ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));
    }
}

// The page lies on its frame at every shape of window, also after the window has changed its shape under the open
// page, and its last control then scrolls into view within the window.
TEST_F(InboxTest, ThePageLiesOnItsFrameAtEveryShapeAndFollowsTheWindow) {
    Start([](PlayerModel&) {});
    const std::vector<QSize> shapes = {QSize(1280, 720), QSize(405, 720), QSize(540, 800)};
    const auto expectThePageOnItsFrame = [this](const QSize& shape) {
        QQuickItem* view = nullptr;
        for (QQuickItem* child : Screen::Canvas()->childItems()) {
            if (QByteArrayView(child->metaObject()->className()).contains("WebEngineView")) view = child;
        }
        ASSERT_TRUE(view);
        QQuickItem* frame = FindChild(Find("WebViewPopup"), "WebPage");
        // The panel comes to rest from its show tween first.
        QRectF wanted;
        ASSERT_TRUE(StepUntil([&] {
            const QRectF now = frame->mapRectToScene(frame->boundingRect());
            return std::exchange(wanted, now) == now;
        }));
        Step();
        const QRectF shown = view->mapRectToScene(view->boundingRect());
        for (const auto& [side, at, expected] :
             {std::tuple{"left", shown.left(), wanted.left()}, std::tuple{"top", shown.top(), wanted.top()},
              std::tuple{"right", shown.right(), wanted.right()},
              std::tuple{"bottom", shown.bottom(), wanted.bottom()}}) {
            EXPECT_NEAR(at, expected, 2) << side;
        }
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(shape)).adjusted(-1, -1, 1, 1).contains(shown));
        // The browser takes the view's new size on its own time.
        std::string faults;
        EXPECT_TRUE(WaitForPage([&] { return (faults = AskPage(LayoutFaults, true)).empty(); }, 20)) << faults;
    };
    for (const QSize& opened : shapes) {
        ResizeWindow(opened.width(), opened.height());
        ShowWebViewPopup(Menus(), std::make_shared<GenericWebViewTarget>(_pages.BaseUrl() + "support/faq/ja", "Page"));
        ASSERT_TRUE(AwaitWebPage());
        for (const QSize& shape : shapes) {
            SCOPED_TRACE(std::to_string(opened.width()) + "x" + std::to_string(opened.height()) + ", then " +
                         std::to_string(shape.width()) + "x" + std::to_string(shape.height()));
            ResizeWindow(shape.width(), shape.height());
            expectThePageOnItsFrame(shape);
        }
        Click(FindChild(Find("WebViewPopup"), "CloseButton"));
        ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));
    }
}

TEST_F(InboxTest, TheNewsPageOpensAndCloses) {
    Start([](PlayerModel&) {});
    ShowNewsFeed(*MenuController::Instance());
    ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
    ASSERT_TRUE(AwaitPageLoaded());
    Screenshot("news");
    Click("CloseButton");
    EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
}

} // namespace
} // namespace Client
