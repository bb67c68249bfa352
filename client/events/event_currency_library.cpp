/*
 * Finds the icon, font sprite and templates that belong to an event currency. The player's config
 * maps the currency to an asset pack, and the pack's id selects an entry read from the `event_art`
 * file; where a step finds nothing, the library's fallback is used. The library is built once
 * inside a service and is only read after that, so the pointers that its lookups give into its
 * lists stay valid as long as it lives.
 */
#include "client/events/event_currency_library.h"

#include <QJsonArray>

#include "client/app/assets/asset_library_extension.h"
#include "client/app/pools/event_object_pool.h"
#include "client/events/hud/event_currency_image.h"
#include "client/ui/art/art_file.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "engine/graphics/picture.h"
#include "engine/scene/templates.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_currency_info.h"
#include "logic/player/player_model.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using Vantor::CLog;

namespace {

constexpr std::string_view LogTag = "EventCurrencyLibrary";

// Read in both directions: `ReadPrefabs` goes from name to type, `TypeName` from type to name. A
// new type needs a row here, or its name in the art file makes loading throw.
constexpr std::pair<EventCurrencyTemplateType, std::string_view> TypeNames[] = {
    {EventCurrencyTemplateType::EventCurrencyItem, "EventCurrencyItem"},
    {EventCurrencyTemplateType::EventCurrencyImage, "EventCurrencyImage"},
};

constexpr std::string_view TypeName(EventCurrencyTemplateType type) {
    for (const auto& [known, name] : TypeNames) {
        if (known == type) return name;
    }
    return "?";
}

// A value that isn't an array counts as an empty list, while an unknown type name throws and so
// stops the whole library from being built.
std::vector<EventCurrencyPrefab> ReadPrefabs(const QJsonValue& list) {
    std::vector<EventCurrencyPrefab> prefabs;
    for (const QJsonValue prefab : list.toArray()) {
        const std::string name = prefab[u"type"].toString().toStdString();
        const auto type =
            std::ranges::find(TypeNames, name, &std::pair<EventCurrencyTemplateType, std::string_view>::second);
        if (type == std::end(TypeNames))
            throw Vantor::InvalidDataException("Unknown event currency template type " + name);
        prefabs.push_back({type->first, prefab[u"template"].toString()});
    }
    return prefabs;
}

struct StaticEventCurrencyLibrary {
    // Built by the initializer, so the library is complete as soon as the service exists. The
    // entries keep the file's order, which decides between two with the same pack id: `GetEntry`
    // takes the first.
    EventCurrencyArtLibrary Library = [] {
        const ArtFile file(u"event_art");
        const QJsonValue section = file[u"eventCurrencies"];
        std::vector<EventCurrencyArtLibrary::Entry> entries;
        for (const QJsonValue entry : section[u"entries"].toArray()) {
            entries.push_back({.AssetPackId = entry[u"assetPackId"].toString().toStdString(),
                               .Icon = entry[u"sprite"].toString(),
                               .Prefabs = ReadPrefabs(entry[u"prefabs"]),
                               .FontSpriteName = entry[u"fontSpriteName"].toString().toStdString()});
        }
        return EventCurrencyArtLibrary(section[u"fallbackSprite"].toString(),
                                       section[u"fallbackFontSpriteName"].toString().toStdString(),
                                       ReadPrefabs(section[u"fallbackPrefabs"]), std::move(entries));
    }();
};

} // namespace

EventCurrencyArtLibrary::EventCurrencyArtLibrary(Sprite fallbackSprite, std::string fallbackFontSpriteName,
                                                 std::vector<EventCurrencyPrefab> fallbackPrefabs,
                                                 std::vector<Entry> entries)
    : _fallbackSprite(std::move(fallbackSprite)),
      _fallbackFontSpriteName(std::move(fallbackFontSpriteName)),
      _fallbackPrefabs(std::move(fallbackPrefabs)),
      _entries(std::move(entries)) {}

// Null when the config doesn't know the currency; `GetEntry` accepts that and finds no entry.
ConfigAssetPackId EventCurrencyArtLibrary::GetAssetPackId(EventCurrencyId currencyId, const PlayerModel& player) {
    const EventCurrencyInfo* row = player.Config().EventCurrencies.TryGetValue(currencyId);
    return row ? row->AssetPackId : nullptr;
}

const EventCurrencyArtLibrary::Entry* EventCurrencyArtLibrary::GetEntry(const ConfigAssetPackId& assetPackId) const {
    if (!assetPackId) return nullptr;
    const auto entry = std::ranges::find(_entries, assetPackId.ToString(), &Entry::AssetPackId);
    // The result points into `_entries`, so the caller must not keep it beyond the library.
    return entry == _entries.end() ? nullptr : &*entry;
}

