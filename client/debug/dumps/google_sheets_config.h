// Which spreadsheet the game config is built from: named configurations of sheet documents, one of them selected.
// The config build tooling reads it; the game does not.
#pragma once

#include <string>
#include <vector>

namespace Client {

struct GoogleSheetSpec {
    /// "Configuration name"
    std::string ConfigurationName;
    /// "Google sheet ID"
    std::string GoogleSheetId;
};

class GoogleSheetsConfig {
public:
    /// The settings file's name in the resources folder, without its extension.
    static constexpr std::string_view AssetName = "GoogleSheetsConfig";

    std::string SelectedName = "Development";
    std::vector<GoogleSheetSpec> Configurations = {{"Development", "7pQrNs2Tu4VwXy6Za8Bc0De_Fg1Hi3Jk-Lm5No7Pq9Rs"}};

    /// Read once from "GoogleSheetsConfig.json" in the folder; throws "Cannot find GoogleSheetsConfig" without it.
    static const GoogleSheetsConfig& Instance(const std::string& resourcesFolder);
    /// Reads the settings; members that the file leaves out keep their defaults.
    static GoogleSheetsConfig FromJson(std::string_view text);

    /// The configuration that is selected; throws when none has its name.
    const GoogleSheetSpec& Active() const;
};

} // namespace Client
