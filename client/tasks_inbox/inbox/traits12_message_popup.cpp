/*
 * Fills the popup for one survey mail from its menu state and turns a press of its button into the
 * start of the survey. PopulateContent clears what an earlier showing left, reads the mail through
 * Mail() and sets the texts, the timer and the two reward sections. The reward cells are created
 * at run time and kept in _instantiatedRewards, from which DisposeContent destroys them.
 * PositiveButtonAction runs the callback of the state and then leaves the popup.
 */
#include "client/tasks_inbox/inbox/traits12_message_popup.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/tasks_inbox/inbox/mail_contents.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/mail/inbox_item_status.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/mail/mail_actions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Reads the bytes as UTF-8, as QString::fromStdString does.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

const Traits12SurveyInGameMail* Traits12InboxMessagePopupMenuState::Mail() const {
    return ContentsExactlyOf<Traits12SurveyInGameMail>(MailMessage);
}

void Traits12InboxMessagePopup::PopulateContent() {
    // Shown again before its hiding ended, the popup still holds the cells that it made then.
    DisposeContent();
    const Traits12InboxMessagePopupMenuState& state = MenuState();
    const Traits12SurveyInGameMail* mail = state.Mail();
    // The texts were cleared above, so a mail of another type leaves the popup without them
    // instead of showing those of the last mail.
    if (!mail) return Vantor::CLog::Warning("Unknown mail type!");

    _headerLabel->SetText(Text(LocMan::ToLocalizedDisplayText(FullOrExcerpt(mail->FullTopic, mail->ExcerptTopic))));
    _contentText->SetText(Text(LocMan::ToLocalizedDisplayText(FullOrExcerpt(mail->FullContent, mail->ExcerptContent))));
    _timer->Initialize(mail->EndDate);

    // A survey that was started has paid what starting it pays; only the promise of its end is left.
    const bool started = state.MailMessage->Status() == InboxItemStatus::Actioned;
    const RewardList& starting = mail->StartingRewards.OrEmpty();
    const RewardList& completing = mail->CompletingRewards.OrEmpty();
    // With one starting and one completing reward, a new mail shows both sections, while an
    // actioned one shows only the completing section.
    SetActive(_startRewardParent, !started && !starting.empty());
    SetActive(_completeRewardParent, !completing.empty());
    // AddCells dereferences the player, so without one the sections may be shown but get no cells.
    if (state.Player) {
        if (!started) AddCells(starting, _startRewardCells);
        AddCells(completing, _completeRewardCells);
    }
    // Only an unread mail sends the action, so showing the popup again does not repeat it once the
    // status has changed.
    if (state.MailMessage->Status() == InboxItemStatus::Unread && MainStateManager::Instance()) {
        StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerToggleMailIsRead(state.MailMessage->Id(), true));
    }
}

void Traits12InboxMessagePopup::AddCells(const RewardList& rewards, QQuickItem* parent) {
    for (const Shared<const PlayerReward>& reward : rewards) {
        auto* cell = Instantiate<SkeletonRewardItemIndicator>(_rewardCell.Get(), parent);
        cell->SetIndicator(reward, *MenuState().Player, Menus(), DefaultIconLibrary());
        _instantiatedRewards.emplace_back(cell);
    }
}

// Runs at the start of each PopulateContent too, so it must work when no cell was made yet.
// Emptying the vector keeps a second call from destroying the same cells again.
void Traits12InboxMessagePopup::DisposeContent() {
    for (const Ref<SkeletonRewardItemIndicator>& cell : _instantiatedRewards) {
        if (cell) DestroyObject(cell->Object());
    }
    _instantiatedRewards.clear();
    _timer->Stop();
    _headerLabel->SetText(QString());
    _contentText->SetText(QString());
}

void Traits12InboxMessagePopup::PositiveButtonAction() {
    if (Menus().RefusesClick(this)) return;

    // The callback is held by reference into the menu state, so it runs while this popup is still
    // open, before the pop.
    if (const std::function<void()>& start = MenuState().StartTraits12Survey) start();
    AudioExtensions::Click(SharedAudioPlayer());
    Menus().PopMenuAndShowPrevious();
}

} // namespace Client
