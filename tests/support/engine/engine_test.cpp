/*
 * Runs a whole application inside the test process and moves it forward only by the frames a test
 * steps. The first fixture creates the Qt application, which later ones reuse, while each fixture
 * has its own state: a log redirection, a data folder, an animation driver and an `Application`.
 * Input helpers turn screen coordinates into window positions and send Qt events straight to the
 * window. Errors that reach the log are collected as they come, and those still unclaimed when the
 * fixture ends become test failures.
 */
#include "tests/support/engine/engine_test.h"

#include <QtTest/qtesttouch.h>
#include <QAnimationDriver>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/app/screen.h"
#include "engine/assets/assets.h"
#include "engine/platform/browser.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/platform/web_view.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/engine_log.h"
#include "tests/support/sdk/temporary_directory.h"

// The web view's library frees some of its own objects with another size than it made them with: that is its business,
// and the sanitizer would end the program at the first web view that closes.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

/// The font libraries keep their caches until the process ends, the video decoder a few bytes of each player, and
/// the web view's library what it made for its pages.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\nleak:libavutil\nleak:libQt6WebEngineCore\n";
}

void PrintTo(const QVector2D& vector, std::ostream* stream) {
    *stream << '(' << vector.x() << ", " << vector.y() << ')';
}

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

namespace Engine {
namespace {

using Vantor::EngineLogType;

constexpr QSize WindowSize(540, 960);
// Qt counts wheel angles in eighths of a degree, and a usual notch is 15 degrees: 15 * 8 = 120.
constexpr int AngleOfWheelNotch = 120;

void StartQt() {
    // A process can have only one application object, so the first fixture makes it and it is left
    // in place for the rest.
    if (QGuiApplication::instance()) return;

    // These two are defaults that the environment may override, for instance to watch a test on a
    // real display. The settings below are forced.
    for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", "offscreen"}, {"QT_QUICK_BACKEND", "software"}}) {
        if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
    }
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // On a real display, the threaded loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt draws as soon as it may, rather than a few milliseconds after the change, so that `Draw` need not wait.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    // Qt keeps references to the argument count and array for the application's whole life, so
    // they cannot be locals of this call.
    static int argumentCount = 1;
    static char name[] = "vellmoor-tests";
    static char* arguments[] = {name, nullptr};
    PrepareWebViewsBeforeQt();
    new QGuiApplication(argumentCount, arguments);
}

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (text.contains("XDG_RUNTIME_DIR") || text.contains("propagateSizeHints")) return;
    // Qt WebEngine's types say this of themselves as they are registered.
    if (text.contains("is neither a QObject, nor default- and copy-constructible")) return;
    // The browser finds no graphics card to draw with, and draws without one.
    if (text.contains("No suitable graphics backend found")) return;

    // A Qt warning is logged as an error too, so it lands in `Errors` and fails the test unless
    // claimed.
    const bool harmless = type == QtDebugMsg || type == QtInfoMsg;
    // Qt aborts the process once the handler returns from a fatal message, so the fixture's
    // destructor would never get to report it.
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    Vantor::EngineLog::Write(harmless ? EngineLogType::Log : EngineLogType::Error, text.toStdString());
}

/// Puts the animations that QML declares on the test's clock.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() { install(); }

    void Step(double seconds) {
        // Time that passes while no animation runs is not counted.
        if (!isRunning()) return;
        _seconds += seconds;
        advance();
    }

    // Rounds the running sum, not each frame: sixty frames of 1/60 s give 1000 ms, where adding up
    // rounded frames of 17 ms would give 1020.
    qint64 elapsed() const override { return qRound64(_seconds * 1000); }

protected:
    void start() override {
        _seconds = 0;
        QAnimationDriver::start();
    }

private:
    double _seconds = 0;
};

QPointF InWindow(Vector2 point) {
    return Screen::Canvas()->mapToScene(WorldToItem(Screen::Canvas(), point));
}

void SendToWindow(QEvent&& event) {
    QCoreApplication::sendEvent(&Application::Instance().Window(), &event);
}

