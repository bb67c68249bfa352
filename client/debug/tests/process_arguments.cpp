/*
 * Turns the extras of a launch into the settings of an automated test run. `Read` without
 * arguments hands the extras of the process to the overload that does the work, so a caller can
 * also pass a set of its own. Extras have to be put in before the read, because the result holds
 * copies that later changes don't reach.
 */
#include "client/debug/tests/process_arguments.h"

#include "sdk/core/text/format.h"

namespace Client {

LaunchExtras& LaunchExtras::Current() {
    // The launch is one for the process.
    static LaunchExtras current;
    return current;
}

Vantor::Nullable<std::string> LaunchExtras::GetStringExtra(std::string_view key) const {
    const auto found = _extras.find(key);
    if (found == _extras.end()) return nullptr;
    return found->second;
}

ProcessArguments ProcessArguments::Read() {
    return Read(LaunchExtras::Current());
}

ProcessArguments ProcessArguments::Read(const LaunchExtras& extras) {
    ProcessArguments arguments;
    if (extras.HasExtra(ARG_START_TESTS)) arguments.RunAutomatedTests = true;
    if (extras.HasExtra(ARG_TEST_RUN_ID)) arguments.TestRunId = extras.GetStringExtra(ARG_TEST_RUN_ID);
    if (extras.HasExtra(ARG_DEVICE_NAME)) arguments.DeviceName = extras.GetStringExtra(ARG_DEVICE_NAME);
    return arguments;
}

// A missing id and an empty one print alike, as ''.
std::string ProcessArguments::ToString() const {
    return Vantor::Format("RunAutomatedTests: {0}, TestRunId: '{1}', DeviceName: '{2}'",
                          RunAutomatedTests ? "True" : "False", TestRunId.ValueOr({}), DeviceName.ValueOr({}));
}

} // namespace Client
