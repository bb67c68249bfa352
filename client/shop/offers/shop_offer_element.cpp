/*
 * Builds an offer's row out of pooled pictures: the row makes a tile for each reward, and the tile
 * chooses a pool and a skin, borrows an element and keeps it beside its pool. Teardown runs the
 * other way, handing the elements back before the tiles are destroyed. The row also remembers each
 * tile with its reward, so that the rewards can later fly from where their tiles stand.
 */
#include "client/shop/offers/shop_offer_element.h"

#include "client/app/pools/object_pool_element.h"
#include "client/app/pools/object_pool_extensions.h"
#include "client/app/pools/reward_sprite.h"
#include "client/board/flights/rewards_animations.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/art/styling.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"

namespace Client {

using namespace GameLogic;

namespace {

// Initialize treats whatever passes here and is neither energy nor diamonds as coins, so a
// currency added to this list needs its own case there too, or it is drawn with the coins'
// picture.
bool Pictured(const CurrencyReward& currency) {
    return currency.Currency() == Currencies::Diamonds || currency.Currency() == Currencies::Coins ||
           currency.Currency() == Currencies::Energy;
}

} // namespace

const IapVisuals& ShopOfferItemElement::Visuals() {
    // Every amount is drawn by the picture of its band, as the shop's packs and the special offers draw it, rather than
    // by the board item that flies for it.
    static const IapVisuals visuals{.DefaultPoolTag = std::string(ObjectPoolExtensions::SpritePoolTag)};
    return visuals;
}

void ShopOfferItemElement::Initialize(const PlayerReward& reward, const IPoolsManager* poolManager) {
    int amount = 0;
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        Borrow(poolManager, item->Item().PoolTag, std::to_string(item->Item().LevelNumber));
        amount = item->Amount;
    } else if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward); currency && Pictured(*currency)) {
        // Bundles sell energy too, which has the picture of its band as coins and diamonds have.
        const std::string poolTag =
            currency->Currency() == Currencies::Energy
                ? Visuals().DefaultPoolTag
                : Visuals().RewardPoolTag(currency->Currency() == Currencies::Diamonds ? IapRewardVisualType::Diamonds
                                                                                       : IapRewardVisualType::Coins,
                                          currency->Amount);
        Borrow(poolManager, poolTag, Styling::GetSkin(reward));
        amount = currency->Amount;
    } else {
        _amountText->SetText(QString::fromStdString(
            Vantor::Format(BrokenRewardFormat, Vantor::CppTypeName(typeid(reward)), reward.ToString())));
        // Leaves before the amount is written, which would replace the text with "0".
        return;
    }
    _amountText->SetText(QString::number(amount));
}

void ShopOfferItemElement::Borrow(const IPoolsManager* pools, const std::string& poolTag, const std::string& skin) {
    std::shared_ptr<ElementPool> pool = pools ? pools->TryGetPool(poolTag) : nullptr;
    // A missing manager ends here just as an unknown tag does, before anything has been borrowed.
    if (!pool) throw Vantor::InvalidOperationException(Vantor::Format("Unable to locate pool [poolTag={0}]", poolTag));

    ObjectPoolElement* element = pool->Get();
    // A pooled element can still have the place and scale of its last use, so both are set anew
    // under this tile.
    Engine::SetParent(element, _contentMountPoint, Engine::Keep::Local);
    Engine::SetLocalPosition(element, {});
    Engine::SetLocalScale(element, 1);
    if (auto* skeleton = dynamic_cast<SkeletonAwareObjectPoolElement*>(element)) skeleton->ChangeSkin(skin);
    // A sprite looks its picture up by the skin's name, and keeps the one it has when none is
    // found.
    if (auto* sprite = Engine::GetComponent<RewardSprite>(element)) {
        if (const std::optional<Sprite> picture = RewardVisuals().TryGetSprite(skin)) sprite->SetSprite(*picture);
    }
    _retainedInstances.emplace_back(std::move(pool), element);
}

void ShopOfferItemElement::Teardown() {
    // The list is emptied before the loop, so the second call that OnDestroy makes after the row's
    // own Teardown returns nothing twice.
    for (auto& [pool, element] : std::exchange(_retainedInstances, {})) {
        if (element) pool->Return(element);
    }
}

void ShopOfferElement::Initialize(const QuilloryOfferInfo& offer, const OfferPrice& price,
                                  const IPoolsManager* poolManager) {
    // Tiles and anchors are added to those already there, so a row that is used again needs
    // Teardown first, or its rewards would be listed twice.
    for (const RewardPtr& reward : offer.OfferRewards()) {
        auto* element = Engine::Instantiate<ShopOfferItemElement>(_itemElement, _contentMountPoint);
        element->Initialize(*reward, poolManager);
        _rewardAnchors.emplace_back(element->Object(), reward);
    }
    _titleText->SetText(QString::fromStdString(LocMan::Get(offer.TitleLocId.OrEmpty())));
    ShowPrice(*_purchaseButton, price);
}

void ShopOfferElement::AnimateReward(IRewardsAnimations& animations, std::function<void()> onCompletion) const {
    std::vector<IRewardsAnimations::PlacedReward> rewards;
    for (const auto& [anchor, reward] : _rewardAnchors) {
        // A reward whose tile is gone is left out of the flight, but the completion is handed on
        // even when no reward is left.
        if (anchor) rewards.emplace_back(Engine::WorldPosition(anchor), reward);
    }
    animations.AnimateRewardsCollection(rewards, std::move(onCompletion));
}

void ShopOfferElement::Teardown() {
    for (QQuickItem* child : Engine::ChildrenOf(_contentMountPoint)) {
        // The borrowed pictures hang under the tile, so they go back to their pools before the
        // tile is destroyed.
        if (auto* element = Engine::GetComponent<ShopOfferItemElement>(child)) element->Teardown();
        Engine::DestroyObject(child);
    }
    _rewardAnchors.clear();
    // The handlers go too, so a row set up again must be subscribed to again.
    PurchaseButtonClicked.Clear();
}

void ShopOfferElement::OnPurchaseButton() {
    PurchaseButtonClicked.Invoke();
}

} // namespace Client
