/*
 * Puts a lent reward picture into a cell and writes its amount beside it. Each cell owns its loan
 * from Initialize until OnDestroy, where it gives the picture back, and keeps the reward so that a
 * click on the information button can pass it on.
 */
#include "client/shop/offers/offer_content_item.h"

#include "client/ui/animation/skeleton_handler.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "logic/player/rewards/reward_values.h"

namespace Client {

void OfferContentItem::Initialize(std::unique_ptr<ILoanedReward> loanedReward, RewardPtr reward) {
    _loanedReward = std::move(loanedReward);
    _reward = std::move(reward);
    _quantity->SetText(QString("+%1").arg(GameLogic::GameLogicExtensions::Amount(_reward.Get())));

    QQuickItem* picture = _loanedReward->AttachTo(_itemMountPoint);
    // A skeleton handler on the attached picture tells an animated one from a plain one, so this
    // can be asked only after AttachTo.
    const bool animated = Engine::GetComponent<SkeletonHandler>(picture) != nullptr;
    const Engine::Vector2 offset = animated ? _skeletonOffset : _pictureOffset;
    const Engine::Vector2 scale = animated ? _skeletonScale : _pictureScale;
    // Offset and scale build on what the picture already has: a scale of 2 with a setting of 0.5
    // ends at 1, and the defaults change nothing.
    Engine::SetLocalPosition(picture, Engine::LocalPosition(picture) + offset);
    Engine::SetLocalScale(picture, Engine::LocalScale(picture) * scale);

    if (_infoButton) _infoButton->Initialize(_reward.Get());
}

void OfferContentItem::OnInfoClick() {
    if (_reward) InfoClicked.Invoke(_reward);
}

void OfferContentItem::OnDestroy() {
    // A cell destroyed before Initialize has no loan to give back.
    if (_loanedReward) _loanedReward->Dispose();
    _loanedReward.reset();
}

void OfferItemPane::Initialize(std::unique_ptr<ILoanedReward> loanedReward, RewardPtr reward) {
    _rewardResource = std::move(loanedReward);
    _reward = std::move(reward);
    _rewardResource->AttachTo(_itemParent);
    _quantityText->SetText(QString::number(GameLogic::GameLogicExtensions::Amount(_reward.Get())));
}

void OfferItemPane::OnInfoClick() {
    if (_reward) InfoButtonClicked.Invoke(_reward);
}

void OfferItemPane::OnDestroy() {
    if (_rewardResource) _rewardResource->Dispose();
    _rewardResource.reset();
}

} // namespace Client
