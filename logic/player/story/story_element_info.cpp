/*
 * Builds a dialogue from its source row and checks that its lines exist. ToConfigData copies the
 * references to the lines without following them; Validate follows them later, against the
 * finished config.
 */
#include "logic/player/story/story_element_info.h"

#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(StoryElementInfo, "GameLogic.Story",
    Member(1, StoryDefinitionId),
    Member(2, StealAllSteps),
    Member(3, DialogItems),
    Member(4, Music),
    Member(5, MusicTriggerIndex),
    Member(6, CompleteActions));

// Only the key column is marked as required. There is no column for music.
VANT_RECORD(StoryElementInfoSourceItem, "GameLogic.Story",
    Field(StoryDefinitionId, Attribute(RequiredColumn())),
    Field(StealAllSteps),
    Field(DialogItems),
    Field(CompleteAction));

void StoryElementInfo::Validate(const SharedGameConfig& config) const {
    // A line has no rules of its own, but following the reference throws when it leads nowhere.
    for (const auto& [id, line] : DialogItems.OrEmpty()) line.Ref();
}

StoryElementInfo StoryElementInfoSourceItem::ToConfigData(IConfigurationResolver& resolver) const {
    StoryElementInfo element;
    element.StoryDefinitionId = StoryDefinitionId;
    element.StealAllSteps = StealAllSteps;
    // The dictionary is created even when the row has no lines, so a converted element holds an
    // empty one and not null.
    auto& lines = element.DialogItems.Emplace();
    for (const VantRef<DialogItemInfo>& line : DialogItems) lines.Add(line.Key(), line);
    element.Music = MusicEntryType::None;
    // The field's own default is 0, which is a different value from the -1 that stands for no
    // trigger, so it has to be set here.
    element.MusicTriggerIndex = StoryElementInfo::NoMusicTrigger;
    element.CompleteActions = ParseActions(CompleteAction);
    return element;
}

} // namespace GameLogic
