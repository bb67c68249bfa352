// Reads the game's texts: a folder of CSV files, each with a column of keys and one column for each language.
#pragma once

#include <string>
#include <vector>

#include "sdk/features/localization/localization_language.h"

namespace GameLogic {

/// The languages in the order of their columns. "\n" in a cell is a line break. Throws `InvalidDataException`, naming
/// the file, for a repeated key, a missing text or a header that differs from the first file's.
std::vector<Vantor::LocalizationLanguage> ReadTextSheets(const std::string& directory);

} // namespace GameLogic
