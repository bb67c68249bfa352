// A dialogue: lines that are shown one after another, and what follows the last.
#pragma once

#include "logic/config/validatable.h"
#include "logic/player/story/dialog_item_info.h"
#include "logic/player/story/director_action.h"
#include "logic/player/story/music_entry_type.h"
#include "logic/player/story/story_ids.h"
#include "sdk/core/collections/ordered_dictionary.h"

namespace GameLogic {

VANT_STRING_ID(StoryElementId);

struct StoryElementInfo : IGameConfigData<StoryDefinitionId>, IValidatable {
    static constexpr int32_t NoMusicTrigger = -1;

    GameLogic::StoryDefinitionId StoryDefinitionId;
    /// Only the dialogue takes input while it plays.
    bool StealAllSteps = false;
    /// In playing order.
    Nullable<OrderedDictionary<DialogItemId, VantRef<DialogItemInfo>>> DialogItems;
    MusicEntryType Music{};
    /// The position of the line at which `Music` is requested.
    int32_t MusicTriggerIndex = 0;
    Nullable<DirectorActionList> CompleteActions;

    GameLogic::StoryDefinitionId ConfigKey() const { return StoryDefinitionId; }
    const DirectorActionList& OnComplete() const { return CompleteActions.OrEmpty(); }
    void Validate(const SharedGameConfig& config) const override;
};
VANT_DECLARE(StoryElementInfo);

struct StoryElementInfoSourceItem {
    GameLogic::StoryDefinitionId StoryDefinitionId;
    bool StealAllSteps = false;
    std::vector<VantRef<DialogItemInfo>> DialogItems;
    std::vector<std::string> CompleteAction;

    GameLogic::StoryDefinitionId ConfigKey() const { return StoryDefinitionId; }
    StoryElementInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(StoryElementInfoSourceItem);

} // namespace GameLogic
