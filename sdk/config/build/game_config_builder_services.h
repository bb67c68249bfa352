// What a config build needs of the program that hosts it: the sheets, and other files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/sheets/spreadsheet_content.h"
#include "sdk/core/async/task.h"
#include "sdk/core/collections/ordered_dictionary.h"

namespace Vantor {

using SheetsByName = OrderedDictionary<std::string, SpreadsheetContent>;

/// An object must outlive the tasks that it gives.
class GameConfigBuilderServices {
public:
    virtual ~GameConfigBuilderServices() = default;

    bool EnableDebugPrints = false;

    virtual Task<SpreadsheetContent> FetchGoogleSheetAsync(std::string sheetName) = 0;
    /// By default one sheet after the other.
    virtual Task<SheetsByName> BatchFetchGoogleSheetsAsync(std::vector<std::string> sheetNames);
    /// By default from the file system of the process.
    virtual Task<std::vector<uint8_t>> ReadLocalFileAsync(std::string path);

    /// The sheet is named by its path.
    Task<SpreadsheetContent> ReadLocalCsvSheetAsync(std::string path);
};

/// Takes each sheet from the file of its name, followed by ".csv", in one folder.
class CsvFolderBuilderServices final : public GameConfigBuilderServices {
public:
    explicit CsvFolderBuilderServices(std::string directory) : _directory(std::move(directory)) {}

    Task<SpreadsheetContent> FetchGoogleSheetAsync(std::string sheetName) override;

private:
    std::string _directory;
};

} // namespace Vantor
