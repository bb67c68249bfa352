// How strict the sheet parsers and the plain CSV readers are about columns that they have no use for, and which
// columns a sheet must have.
#pragma once

#include <string>
#include <string_view>

namespace Vantor {

enum class UnusedSheetColumnHandling { Ignore, Error };

struct SpreadsheetParseOptions {
    /// Marks the columns that no parser may use. Empty for none.
    std::string IgnoreColumnNamePrefix;
    UnusedSheetColumnHandling UnusedColumnHandling = UnusedSheetColumnHandling::Error;
};

struct CsvParseOptions {
    enum class Handling { Ignore, Error };

    /// Empty for none.
    std::string IgnoreMemberPrefix;
    Handling UnknownMemberHandling = Handling::Error;
    Handling ExtraCellHandling = Handling::Error;
};

/// Marks a member whose column a library sheet must have, and for which every row must give a value, as
/// `Field(Price, Attribute(RequiredColumn()))`: otherwise rows would quietly keep the member's default. A member named
/// `ConfigKey`, the row's key, is required anyway.
struct RequiredColumn {
    /// For a member whose default is what a row means by an empty cell.
    bool AllowsEmptyCells = false;
};

inline bool HasIgnorePrefix(std::string_view columnName, std::string_view prefix) {
    return !prefix.empty() && columnName.starts_with(prefix);
}

} // namespace Vantor
