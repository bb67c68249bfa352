/*
 * Turns a board event's sheet row into the BoardEventInfo that the game uses. The record lists the
 * columns that are read, and ToConfigData moves them over in three steps: the inherited columns,
 * the shared settings as one block, and then the members that are required or named differently.
 * Whether the values fit together is left to BoardEventInfo::Validate.
 */
#include "logic/events/board_events/board_event_source.h"

#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/player/properties/player_segment_info.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/features/schedules/vant_schedule.h"

namespace GameLogic {

// A new setting needs a Field here as well as a Member in the BoardEventInfo registration.
VANT_RECORD(BoardEventSource, "Code.GameLogic.GameEvents",
    Field(EventId, Attribute(RequiredColumn())),
    Field(DisplayName),
    Field(Description),
    Field(IsEnabled),
    Field(Segments),
    Field(Schedule),
    Field(Lifetime),
    Field(Cooldown),
    Field(Currency),
    Field(Board),
    Field(InitialTask),
    Field(Tasks),
    Field(Levels),
    Field(PortalItem),
    Field(NameLocalizationId),
    Field(DescLocalizationId),
    Field(BoardShopPlacementId),
    Field(MaxExtensions),
    Field(ExtensionDuration),
    Field(ExtensionReviewDuration),
    Field(ExtensionInAppProduct),
    Field(ExtensionPurchaseSafetyMargin),
    Field(HintedShopEvent),
    Field(StartDialogue),
    Field(InfoPopupId),
    Field(StartPopupId),
    Field(TeasePopupId),
    Field(IntroPopupId),
    Field(ExtendPopupId),
    Field(EndPopupId),
    Field(HudButtonId),
    Field(RewardInfoPopupId),
    Field(RewardClaimPopupId),
    Field(RewardChestPopupId),
    Field(TaskProgressionId),
    Field(TaskGoalItemId),
    Field(TaskItemCheckmarkId),
    Field(VisualiseEventPoints));

BoardEventInfo BoardEventSource::ToConfigData(IConfigurationResolver&) const {
    BoardEventInfo info;
    FillIn(info);
    // Assigns only the BoardEventSettings part of the row, so a member added to that struct is
    // copied without a new line here.
    static_cast<BoardEventSettings&>(info) = *this;
    info.EventId = Required(EventId, "eventId");
    info.DisplayName = Required(DisplayName, "displayName");
    info.Description = Required(Description, "description");
    info.Levels = Required(Levels, "eventLevels");
    info.BoardInfo = Board;
    info.EventInitTask = InitialTask;
    // An empty column becomes an empty list. Board and InitialTask may stay null, which the model
    // takes as no board of its own and no opening task.
    info.EventTasks = Tasks.OrEmpty();
    info.StartEventDialogue = StartDialogue;
    return info;
}

} // namespace GameLogic
