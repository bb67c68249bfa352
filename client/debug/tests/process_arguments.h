// What a launch by a test harness asks of the game: whether to run the automated tests, and for which run and device.
#pragma once

#include <map>
#include <string>

#include "sdk/core/nullable.h"

namespace Client {

/// The extras that the game was launched with, by key. A key that is there without a value holds an empty text. On the
/// desktop they come from the command line (see `LaunchExtras::FromCommandLine`).
class LaunchExtras {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    LaunchExtras() = default;
    explicit LaunchExtras(Map extras) : _extras(std::move(extras)) {}

    /// The extras of the current launch; none unless the launcher set them.
    static LaunchExtras& Current();

    bool HasExtra(std::string_view key) const { return _extras.contains(key); }
    /// Null when the key is not there.
    Vantor::Nullable<std::string> GetStringExtra(std::string_view key) const;
    void Put(std::string key, std::string value = {}) { _extras.insert_or_assign(std::move(key), std::move(value)); }

private:
    Map _extras;
};

struct ProcessArguments {
    // The harness's keys: its prefix, then what each one is for.
    static constexpr std::string_view ARG_START_TESTS = "VELLMOOR_START_TESTS";
    static constexpr std::string_view ARG_TEST_RUN_ID = "VELLMOOR_TEST_RUN_ID";
    static constexpr std::string_view ARG_DEVICE_NAME = "VELLMOOR_DEVICE_NAME";

    bool RunAutomatedTests = false;
    Vantor::Nullable<std::string> TestRunId;
    Vantor::Nullable<std::string> DeviceName;
    /// Nothing reads it.
    std::string GameId = "Vorn3";

    /// Of the current launch.
    static ProcessArguments Read();
    /// The start key counts by its presence, whatever its value.
    static ProcessArguments Read(const LaunchExtras& extras);

    /// "RunAutomatedTests: True, TestRunId: 'run-7', DeviceName: ''".
    std::string ToString() const;
};

} // namespace Client
