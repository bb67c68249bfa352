/*
 * Merges the CSV files of a folder into one list of languages. The files share that list and a map
 * of the keys seen so far: the first header sets the languages and their order, later headers must
 * match it, and a key may occur only once across all the files. Errors on the way leave as
 * `InvalidDataException` with the file's name in front.
 */
#include "logic/config/build/text_sheets.h"

#include <algorithm>
#include <map>

#include "sdk/config/sheets/csv_stream.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace GameLogic {

using namespace Vantor;

namespace {

// Where each key has its text, so that a second row of it can name the first.
using KeyPlaces = std::map<std::string, SheetPlace, std::less<>>;

void AddRow(std::vector<LocalizationLanguage>& languages, const SheetCells& row, const SheetPlace& place,
            KeyPlaces& keyPlaces) {
    const std::string& key = row.front();
    const auto missing = std::ranges::find(row, "");
    if (row.size() != languages.size() + 1 || missing != row.end()) {
        // Columns count from 0. The first empty cell is blamed if there is one, or else the first
        // that is lacking or in excess. With two languages, a row of two filled cells blames
        // column 2, and a row of five blames column 3.
        const size_t column = missing != row.end() ? missing - row.begin() : std::min(row.size(), languages.size() + 1);
        SheetPlace{place.SheetName, place.RowNumber, column}.Throw(
            Format("'{0}' does not have exactly one text for each language", QuotedValue(key)));
    }
    const SheetPlace keyPlace{place.SheetName, place.RowNumber, 0};
    if (const auto first = keyPlaces.find(key); first != keyPlaces.end()) {
        keyPlace.Throw(Format("'{0}' has a text already, in {1}", QuotedValue(key), first->second));
    }
    keyPlaces.emplace(key, keyPlace);
    // Column 0 is the key, so the text in column 1 belongs to the language at index 0.
    for (size_t column = 1; column < row.size(); ++column) {
        auto& translations = languages[column - 1].Translations;
        translations.Add(TranslationId::FromString(key), ReplaceAll(row[column], "\\n", "\n"));
    }
}

void AddSheet(std::vector<LocalizationLanguage>& languages, CsvStream sheet, KeyPlaces& keyPlaces) {
    const SheetCells header = sheet.ReadRow().value_or(SheetCells());
    const SheetPlace headerPlace{sheet.Name(), 1};
    if (header.size() < 2) headerPlace.Throw("the first line must be \"Key\" and the language ids");

    std::vector<LanguageId> ids;
    for (size_t column = 1; column < header.size(); ++column) ids.push_back(LanguageId::FromString(header[column]));
    if (languages.empty()) {
        for (const LanguageId id : ids) languages.push_back({id});
    }
    // The order counts too, since a text finds its language by position alone: `Key,en,fr` does
    // not match `Key,fr,en`.
    if (!std::ranges::equal(ids, languages, {}, {}, &LocalizationLanguage::LanguageId)) {
        headerPlace.Throw("its languages are not those of the other files");
    }

    // Blank rows are skipped but still counted, so the numbers of the rows after them hold.
    for (size_t line = 2; const auto row = sheet.ReadRow(); ++line) {
        if (!row->empty() && *row != SheetCells{""}) AddRow(languages, *row, {sheet.Name(), line}, keyPlaces);
    }
}

} // namespace

std::vector<LocalizationLanguage> ReadTextSheets(const std::string& directory) {
    std::vector<LocalizationLanguage> languages;
    KeyPlaces keyPlaces;
    for (const std::string& name : FileSystem::Current().ListFiles(directory)) {
        if (!name.ends_with(".csv")) continue;
        try {
            const std::string text = FileSystem::Current().ReadAllText(JoinPath(directory, name));
            AddSheet(languages, CsvStream(name, text, ','), keyPlaces);
        } catch (const Exception& error) {
            throw InvalidDataException(Format("Text sheet {0}: {1}", name, error.Message()));
        }
    }
    return languages;
}

} // namespace GameLogic
