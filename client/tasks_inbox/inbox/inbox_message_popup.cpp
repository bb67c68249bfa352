/*
 * Shows one general mail and settles it when the player presses the button. Filling the popup
 * makes a cell for each unclaimed reward that can be shown and remembers the pair; claiming then
 * uses those pairs to let the rewards fly from where they stand. Both filling and claiming accept
 * only general mail and log a warning for another kind.
 */
#include "client/tasks_inbox/inbox/inbox_message_popup.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/board/flights/rewards_animations.h"
#include "client/board/popups/item_info_openers.h"
#include "client/shop/popup/shop_entry_icon.h"
#include "client/shop/popup/shop_entry_merge_board_item.h"
#include "client/shop/popup/shop_reward_cells.h"
#include "client/tasks_inbox/inbox/inbox_item.h"
#include "client/tasks_inbox/inbox/mail_contents.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/texts/localization_extensions.h"
#include "engine/platform/browser.h"
#include "logic/board/items/item_definition.h"
#include "logic/mail/inbox_item_status.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/mail/mail_actions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void MailRewardName::Show(const PlayerReward& reward, const PlayerModel& player) {
    _label->SetText(Text(GetLocalizedName(reward, player)));
}

void InboxMessagePopup::PopulateContent() {
    // Shown again before its hiding ended, the popup still holds the cells that it made then.
    DisposeContent();
    const InboxMessagePopupMenuState& state = MenuState();
    SetActive(_headerLabel, true);
    SetActive(_contentText, true);
    const QuilloryInGameMail* mail = ContentsExactlyOf<QuilloryInGameMail>(state.MessageItem);
    // Returns with the texts blank and no cells, as DisposeContent left them.
    if (!mail) return CLog::Warning("Unknown mail type!");

    // A value below 1 means that the mail has no last day; from 1 on the remaining time is shown.
    if (mail->EndDay < 1) {
        SetActive(_timeRemainingParent, false);
    } else {
        SetActive(_timeRemainingParent, true);
        _messageExpiresText->SetText(Text(LocMan::Get("MessageExpiresIn")));
        if (state.Player) {
            _timeLeftText->SetText(
                Text(LocMan::GetFormattedDeltaTime(InboxTexts::UntilLocalDay(*state.Player, mail->EndDay))));
        }
    }

    const RewardList& rewards = state.MessageItem->Rewards();
    const bool actioned = state.MessageItem->Status() == InboxItemStatus::Actioned;
    if (!rewards.empty() && !actioned) {
        // Only the first reward decides between the two labels, and CollectRewardIfNotYetCollected
        // opens a link by the same test, so the two must agree. Unclaimed coins give the claim
        // text, a leading link gives the link text, and a mail with no rewards or with claimed
        // ones gets the OK text.
        const bool link = rewards.front().As<LinkWithNoReward>() != nullptr;
        _labelButtonText->SetText(Text(LocMan::Get(link ? "Inbox_OpenLink" : "GameResetOrUpdate_Button_Claim")));
    } else {
        _labelButtonText->SetText(Text(LocMan::Get("GameResetOrUpdate_Button_Ok")));
    }

    _contentPackClaimedText->SetText(QString());
    SetActive(_contentParent, !rewards.empty());
    // A claimed mail shows a note instead of cells, even without a player.
    if (!rewards.empty() && actioned) {
        _contentPackClaimedText->SetText(Text(LocMan::Get("Inbox_ContentPackClaimed")));
    } else if (!rewards.empty() && state.Player) {
        for (const Shared<const PlayerReward>& reward : rewards) {
            QQuickItem* cell = MakeRewardCell(*reward);
            // A reward without a cell is left out of the list and does not fly, but it is still
            // consumed with the mail.
            if (!cell) continue;
            if (auto* name = GetComponent<MailRewardName>(cell)) name->Show(*reward, *state.Player);
            // The shared reward stays alive with its cell, whatever happens to the mail's own
            // list.
            _instantiatedRewards.push_back({cell, reward});
        }
    }

    _headerLabel->SetText(Text(LocMan::ToLocalizedDisplayText(FullOrExcerpt(mail->FullTopic, mail->ExcerptTopic))));
    _contentText->SetText(Text(LocMan::ToLocalizedDisplayText(FullOrExcerpt(mail->FullContent, mail->ExcerptContent))));

    // Only an unread mail is marked, so opening a read or claimed one sends nothing.
    if (state.MessageItem->Status() == InboxItemStatus::Unread && MainStateManager::Instance()) {
        StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerToggleMailIsRead(state.MessageItem->Id(), true));
    }
}

