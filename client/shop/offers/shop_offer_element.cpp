#include "client/shop/offers/shop_offer_element.h"

#include <limits>

#include "client/app/pools/object_pool_element.h"
#include "client/app/pools/object_pool_extensions.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/rewards_animations.h"
#include "client/ui/art/styling.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr int AnyAmount = std::numeric_limits<int>::max();

/// The board items that stand for diamonds and coins come in pools of their chains.
constexpr std::string_view DiamondPoolTag = "DiamondItem";
constexpr std::string_view CoinPoolTag = "BronzeCoinItem";

int LevelOf(ItemType type) {
    const auto player = VantorClient::PlayerModel();
    const ItemDefinition* definition = player ? player->Config().LookupItem(type) : nullptr;
    return definition ? definition->LevelNumber : 1;
}

const ItemDefinition* EnergyItem(const PlayerReward& reward) {
    const auto* currency = dynamic_cast<const CurrencyReward*>(&reward);
    if (!currency || currency->Currency() != Currencies::Energy) return nullptr;
    const auto player = VantorClient::PlayerModel();
    return player ? player->Config().LookupItem(Styling::CurrencyItemType(Currencies::Energy, currency->Amount))
                  : nullptr;
}

} // namespace

const IapVisuals& ShopOfferItemElement::Visuals() {
    static const IapVisuals visuals{
        .VisualMappings = {{IapRewardVisualType::Diamonds, 0, AnyAmount, std::string(DiamondPoolTag)},
                           {IapRewardVisualType::Coins, 0, AnyAmount, std::string(CoinPoolTag)}},
        .DefaultPoolTag = std::string(ObjectPoolExtensions::SpritePoolTag),
    };
    return visuals;
}

void ShopOfferItemElement::Initialize(const PlayerReward& reward, const IPoolsManager* poolManager) {
    int amount = 0;
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        Borrow(poolManager, item->Item().PoolTag, item->Item().LevelNumber);
        amount = item->Amount;
    } else if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward);
               currency &&
               (currency->Currency() == Currencies::Diamonds || currency->Currency() == Currencies::Coins)) {
        const bool diamonds = currency->Currency() == Currencies::Diamonds;
        const IapRewardVisualType type = diamonds ? IapRewardVisualType::Diamonds : IapRewardVisualType::Coins;
        Borrow(poolManager, Visuals().RewardPoolTag(type, currency->Amount),
               LevelOf(Styling::CurrencyItemType(currency->Currency(), currency->Amount)));
        amount = currency->Amount;
    } else if (const ItemDefinition* energy = EnergyItem(reward)) {
        // Bundles sell energy too, which the board draws as a bolt of its own.
        Borrow(poolManager, energy->PoolTag, energy->LevelNumber);
        amount = static_cast<const CurrencyReward&>(reward).Amount;
    } else {
        _amountText->SetText(QString::fromStdString(
            Vantor::Format(BrokenRewardFormat, Vantor::CppTypeName(typeid(reward)), reward.ToString())));
        return;
    }
    _amountText->SetText(QString::number(amount));
}

void ShopOfferItemElement::Borrow(const IPoolsManager* pools, const std::string& poolTag, int level) {
    std::shared_ptr<ElementPool> pool = pools ? pools->TryGetPool(poolTag) : nullptr;
    if (!pool) throw Vantor::InvalidOperationException(Vantor::Format("Unable to locate pool [poolTag={0}]", poolTag));

    ObjectPoolElement* element = pool->Get();
    Engine::SetParent(element, _contentMountPoint, Engine::Keep::Local);
    Engine::SetLocalPosition(element, {});
    Engine::SetLocalScale(element, 1);
    if (auto* skeleton = dynamic_cast<SkeletonAwareObjectPoolElement*>(element))
        skeleton->ChangeSkin(std::to_string(level));
    _retainedInstances.emplace_back(std::move(pool), element);
}

void ShopOfferItemElement::Teardown() {
    for (auto& [pool, element] : std::exchange(_retainedInstances, {})) {
        if (element) pool->Return(element);
    }
}

void ShopOfferElement::Initialize(const QuilloryOfferInfo& offer, const OfferPrice& price,
                                  const IPoolsManager* poolManager) {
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
        if (anchor) rewards.emplace_back(Engine::WorldPosition(anchor), reward);
    }
    animations.AnimateRewardsCollection(rewards, std::move(onCompletion));
}

void ShopOfferElement::Teardown() {
    for (QQuickItem* child : Engine::ChildrenOf(_contentMountPoint)) {
        if (auto* element = Engine::GetComponent<ShopOfferItemElement>(child)) element->Teardown();
        Engine::DestroyObject(child);
    }
    _rewardAnchors.clear();
    PurchaseButtonClicked.Clear();
}

void ShopOfferElement::OnPurchaseButton() {
    PurchaseButtonClicked.Invoke();
}

} // namespace Client
