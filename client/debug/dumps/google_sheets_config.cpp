/*
 * Reads the named spreadsheet configurations from a JSON file and picks out the selected one.
 * `Instance` loads the file through `FromJson` and caches the result for the process, while
 * `Active` searches by name at each call.
 */
#include "client/debug/dumps/google_sheets_config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Vantor;

GoogleSheetsConfig GoogleSheetsConfig::FromJson(std::string_view text) {
    const nlohmann::json file = nlohmann::json::parse(text);
    GoogleSheetsConfig config;
    if (file.contains("SelectedName")) config.SelectedName = file.at("SelectedName").get<std::string>();
    if (file.contains("Configurations")) {
        // The file's list replaces the built-in configuration instead of adding to it; an empty
        // list leaves none, and `Active` then throws.
        config.Configurations.clear();
        for (const nlohmann::json& entry : file.at("Configurations")) {
            // A missing member becomes an empty string, not an error.
            config.Configurations.push_back({entry.value("ConfigurationName", ""), entry.value("GoogleSheetId", "")});
        }
    }
    return config;
}

const GoogleSheetsConfig& GoogleSheetsConfig::Instance(const std::string& resourcesFolder) {
    static std::optional<GoogleSheetsConfig> instance;
    // After the first success `resourcesFolder` is ignored, even if it differs. A failed load
    // stores nothing, so the next call tries again.
    if (instance) return *instance;
    const std::string path = JoinPath(resourcesFolder, std::string(AssetName) + ".json");
    if (!FileSystem::Current().FileExists(path)) throw InvalidOperationException("Cannot find GoogleSheetsConfig");
    instance = FromJson(FileSystem::Current().ReadAllText(path));
    return *instance;
}

const GoogleSheetSpec& GoogleSheetsConfig::Active() const {
    // The names must match exactly, and the first of several equal names wins.
    const auto found = std::ranges::find(Configurations, SelectedName, &GoogleSheetSpec::ConfigurationName);
    if (found == Configurations.end()) throw InvalidOperationException("Sequence contains no matching element");
    return *found;
}

} // namespace Client
