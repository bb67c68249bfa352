// The screens that bring a player back, played by the pointer on the estate: the codex pays for a discovered item,
// the day's tasks are handed in and their chest claimed, the welcome gift is claimed from the inbox, the survey is
// answered in the web view, and the news page opens and closes. The player is first brought to the level of all of
// them by an action that the server replays. The same play runs against the test server, which sends the mails as
// a server does, and must not find a mismatch.
#include <QCoreApplication>
#include <QEventLoop>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>
#include <nlohmann/json.hpp>

#include "client/board/flights/flight_controller.h"
#include "client/story/dialogue_runner.h"
#include "client/tasks_inbox/inbox/mail_controller.h"
#include "client/tasks_inbox/inbox/sample_mails.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/tasks_inbox/web/web_view_global.h"
#include "client/tasks_inbox/web/web_view_popup.h"
#include "engine/app/screen.h"
#include "engine/scene/geometry.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/merge_board.h"
#include "logic/mail/surveys.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/features/mail/mail_actions.h"
#include "tests/client/map/map_test.h"
#include "tests/client/play/peer_play.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// Every screen of this play is open to a player of this level.
constexpr int32_t PlayLevel = 5;
/// More lines than any scene on the way has.
constexpr int MostLinesRead = 10;

class RetentionPlayTest : public MapTest {
protected:
    RetentionPlayTest() { EXPECT_TRUE(_pages.Listen(0)); }

    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        MapTest::Configure(deployment, environment);
        SampleWeb::UseHost(&_pages);
    }

    /// The server's mails, for a server that does not send them by itself.
    virtual void DeliverMails() {}

    /// The loopback host stands for servers elsewhere, which answer whatever the game does meanwhile; the game's own
    /// event loop lets it serve between frames, and so does the play. A request that the game sends while the play only
    /// steps frames, such as the survey mail's check of its page, would otherwise wait for the next wait on a page, and
    /// a machine slow enough to spend the client's time limit on the steps in between would lose the mail for good.
    void BeforeFrame(double seconds) override {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        MapTest::BeforeFrame(seconds);
    }

    void Play() {
        StartGame();
        ASSERT_EQ(Execute(ChangePlayerLevelTo(PlayLevel)), ActionResult::Success);
        // The level brings the events, whose start popups would open over the estate.
        SeeTheStartsOfBeginningEvents();
        ASSERT_EQ(Execute(DiscoverAllItems()), ActionResult::Success);
        DeliverMails();
        // The survey's mail is shown once the host has answered the check of its page, which it does while the play
        // goes on by frames alone.
        ASSERT_TRUE(Vantor::Testing::WaitOnTheWallClock(ShowsEveryMail, std::chrono::seconds(60), [this] {
            Step();
            QThread::msleep(10);
        })) << LastLogLines();
        // The buttons that the level has opened come with the next visit.
        EnterGarage();
        LeaveBoard();
        Advance(1);

        ClaimADiscovery();
        HandInTheDaysTasks();
        ClaimTheWelcomeGift();
        AnswerTheSurvey();
        ReadTheNews();
    }

    void ClaimADiscovery() {
        SCOPED_TRACE("the codex");
        Click("Codex");
        ASSERT_TRUE(AwaitPopup(MenuTags::codexCombinedPopup));
        Click("CodexCategory_Garden");
        Advance(1);
        QQuickItem* first = FindChild(Find("CodexChain_GardenGloves"), "CodexLevel1");
        ASSERT_TRUE(IsActive(first));
        const int64_t coins = Player().Wallet->GetAmountOfCoins();
        Click(first);
        Advance(2);
        EXPECT_GT(Player().Wallet->GetAmountOfCoins(), coins);
        EXPECT_TRUE(Player().ProgressState->IsItemDiscoveryRewardClaimed(ItemType::GardenGloves_01));
        // The story's word on the codex's first reward ends with the claim that it asks for.
        EXPECT_FALSE(DialogueRunner::Instance()->IsDialogueShown());
        Close("CodexCombinedPopup");
        ReadWhatIsSaid();
    }

    /// Taps the lines that are spoken, as a player reads them, until none is shown.
    void ReadWhatIsSaid() {
        DialogueRunner& dialogues = *DialogueRunner::Instance();
        for (int taps = 0; taps < MostLinesRead && dialogues.IsDialogueShown(); ++taps) {
            Click(dialogues.CurrentMode() == DialogMode::GenericDialog ? "DialogueTextBox" : "CompactBanner");
            Advance(1);
        }
        ASSERT_FALSE(dialogues.IsDialogueShown()) << "the story still speaks after " << MostLinesRead << " taps";
    }

    void HandInTheDaysTasks() {
        SCOPED_TRACE("the daily tasks");
        // The first opening rolls the day's tasks; the board then gets what they want.
        OpenTasks();
        Close("DailyTasksPopup");
        const DailyTaskStatus& status = *Player().DailyTaskStatus;
        int32_t wanted = 0;
        for (const int32_t amount : status.GetWantedAmounts()) wanted += amount;
        std::vector<Coordinate> empty = Player().GarageMergeBoard->GetAllEmptySlots();
        // The board makes room for them as a player who sells what is in the way.
        for (int32_t row = 0;
             static_cast<int32_t>(empty.size()) < wanted && row < MergeBoardConstants::MergeBoardHeight; ++row) {
            for (int32_t column = 0;
                 column < MergeBoardConstants::MergeBoardWidth && static_cast<int32_t>(empty.size()) < wanted;
                 ++column) {
                if (!(*Player().GarageMergeBoard)[{column, row}]) continue;
                ASSERT_EQ(Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, {column, row})),
                          ActionResult::Success);
                empty.push_back({column, row});
            }
        }
        for (size_t slot = 0; slot < status.GetWantedItems().size(); ++slot) {
            for (int32_t item = 0; item < status.GetWantedAmounts().at(slot); ++item) {
                ASSERT_FALSE(empty.empty());
                ASSERT_EQ(
                    Execute(AddItemToBoardDebug(MergeBoardId::Garage, empty.back(), status.GetWantedItems().at(slot),
                                                ItemVisibility::Visible, false)),
                    ActionResult::Success);
                empty.pop_back();
            }
        }

        const int slots = static_cast<int>(status.GetWantedItems().size());
        OpenTasks();
        for (int slot = 1; slot <= slots; ++slot) {
            for (int round = 0; round < 6 && status.GetWantedAmounts().at(static_cast<size_t>(slot - 1)) > 0; ++round) {
                // A row looks done after one hand-in; the next opening shows it as it is.
                if (!IsActive(FindChild(Row(slot), "HandIn"))) {
                    Close("DailyTasksPopup");
                    OpenTasks();
                }
                if (slot > 3) Drag({540, 500}, {540, 1300});
                Advance(0.5);
                Click(FindChild(Row(slot), "HandIn"));
                Advance(3);
            }
        }
        ASSERT_EQ(status.CountCompletedItems(), slots);
        ASSERT_TRUE(IsActive(Find("DailyChestClaim")));
        Click("DailyChestClaim");
        Advance(2);
        EXPECT_FALSE(status.IsReadyForTotalCompletionClaim());
        Close("DailyTasksPopup");
    }

    void ClaimTheWelcomeGift() {
        SCOPED_TRACE("the inbox");
        OpenInbox();
        QQuickItem* gift = nullptr;
        for (QQuickItem* row : Rows()) {
            if (!gift && IsActive(FindChild(row, "MailRead", Search::All))) gift = row;
        }
        ASSERT_TRUE(gift);
        Click(FindChild(gift, "MailRead"));
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxMessagePopupMenuTag));
        const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
        Click("MailAction");
        Advance(0.3);
        EXPECT_GT(Player().Wallet->GetAmountOfDiamonds(), diamonds);
        EXPECT_GT(FindInScene<FlightController>()->Object()->childItems().size(), 0);
        Advance(3);
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    }

    void AnswerTheSurvey() {
        SCOPED_TRACE("the survey");
        QQuickItem* survey = nullptr;
        for (QQuickItem* row : Rows()) {
            if (FindChild(row, "SurveyStart", Search::All)) survey = row;
        }
        ASSERT_TRUE(survey);
        Click(FindChild(survey, "SurveyStart"));
        // The page opens once it has answered.
        ASSERT_TRUE(WaitForPage(
            [] { return MenuController::Instance()->OpenMenuTag() == std::string(MenuTags::webViewMenuTag); }));
        ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
        ASSERT_TRUE(AwaitPageLoaded());
        // The mail went when the survey started: a stray tap beside the page must not throw the survey away.
        MenuController::Instance()->InputInBlockingLayer();
        Advance(0.5);
        ASSERT_EQ(MenuController::Instance()->OpenMenuTag(), std::string(MenuTags::webViewMenuTag));
        // A drag across the page's words, as a finger that scrolls makes, selects none of them: it is a page of the
        // game, not a document.
        DragInPage(QStringLiteral("document.querySelector('h1')"), QStringLiteral("document.querySelector('p.lead')"));
        EXPECT_EQ(AskPage(QStringLiteral("window.getSelection().toString()")).toString(), QString());
        // The player picks an answer of each question, not always the first, and sends them.
        const std::vector<std::string> picked = {"Some", "The story", "Every day"};
        for (size_t question = 0; question < picked.size(); ++question) {
            const QString button =
                QStringLiteral("document.querySelectorAll('.question')[%1].querySelectorAll('button')[%2]")
                    .arg(question)
                    .arg(question == 2 ? 0 : 1);
            ClickInPage(button, button + ".classList.contains('chosen')");
        }
        // The second is explained in the page's text field, typed in by the keys.
        const QString why = QStringLiteral("document.querySelector('input.why')");
        ClickInPage(why, "document.activeElement === " + why);
        TypeText(QStringLiteral("Kestin"));
        ASSERT_TRUE(WaitForPage([&] { return AskPage(why + ".value === 'Kestin'").toBool(); }))
            << "the keys never reached the text field";
        ClickInPage(QStringLiteral("document.getElementById('send')"));
        ASSERT_TRUE(WaitForPage([this] { return !_pages.Accepted(SampleWebHost::AnswersPath).empty(); }));
        ASSERT_TRUE(WaitForPage(
            [] { return MenuController::Instance()->OpenMenuTag() != std::string(MenuTags::webViewMenuTag); }));
        const auto answers = _pages.Accepted(SampleWebHost::AnswersPath);
        EXPECT_EQ(answers.front().Authorization, std::string("Bearer ") + SampleWebHost::SurveyToken);
        const nlohmann::json body = nlohmann::json::parse(answers.front().Body);
        EXPECT_EQ(body["SurveyId"], SampleMails::SurveyId);
        std::vector<std::string> sent;
        for (const auto& answer : body["Answers"]) sent.push_back(answer["Answer"]);
        EXPECT_EQ(sent, picked) << answers.front().Body;
        EXPECT_EQ(body["Answers"][1]["Explanation"], "Kestin");
        ASSERT_TRUE(StepUntil([this] { return Player().Surveys->AnsweredCount == 1; }));
        // The inbox is below the page, and comes back when the page has gone.
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
        Close("InboxPopup");
    }

    void ReadTheNews() {
        SCOPED_TRACE("the news");
        ShowNewsFeed(*MenuController::Instance());
        ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
        ASSERT_TRUE(AwaitPageLoaded());
        // A drag upwards scrolls the page as a finger does, and selects nothing on the way. The page is made taller
        // than any window, as a long one is.
        ASSERT_TRUE(
            AskPage(QStringLiteral("document.body.style.paddingBottom = '3000px'; window.scrollY === 0")).toBool());
        DragInPage(QStringLiteral("document.querySelectorAll('article')[1]"),
                   QStringLiteral("document.querySelector('h1')"));
        EXPECT_GT(AskPage(QStringLiteral("window.scrollY")).toInt(), 0);
        EXPECT_EQ(AskPage(QStringLiteral("window.getSelection().toString()")).toString(), QString());
        Close("WebViewPopup");
    }

