// The cell syntaxes of the SDK's own value types.
#pragma once

#include <unordered_map>

#include "sdk/config/cells/config_parser.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

using CellSyntaxTable = std::unordered_map<const TypeInfo*, ConfigParser::ParseFunc>;

CellSyntaxTable BasicCellSyntaxes();

/// Seconds ("90", "1.5"), or values with units in any order ("1d 2h 30m 1.5s"), of which only seconds have fractions.
VantDuration ParseVantDuration(ConfigLexer& lexer);

} // namespace Vantor
