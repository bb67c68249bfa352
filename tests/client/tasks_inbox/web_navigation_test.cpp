// The pages of the web view stay where its patterns allow: every way by which a page can send the browser elsewhere
// is refused before the browser goes, against two loopback servers of the test's own, one allowed and one not.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/web/web_view_global.h"
#include "client/tasks_inbox/web/web_view_popup.h"
#include "client/tasks_inbox/web/web_view_target.h"
#include "engine/app/screen.h"
#include "tests/client/map/map_test.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;

/// Answers every request with what `Answer` says for its path, and keeps the paths asked for.
class PageServer : public QObject {
public:
    // The default body is exactly 8 bytes, matching its Content-Length. A test that wants other
    // pages assigns its own function before the browser asks for them.
    std::function<QByteArray(const QByteArray& path)> Answer = [](const QByteArray&) {
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 8\r\n\r\nelsewhre");
    };
    std::vector<std::string> Asked;

    // Port 0 lets the system pick a free port, so two servers can live side by side in one test.
    // `Base` reads the chosen port back and is meaningful only once listening has succeeded.
    PageServer() {
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost, 0));
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                // The server owns its pending sockets until it is destroyed; this frees each one
                // as soon as its connection ends.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // A request line such as "GET /href HTTP/1.1" splits into "GET", "/href" and
                    // the rest, so piece 1 is the path. `value` gives an empty array rather than
                    // asserting when there is no such piece.
                    const QByteArray path = request.split(' ').value(1);
                    Asked.push_back(path.toStdString());
                    socket->write(Answer(path));
                    // Qt closes the socket only after the pending bytes are written, so the answer
                    // is not cut off.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_server.serverPort()); }

private:
    QTcpServer _server;
};

QByteArray Page(const std::string& body) {
    const QByteArray html = QByteArray::fromStdString("<!DOCTYPE html><html><body>" + body + "</body></html>");
    // The length is taken from the finished bytes of `html`, so it covers the wrapping tags as
    // well as `body`.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(html.size()) + "\r\n\r\n" + html;
}

/// The browser's processes under this one, children and their children.
int BrowserProcesses() {
    std::map<int, int> parents;
    std::vector<int> browsers;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int process = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(process));
        // A process may end between the listing of /proc and this point; it is then passed over.
        if (!stat.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly)) continue;
        // After the name in brackets come the state and the parent.
        const QList<QByteArray> fields = stat.readAll().split(')').last().simplified().split(' ');
        // For "42 (a b) S 17 ..." the text after the last bracket gives "S", "17" and so on, which
        // makes 17 the parent. Cutting there keeps spaces in the name from shifting the fields.
        if (fields.size() < 2) continue;
        parents[process] = fields[1].toInt();
        if (command.readAll().contains("QtWebEngineProcess")) browsers.push_back(process);
    }
    return static_cast<int>(std::ranges::count_if(browsers, [&parents](int process) {
        // Climbs from the parent towards the root, so grandchildren count too. A parent missing
        // from the map reads as 0, which ends the climb just as process 1 does.
        for (int up = parents[process]; up > 1; up = parents[up]) {
            if (up == getpid()) return true;
        }
        return false;
    }));
}

/// What of the browser's code is resident in this process.
size_t BrowserCodeBytes() {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    // Zero here cannot make the code check of the last test pass by accident: nothing unsigned is
    // below 0 / 4.
    if (!maps.open(QIODevice::ReadOnly)) return 0;
    size_t kb = 0;
    bool inCode = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // The heading of a file's mapping has an address range, permissions, offset, device, inode
        // and path, so the path is word 5. Lines such as "Rss: 120 kB" have no dash in their first
        // word and fall to the other branch.
        if (words.size() >= 6 && words[0].contains('-')) {
            inCode = words[1].contains('x') && words[5].contains("libQt6WebEngineCore");
        } else if (inCode && words.size() >= 2 && words[0] == "Rss:") {
            kb += words[1].toULong();
        }
    }
    return kb * 1024;
}

