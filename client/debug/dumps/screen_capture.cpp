/*
 * Grabs the window's picture through Qt and writes it as a PNG, either at once or from a routine
 * that first waits for the next frame.
 */
#include "client/debug/dumps/screen_capture.h"

#include <QImage>
#include <QQuickWindow>

#include "engine/app/application.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client::ScreenCapture {

using namespace Vantor;

bool SaveWindow(const std::string& path, int factor) {
    QImage picture = Engine::Application::Instance().Window().grabWindow();
    // A factor of 1 or less keeps the grabbed size. A factor of 2 turns 800x600 into 1600x1200,
    // interpolated from the same pixels, not drawn finer.
    if (factor > 1) picture = picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (picture.save(QString::fromStdString(path), "PNG")) return true;
    EngineLog::Write(EngineLogType::Error, Format("The picture cannot be written to {0}", path));
    return false;
}

Engine::Routine CaptureNextFrame(std::string path, int factor) {
    co_await Engine::NextFrame();
    SaveWindow(path, factor);
}

} // namespace Client::ScreenCapture
