/*
 * Keeps the newest log message and shows it on screen while the component is enabled. `OnEnable`
 * subscribes to the engine's log, and the handler passes each message to `HandleLog`, directly on
 * the console's own thread and through Qt's event loop from another one. `HandleLog` stores the
 * text before it updates the label, so `Output` is current even where no label is set.
 */
#include "client/debug/console/debug_console.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include "engine/scene/geometry.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

namespace {

// `Log` leaves the switch and shares the last return with values outside the enum. Nothing here
// yields `Assert`, which the engine's type has no case for.
DebugLogType TypeOf(Vantor::EngineLogType type) {
    switch (type) {
        case Vantor::EngineLogType::Warning: return DebugLogType::Warning;
        case Vantor::EngineLogType::Error: return DebugLogType::Error;
        case Vantor::EngineLogType::Exception: return DebugLogType::Exception;
        case Vantor::EngineLogType::Log: break;
    }
    return DebugLogType::Log;
}

} // namespace

std::atomic<bool> DebugConsole::DisableLogHandling = false;

void DebugConsole::OnEnable() {
    // The log is written from any thread; the console hears it on the main thread.
    _logged = Vantor::EngineLog::MessageLogged().Subscribe(
        [console = QPointer(this)](Vantor::EngineLogType type, std::string_view text) {
            if (!console) return;
            if (QThread::currentThread() == console->thread()) {
                return console->HandleLog(std::string(text), {}, TypeOf(type));
            }
            // The text is copied into the lambda because the call runs later, when the
            // `string_view` may no longer be valid.
            QMetaObject::invokeMethod(console.data(), [console, message = std::string(text), type] {
                if (console) console->HandleLog(message, {}, TypeOf(type));
            });
        });
}

void DebugConsole::OnDisable() {
    _logged = {};
}

void DebugConsole::HandleLog(const std::string& message, const std::string& stackTrace, DebugLogType) {
    if (DisableLogHandling) return;

    _output = message;
    _stack = stackTrace;
    if (_outputText) _outputText->SetText(QString::fromStdString(_output));
    // The layout is updated between the new text and the scroll position, so that the position
    // applies to content of the new size.
    if (_content) Engine::UpdateLayout(_content);
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(0);
}

} // namespace Client