// Tries the kinds in turn: board item, decoration, then the currencies. Each cell is made from its
// own template under the same parent, and the caller records it for DisposeContent to destroy.
QQuickItem* InboxMessagePopup::MakeRewardCell(const PlayerReward& reward) {
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        auto* cell = Instantiate<ShopEntryMergeBoardItem>(_itemCell.Get(), _contentRewardParent);
        cell->Show(item->Item(), /*showBuyButton=*/false, /*showInfoButton=*/false);
        cell->SetAmount(item->Amount, /*useItemsLeftFormat=*/false);
        QObject::connect(cell, &ShopEntryMergeBoardItem::ButtonPressed, cell, [cell] { cell->SetHasIndicator(false); });
        // The handler keeps this bare pointer, so the definition has to outlive the cell.
        const ItemDefinition* definition = &item->Item();
        // The cell belongs to this popup and goes before it.
        QObject::connect(cell, &ShopEntryMergeBoardItem::InfoButtonPressed, this, [this, definition](int) {
            AudioExtensions::Click(SharedAudioPlayer());
            ShowItemInfoPopupMenu(Menus(), definition->MergeChain(), *definition, CurrentPopup::HidesFirst);
        });
        return cell->Object();
    }
    if (dynamic_cast<const RewardDecoration*>(&reward)) {
        auto* cell = Instantiate<ShopSimpleRewardItem>(_rewardCell.Get(), _contentRewardParent);
        cell->ShowReward(reward);
        return cell->Object();
    }
    Currencies currency = Currencies::None;
    if (dynamic_cast<const RewardCoins*>(&reward)) currency = Currencies::Coins;
    if (dynamic_cast<const RewardDiamonds*>(&reward)) currency = Currencies::Diamonds;
    if (dynamic_cast<const RewardEnergy*>(&reward)) currency = Currencies::Energy;
    // This must stay ahead of the cast below, which does no check of its own: only coins, diamonds
    // and energy may reach it.
    if (currency == Currencies::None) return nullptr;
    auto* cell = Instantiate<ShopEntryIcon>(_currencyCell.Get(), _contentRewardParent);
    cell->ShowCurrency(currency, static_cast<const CurrencyReward&>(reward).Amount);
    return cell->Object();
}

void InboxMessagePopup::DisposeContent() {
    for (const RewardCell& cell : _instantiatedRewards) {
        // The QPointer turns null when the item has been destroyed elsewhere, so it is not
        // destroyed twice.
        if (cell.Cell) DestroyObject(cell.Cell);
    }
    _instantiatedRewards.clear();
    SetActive(_timeRemainingParent, false);
    _headerLabel->SetText(QString());
    _contentText->SetText(QString());
    SetActive(_headerLabel, false);
    SetActive(_contentText, false);
    _contentPackClaimedText->SetText(QString());
}

void InboxMessagePopup::PositiveButtonAction() {
    // A refused click neither claims nor closes.
    if (Menus().RefusesClick(this)) return;

    // Has to come before the pop: the flight reads the positions of cells that DisposeContent
    // destroys.
    CollectRewardIfNotYetCollected();
    AudioExtensions::Click(SharedAudioPlayer());
    Menus().PopMenuAndShowPrevious();
}

void InboxMessagePopup::CollectRewardIfNotYetCollected() {
    const InboxMessagePopupMenuState& state = MenuState();
    if (!ContentsExactlyOf<QuilloryInGameMail>(state.MessageItem)) return CLog::Warning("Unknown mail type!");
    // A mail already claimed is not consumed again, so the button then only closes the popup.
    if (state.MessageItem->Status() == InboxItemStatus::Actioned) return;

    const RewardList rewards = state.MessageItem->Rewards();
    if (!rewards.empty()) {
        // The link opens even without a MainStateManager, since that is tested only afterwards;
        // with one, the mail goes on to be consumed like any other with rewards.
        if (const auto* link = rewards.front().As<LinkWithNoReward>()) Browser::Open(link->Link.OrEmpty());
    }
    if (rewards.empty()) return;
    if (!MainStateManager::Instance()) return;

    const VantGuid id = state.MessageItem->Id();
    // The status is read right after this call, so the flight depends on the action having changed
    // it by the time it returns.
    StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerConsumeMail(id));
    // The rewards fly from their cells, and only when the mail was really consumed.
    if (state.MessageItem->Status() == InboxItemStatus::Actioned && state.RewardsAnimations) {
        std::vector<IRewardsAnimations::PlacedReward> placed;
        for (const RewardCell& cell : _instantiatedRewards) {
            if (cell.Cell) placed.emplace_back(WorldPosition(cell.Cell.data()), cell.Reward);
        }
        if (!placed.empty()) state.RewardsAnimations->AnimateRewardsCollection(placed, {});
    }
    StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerDeleteMail(id));
}

} // namespace Client
