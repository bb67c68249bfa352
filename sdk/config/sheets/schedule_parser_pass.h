// The pass that reads the columns whose names start with "#" into the item's one schedule: its member of type
// `Owned<VantScheduleBase>` or `Shared<const VantScheduleBase>`. A row that leaves them all empty has no schedule.
#pragma once

#include <array>
#include <optional>

#include "sdk/config/sheets/parser_passes.h"
#include "sdk/features/schedules/vant_schedule.h"

namespace Vantor {

class VantScheduleParserPass final : public SpreadsheetParserPass {
public:
    SpreadsheetParsePrepareFeedback Prepare(const TypeInfo& itemType, const SheetRow& header,
                                            const SpreadsheetParseOptions& options, bool debugPrints) override;
    void ParseItem(ValueRef item, const SheetRow& row, const IGameConfigDataResolver* resolver) const override;

    /// Numbers with the units y, mo, d, h, m and s, separated by single spaces: "1d 12h". Blank text is no time.
    static VantCalendarPeriod ParsePeriod(std::string_view text);

private:
    enum Field { TimeMode, StartDate, StartTime, Duration, EndingSoon, Preview, Review, Recurrence, NumRepeats, Count };

    VantRecurringCalendarSchedule ParseSchedule(const SheetRow& row) const;

    const MemberInfo* _member = nullptr;
    std::array<std::optional<size_t>, Field::Count> _columns;
};

} // namespace Vantor
