/*
 * Reads the board and shop sections of the event art file into two libraries, and answers lookups
 * by template type and prefab id. GetPrefab tries the entry of the id first and turns to Fallback
 * when that entry is absent, of another type or without its template file. Both libraries run the
 * same code and differ in their section, their tag and whether an empty id is looked up. The
 * returned pointers lead into the library's own lists, so they are valid only as long as it is.
 */
#include "client/events/hud/event_art_library.h"

#include <QJsonArray>

#include "client/app/assets/asset_library_extension.h"
#include "client/ui/art/art_file.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "sdk/core/exceptions.h"

namespace Client {

namespace {

using enum EventTemplateType;

// Used in both directions, by ReadType and TypeName. A new template type needs a row here: without
// one, ReadType throws on art entries that name it and TypeName gives "?".
constexpr std::pair<EventTemplateType, std::string_view> TypeNames[] = {
    {BoardEventButtonItem, "BoardEventButtonItem"},
    {ShopEventButtonItem, "ShopEventButtonItem"},
    {GarageCleanupHudButton, "GarageCleanupHudButton"},
    {SeasonalEventTeasePopup, "SeasonalEventTeasePopup"},
    {SeasonalEventIntroPopup, "SeasonalEventIntroPopup"},
    {SeasonalEventStartPopup, "SeasonalEventStartPopup"},
    {SeasonalEventInfoPopup, "SeasonalEventInfoPopup"},
    {SeasonalEventRewardInfoPopup, "SeasonalEventRewardInfoPopup"},
    {SeasonalEventRewardClaimPopup, "SeasonalEventRewardClaimPopup"},
    {SeasonalEventExtendPopup, "SeasonalEventExtendPopup"},
    {SeasonalBoardEventEndPopup, "SeasonalBoardEventEndPopup"},
    {SeasonalShopEventEndPopup, "SeasonalShopEventEndPopup"},
    {SeasonalEventChestInfoPopup, "SeasonalEventChestInfoPopup"},
    {EventShopPopup, "EventShopPopup"},
    {ToDoProgressBoardEventItem, "ToDoProgressBoardEventItem"},
    {ToDoBoardEventTaskItem, "ToDoBoardEventTaskItem"},
    {ToDoGarageCleanupEventItem, "ToDoGarageCleanupEventItem"},
    {BoardEventCheckmarkItem, "BoardEventCheckmarkItem"},
};

constexpr std::string_view TypeName(EventTemplateType type) {
    for (const auto& [known, name] : TypeNames) {
        if (known == type) return name;
    }
    return "?";
}

// The match is exact and case-sensitive. A missing type reads as an empty name, matches no row and
// throws too, so one bad entry stops the whole library from loading.
EventTemplateType ReadType(const QString& name) {
    for (const auto& [type, known] : TypeNames) {
        if (name.toStdString() == known) return type;
    }
    throw Vantor::InvalidDataException("Unknown event template type " + name.toStdString());
}

EventPrefab ReadPrefab(const QJsonValue& value) {
    return {.Type = ReadType(value[u"type"].toString()),
            .Template = value[u"template"].toString(),
            .Icon = value[u"icon"].toString()};
}

// A missing section or list reads as an empty array, which leaves a library without entries or
// fallbacks instead of an error. An entry without a prefabId gets the empty id.
EventPrefabLibrary ReadLibrary(QStringView section, std::string tag, bool lookUpEmptyIds) {
    const ArtFile file(u"event_art");
    const QJsonValue library = file[section];
    std::vector<EventPrefabLibrary::Entry> entries;
    for (const QJsonValue entry : library[u"entries"].toArray()) {
        entries.push_back({entry[u"prefabId"].toString().toStdString(), ReadPrefab(entry)});
    }
    std::vector<EventPrefab> fallbacks;
    for (const QJsonValue fallback : library[u"fallbacks"].toArray()) fallbacks.push_back(ReadPrefab(fallback));
    return {std::move(tag), lookUpEmptyIds, std::move(entries), std::move(fallbacks)};
}

// The service is asked for by type, so each library has a struct of its own to be told apart by.
struct StaticBoardEventLibrary {
    EventPrefabLibrary Library = ReadLibrary(u"boardEvents", "BoardEventLibrary", false);
};

// Here an empty id is searched like any other and can find an entry whose prefabId is empty; for
// board events it goes straight to the fallback.
struct StaticShopEventLibrary {
    EventPrefabLibrary Library = ReadLibrary(u"shopEvents", "ShopEventLibrary", true);
};

} // namespace

EventPrefabLibrary::EventPrefabLibrary(std::string tag, bool lookUpEmptyIds, std::vector<Entry> entries,
                                       std::vector<EventPrefab> fallbacks)
    : _tag(std::move(tag)),
      _lookUpEmptyIds(lookUpEmptyIds),
      _entries(std::move(entries)),
      _fallbacks(std::move(fallbacks)) {}

const EventPrefab* EventPrefabLibrary::GetPrefab(EventTemplateType type, const GameLogic::ConfigPrefabId& id) const {
    // A null id is never searched, whatever the flag says.
    const bool searched = id != nullptr && (_lookUpEmptyIds || !id.ToString().empty());
    if (!searched) return Fallback(type);

    const std::string text = id.ToString();
    // Only the first entry with the id is looked at: when its type differs, a later entry with the
    // same id is not tried.
    const auto entry = std::ranges::find(_entries, text, &Entry::PrefabId);
    if (entry == _entries.end()) return Fallback(type);
    // The template file is looked for at each call, so an entry whose file cannot be found gives
    // way to the fallback here, before anyone tries to instantiate it.
    if (entry->Prefab.Type != type || !Engine::Assets::Locate(entry->Prefab.Template, {"qml"})) return Fallback(type);
    return &entry->Prefab;
}

const EventPrefab* EventPrefabLibrary::Fallback(EventTemplateType type) const {
    return AssetLibraryExtension::FindFallback(
        _fallbacks, [type](const EventPrefab& fallback) { return fallback.Type == type; }, _tag, TypeName(type));
}

const EventPrefabLibrary& BoardEventLibrary() {
    return Engine::Service<StaticBoardEventLibrary>().Library;
}

const EventPrefabLibrary& ShopEventLibrary() {
    return Engine::Service<StaticShopEventLibrary>().Library;
}

} // namespace Client
