// Any text, taken as a CSV file and as a single cell, is parsed or refused with one of our own errors.

#include <span>

#include "sdk/config/cells/csv_reader.h"
#include "sdk/config/experiments/player_experiment_info.h"
#include "sdk/config/sheets/csv_tables.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/spreadsheet_structure_parser.h"
#include "sdk/core/bytes.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// The names are single letters so that the fuzzer soon finds the columns.
struct Row {
    std::string A;
    std::vector<std::string> B;
    char16_t C = 0;
    VantDuration D;
    VantScheduleTimeMode E = VantScheduleTimeMode::Utc;
    Nullable<double> F;
    std::vector<F32Vec2> G;
    F64 H;
    std::vector<int32_t> I;
    bool J = false;
    VantRef<PlayerExperimentInfo> K;
    VantTime L;
    Owned<VantScheduleBase> Schedule;
};
// `ParseAsCell` walks the members listed here and parses the same text once for each, so the mix
// of types decides which cell parsers are reached.
VANT_RECORD(Row, "Fuzz",
    Field(A), Field(B), Field(C), Field(D), Field(E), Field(F), Field(G), Field(H), Field(I), Field(J), Field(K),
    Field(L), Field(Schedule));

// The header and the first two cells of its row. The input goes on at `#StartTime`: "10:00:00"
// makes the row "Utc,2024-01-31,10:00:00".
constexpr std::string_view ScheduleRowStart =
    "#TimeMode,#StartDate,#StartTime,#Duration,#Recurrence,#NumRepeats,#Preview\nUtc,2024-01-31,";

// Catches only `Exception`; one of another type escapes and ends the run. Each parser gets its own
// call, so that a refusal by one does not keep the next from running.
void Tolerate(FunctionRef<void()> parse) {
    try {
        parse();
    } catch (const Exception&) {
    }
}

void ParseAsFile(std::string_view text) {
    using namespace GameConfigHelper;
    // Stands outside the inner `Tolerate` calls: a refusal here leaves the function, skips every
    // parser below, and is caught in `LLVMFuzzerTestOneInput`.
    const SpreadsheetContent sheet = ParseCsvToSpreadsheet("Sheet", text);
    Tolerate([&] { SpreadsheetLibraryParser::ParseSheet<PlayerExperimentId, Row>(sheet); });
    Tolerate([&] { SpreadsheetKeyValueStructureParser::ParseSheetWithExpandedVariants(sheet, TypeOf<Row>()); });
    Tolerate([&] { CsvReader::ReadStructArray<Row>(CsvStream("File", text)); });
    Tolerate([&] { FilterSelectedEnvironment("", sheet); });
    Tolerate([&] { SplitLanguageSheets(sheet, true, "A"); });
}

void ParseAsCell(std::string_view text) {
    for (const MemberInfo& member : TypeOf<Row>().Members) {
        // Each member gets a fresh box, a temporary that lives until `ParseCell` returns, so the
        // reference into it holds for the call.
        Tolerate([&] { CsvReader::ParseCell(BoxedValue(*member.Type).Ref(), text); });
    }
}

} // namespace
} // namespace Vantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vantor;
    const std::string_view text = AsText(std::span(data, size));
    ParseAsCell(text);
    Tolerate([&] { ParseAsFile(text); });
    // The joined string is a temporary too, and outlives the view that `ParseAsFile` takes of it.
    Tolerate([&] { ParseAsFile(std::string(ScheduleRowStart).append(text)); });
    return 0;
}
