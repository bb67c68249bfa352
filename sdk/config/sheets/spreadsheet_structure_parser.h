// Turns each row of a sheet into one member of a key-value structure. The rows are (name, value) with no header, or,
// below a header of the one cell "/Variant", (variant or nothing, name, value).
#pragma once

#include <string_view>
#include <vector>

#include "sdk/config/sheets/spreadsheet_library_parser.h"

namespace Vantor {

struct ConfigStructureMember {
    const Vantor::MemberInfo* MemberInfo;
    BoxedValue MemberValue;

    /// A value for the member of `Structure` with that name, whose type must be `Value`.
    template <class Structure, class Value>
    static ConfigStructureMember Of(std::string_view name, Value value) {
        BoxedValue boxed(TypeOf<Value>());
        boxed.Ref().template As<Value>() = std::move(value);
        return Of(TypeOf<Structure>(), name, std::move(boxed));
    }
    static ConfigStructureMember Of(const TypeInfo& structureType, std::string_view name, BoxedValue value);
};

struct VariantConfigStructureMember {
    ConfigStructureMember Member;
    /// "experiment/variant", or null for a baseline row.
    Nullable<std::string> VariantIdMaybe;
    SheetPlace Origin;
};

namespace SpreadsheetKeyValueStructureParser {

/// A member may come more than once; it is the builder that refuses this.
std::vector<VariantConfigStructureMember> ParseSheetWithExpandedVariants(const SpreadsheetContent& sheet,
                                                                         const TypeInfo& structureType,
                                                                         const SheetResolvers& resolvers = {});

} // namespace SpreadsheetKeyValueStructureParser
} // namespace Vantor