class WebNavigationTest : public MapTest {
protected:
    // Both loops have to turn while waiting: `Step` moves the game on, and `processEvents` serves
    // the browser and the page servers, which live on this same thread.
    [[nodiscard]] bool WaitForPage(const std::function<bool()>& condition, int seconds = 300) {
        return Vantor::Testing::WaitOnTheWallClock(condition, std::chrono::seconds(seconds), [this] {
            Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        });
    }
    /// Lets the browser run for that long.
    void Pump(int milliseconds) {
        // Unlike `WaitForPage`, this runs Qt's events alone and does not step the game.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    }
    static QString BrowserAddress() {
        for (QQuickItem* child : Screen::Canvas()->childItems()) {
            // The view is recognised by part of its class name and read through its `url`
            // property, so the test needs no web engine header. Only direct children of the canvas
            // are looked at.
            if (QByteArrayView(child->metaObject()->className()).contains("WebEngineView")) {
                return child->property("url").toUrl().toString();
            }
        }
        return {};
    }
    // The count covers all warnings logged so far, so callers compare it with an earlier count.
    size_t Refusals() const {
        return static_cast<size_t>(std::ranges::count_if(
            LogWarnings(), [](const std::string& line) { return line.find("refused to go to") != line.npos; }));
    }
};

TEST_F(WebNavigationTest, NoWayOfLeavingAnAllowedPageReachesAnotherHost) {
    PageServer home;
    PageServer foreign;
    const std::string away = foreign.Base();
    // The script acts 50 ms after the load event, so the page itself has arrived before it tries
    // to leave.
    const std::string soon = "<script>window.onload = function () { setTimeout(function () { %s }, 50); };</script>";
    const auto later = [&soon](const std::string& script) {
        std::string text = soon;
        return text.replace(text.find("%s"), 2, script);
    };
    // "/redirecting" first goes to "/redirect" on the allowed server; only that answer's Location
    // points away. It covers an allowed address that turns into a forbidden one on the way.
    const std::map<QByteArray, QByteArray> pages = {
        {"/href", Page(later("location.href = '" + away + "/href';"))},
        {"/refresh", Page("<meta http-equiv=\"refresh\" content=\"0;url=" + away + "/refresh\">")},
        {"/form", Page("<form method=\"post\" action=\"" + away + "/form\"><input name=\"a\" value=\"b\"></form>" +
                       later("document.forms[0].submit();"))},
        {"/redirecting", Page(later("location.href = '/redirect';"))},
        {"/redirect", "HTTP/1.1 302 Found\r\nLocation: " + QByteArray::fromStdString(away) +
                          "/redirect\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
    };
    home.Answer = [&pages](const QByteArray& path) {
        const auto page = pages.find(path);
        return page != pages.end() ? page->second : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    };

    StartGame();
    WebViewGlobal& web = *WebViewGlobal::Instance();
    web.setProperty("allowPattern",
                    QString::fromStdString(
                        "^" + QRegularExpression::escape(QString::fromStdString(home.Base() + "/")).toStdString()));
    web.setProperty("denyPattern", "");
    for (const char* way : {"/href", "/refresh", "/form", "/redirecting"}) {
        SCOPED_TRACE(way);
        // Taken before the popup opens, so a refusal from an earlier way cannot satisfy the wait
        // below.
        const size_t refusals = Refusals();
        ShowWebViewPopup(*MenuController::Instance(), std::make_shared<GenericWebViewTarget>(home.Base() + way, way));
        ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
        ASSERT_TRUE(WaitForPage([&] { return Refusals() > refusals; }));
        // Gives a request that slipped out despite the logged refusal time to reach the other
        // server.
        Pump(500);
        // The streamed message is evaluated only on failure, so `front` is not called on an empty
        // list.
        EXPECT_TRUE(foreign.Asked.empty()) << foreign.Asked.front();
        EXPECT_FALSE(BrowserAddress().startsWith(QString::fromStdString(away))) << BrowserAddress().toStdString();
        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    }
    // A refused redirect ends its load with an error of the browser's.
    static_cast<void>(TakeError("WebView reported"));
}

// A page takes a process of the browser's with tens of megabytes, and runs tens of megabytes of the browser's code in
// the game's own: they stay only while the page is shown.
TEST_F(WebNavigationTest, AClosedPageLetsItsBrowserItsProcessesAndItsCodeGoAndAnotherMakesThemAgain) {
    PageServer home;
    home.Answer = [](const QByteArray&) { return Page("<p>Thank you</p>"); };
    StartGame();
    WebViewGlobal& web = *WebViewGlobal::Instance();
    web.setProperty("allowPattern", QString::fromStdString("^" + home.Base() + "/"));
    web.setProperty("denyPattern", "");
    // Starting from none lets the later return to zero be credited to closing the page.
    ASSERT_EQ(BrowserProcesses(), 0);

    // The second round shows that a browser can be made again after the first was torn down.
    for (const char* page : {"/first", "/again"}) {
        SCOPED_TRACE(page);
        auto target = std::make_shared<GenericWebViewTarget>(home.Base() + page, page);
        ShowWebViewPopup(*MenuController::Instance(), target);
        ASSERT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
        const auto* popup = FindInScene<WebViewPopup>();
        // Comparing the active target ties the wait to this round's page.
        ASSERT_TRUE(WaitForPage(
            [&] { return web.ActiveTarget() == target && popup->State() == WebViewPopup::LoadingState::Idle; }));
        EXPECT_FALSE(BrowserAddress().isEmpty());
        EXPECT_GT(BrowserProcesses(), 0);
        const size_t codeWhileShown = BrowserCodeBytes();

        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        Step();
        EXPECT_EQ(web.WebView(), nullptr);
        EXPECT_TRUE(BrowserAddress().isEmpty());
        // Processes end in their own time, so the count is polled, for at most 30 seconds.
        EXPECT_TRUE(WaitForPage([] { return BrowserProcesses() == 0; }, 30)) << BrowserProcesses() << " still run";
        // If 80 MB were resident while the page was shown, fewer than 20 MB may remain.
        EXPECT_TRUE(WaitForPage([&] { return BrowserCodeBytes() < codeWhileShown / 4; }, 30))
            << (BrowserCodeBytes() >> 20) << " MB of code stay of " << (codeWhileShown >> 20) << " MB";
    }
}

} // namespace
} // namespace Client
