// The running game as the operating system sees it: one window, a stream of frames, and focus, pause and quit.
// One exists at a time, after the `QGuiApplication`.
#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

#include "engine/frame/frame_pacer.h"

class QQmlEngine;
class QQuickWindow;

namespace Engine {

struct ApplicationOptions {
    QString Title;
    /// Where assets are looked for; an earlier folder wins over a later one, and all win over embedded files.
    QStringList ContentFolders;
    /// Where preferences and saved state go. Empty: the user's folder for this application's data.
    QString DataFolder;
    /// In the window system's units. Empty: a phone's shape, as tall as fits the display.
    QSize WindowSize;
};

class Application : public QObject {
public:
    explicit Application(const ApplicationOptions& options);
    /// Destroys every object, and then the services.
    ~Application() override;

    static Application& Instance();

    QQuickWindow& Window() const { return *_window; }
    QQmlEngine& Qml() const { return *_qml; }

    /// Shows the window and runs frames until the game quits. Returns the exit code.
    int Run();
    /// While the player acts or something moves towards an end; at rest, frames come at the pacer's resting rate.
    void SetTargetFrameRate(int framesPerSecond);

    /// Ends the game when the current frame is over. Closing the window does the same.
    void Quit();
    /// Ends the game as a phone ends an app that it has sent to the background: the game is paused at once, which
    /// stores it, and quits when the current frame is over. For a request from outside, such as a signal, after which
    /// the process may not be given the time to tear everything down.
    void PauseAndQuit();
    bool IsQuitting() const { return _quitting; }
    bool HasFocus() const { return _hasFocus; }
    /// A minimized game is paused, and gets no frames.
    bool IsPaused() const { return _paused; }

    /// Runs one frame, unless the game is paused or over.
    void RunFrame(double seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetFocused(bool hasFocus);
    void SetPaused(bool paused);
    void Finish();

    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    FramePacer _pacer;
    /// Set while `Run` runs frames.
    std::function<void()> _wakeFrames;
    /// Real time goes on during a pause; the first frame after it accounts for that.
    double _pausedSeconds = 0;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitting = false;
    bool _finished = false;
};

} // namespace Engine
