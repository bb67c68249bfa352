// Everything that is fixed about one kind of item: a row of the `Items` library, shared by all items of that kind.
#pragma once

#include <string_view>

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"
#include "sdk/core/math/fixed_point.h"

namespace GameLogic {

struct ActivationFeatures;
struct BoosterFeatures;
struct BubbleFeatures;
struct ChargesFeatures;
struct ChestFeatures;
struct CollectableFeatures;
struct ConsumableFeatures;
struct DecayFeatures;
struct MergeFeatures;
struct PortalFeatures;
struct SinkFeatures;
struct SpawnFeatures;
struct TimeContainerFeatures;

struct ItemDefinition : IGameConfigData<ItemType> {
    ItemType ConfigKey = ItemType::None;
    std::string PoolTag;
    Nullable<std::string> SkinName;
    /// From 1.
    int32_t LevelNumber = 0;
    bool Movable = false;
    F64 CostInDiamonds;

    // The config build leaves none of these null: a behaviour that the item lacks has features that switch it off.
    Shared<const GameLogic::MergeFeatures> MergeFeatures;
    Shared<const GameLogic::ActivationFeatures> ActivationFeatures;
    Shared<const GameLogic::SpawnFeatures> SpawnFeatures;
    Shared<const GameLogic::DecayFeatures> DecayFeatures;
    Shared<const GameLogic::ChestFeatures> ChestFeatures;
    Shared<const GameLogic::CollectableFeatures> CollectableFeatures;
    Shared<const GameLogic::BoosterFeatures> BoosterFeatures;
    Shared<const GameLogic::BubbleFeatures> BubbleFeatures;
    Shared<const GameLogic::SinkFeatures> SinkFeatures;
    Shared<const GameLogic::ConsumableFeatures> ConsumableFeatures;
    Shared<const GameLogic::PortalFeatures> PortalFeatures;
    Shared<const GameLogic::ChargesFeatures> ChargesFeatures;
    Shared<const TimeContainerFeatures> TimeContainer;

    Nullable<std::vector<std::string>> Tags = std::vector<std::string>();
    VantRef<MergeChainDefinition> MergeChainRef;
    /// Names of the `MergeResult` values that the player must confirm when dragging this item.
    Nullable<std::vector<std::string>> ConfirmableMergeResults = std::vector<std::string>();

    /// Null for an item outside any chain.
    Ptr<const MergeChainDefinition> MergeChain() const;
    /// `CostInDiamonds`, rounded up.
    int32_t GemValue() const { return F64::CeilToInt(CostInDiamonds); }
    bool HasTag(std::string_view tag) const;
    bool HasAnyTag(const std::vector<std::string>& tags) const;
};
VANT_DECLARE(ItemDefinition);

} // namespace GameLogic
