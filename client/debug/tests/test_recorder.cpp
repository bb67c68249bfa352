/*
 * Gathers a test's events, log lines and screenshots and puts them in the test's folder. Log lines
 * come in through a subscription to the engine log, so `Log` writes there and not to the
 * recorder's own list. Screenshots go to disk at once, while events and log lines stay in memory
 * until `Save`.
 */
#include "client/debug/tests/test_recorder.h"

#include <QImage>
#include <QQuickWindow>
#include <fstream>

#include "engine/app/application.h"
#include "engine/frame/frame_clock.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client {

namespace {

// Indexed by the numeric value of the log type, so the order here must match that enum.
constexpr const char* LogTypeNames[] = {"Log", "Warning", "Error", "Exception"};

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << '\n';
    // A stream that failed to open stays failed, so this one check after the loop still sees it.
    if (!file) throw Vantor::IOException("Cannot write " + path.string());
}

} // namespace

// Works byte by byte: "../a b" becomes "_._a_b", as only a dot at the very start is replaced. An
// empty name becomes "_".
std::string SafeFileName(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_' || (c == '.' && !safe.empty());
        safe += isPlain ? c : '_';
    }
    return safe.empty() ? "_" : safe;
}

TestRecorder::TestRecorder(std::filesystem::path folder)
    : _folder(std::move(folder)), _startedAt(Engine::Time::RealNow()) {
    std::filesystem::create_directories(_folder);
    _logged = Vantor::EngineLog::MessageLogged().Subscribe([this](Vantor::EngineLogType type, std::string_view text) {
        const std::scoped_lock lock(_logMutex);
        _logLines.push_back(std::string(LogTypeNames[static_cast<int>(type)]) + ": " + std::string(text));
    });
}

void TestRecorder::RecordEvent(std::string name) {
    _events.push_back({std::move(name), Engine::Time::RealNow() - _startedAt});
}

void TestRecorder::Log(std::string line) {
    Vantor::EngineLog::Write(Vantor::EngineLogType::Log, line);
}

void TestRecorder::TakeScreenshot(const std::string& name) {
    const std::string fileName = SafeFileName(name) + ".png";
    const QImage picture = Engine::Application::Instance().Window().grabWindow();
    if (!picture.save(QString::fromStdString((_folder / fileName).string()))) {
        throw Vantor::IOException(
            Vantor::Format("The screenshot {0} could not be saved in {1}.", name, _folder.string()));
    }
    // A repeated name has overwritten its file, so it must not be listed twice.
    if (std::ranges::find(_screenshots, fileName) == _screenshots.end()) _screenshots.push_back(fileName);
}

std::vector<std::string> TestRecorder::LogLines() const {
    // The copy is made under the lock, so `Save` can write the lines while other threads go on
    // logging.
    const std::scoped_lock lock(_logMutex);
    return _logLines;
}

void TestRecorder::Save() const {
    std::vector<std::string> events;
    for (const Event& event : _events) events.push_back(Vantor::Format("{0:F3} {1}", event.Seconds, event.Name));
    WriteLines(_folder / "events.txt", events);
    WriteLines(_folder / "log.txt", LogLines());
}

} // namespace Client
