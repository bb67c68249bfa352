/*
 * Lists what a box can yield, with one row instantiated for each possible item. The contents come
 * from the loot producer of a chest or from the activation spawner of another box, and percentages
 * are worked out from the weights. Each row borrows a skeleton, and a fog when dusty, from the
 * pools, and both must be returned before the row is set up again.
 */
#include "client/board/popups/box_info_popup.h"

#include <cmath>

#include "client/app/pools/object_pool_extensions.h"
#include "client/board/items/fog.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/texts/loc_man.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Being a chest takes precedence over having a spawner. With neither, the error is logged and the
// popup shows its texts without rows.
std::vector<ProductOdds> ContentsOf(const ItemDefinition& box) {
    if (box.ChestFeatures->IsChest) return box.ChestFeatures->LootProducer->Odds();
    if (const auto& spawner = box.ActivationFeatures->ActivationSpawn) return spawner->Odds();

    CLog::Error("Box {0} spawner type not ManualSpawnRandomItem", box.ConfigKey);
    return {};
}

// A box that is not a chest lists its contents without percentages.
bool HasOddsToShow(const ChestFeatures& chest) {
    return chest.IsChest && !chest.IsInstantlyOpenedChest() && !chest.LootProducer.As<ConstantProducer>();
}

/// To one decimal; halves go to the even one.
float PercentageOf(int32_t weight, int64_t totalWeight) {
    // This also keeps a list whose weights are all zero from dividing by zero.
    if (weight < 1) return 0;
    // Rounded in tenths: 1 of 16 is 6.25 percent, 62.5 tenths, which rounds to 62 and gives 6.2.
    return std::nearbyint(static_cast<float>(weight) / static_cast<float>(totalWeight) * 100 * 10) * 0.1f;
}

} // namespace

void BoxInfoItem::Setup(const ItemDefinition& itemDefinition, bool showBackground, bool isDustyItem,
                        std::optional<float> odds) {
    // Must come first: setting up a skeleton overwrites the handler, and the earlier one could no
    // longer be returned.
    DisposeSkeleton();
    SetActive(_background, showBackground);
    SetupSkeleton(itemDefinition);
    if (isDustyItem) SetupFog();
    SetActive(_oddsGroup, odds.has_value());
    if (odds) _oddsLabel->SetText(QString::number(*odds, 'f', 1) + '%');
}

// The base calls this when the component is disabled, so the fog goes back along with the
// skeleton.
void BoxInfoItem::DisposeSkeleton() {
    DisposeFog();
    PooledSkeletonUiMergeItem::DisposeSkeleton();
}

// Runs after SetupSkeleton, because it also tints the item's own skeleton.
void BoxInfoItem::SetupFog() {
    _fog = ObjectPoolExtensions::GetFromPool(GameObjectPoolManager::Instance(), Fog::PoolTag, GetVisualParent());
    RequireComponent<AnimationRunner>(_fog)->HandleManualEvent(Fog::SetHalfFogEvent);
    SkeletonHandler()->SetPartiallyVisibleColor();
}

void BoxInfoItem::DisposeFog() {
    QQuickItem* fog = std::exchange(_fog, nullptr);
    const GameObjectPoolManager* pools = GameObjectPoolManager::Instance();
    // When the scene is taken down, the pools may have gone first.
    if (fog && pools && pools->IsActiveAndEnabled()) ObjectPoolExtensions::ReturnToPool(pools, Fog::PoolTag, fog);
}

void BoxInfoPopup::PopulateContent() {
    // Clears the rows of an earlier call, which would otherwise stay above the new ones.
    DisposeContent();
    Surroundings::NotifyDirector();

    const ItemDefinition& box = *MenuState().Item;
    const auto& hint = box.ChestFeatures->HintLocId;
    _targetItem->Setup(box, /*showBackground=*/false, /*isDustyItem=*/false);
    _descriptionText->SetText(LocMan::Get(hint && !hint->empty() ? *hint : "BoxInfo_ThisBoxMayContain"));
    _headerLabel->SetText(LocMan::Get("ItemCategory_" + box.PoolTag));

    const bool dusty = ProductionVisibility(box) == ItemVisibility::PartiallyVisible;
    const bool showsOdds = MenuState().OpenedFromShop && HasOddsToShow(*box.ChestFeatures);
    const std::vector<ProductOdds> contents = ContentsOf(box);
    int64_t totalWeight = 0;
    // Entries that give nothing count here although they get no row, so the percentages shown may
    // add up to less than 100: an item of weight 3 beside nothing of weight 1 shows 75.0%. The
    // 64-bit sum has room for many 32-bit weights.
    for (const ProductOdds& entry : contents) totalWeight += entry.Weight;

    for (const auto& [item, weight] : contents) {
        // A roll may also give nothing.
        if (!item || item->ConfigKey == ItemType::None) continue;

        const auto odds = showsOdds ? std::optional(PercentageOf(weight, totalWeight)) : std::nullopt;
        Instantiate<BoxInfoItem>(_childPrefab, _scrollListContent)->Setup(*item, /*showBackground=*/true, dusty, odds);
    }
}

// The target item stays with the popup and gives back just its skeleton, while the rows are
// destroyed.
void BoxInfoPopup::DisposeContent() {
    _headerLabel->SetText("");
    _descriptionText->SetText("");
    _targetItem->DisposeSkeleton();
    DestroyChildren(_scrollListContent);
}

} // namespace Client
