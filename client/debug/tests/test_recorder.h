// What one test leaves behind for its results: named events, log lines and screenshots, kept in a folder of its own.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/events/subscription.h"

namespace Client {

class TestRecorder {
public:
    struct Event {
        std::string Name;
        /// Since the test began.
        double Seconds;
    };

    /// Creates the folder. Log lines are kept from now until the recorder ends.
    explicit TestRecorder(std::filesystem::path folder);

    void RecordEvent(std::string name);
    void Log(std::string line);
    /// Saves a picture of the window as `<name>.png` in the folder. A later one of the same name replaces it.
    void TakeScreenshot(const std::string& name);

    const std::filesystem::path& Folder() const { return _folder; }
    const std::vector<Event>& Events() const { return _events; }
    std::vector<std::string> LogLines() const;
    const std::vector<std::string>& Screenshots() const { return _screenshots; }

    /// Writes events.txt and log.txt into the folder.
    void Save() const;

private:
    std::filesystem::path _folder;
    double _startedAt;
    std::vector<Event> _events;
    std::vector<std::string> _screenshots;
    mutable std::mutex _logMutex; // the log is written from any thread
    std::vector<std::string> _logLines;
    Vantor::Subscription _logged;
};

/// A name that is safe as one file name: letters, digits, '-', '_' and '.', and no leading dot.
std::string SafeFileName(std::string_view name);

} // namespace Client
