/*
 * Resolves a decoration id to its icons in two steps: the player's config gives the asset pack,
 * and the pack's name gives the paths, which count only if an svg is found there. GetEntry reports
 * missing art as an empty optional, while GetIcon and GetHintIcon always return a sprite, if need
 * be a fallback.
 */
#include "client/map/decorations_library.h"

#include "engine/assets/assets.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client::DecorationsLibrary {

using namespace GameLogic;

namespace {

constexpr const char* Folder = "decorations";

bool Exists(const Sprite& sprite) {
    return Engine::Assets::Locate(sprite, {"svg"}).has_value();
}

Sprite WarnAndFallBack(DecorationId decorationId, ConfigAssetPackId pack, const char* fallback) {
    Vantor::CLog::Warning("[Fallback] [decorationId={0}][assetPackId={1}], using [fallback={2}]", decorationId, pack,
                          fallback);
    return fallback;
}

} // namespace

ConfigAssetPackId GetAssetPackId(DecorationId decorationId, const PlayerModel& player) {
    for (const DecorationInfo& row : player.Config().Decorations.Values()) {
        if (row.DecorationId == decorationId) return row.AssetPackId;
    }
    return nullptr;
}

std::optional<ConfigAssetPackEntry> GetEntry(ConfigAssetPackId assetPackId) {
    // Must come before Value() is read, since a decoration without a config row arrives here as
    // null.
    if (!assetPackId) return std::nullopt;

    const QString pack = QString::fromStdString(assetPackId.Value());
    // A pack named "fountain" gives "decorations/fountain" and "decorations/fountain_hint".
    ConfigAssetPackEntry entry{assetPackId, QString("%1/%2").arg(Folder, pack),
                               QString("%1/%2_hint").arg(Folder, pack)};
    // The icon is required and the hint is optional: a pack with only a hint picture yields no
    // entry at all.
    if (!Exists(entry.Icon)) return std::nullopt;
    if (!Exists(entry.HintIcon)) entry.HintIcon.clear();
    return entry;
}

std::optional<ConfigAssetPackEntry> GetEntry(DecorationId decorationId, const PlayerModel& player) {
    return GetEntry(GetAssetPackId(decorationId, player));
}

Sprite GetIcon(DecorationId decorationId, const PlayerModel& player) {
    const ConfigAssetPackId pack = GetAssetPackId(decorationId, player);
    if (const auto entry = GetEntry(pack)) return entry->Icon;
    return WarnAndFallBack(decorationId, pack, FallbackIcon);
}

Sprite GetHintIcon(DecorationId decorationId, const PlayerModel& player) {
    const ConfigAssetPackId pack = GetAssetPackId(decorationId, player);
    // A pack with an icon but no hint still has an entry, so the empty path is checked too.
    if (const auto entry = GetEntry(pack); entry && !entry->HintIcon.isEmpty()) return entry->HintIcon;
    return WarnAndFallBack(decorationId, pack, FallbackHintIcon);
}

} // namespace Client::DecorationsLibrary