void SendMouse(QEvent::Type type, Vector2 point, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF position = InWindow(point);
    const QPointF global = Application::Instance().Window().mapToGlobal(position);
    SendToWindow(QMouseEvent(type, position, global, button, held, Qt::NoModifier));
}

/// Delivers what Qt has queued. Its timers stay out of it, so nothing is drawn and nothing depends on real time.
void DeliverQueued() {
    QCoreApplication::sendPostedEvents();
    // Objects passed to `deleteLater` are held back by the plain call above while no event loop
    // runs, so they are asked for by type. Without this they would outlive the frame that dropped
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Also lays out the whole scene, which Qt would do for what changed only as it draws.
void Settle() {
    // Queued events go first, since handling them may change what has to be laid out.
    DeliverQueued();
    UpdateLayout(Screen::Canvas());
}

} // namespace

testing::Matcher<Vector2> IsNear(float x, float y) {
    constexpr float Tolerance = 0.01f;
    return testing::AllOf(testing::Property("x", &Vector2::x, testing::FloatNear(x, Tolerance)),
                          testing::Property("y", &Vector2::y, testing::FloatNear(y, Tolerance)));
}

// The order of members matters: the redirection's handler uses the mutex and the lists, so they
// are declared before it and destroyed after it. The application comes after the folder and the
// animation driver for the same reason.
struct EngineTest::State {
    std::mutex LogMutex;
    std::vector<std::string> Lines;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;
    Vantor::Subscription Redirection = Vantor::EngineLog::Redirect([this](EngineLogType type, std::string_view text) {
        const std::scoped_lock lock(LogMutex);
        Lines.emplace_back(text);
        if (type == EngineLogType::Warning) Warnings.emplace_back(text);
        if (type == EngineLogType::Error || type == EngineLogType::Exception) Errors.emplace_back(text);
    });

    Vantor::TemporaryDirectory Folder;
    QStringList ContentFolders{QString::fromStdString(Folder.PathOf("assets")), VELLMOOR_SOURCE_DIR "/content"};
    std::vector<std::string> OpenedAddresses;
    Vector2 Mouse;
    Qt::MouseButtons HeldButtons;
    std::map<int, Vector2> Fingers;
    std::optional<SteppedAnimations> Animations;
    std::unique_ptr<Application> App;
    QSize StartingWindowSize = WindowSize;

    /// Starts a touch event in which every finger but one stands still.
    template <class Change>
    void SendTouch(int finger, Change change) {
        static QPointingDevice* const touchScreen = QTest::createTouchDevice();
        // `false` turns off the automatic commit, so the event goes out once, at the explicit
        // commit below. The finger that changes must already be in `Fingers`, as its position is
        // read from there.
        auto sequence = QTest::touchEvent(&App->Window(), touchScreen, false);
        for (const auto& [other, point] : Fingers) {
            if (other != finger) sequence.stationary(other);
        }
        (sequence.*change)(finger, InWindow(Fingers.at(finger)).toPoint(), nullptr);
        sequence.commit(false);
    }
};

// The state comes first, so that its redirection catches whatever Qt logs while starting. The
// animation driver is installed before the application exists, so that animations in its QML start
// on the test's clock.
EngineTest::EngineTest() : _state(std::make_unique<State>()) {
    qInstallMessageHandler(LogQtMessage);
    StartQt();
    _state->Animations.emplace();
    StartApplication();
}

EngineTest::~EngineTest() {
    // The application closes while the handler and the redirection are still in place, so that
    // errors logged during its shutdown also fail the test.
    _state->App.reset();
    qInstallMessageHandler(nullptr);
    for (const std::string& error : _state->Errors) ADD_FAILURE() << "Logged: " << error;
}

