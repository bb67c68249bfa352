/*
 * Turns a key press or a set flag into a saved picture of the window. The event filter only notes
 * the press; LateUpdate collects it together with the flag and starts the routine, which hides the
 * listed objects, makes the folder, captures on the next frame and then shows the objects again.
 */
#include "client/debug/dumps/screenshot_utility.h"

#include <QDir>
#include <QKeyEvent>
#include <QQuickWindow>

#include "client/debug/dumps/screen_capture.h"
#include "engine/app/application.h"
#include "engine/scene/object.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

using namespace Vantor;

namespace {

/// The hotkeys name a letter by its small letter's code, where Qt names it by the capital's.
int HotkeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Key_P is 80 and Key_A is 65, so P becomes 80 - 65 + 97 = 112, the code of 'p'. Digits and
    // other keys pass unchanged.
    return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 'a' : key;
}

} // namespace

std::string ScreenshotUtility::FileName(const QDateTime& localTime) {
    return localTime.toString("yyyyMMdd'T'HHmmss").toStdString() + ".png";
}

std::string ScreenshotUtility::Folder() {
    return JoinPath(QDir::currentPath().toStdString(), "Screenshots");
}

void ScreenshotUtility::Awake() {
    Engine::Application::Instance().Window().installEventFilter(this);
}

void ScreenshotUtility::OnDestroy() {
    Engine::Application::Instance().Window().removeEventFilter(this);
}

bool ScreenshotUtility::eventFilter(QObject* watched, QEvent* event) {
    // A key code of 0 switches the hotkey off.
    if (event->type() == QEvent::KeyPress && _screenshotKey != 0) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A held key sends repeats, which are ignored so that one press asks for one picture.
        if (!key.isAutoRepeat() && HotkeyCode(key) == _screenshotKey) _keyWentDown = true;
    }
    return Component::eventFilter(watched, event);
}

void ScreenshotUtility::LateUpdate() {
    const bool requested = _captureScreenshot || _keyWentDown;
    // Cleared at each update, so several presses between two updates give a single picture.
    _keyWentDown = false;
    if (!requested) return;
    _captureScreenshot = false;
    StartRoutine(TakeScreenshot());
}

Engine::Routine ScreenshotUtility::TakeScreenshot() {
    // Hidden before the wait for the next frame, so that the captured frame is drawn without them.
    SetObjectsActive(false);
    const std::string folder = Folder();
    FileSystem::Current().CreateDirectory(folder);
    const std::string path = JoinPath(folder, FileName(QDateTime::currentDateTime()));
    co_await ScreenCapture::CaptureNextFrame(path, std::max(1, _superSize));

    co_await Engine::WaitSeconds(RestoreSeconds);
    EngineLog::Write(EngineLogType::Log, "Screenshot captured and saved at " + path);
    SetObjectsActive(true);
}

void ScreenshotUtility::SetObjectsActive(bool state) {
    for (QQuickItem* object : _objectsToHide) {
        if (object) Engine::SetActive(object, state);
    }
    for (QQuickItem* canvas : _uiCanvasesToHide) {
        if (canvas) Engine::SetActive(canvas, state);
    }
}

} // namespace Client
