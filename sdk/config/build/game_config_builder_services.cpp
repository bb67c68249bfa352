/*
 * Fetches sheets and local files for a build and parses CSV bytes into sheets; the folder service
 * answers a sheet request by reading a CSV file through the same local file call.
 */
#include "sdk/config/build/game_config_builder_services.h"

#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/files/file_util.h"

namespace Vantor {

Task<SheetsByName> GameConfigBuilderServices::BatchFetchGoogleSheetsAsync(std::vector<std::string> sheetNames) {
    SheetsByName sheets;
    // Sheets are fetched one after another; a name listed twice is fetched twice and the later
    // result is kept.
    for (const std::string& name : sheetNames) sheets.AddOrReplace(name, co_await FetchGoogleSheetAsync(name));
    co_return sheets;
}

Task<std::vector<uint8_t>> GameConfigBuilderServices::ReadLocalFileAsync(std::string path) {
    return FileUtil::ReadAllBytesAsync(path);
}

Task<SpreadsheetContent> GameConfigBuilderServices::ReadLocalCsvSheetAsync(std::string path) {
    const std::vector<uint8_t> bytes = co_await ReadLocalFileAsync(path);
    co_return GameConfigHelper::ParseCsvToSpreadsheet(path, bytes);
}

Task<SpreadsheetContent> CsvFolderBuilderServices::FetchGoogleSheetAsync(std::string sheetName) {
    // A sheet called Items is read from Items.csv in the folder, yet parsed under its sheet name.
    const std::vector<uint8_t> bytes = co_await ReadLocalFileAsync(JoinPath(_directory, sheetName + ".csv"));
    co_return GameConfigHelper::ParseCsvToSpreadsheet(sheetName, bytes);
}

} // namespace Vantor
