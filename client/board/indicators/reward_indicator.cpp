/*
 * Fills a reward's cell. Setup chooses between the item's skeleton and a flat icon and decides
 * whether the amount is worth showing; SetIndicator runs it first, then adds the name, the level
 * and the info image, and keeps the reward for InfoButtonPressed.
 */
#include "client/board/indicators/reward_indicator.h"

#include "client/board/indicators/reward_hint.h"
#include "client/board/popups/item_info_openers.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/texts/localization_extensions.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void RewardIndicatorBase::Setup(const PlayerReward& playerReward, const IconLibrary& iconLibrary) {
    // The cell may still hold the item of an earlier reward, which has to go even when an icon
    // takes its place.
    DisposeSkeleton();
    const auto* item = dynamic_cast<const RewardItem*>(&playerReward);
    SetActive(_image, !item);
    if (item) {
        SetupSkeleton(item->Item());
    } else {
        _image->SetSource(iconLibrary.GetRewardIcon(playerReward));
    }

    const Nullable<int32_t> amount = RewardExtensions::GetAmount(&playerReward);
    const bool isCounted =
        dynamic_cast<const CurrencyReward*>(&playerReward) || dynamic_cast<const RewardEventPoints*>(&playerReward);
    // Currencies and event points show even an amount of 1. Other kinds need more than 1: a single
    // item has no number, three items do.
    const bool showsAmount = _showAmount && (isCounted || (amount && *amount > 1));
    if (_amountParent) SetActive(_amountParent, showsAmount);
    // The label is emptied as well, since a cell may have a label but no parent to hide.
    if (_amountLabel) _amountLabel->SetText(showsAmount ? playerReward.GetAmountString(amount) : "");
}

void SkeletonRewardItemIndicator::SetIndicator(Shared<const PlayerReward> playerReward, const PlayerModel& player,
                                               MenuController& menus, const IconLibrary& iconLibrary) {
    Setup(*playerReward, iconLibrary);
    // Setup has to come before this line, because the move empties the parameter; everything below
    // reads _reward.
    _reward = std::move(playerReward);

    const auto* item = _reward.As<RewardItem>();
    _menus = item ? &menus : nullptr;
    if (_infoImage) SetActive(_infoImage, item != nullptr);
    if (_levelLabel) {
        SetActive(_levelLabel, item && _showLevel);
        if (item) _levelLabel->SetText(LocMan::GetFormatted("ItemLevel", ItemLevel()));
    }
    if (_nameLabel) {
        SetActive(_nameLabel, _showName);
        if (_showName) _nameLabel->SetText(GetLocalizedName(*_reward, player));
    }
}

void SkeletonRewardItemIndicator::InfoButtonPressed() {
    // Only an item has information to show; a currency's cell is tapped to no effect.
    if (!_reward || !_reward.As<GameLogic::RewardItem>()) return;
    AudioExtensions::Click(SharedAudioPlayer());
    // The click has already sounded by now, so it is heard even when the menus refuse to open the
    // popup.
    if (_menus && !_menus->RefusesClick(this)) ShowPlayerRewardInfoPopupMenu(*_menus, *_reward);
}

} // namespace Client
