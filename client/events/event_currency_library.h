// The art of event currencies, by the asset pack that a currency's config row names: its icon, the name of its
// picture inside rich text and its templates. A currency without an entry gets the library's fallbacks, with a
// warning. The table is the "eventCurrencies" section of event_art.json.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "client/app/pools/object_pool_element.h"
#include "client/ui/art/sprite.h"
#include "logic/config/config_asset_pack_id.h"
#include "logic/events/event_ids.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

/// The kinds of template that a currency has.
enum class EventCurrencyTemplateType {
    /// The counter under the title bar.
    EventCurrencyItem,
    /// The picture that flies to the counter.
    EventCurrencyImage,
};

struct EventCurrencyPrefab {
    EventCurrencyTemplateType Type{};
    QString Template;

    bool operator==(const EventCurrencyPrefab&) const = default;
};

class EventCurrencyArtLibrary {
public:
    struct Entry {
        std::string AssetPackId;
        Sprite Icon;
        /// One for each kind of template at most; the first of a kind counts.
        std::vector<EventCurrencyPrefab> Prefabs;
        std::string FontSpriteName;
    };

    EventCurrencyArtLibrary(Sprite fallbackSprite, std::string fallbackFontSpriteName,
                            std::vector<EventCurrencyPrefab> fallbackPrefabs, std::vector<Entry> entries);

    /// The asset pack of the currency's config row, or null when there is no row.
    static GameLogic::ConfigAssetPackId GetAssetPackId(GameLogic::EventCurrencyId currencyId,
                                                       const GameLogic::PlayerModel& player);
    /// The first entry of the pack, or null.
    const Entry* GetEntry(const GameLogic::ConfigAssetPackId& assetPackId) const;

    Sprite GetSprite(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) const;
    std::string GetFontSpriteName(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) const;

    /// Null only when there is no fallback of the kind either.
    const EventCurrencyPrefab* GetPrefab(EventCurrencyTemplateType type, GameLogic::EventCurrencyId currencyId,
                                         const GameLogic::PlayerModel& player) const;
    const EventCurrencyPrefab* GetPrefab(EventCurrencyTemplateType type,
                                         const GameLogic::ConfigAssetPackId& assetPackId) const;

    /// The flying pictures of a reward of the currency, each made anew from its template. Null only when there is no
    /// fallback template either.
    std::shared_ptr<ElementPool> ImagePool(GameLogic::EventCurrencyId currencyId,
                                           const GameLogic::PlayerModel& player) const;

private:
    const EventCurrencyPrefab* Fallback(EventCurrencyTemplateType type) const;

    Sprite _fallbackSprite;
    std::string _fallbackFontSpriteName;
    std::vector<EventCurrencyPrefab> _fallbackPrefabs;
    std::vector<Entry> _entries;
};

/// The game's library.
const EventCurrencyArtLibrary& EventCurrencyLibrary();

} // namespace Client