Sprite EventCurrencyArtLibrary::GetSprite(EventCurrencyId currencyId, const PlayerModel& player) const {
    const ConfigAssetPackId pack = GetAssetPackId(currencyId, player);
    // An entry's icon is returned as it is, even when empty; the fallback and its warning are for
    // a currency without an entry.
    if (const Entry* entry = GetEntry(pack)) return entry->Icon;
    CLog::Warning("[Fallback] [eventCurrencyId={0}][assetPackId={1}], using [fallback={2}]", currencyId, pack,
                  _fallbackSprite.toStdString());
    return _fallbackSprite;
}

std::string EventCurrencyArtLibrary::GetFontSpriteName(EventCurrencyId currencyId, const PlayerModel& player) const {
    const ConfigAssetPackId pack = GetAssetPackId(currencyId, player);
    // The same lookup as for the sprite, but with a fallback of its own.
    if (const Entry* entry = GetEntry(pack)) return entry->FontSpriteName;
    CLog::Warning("[Fallback] [eventCurrencyId={0}][assetPackId={1}], using [fallback={2}]", currencyId, pack,
                  _fallbackFontSpriteName);
    return _fallbackFontSpriteName;
}

const EventCurrencyPrefab* EventCurrencyArtLibrary::GetPrefab(EventCurrencyTemplateType type,
                                                              EventCurrencyId currencyId,
                                                              const PlayerModel& player) const {
    // A currency missing from the config goes straight to the fallback, without a search by pack.
    if (!player.Config().EventCurrencies.TryGetValue(currencyId)) return Fallback(type);
    return GetPrefab(type, GetAssetPackId(currencyId, player));
}

const EventCurrencyPrefab* EventCurrencyArtLibrary::GetPrefab(EventCurrencyTemplateType type,
                                                              const ConfigAssetPackId& assetPackId) const {
    if (const Entry* entry = GetEntry(assetPackId)) {
        const auto prefab = std::ranges::find(entry->Prefabs, type, &EventCurrencyPrefab::Type);
        // Being listed is not enough: the template must also be found as a `qml` asset. An entry
        // that names a template which can't be located ends up with the fallback, just like one
        // that doesn't list the type.
        if (prefab != entry->Prefabs.end() && Engine::Assets::Locate(prefab->Template, {"qml"})) return &*prefab;
    }
    return Fallback(type);
}

// Makes a pool whose elements are created from the currency's image template. Null when neither
// the entry nor the fallbacks have one, so callers must check.
std::shared_ptr<ElementPool> EventCurrencyArtLibrary::ImagePool(EventCurrencyId currencyId,
                                                                const PlayerModel& player) const {
    const EventCurrencyPrefab* image = GetPrefab(EventCurrencyTemplateType::EventCurrencyImage, currencyId, player);
    if (!image) return nullptr;
    // Currencies share the template, each with its own icon; the template's picture is the fallback's.
    const Entry* entry = GetEntry(GetAssetPackId(currencyId, player));
    // The template's name and the icon are captured as copies, since the pool may call this long
    // after the lookup. Without an entry the icon is empty, and the template's picture stays as it
    // is.
    return std::make_shared<EventObjectPool>([name = image->Template, icon = entry ? entry->Icon : Sprite()] {
        QQuickItem* made = Engine::Instantiate(name);
        // Only a root item that is a `Picture` gets the icon; any other root is left unchanged.
        if (auto* picture = qobject_cast<Engine::Picture*>(made); picture && !icon.isEmpty()) picture->SetSource(icon);
        // The template must carry an `EventCurrencyImage`, because the pool works with that
        // component's element.
        return Engine::RequireComponent<EventCurrencyImage>(made)->PoolElement();
    });
}

// Picks the fallback by type alone. The log tag and the type's name go along to identify the
// request.
const EventCurrencyPrefab* EventCurrencyArtLibrary::Fallback(EventCurrencyTemplateType type) const {
    return AssetLibraryExtension::FindFallback(
        _fallbackPrefabs, [type](const EventCurrencyPrefab& fallback) { return fallback.Type == type; }, LogTag,
        TypeName(type));
}

// The first call reads the art file, so an error in that file surfaces there.
const EventCurrencyArtLibrary& EventCurrencyLibrary() {
    return Engine::Service<StaticEventCurrencyLibrary>().Library;
}

} // namespace Client
