// Turns the ids by which board and shop events name their art into templates and their pictures. An id that is not
// given, or not listed, or listed for another kind of template, gets the library's fallback of the kind asked for,
// with a warning. The lists are in event_art.json.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "client/ui/art/sprite.h"
#include "logic/config/config_prefab_id.h"

namespace Client {

/// The kinds of template that the libraries hand out.
enum class EventTemplateType {
    BoardEventButtonItem,
    ShopEventButtonItem,
    GarageCleanupHudButton,
    SeasonalEventTeasePopup,
    SeasonalEventIntroPopup,
    SeasonalEventStartPopup,
    SeasonalEventInfoPopup,
    SeasonalEventRewardInfoPopup,
    SeasonalEventRewardClaimPopup,
    SeasonalEventExtendPopup,
    SeasonalBoardEventEndPopup,
    SeasonalShopEventEndPopup,
    SeasonalEventChestInfoPopup,
    EventShopPopup,
    /// The to-do list's rows: a board event's progress, each of its tasks, the garage clean-up.
    ToDoProgressBoardEventItem,
    ToDoBoardEventTaskItem,
    ToDoGarageCleanupEventItem,
    /// The mark on a board item that a task of the event wants.
    BoardEventCheckmarkItem,
};

/// A template and the picture that it shows.
struct EventPrefab {
    EventTemplateType Type{};
    QString Template;
    Sprite Icon;

    bool operator==(const EventPrefab&) const = default;
};

class EventPrefabLibrary {
public:
    struct Entry {
        std::string PrefabId;
        EventPrefab Prefab;
    };

    /// `lookUpEmptyIds`: whether an id whose text is empty is looked for like any other.
    EventPrefabLibrary(std::string tag, bool lookUpEmptyIds, std::vector<Entry> entries,
                       std::vector<EventPrefab> fallbacks);

    /// Only the first entry with the id counts. Null only when there is no fallback of the type either.
    const EventPrefab* GetPrefab(EventTemplateType type, const GameLogic::ConfigPrefabId& id) const;

private:
    const EventPrefab* Fallback(EventTemplateType type) const;

    std::string _tag;
    bool _lookUpEmptyIds;
    std::vector<Entry> _entries;
    std::vector<EventPrefab> _fallbacks;
};

/// The art of board events and of shop events.
const EventPrefabLibrary& BoardEventLibrary();
const EventPrefabLibrary& ShopEventLibrary();

} // namespace Client