void EngineTest::StartApplication() {
    _state->App = std::make_unique<Application>(ApplicationOptions{
        .ContentFolders = _state->ContentFolders,
        .DataFolder = QString::fromStdString(_state->Folder.PathOf("data")),
        .WindowSize = _state->StartingWindowSize,
    });
    // Seeded for each application, so a restarted one begins with the same random sequence as the
    // first.
    Random::Seed(1);
    Device::Current().Language = QLocale::English;
    Browser::SetOpener([this](const QUrl& url) {
        _state->OpenedAddresses.push_back(url.toString().toStdString());
        return true;
    });

    App().Window().show();
    App().Window().requestActivate();
    QCoreApplication::processEvents();
}

Application& EngineTest::App() const {
    return *_state->App;
}

void EngineTest::Restart() {
    // One frame runs between `Quit` and the destruction. Only the application is replaced: the
    // log, the opened addresses, the animation driver and both folders carry over.
    App().Quit();
    App().RunFrame(FrameSeconds);
    _state->App.reset();
    StartApplication();
}

QQuickItem* EngineTest::Make(const QString& qml, QQuickItem* parent) {
    auto* source = new Template(&App().Qml(), &App().Qml());
    source->setData((_imports + qml).toUtf8(), QUrl("qrc:/test.qml"));
    QQuickItem* item = Instantiate(source, parent);
    // Laid out at once, so a test can read sizes and positions before it steps a frame.
    UpdateLayout(item);
    return item;
}

void EngineTest::AddAsset(const QString& fileName, const QString& text) {
    QFile file(_state->ContentFolders.front() + '/' + fileName);
    QDir().mkpath(QFileInfo(file).path());
    // A failed assertion leaves only this method; the test itself goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((fileName.endsWith(".qml") ? _imports + text : text).toUtf8());
    file.close();
    // Indexing again lets the running application find the new file without a restart.
    Assets::Index(_state->ContentFolders);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepFrame(FrameSeconds);
}

void EngineTest::StepFrame(double seconds) {
    StepAsTheGame(seconds);
    UpdateLayout(Screen::Canvas());
}

void EngineTest::StepAsTheGame(double seconds) {
    // The test's other clock moves first, then the application, then QML's animations. Events that
    // any of these queued are delivered last, so their effects belong to this frame.
    BeforeFrame(seconds);
    App().RunFrame(seconds);
    _state->Animations->Step(seconds);
    DeliverQueued();
}

void EngineTest::Advance(double seconds) {
    constexpr double RoundingSlack = 1e-4;
    // Rounds up to whole frames, but takes off a little first, because the division can land a
    // hair above a whole number. Half a second is 30 frames and must not become 31, while 0.51 s
    // is 30.6 frames and gives 31.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - RoundingSlack)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double withinSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no step, and
    // once more after the last frame before giving up.
    for (double passed = 0; !condition(); passed += FrameSeconds) {
        if (passed >= withinSeconds) return false;
        Step();
    }
    return true;
}

QQuickItem* EngineTest::Find(QAnyStringView name) const {
    for (Search search : {Search::Active, Search::All}) {
        if (QQuickItem* found = FindObject(name, search)) return found;
    }
    throw Vantor::KeyNotFoundException("There is no object named '" + name.toString().toStdString() + "'");
}

void EngineTest::Click(Vector2 point) {
    Press(point);
    // A frame passes with the button down, so code that looks at the input once per frame sees the
    // press before the release.
    Step();
    Release();
    Step();
}

void EngineTest::Click(ObjectArg object) {
    ASSERT_TRUE(IsActive(object)) << "'" << NameOf(object) << "' is inactive and cannot be clicked";
    // Changes made since the last frame may not be laid out yet, and the click would go to where
    // the object used to be.
    Settle();
    Click(WorldRect(object).Center());
}

void EngineTest::Click(const char* name) {
    Click(Find(name));
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Multiplies before dividing, so the steps are even and the last lands on `to`: from x = 0
        // to 80 in 8 frames, the moves go to 10, 20 and on to 80. With zero frames, the button is
        // pressed and released at `from`.
        MoveTo(from + (to - from) * frame / frames);
        Step();
    }
    Release();
    Step();
}

