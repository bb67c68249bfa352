// One line of the developers' log on screen: its text, on a background coloured by the kind of message.
#pragma once

#include "client/debug/console/debug_console.h"
#include "engine/graphics/graphic.h"

namespace Client {

class DebugConsoleEntry : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, textField)
    ENGINE_REFERENCE(Engine::Graphic, panelImage)

public:
    const std::string& TextContent() const { return _textContent; }
    void SetTextContent(std::string text);

    DebugLogType LogType() const { return _logType; }
    /// Errors are red, warnings yellow and plain lines white; asserts and exceptions keep the colour they had, and a
    /// kind that is none of these is white.
    void SetLogType(DebugLogType type);

private:
    std::string _textContent;
    DebugLogType _logType = DebugLogType::Log;
};

} // namespace Client
