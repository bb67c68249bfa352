// The art of decorations: each config row names an asset pack, whose icon is `decorations/<asset pack>` and whose hint
// icon, when the pack has one, `decorations/<asset pack>_hint`. A decoration without a pack or without art falls back,
// with a warning.
#pragma once

#include <optional>

#include "client/ui/art/sprite.h"
#include "logic/config/config_asset_pack_id.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/vocabulary.h"

namespace Client::DecorationsLibrary {

struct ConfigAssetPackEntry {
    GameLogic::ConfigAssetPackId AssetPackId;
    Sprite Icon;
    /// Empty when the pack has none.
    Sprite HintIcon;
};

constexpr const char* FallbackIcon = "icons/gift";
constexpr const char* FallbackHintIcon = "icons/star";

/// Of the first row of the player's config with the id; null without one.
GameLogic::ConfigAssetPackId GetAssetPackId(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player);
std::optional<ConfigAssetPackEntry> GetEntry(GameLogic::ConfigAssetPackId assetPackId);
std::optional<ConfigAssetPackEntry> GetEntry(GameLogic::DecorationId decorationId,
                                             const GameLogic::PlayerModel& player);

Sprite GetIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player);
Sprite GetHintIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player);

} // namespace Client::DecorationsLibrary