void EngineTest::Press(Vector2 point) {
    MoveTo(point);
    // Qt's convention is that the held buttons of a press include the button going down, and those
    // of a release leave out the one coming up. The state is therefore updated before each event
    // is sent.
    _state->HeldButtons = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, _state->HeldButtons);
}

void EngineTest::MoveTo(Vector2 point) {
    _state->Mouse = point;
    SendMouse(QEvent::MouseMove, point, Qt::NoButton, _state->HeldButtons);
}

void EngineTest::Release() {
    _state->HeldButtons = Qt::NoButton;
    SendMouse(QEvent::MouseButtonRelease, _state->Mouse, Qt::LeftButton, _state->HeldButtons);
}

void EngineTest::TurnWheel(Vector2 point, int notches) {
    const QPointF position = InWindow(point);
    // The sign of `notches` gives the direction: -2 sends a vertical angle of -240.
    SendToWindow(QWheelEvent(position, App().Window().mapToGlobal(position), {}, {0, notches * AngleOfWheelNotch},
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void EngineTest::TouchDown(int finger, Vector2 point) {
    _state->Fingers[finger] = point;
    _state->SendTouch(finger, &QTest::QTouchEventSequence::press);
}

void EngineTest::TouchMove(int finger, Vector2 point) {
    // Throws `std::out_of_range` for a finger that is not down.
    _state->Fingers.at(finger) = point;
    _state->SendTouch(finger, &QTest::QTouchEventSequence::move);
}

void EngineTest::TouchUp(int finger) {
    _state->SendTouch(finger, &QTest::QTouchEventSequence::release);
    // Erased only after sending, because the release event still reads the finger's last position.
    _state->Fingers.erase(finger);
}

void EngineTest::PressBackKey() {
    SendToWindow(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    SendToWindow(QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    Step();
}

void EngineTest::TypeText(const QString& text) {
    for (const QChar letter : text) {
        // The letter travels as the event's text, with no key code, so this reaches text input but
        // not handlers that look for a certain key.
        SendToWindow(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter));
        SendToWindow(QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter));
    }
    Step();
}

void EngineTest::SetMinimized(bool minimized) {
    App().Window().setWindowState(minimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void EngineTest::SetFocused(bool focused) {
    SendToWindow(QFocusEvent(focused ? QEvent::FocusIn : QEvent::FocusOut));
}

void EngineTest::OpenWindowsAt(int width, int height) {
    // Only stored here; it takes effect when the next application starts.
    _state->StartingWindowSize = QSize(width, height);
}

void EngineTest::ResizeWindow(int width, int height) {
    App().Window().resize(width, height);
    QCoreApplication::processEvents();
    Settle();
}

QImage EngineTest::Screenshot(const QString& name) {
    const QImage picture = App().Window().grabWindow();
    if (!name.isEmpty()) {
        const QDir folder(VELLMOOR_BUILD_DIR "/screenshots");
        EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name + ".png")));
    }
    return picture;
}

bool EngineTest::Draw() {
    bool drew = false;
    const QObject listener;
    // The direct connection sets the flag at the moment of rendering, before `processEvents`
    // returns. The handler refers to a local variable, so it is tied to `listener`, whose end
    // disconnects it.
    QObject::connect(
        &App().Window(), &QQuickWindow::afterRendering, &listener, [&] { drew = true; }, Qt::DirectConnection);
    QCoreApplication::processEvents();
    return drew;
}

bool EngineTest::TakeError(std::string_view text) {
    const std::scoped_lock lock(_state->LogMutex);
    // Removes every match, not just the first, so one call claims an error that was logged several
    // times.
    return std::erase_if(_state->Errors, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

std::vector<std::string> EngineTest::LogLines() const {
    const std::scoped_lock lock(_state->LogMutex);
    return _state->Lines;
}

std::vector<std::string> EngineTest::LogWarnings() const {
    const std::scoped_lock lock(_state->LogMutex);
    return _state->Warnings;
}

const std::vector<std::string>& EngineTest::OpenedAddresses() const {
    return _state->OpenedAddresses;
}

} // namespace Engine
