// The sheet row of a board event.
#pragma once

#include <vector>

#include "logic/events/board_events/board_event_info.h"
#include "logic/events/event_sheet_rows.h"

namespace GameLogic {

// Columns that the finished event holds under the same name and type belong in BoardEventSettings.
// The ones declared here each need their own line in ToConfigData.
struct BoardEventSource : ExtendableGameEventColumns, BoardEventSettings {
    GameLogic::EventId EventId;
    VantRef<BoardInfo> Board;
    VantRef<EventTaskInfo> InitialTask;
    Nullable<std::vector<VantRef<EventTaskInfo>>> Tasks;
    StoryDefinitionId StartDialogue;

    BoardEventInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(BoardEventSource);

} // namespace GameLogic
