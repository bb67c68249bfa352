// The log on screen for developers: while it is enabled it keeps the latest message of the log and its stack trace,
// and shows the message.
#pragma once

#include <atomic>
#include <string>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scroll/scroll_rect.h"
#include "sdk/core/enum.h"
#include "sdk/core/events/subscription.h"

namespace Client {

/// The log's kinds of message, numbered as the developer menu's stored layouts number them.
VANT_ENUM(DebugLogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

class DebugConsole : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, content)
    ENGINE_OPTIONAL_REFERENCE(Engine::ScrollRect, scrollRect)
    /// Shows the latest message.
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, outputText)

public:
    /// Set, messages leave the console as it is.
    static std::atomic<bool> DisableLogHandling;

    void HandleLog(const std::string& message, const std::string& stackTrace, DebugLogType type);

    const std::string& Output() const { return _output; }
    const std::string& Stack() const { return _stack; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _output;
    std::string _stack;
    Vantor::Subscription _logged;
};

} // namespace Client
