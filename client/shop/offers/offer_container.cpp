/*
 * Fills an offer's pane in two stages: the shared parts first, which also store the services, then
 * the reward cells, which are instantiated from templates with pictures taken through those
 * services. Each drawn cell is remembered beside its reward, and that list is what the later
 * flight of the rewards starts from. The two containers differ in how they order the rewards and
 * in which row they put them.
 */
#include "client/shop/offers/offer_container.h"

#include <algorithm>

#include "client/board/flights/rewards_animations.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/texts/localization_extensions.h"
#include "engine/scene/geometry.h"
#include "logic/player/rewards/reward_values.h"
#include "logic/shop/offers/quillory_offer_info.h"

namespace Client {

using GameLogic::GameLogicExtensions::GemCost;

namespace {

constexpr const char* NotLocalized = "Not localized!";
constexpr std::string_view RemainingPurchasesKey = "ShopOffers_ItemPack_RemainingPurchases";

} // namespace

void OfferContainerBase::DrawCommon(const IActiveOffer& offer, const OfferUiServices& uiServices) {
    // Kept before anything else, because AddReward and AnimateRewards read the services from this
    // member and not from a parameter.
    _uiServices = uiServices;
    _offerTitle->SetText(QString::fromStdString(Localized(offer.Visuals().TitleLocalizationId(), NotLocalized)));
    ShowPrice(*_labeledButton, offer.PurchasePrice());
    _containerVisuals->Initialize(offer, uiServices);

    const auto& activation = offer.ParentGroup().Activation();
    // An offer group without an activation has no end, so the timer gets an empty time.
    _offerTimer->Initialize(activation ? activation->EndAt : TimerControl::OptionalTime());
    _saleIndicator->Toggle(offer.Visuals().SaleBadgeLocalizationId());
}

void OfferContainerBase::AddReward(Engine::Template* cellTemplate, QQuickItem* row, const RewardPtr& reward) {
    auto* cell = Engine::Instantiate<OfferContentItem>(cellTemplate, row);
    cell->Initialize(Styling::GetOfferIcon(_uiServices.Pools, *_uiServices.RewardVisuals, reward), reward);
    // AnimateRewards needs the cell for its place and the reward for what flies from there.
    _instantiatedRewards.emplace_back(cell->Object(), reward);
    // The cell is the container's child, so it never outlives the container.
    cell->InfoClicked.SubscribePermanently([this](const RewardPtr& clicked) { InfoClicked.Invoke(clicked); });
}

void OfferContainerBase::DrawPacksLeft(const IActiveOffer& offer) {
    _packsLeftLabel->SetText(
        QString::fromStdString(LocMan::GetQuantity(RemainingPurchasesKey, offer.AvailablePurchases())));
}

void OfferContainerBase::AnimateRewards(std::function<void()> onCompletion) {
    std::vector<IRewardsAnimations::PlacedReward> placed;
    // Positions are read when the flight starts, not when the cells are drawn, so cells that have
    // moved since still send their rewards from where they are.
    for (const auto& [cell, reward] : _instantiatedRewards) placed.emplace_back(Engine::WorldPosition(cell), reward);
    _uiServices.Animations->AnimateRewardsCollection(placed, std::move(onCompletion));
}

void OfferContainer::Initialize(const ActiveOfferPtr& activeOffer, const OfferUiServices& uiServices) {
    DrawCommon(*activeOffer, uiServices);
    const OfferBackground background = uiServices.PopupsLibrary->GetOfferBackground(activeOffer->Visuals());
    _mountPoint->setProperty("alignment", static_cast<int>(background.ItemsAlignment));
    for (const RewardPtr& reward : activeOffer->Info().OfferRewards())
        AddReward(ContentItemPrefab(), _mountPoint, reward);
    DrawPacksLeft(*activeOffer);
}

void OfferBigContainer::Initialize(const ActiveOfferPtr& activeOffer, const OfferUiServices& uiServices) {
    DrawCommon(*activeOffer, uiServices);

    GameLogic::RewardList rewards = activeOffer->Info().OfferRewards();
    // Dearest in gems first, equal ones in the order of the config: costs of 5, 20, 5 and 10
    // become 20, 10, 5 and 5, and the 20 gets the large cell.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const RewardPtr& a, const RewardPtr& b) { return GemCost(*a) > GemCost(*b); });
    // A row of the config may have no rewards at all.
    if (rewards.empty()) return DrawPacksLeft(*activeOffer);
    AddReward(_largeItemPrefab, _primaryRewardMountPoint, rewards.front());

    // Relies on the return for an empty list above, since the unsigned size less one would wrap to
    // a huge number.
    const std::size_t others = rewards.size() - 1;
    // At the default threshold of 3, four rewards leave 3 others for the row of few, and five
    // leave 4 for the row of many.
    QQuickItem* row =
        static_cast<int>(others) > _rewardThreshold ? _manyRewardsMountPoint.Get() : _fewRewardsMountPoint.Get();
    // Both rows are set each time, so that the one not chosen is hidden even if it was active
    // before.
    Engine::SetActive(_fewRewardsMountPoint, row == _fewRewardsMountPoint.Get());
    Engine::SetActive(_manyRewardsMountPoint, row == _manyRewardsMountPoint.Get());
    for (std::size_t index = 1; index < rewards.size(); ++index) AddReward(ContentItemPrefab(), row, rewards[index]);
    DrawPacksLeft(*activeOffer);
}

} // namespace Client
