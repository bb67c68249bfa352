/*
 * Fills one pack of the offers popup and keeps its countdown running. Show builds a cell for each
 * reward and stores the offer, its end time and the pairs of reward and cell. UpdateTimer,
 * OnButtonPress and ItemPositions then work from that stored state, so Show has to run first. A
 * press on the buy button only raises an event; the subscriber carries out the purchase.
 */
#include "client/shop/offers/shop_offer_item_pack.h"

#include "client/app/session/vantor_client.h"
#include "client/shop/popup/shop_entry_icon.h"
#include "client/shop/popup/shop_entry_merge_board_item.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/time_texts.h"
#include "engine/scene/geometry.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr float TimerPeriodSeconds = 1;

} // namespace

// Meant to be called once for each pack: cells and their pairs are added and nothing from an
// earlier call is removed.
void ShopOfferItemPack::Show(const OfferPrice& price, const ActiveOfferPtr& offer, bool showRedDot) {
    const auto& activation = offer->ParentGroup().Activation();
    const QuilloryOfferInfo& info = offer->Info();
    _offer = offer;

    _itemPackName->SetText(QString::fromStdString(LocMan::Get(info.TitleLocId.OrEmpty())));
    _packsLeftText->SetText(QString());
    if (activation && info.MaxPurchasesPerActivation) {
        _packsLeftText->SetText(
            QString::fromStdString(LocMan::GetQuantity(PackRemainingPurchasesLocId, offer->AvailablePurchases())));
    }
    _saleIndicator->Toggle(info.SaleBadgeLocId);

    const RewardList rewards = info.OfferRewards();
    // The shorter list sets the end: five rewards over three roots give three cells, and the other
    // two rewards are neither shown nor animated.
    for (std::size_t index = 0; index < rewards.size() && index < _itemRoot.size(); ++index) {
        const RewardPtr& reward = rewards[index];
        QQuickItem* container = nullptr;
        if (const auto* item = dynamic_cast<const RewardItem*>(reward.Get())) {
            auto* cell = Engine::Instantiate<ShopEntryMergeBoardItem>(_shopEntryMergeBoardItem, _itemRoot[index]);
            cell->ShowReward(*reward);
            // Captured as a pointer, not copied, so the definition has to live as long as the pack
            // can raise the event.
            const ItemDefinition* definition = &item->Item();
            // The cell is the pack's child, so it never outlives the pack.
            QObject::connect(cell, &ShopEntryMergeBoardItem::InfoButtonPressed, this,
                             [this, definition](int) { ItemInfoButtonPressed.Invoke(*definition); });
            container = cell->Object();
        } else {
            auto* cell = Engine::Instantiate<ShopEntryIcon>(_shopEntryIcon, _itemRoot[index]);
            cell->ShowReward(*reward);
            container = cell->Object();
        }
        _rewardsToAnimate.emplace_back(reward, container);
    }

    const bool ends = activation && activation->EndAt;
    if (_itemPackTimerText) Engine::SetActive(_itemPackTimerText, ends);
    _endStamp = activation ? activation->EndAt : Vantor::Nullable<Vantor::VantTime>();
    if (ends) {
        // Writes the text at once, so that the label does not wait for the first repeated call.
        UpdateTimer();
        CallRepeatedly(TimerPeriodSeconds, TimerPeriodSeconds, [this] { UpdateTimer(); });
    }

    if (_redDotIndicator) _redDotIndicator->SetOn(showRedDot);
    if (offer->AvailablePurchases() >= 1) ShowPrice(*_buyButton, price);
    Engine::SetActive(_buyButton, true);
}

void ShopOfferItemPack::UpdateTimer() {
    if (!_itemPackTimerText) return;
    const auto player = VantorClient::PlayerModel();
    // Measured on the player's clock: an end at 100 s with the clock at 94 s leaves 6 s. Without
    // an end or a player it is zero.
    const Vantor::VantDuration left =
        _endStamp && player ? *_endStamp - player->CurrentTime() : Vantor::VantDuration::Zero;
    _itemPackTimerText->SetText(
        QString::fromStdString(GUIHelpers::GetLocalizedTimeLeft(left, PackTimeLeftLocId, true)));
}

void ShopOfferItemPack::OnButtonPress() {
    // Asked at the press rather than in Show, as the offer may have changed since the pack was
    // filled.
    if (!_offer->CanBePurchased()) return CLog::Log("Cannot purchase [offer={0}]", _offer->Info().OfferId);

    PurchaseButtonPressed.Invoke();
}

std::vector<IRewardsAnimations::PlacedReward> ShopOfferItemPack::ItemPositions() const {
    std::vector<IRewardsAnimations::PlacedReward> positions;
    for (const auto& [reward, container] : _rewardsToAnimate) {
        // Positions are read at the moment of the call, so the cells must still exist.
        positions.emplace_back(Engine::WorldPosition(container), reward);
    }
    return positions;
}

} // namespace Client
