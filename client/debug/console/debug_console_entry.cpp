/*
 * Sets an entry's text and panel colour, keeping the plain values beside the widgets so that they
 * can be read back without asking the label or the panel.
 */
#include "client/debug/console/debug_console_entry.h"

namespace Client {

void DebugConsoleEntry::SetTextContent(std::string text) {
    _textContent = std::move(text);
    _textField->SetText(QString::fromStdString(_textContent));
}

void DebugConsoleEntry::SetLogType(DebugLogType type) {
    _logType = type;
    switch (type) {
        case DebugLogType::Error: return _panelImage->SetColor(Qt::red);
        case DebugLogType::Warning: return _panelImage->SetColor(Qt::yellow);
        case DebugLogType::Log: return _panelImage->SetColor(Qt::white);
        case DebugLogType::Assert:
        case DebugLogType::Exception: return;
    }
    // Reached only by a value outside the enumerators, since each named case returns.
    _panelImage->SetColor(Qt::white);
}

} // namespace Client
