/*
 * Builds the window, the QML engine and the canvas, and then turns timer ticks into frames and
 * window events into calls on services. Each tick hands the time since the last one to `RunFrame`,
 * which steps the frame clock or, during a pause, just adds the time up. Quitting is a flag that
 * the end of a frame acts on: `Finish` delivers the quit and saves, and the same tick then leaves
 * the event loop.
 */
#include "engine/app/application.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/visible_motion.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/qml/registration.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr QSize SmallestWindow(270, 480);
constexpr double ShareOfDisplayHeight = 0.9;

Application* instance = nullptr;

bool IsInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return true;
        default: return false;
    }
}

QSize PhoneShapeFor(const QScreen& display) {
    // A display with 1000 units of free height gives a height of 900 and a width of 900 * 1080 /
    // 1920 = 506.25, rounded to 506.
    const double height = display.availableGeometry().height() * ShareOfDisplayHeight;
    return QSizeF(height * Screen::DesignWidth / Screen::DesignHeight, height).toSize();
}

} // namespace

Application::Application(const ApplicationOptions& options) {
    if (instance) throw Vantor::InvalidOperationException("An application is already running");

    RegisterQmlModule();
    // Whatever was asked for while no application existed must not leak into this one.
    Detail::DestroyServices();
    SetDataFolder(options.DataFolder);
    // The catalog that this fills is itself a service, so it has to come after the services were
    // destroyed.
    Assets::Index(options.ContentFolders);
    SetTargetFrameRate(DefaultFrameRate);
    instance = this;

    _qml = std::make_unique<QQmlEngine>();
    _window = std::make_unique<QQuickWindow>();
    _window->setTitle(options.Title);
    _window->setColor(Qt::black);
    _window->setMinimumSize(SmallestWindow);
    _window->resize(options.WindowSize.isEmpty() ? PhoneShapeFor(*_window->screen()) : options.WindowSize);
    // `Screen::Create` fits the canvas to this item at once, and does nothing while the item's
    // size is empty.
    _window->contentItem()->setSize(_window->size());
    Screen::Create(*_window->contentItem());

    _window->installEventFilter(this);
    connect(_window.get(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
}

Application::~Application() {
    // The filter goes first, so that no event of the closing window reaches the services. The
    // scene goes while the window, the services and the QML engine still exist, and `instance` is
    // cleared last, so `Instance` works throughout.
    _window->removeEventFilter(this);
    Scenes::UnloadEverything();
    _window.reset();
    Detail::DestroyServices();
    _qml.reset();
    instance = nullptr;
}

Application& Application::Instance() {
    if (!instance) throw Vantor::InvalidOperationException("No application is running");
    return *instance;
}

int Application::Run() {
    // From here on, every call into the game may have objects of the scene on the stack.
    const Scenes::Deferral deferral;
    // Closing the window only asks for a quit, in `eventFilter`; the next tick runs the last frame
    // and ends the loop, which Qt must not do before it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    _window->show();

    QElapsedTimer sinceLastFrame;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    const auto interval = [this] {
        const double now = Time::RealNow();
        return _pacer.IntervalMilliseconds(now, AnyTweenWithEnd(), VisibleMotion::IsQuick(now));
    };
    connect(&timer, &QTimer::timeout, this, [&] {
        const std::chrono::duration<double> elapsed = std::chrono::nanoseconds(sinceLastFrame.nsecsElapsed());
        // Restarted before the frame runs, so that the time the frame takes counts towards the
        // next one.
        sinceLastFrame.start();
        RunFrame(elapsed.count());
        if (_finished) QCoreApplication::exit();
        if (timer.interval() != interval()) timer.setInterval(interval());
    });
    // Input wakes a resting game at once rather than a slow frame later.
    _wakeFrames = [&] {
        // Starting a timer begins its wait anew. Without the comparison, a steady stream of input
        // could keep pushing the next frame away.
        if (timer.interval() != interval()) timer.start(interval());
    };
    sinceLastFrame.start();
    timer.start(interval());

    const int exitCode = QGuiApplication::exec();
    // The function refers to local variables of `Run`, so it must not outlive them.
    _wakeFrames = nullptr;
    // For a loop that something other than a frame has ended; after an ordinary quit this does
    // nothing.
    Finish();
    return exitCode;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    _pacer.SetTargetFrameRate(framesPerSecond);
}

void Application::Quit() {
    _quitting = true;
}

void Application::PauseAndQuit() {
    SetPaused(true);
    Quit();
}

void Application::RunFrame(double seconds) {
    if (_finished) return;

    if (_paused) {
        _pausedSeconds += seconds;
    } else {
        // If 3 seconds added up during a pause, a tick of 0.02 seconds steps the clock by 3.02,
        // and the sum starts again from 0.
        FrameClock::Step(seconds + std::exchange(_pausedSeconds, 0));
    }
    // Reached during a pause too, or `PauseAndQuit` would never end the game.
    if (_quitting) Finish();
}

bool Application::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn: SetFocused(true); return false;
        case QEvent::FocusOut: SetFocused(false); return false;
        case QEvent::Close: Quit(); return false;
        default: break;
    }
    if (IsInput(*event)) {
        // Noted before the wake, because the wake asks the pacer for an interval that depends on
        // it.
        _pacer.NoteInput(Time::RealNow());
        if (_wakeFrames) _wakeFrames();
    }

    const Scenes::Deferral deferral;
    bool usedUp = false;
    Guarded([&] { usedUp = Service<PointerDispatcher>().Handle(*event); });
    // Qt would send a touch that nobody accepted a second time, as a mouse event.
    if (usedUp) event->accept();
    return usedUp;
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;

    const Scenes::Deferral deferral;
    Service<LifeCycle>().DeliverFocus(hasFocus);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;

    const Scenes::Deferral deferral;
    Service<LifeCycle>().DeliverPause(paused);
    // Saved after the delivery, so that what the handlers set in the preferences is stored as
    // well.
    if (paused) Preferences::Save();
}

void Application::Finish() {
    // Marked before the delivery, so a second call, even from a quit handler, returns at once.
    if (std::exchange(_finished, true)) return;

    const Scenes::Deferral deferral;
    Service<LifeCycle>().DeliverQuit();
    Preferences::Save();
}

} // namespace Engine