private:
    void OpenTasks() {
        Click("DailyTasks");
        ASSERT_TRUE(AwaitPopup(MenuTags::dailyTasksPopupMenuTag));
    }
    void OpenInbox() {
        ASSERT_TRUE(WaitForPage(ShowsEveryMail)) << LastLogLines();
        Click("Inbox");
        ASSERT_TRUE(AwaitPopup(MenuTags::inboxPopupMenuTag));
    }
    /// Every popup has a close button of that name: this is the one of the popup that is named.
    void Close(const char* popup) {
        QQuickItem* button = Find(popup)->findChild<QQuickItem*>("CloseButton");
        ASSERT_TRUE(button) << popup;
        Click(button);
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }))
            << MenuController::Instance()->OpenMenuTag().value_or("none") << " stays open; the game's last words:\n"
            << LastLogLines();
        Advance(0.5);
    }

    static bool ShowsEveryMail() {
        return MailController::Instance() && MailController::Instance()->Messages().size() >= 5;
    }

    /// What the game logged last, for a step that failed on a busy machine only.
    std::string LastLogLines() const {
        constexpr size_t Shown = 40;
        const std::vector<std::string> lines = LogLines();
        std::string text;
        for (size_t line = lines.size() > Shown ? lines.size() - Shown : 0; line < lines.size(); ++line) {
            text += lines[line] + "\n";
        }
        return text;
    }

    QQuickItem* Row(int slot) const { return Find(QStringLiteral("DailyTask%1").arg(slot)); }
    std::vector<QQuickItem*> Rows() const {
        std::vector<QQuickItem*> rows;
        for (QQuickItem* row : Find("InboxRows")->childItems()) {
            if (!IsBeingDestroyed(row)) rows.push_back(row);
        }
        return rows;
    }
    static WebViewPopup& WebPopup() { return *FindInScene<WebViewPopup>(); }

    /// The browser's own item, which lies over the canvas.
    static QQuickItem* Browser() {
        for (QQuickItem* child : Screen::Canvas()->childItems()) {
            if (QByteArrayView(child->metaObject()->className()).contains("WebEngineView")) return child;
        }
        throw std::runtime_error("The browser is not on the canvas");
    }

    /// What the script in the page comes to, once the page has answered.
    QVariant AskPage(const QString& script) {
        QQuickItem* browser = Browser();
        QJSEngine& engine = *qmlEngine(browser);
        QJSValue answer = engine.newObject();
        const QJSValue take = engine
                                  .evaluate(
                                      "(function(answer){ return function(value){ answer.value = value; "
                                      "answer.done = true; }; })")
                                  .call({answer});
        QMetaObject::invokeMethod(browser, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, take));
        EXPECT_TRUE(WaitForPage([&answer] { return answer.property("done").toBool(); })) << script.toStdString();
        return answer.property("value").toVariant();
    }

    /// Clicks the element of the page that the expression finds, as a player would: the page is scrolled by the
    /// wheel until the element is in view, and the mouse is pressed and released over its middle once the page stands
    /// still. The page handles the click in its own process, in its own time: `done`, an expression of the page that
    /// holds once it has, is waited for. Without one, the caller waits for what the click does.
    void ClickInPage(const QString& element, const QString& done = {}) {
        SCOPED_TRACE(element.toStdString());
        const QString where = QStringLiteral(
                                  "(function(){ var box = (%1).getBoundingClientRect();"
                                  " return [box.left + box.width / 2, box.top + box.height / 2,"
                                  " window.innerHeight]; })()")
                                  .arg(element);
        QQuickItem* browser = Browser();
        const qreal zoom = browser->property("zoomFactor").toReal();
        for (int turn = 0;; ++turn) {
            const QVariantList box = SettledBox(where);
            ASSERT_EQ(box.size(), 3);
            const qreal y = box[1].toReal();
            if (y >= 0 && y <= box[2].toReal()) {
                Click(ItemToWorld(browser, QPointF(box[0].toReal() * zoom, y * zoom)));
                break;
            }
            ASSERT_LT(turn, 20) << "the element never came into view";
            TurnWheel(ItemToWorld(browser, QPointF(browser->width() / 2, browser->height() / 2)), y < 0 ? 1 : -1);
        }
        if (!done.isEmpty()) {
            ASSERT_TRUE(WaitForPage([&] { return AskPage(done).toBool(); })) << done.toStdString() << " never held";
        }
    }

    /// Drags the mouse from the left end of the first element that the expression finds to the right end of the
    /// second, each step once the page has taken the last.
    void DragInPage(const QString& from, const QString& to) {
        ASSERT_TRUE(AskPage(QStringLiteral("(function(){ var seen = window.dragSeen = {mousedown: 0, mousemove: 0,"
                                           " mouseup: 0}; Object.keys(seen).forEach(function(kind){"
                                           " document.addEventListener(kind, function(){ ++seen[kind]; }, true); });"
                                           " return true; })()"))
                        .toBool());
        const auto seen = [this](const char* kind, int count) {
            return WaitForPage(
                [&] { return AskPage(QStringLiteral("window.dragSeen.%1 >= %2").arg(kind).arg(count)).toBool(); });
        };
        const QVariantList box = SettledBox(
            QStringLiteral("(function(){ var a = (%1).getBoundingClientRect(), b = (%2).getBoundingClientRect();"
                           " return [a.left + 2, a.top + a.height / 2, b.right - 2, b.top + b.height / 2]; })()")
                .arg(from, to));
        ASSERT_EQ(box.size(), 4);
        QQuickItem* browser = Browser();
        const qreal zoom = browser->property("zoomFactor").toReal();
        const Vector2 start = ItemToWorld(browser, QPointF(box[0].toReal() * zoom, box[1].toReal() * zoom));
        const Vector2 end = ItemToWorld(browser, QPointF(box[2].toReal() * zoom, box[3].toReal() * zoom));
        constexpr int Steps = 12;
        Press(start);
        ASSERT_TRUE(seen("mousedown", 1)) << "the press never reached the page";
        for (int step = 1; step <= Steps; ++step) {
            MoveTo(start + (end - start) * step / Steps);
            Step();
            ASSERT_TRUE(seen("mousemove", step)) << "a move never reached the page";
        }
        Release();
        Step();
        ASSERT_TRUE(seen("mouseup", 1)) << "the release never reached the page";
    }

    /// Where the element is once the page has stopped scrolling: the same in two answers, frames apart.
    QVariantList SettledBox(const QString& where) {
        constexpr int MaxLooks = 200;
        QVariantList box = AskPage(where).toList();
        for (int look = 0; look < MaxLooks; ++look) {
            const QVariantList again = AskPage(where).toList();
            if (again == box) return box;
            box = again;
        }
        ADD_FAILURE() << "the page never stopped scrolling";
        return box;
    }

    /// Waits, as the game does, for the browser's report that the page has loaded. No frame runs meanwhile, so the
    /// page's time limit, which counts frames, is not spent by a machine that is slow to draw them; for the same
    /// reason the game never gives up a page that failed, and the wait does so itself. The budget on the wall clock
    /// only ends a browser that never answers, well before the test's own time runs out.
    [[nodiscard]] testing::AssertionResult AwaitPageLoaded() {
        constexpr std::chrono::seconds LastResort(120);
        // The numbers of the web view's LoadStatus for a load that was stopped and one that failed.
        constexpr int LoadStopped = 1;
        constexpr int LoadFailed = 3;
        const auto loaded = [] { return WebPopup().State() == WebViewPopup::LoadingState::Idle; };
        // The popup starts its page on the frame after its opening has ended.
        if (!StepUntil([] {
                return WebPopup().Target() && WebViewGlobal::Instance()->ActiveTarget() == WebPopup().Target();
            })) {
            return loaded() ? testing::AssertionSuccess()
                            : testing::AssertionFailure() << "the popup never started its page";
        }
        QSignalSpy reports(Browser(), SIGNAL(loadReport(int, QString, int, int, QString)));
        std::string heard;
        const auto giveUp = std::chrono::steady_clock::now() + Vantor::Testing::Patience(LastResort);
        while (!loaded()) {
            for (const QList<QVariant>& report : std::as_const(reports)) {
                heard += " " + report[0].toString().toStdString();
                // A page that another load replaced reports its end too; only the last word counts.
                const int status = report[0].toInt();
                if ((status == LoadStopped || status == LoadFailed) && !Browser()->property("loading").toBool()) {
                    return testing::AssertionFailure()
                           << "the load of " << report[1].toString().toStdString() << " ended without the page"
                           << (status == LoadStopped ? ": it was stopped" : ": " + report[4].toString().toStdString());
                }
            }
            reports.clear();
            if (!WebViewGlobal::Instance()->ActiveTarget()) {
                return testing::AssertionFailure() << "the game gave the page up; the browser reported" << heard;
            }
            if (std::chrono::steady_clock::now() > giveUp) {
                return testing::AssertionFailure()
                       << "the browser did not load the page in " << Vantor::Testing::Patience(LastResort).count()
                       << " ms; it reported" << (heard.empty() ? std::string(" nothing") : heard);
            }
            (void)reports.wait(1000);
        }
        return testing::AssertionSuccess();
    }

    /// The browser and the loopback server run on the wall clock, beside the frames; the budget is a last resort.
    [[nodiscard]] bool WaitForPage(const std::function<bool()>& condition, int seconds = 300) {
        return Vantor::Testing::WaitOnTheWallClock(condition, std::chrono::seconds(seconds), [this] {
            Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        });
    }

