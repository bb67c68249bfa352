// The looks of the boards: which background and which top panel go with the `BoardPrefabId` of a board's config row.
#pragma once

#include "engine/scene/component.h"
#include "logic/board/merge_board_id.h"
#include "logic/config/config_prefab_id.h"

namespace Client {

class ConfigPrefabEntry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MergeBoardEntry)
    ENGINE_STRING(assetPackId)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, boardBackgroundPrefab)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, topPanelPrefab)

    friend class MergeBoardLibrary;
};

class MergeBoardLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, fallbackBoardBackground)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, fallbackTopPanelPrefab)
    ENGINE_REFERENCES(Client::ConfigPrefabEntry, configPrefabEntries)

public:
    /// Null for a board without a row, or a row without an id.
    static GameLogic::ConfigPrefabId GetPrefabId(GameLogic::MergeBoardId mergeBoardId,
                                                 const GameLogic::PlayerModel& player);

    /// The first that matches, or null.
    const ConfigPrefabEntry* GetEntry(GameLogic::ConfigPrefabId assetPackId) const;
    const ConfigPrefabEntry* GetEntry(GameLogic::MergeBoardId mergeBoardId, const GameLogic::PlayerModel& player) const;

    /// The entry's template, even if it has none. Without an entry, the fallback and a warning.
    Engine::Template* GetBackgroundPrefab(GameLogic::MergeBoardId mergeBoardId,
                                          const GameLogic::PlayerModel& player) const;
    Engine::Template* GetTopPanelPrefab(GameLogic::MergeBoardId mergeBoardId,
                                        const GameLogic::PlayerModel& player) const;
};

} // namespace Client
