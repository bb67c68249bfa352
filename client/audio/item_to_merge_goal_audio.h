// The sound of a completed merge goal, by the tool item that the goal asked for.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "client/ui/sound/audio_tags.h"
#include "logic/board/item_type.h"

namespace Client::ItemToMergeGoalAudio {

/// In the order of the table.
const std::vector<std::pair<GameLogic::ItemType, AudioTags>>& definitions();
std::optional<AudioTags> Find(GameLogic::ItemType tool);

} // namespace Client::ItemToMergeGoalAudio