protected:
    SampleWebHost _pages;
};

TEST_F(RetentionPlayTest, TheCodexTasksInboxSurveyAndNewsArePlayedByThePointer) {
    Play();
}

class RetentionOnlineTest : public OnThePeer<RetentionPlayTest> {
protected:
    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        OnThePeer::Configure(deployment, environment);
        SampleWeb::UseHost(&_pages);
    }

    void DeliverMails() override {
        const std::string base = SampleWeb::Base();
        _play.Peer().With([&base](PeerState& state) {
            PeerAccount& account = state.Accounts.at(0);
            const auto& model = Cast<PlayerModel>(account.Player.Model());
            for (const auto& mail : SampleMails::Make(model, base)) {
                state.Send(account,
                           account.Player.IssueSynchronized(MakeShared<PlayerAddMail>(mail, model.CurrentTime())));
            }
        });
        ASSERT_TRUE(StepUntil([this] { return Player().MailInbox.size() >= 5; }, 20))
            << Player().MailInbox.size() << " mails; "
            << testing::PrintToString(_play.Peer().With([](PeerState& state) { return state.Violations; }));
    }
};

TEST_F(RetentionOnlineTest, TheServerReplaysThePlayWithoutAMismatch) {
    Play();
    EXPECT_TRUE(StepUntil([this] {
        return _play.Peer().With([](PeerState& state) {
            return Cast<PlayerModel>(state.Accounts[0].Player.Model()).Surveys->AnsweredCount == 1;
        });
    }));
    EXPECT_EQ(_play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
