/*
 * Resolves a board's looks in two steps: from the board id to the prefab id in the player's
 * config, then from that id to the entry whose `assetPackId` has the same text. Both searches are
 * linear and stop at the first match. A miss in either step leads to the fallback template.
 */
#include "client/board/merge_board_library.h"

#include "logic/config/shared_game_config.h"
#include "logic/events/boards/board_info.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using Engine::Template;

namespace {

Template* FallBack(Template* fallback, MergeBoardId mergeBoardId, const PlayerModel& player) {
    // Looked up again just for the warning, where a missing id is logged as blank. The fallback is
    // optional, so the result may be null.
    const ConfigPrefabId prefabId = MergeBoardLibrary::GetPrefabId(mergeBoardId, player);
    CLog::Warning("[Fallback] [mergeBoardId={0}][prefabId={1}], using [fallback={2}]", mergeBoardId,
                  prefabId ? prefabId.ToString() : "", fallback ? fallback->url().fileName().toStdString() : "");
    return fallback;
}

} // namespace

ConfigPrefabId MergeBoardLibrary::GetPrefabId(MergeBoardId mergeBoardId, const PlayerModel& player) {
    for (const BoardInfo& board : player.Config().Boards.Values()) {
        if (board.BoardId == mergeBoardId) return board.BoardPrefabId;
    }
    return nullptr;
}

const ConfigPrefabEntry* MergeBoardLibrary::GetEntry(ConfigPrefabId assetPackId) const {
    // A board without a prefab id ends here, so it cannot match an entry whose `assetPackId` was
    // left blank.
    if (!assetPackId) return nullptr;

    for (const auto& entry : _configPrefabEntries) {
        if (entry->_assetPackId == assetPackId.ToString()) return entry;
    }
    return nullptr;
}

const ConfigPrefabEntry* MergeBoardLibrary::GetEntry(MergeBoardId mergeBoardId, const PlayerModel& player) const {
    return GetEntry(GetPrefabId(mergeBoardId, player));
}

Template* MergeBoardLibrary::GetBackgroundPrefab(MergeBoardId mergeBoardId, const PlayerModel& player) const {
    const ConfigPrefabEntry* entry = GetEntry(mergeBoardId, player);
    // The fallback stands in for a missing entry, not for an entry without a background, which
    // gives null and no warning.
    return entry ? entry->_boardBackgroundPrefab.Get() : FallBack(_fallbackBoardBackground, mergeBoardId, player);
}

Template* MergeBoardLibrary::GetTopPanelPrefab(MergeBoardId mergeBoardId, const PlayerModel& player) const {
    const ConfigPrefabEntry* entry = GetEntry(mergeBoardId, player);
    return entry ? entry->_topPanelPrefab.Get() : FallBack(_fallbackTopPanelPrefab, mergeBoardId, player);
}

} // namespace Client
