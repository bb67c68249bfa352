#include "logic/config/build/text_sheets.h"

#include <algorithm>

#include "sdk/config/sheets/csv_stream.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace GameLogic {

using namespace Vantor;

namespace {

void AddRow(std::vector<LocalizationLanguage>& languages, const SheetCells& row) {
    const std::string& key = row.front();
    if (row.size() != languages.size() + 1 || std::ranges::count(row, "") > 0) {
        throw InvalidDataException(Format("'{0}' does not have exactly one text for each language", QuotedValue(key)));
    }
    for (size_t column = 1; column < row.size(); ++column) {
        auto& translations = languages[column - 1].Translations;
        if (!translations.AddIfAbsent(TranslationId::FromString(key), ReplaceAll(row[column], "\\n", "\n"))) {
            throw InvalidDataException(Format("'{0}' has a text already", QuotedValue(key)));
        }
    }
}

void AddSheet(std::vector<LocalizationLanguage>& languages, CsvStream sheet) {
    const SheetCells header = sheet.ReadRow().value_or(SheetCells());
    if (header.size() < 2) throw InvalidDataException("the first line must be \"Key\" and the language ids");

    std::vector<LanguageId> ids;
    for (size_t column = 1; column < header.size(); ++column) ids.push_back(LanguageId::FromString(header[column]));
    if (languages.empty()) {
        for (const LanguageId id : ids) languages.push_back({id});
    }
    if (!std::ranges::equal(ids, languages, {}, {}, &LocalizationLanguage::LanguageId)) {
        throw InvalidDataException("its languages are not those of the other files");
    }

    while (const auto row = sheet.ReadRow()) {
        if (!row->empty() && *row != SheetCells{""}) AddRow(languages, *row);
    }
}

} // namespace

std::vector<LocalizationLanguage> ReadTextSheets(const std::string& directory) {
    std::vector<LocalizationLanguage> languages;
    for (const std::string& name : FileSystem::Current().ListFiles(directory)) {
        if (!name.ends_with(".csv")) continue;
        try {
            const std::string text = FileSystem::Current().ReadAllText(JoinPath(directory, name));
            AddSheet(languages, CsvStream(name, text, ','));
        } catch (const Exception& error) {
            throw InvalidDataException(Format("Text sheet {0}: {1}", name, error.Message()));
        }
    }
    return languages;
}

} // namespace GameLogic
