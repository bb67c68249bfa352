/*
 * Runs lists of story actions and builds them from the text of sheet cells. Parsing chooses the
 * kind by the first word and converts the remaining words to its arguments, so a bad cell throws
 * while it is parsed rather than when the story reaches it. Running goes through the common
 * interface and hands the same context to each action.
 */
#include "logic/player/story/director_action.h"

#include "logic/board/items/item_definition.h"
#include "logic/config/build/config_extensions.h"
#include "logic/player/hotspots/hotspot_actions.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/story/director_actions.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IDirectorAction, "GameLogic.Player.Director");

// Has no state, so one instance serves as the default context of `RunActions`.
const EmptyDirectorActionContext EmptyDirectorActionContext::Instance;

void RunActions(const Nullable<DirectorActionList>& actions, PlayerModel& player,
                const IDirectorActionContext& context) {
    // An action that throws ends the loop: the earlier ones have already run, the later ones do
    // not.
    for (const auto& action : actions.OrEmpty()) action->Run(player, context);
}

Shared<const IDirectorAction> ParseAction(std::string_view text) {
    const std::vector<std::string_view> words = Split(text, ' ');
    const std::string_view actionType = words.at(0);
    const size_t argumentCount = words.size() - 1;

    // Comes before the argument check, since this kind needs none.
    if (actionType == "None") return MakeShared<NoAction>();
    // Guards the read of `words[1]`. A lone "TriggerVideo" skips this block and ends at the
    // exception below.
    if (argumentCount >= 1) {
        const std::string_view id = words[1];
        if (actionType == "DelayFinalizationToBoard")
            return MakeShared<DelayFinalizationToBoard>(MergeBoardId::FromString(id));
        if (actionType == "TriggerDialogue") return MakeShared<TriggerDialogue>(StoryDefinitionId::FromString(id));
        if (actionType == "TriggerVideo") return MakeShared<TriggerVideo>(VideoId::FromString(id));
        if (actionType == "TriggerSlideShow") return MakeShared<TriggerSlideShow>(SlideShowId::FromString(id));
        if (actionType == "DiscoverMergeChain") return MakeShared<DiscoverMergeChain>(MergeChainId::FromString(id));
        if (actionType == "MarkDirectorGroupComplete")
            return MakeShared<MarkDirectorGroupComplete>(ConfigExtensions::ParseEnum<DCGroupId>(id));
    }
    // Needs exactly a board, an item type, a text and a duration; with three or five arguments it
    // throws below.
    if (actionType == "ReplaceItems" && argumentCount == 4) {
        const auto boardId = MergeBoardId::FromString(words[1]);
        const auto replacement = VantRef<ItemDefinition>::FromKey(ConfigExtensions::ParseEnum<ItemType>(words[2]));
        return MakeShared<ReplaceItemsOnBoard>(boardId, replacement, std::string(words[3]),
                                               ConfigExtensions::ParseDuration(words[4]));
    }
    throw ArgumentOutOfRangeException(
        Format("'{0}' is no director action, or has the wrong arguments", QuotedValue(text)), "actionType");
}

DirectorActionList ParseActions(const std::vector<std::string>& texts) {
    DirectorActionList actions;
    for (const std::string& text : texts) {
        // An empty text has to be skipped here, because `ParseAction` throws on it.
        if (!text.empty()) actions.push_back(ParseAction(text));
    }
    return actions;
}

} // namespace GameLogic
