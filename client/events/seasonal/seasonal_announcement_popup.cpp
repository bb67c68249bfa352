/*
 * Fills the announcement popups from their menu state and runs the start popup's dismiss callback
 * when its content is disposed of. The tease and the start popup share SetupReward for their prize
 * cell; the timers are stopped before they are given a new end.
 */
#include "client/events/seasonal/seasonal_announcement_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/sound/audio_player.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;

void SeasonalPopupParts::SetupReward(SkeletonRewardItemIndicator* cell,
                                     const Vantor::Shared<const GameLogic::PlayerReward>& reward,
                                     MenuController& menus) {
    if (!cell) return;

    // What an earlier filling left in the cell goes first, also when the cell is then hidden for
    // want of a reward or a player.
    cell->Dispose();
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    SetActive(cell, reward && player);
    if (reward && player) cell->SetIndicator(reward, *player, menus, DefaultIconLibrary());
}

void SeasonalEventTeasePopup::PopulateContent() {
    SeasonalPopupParts::SetupReward(_highlightedReward, MenuState().HighlightedReward, Menus());
}

void SeasonalEventIntroPopup::PopulateContent() {
    // Without a known start there is nothing to count down to, so the timer is hidden.
    if (!MenuState().PreviewEndAt) {
        _timer->Hide();
        return;
    }
    _timer->Stop();
    _timer->Initialize(MenuState().PreviewEndAt);
}

void SeasonalEventStartPopup::PopulateContent() {
    if (_eventTimer) {
        _eventTimer->Stop();
        _eventTimer->Initialize(MenuState().EventEndAt);
    }
    _titleText->SetText(QString::fromStdString(MenuState().LocalizedTitle));
    SeasonalPopupParts::SetupReward(_highlightedReward, MenuState().HighlightedReward, Menus());
}

void SeasonalEventStartPopup::DisposeContent() {
    if (_eventTimer) _eventTimer->Stop();
    // Two things can be absent: the shared holder, tested here, and the function in it, which is
    // empty once it has been taken.
    if (!HasMenuState() || !MenuState().DismissCallback) return;

    // The state's copies share the callback, so clearing it here clears it for this opening.
    const std::function<void()> dismiss = std::exchange(*MenuState().DismissCallback, nullptr);
    // The holder is already empty at this point, so a second disposal, even one set off by this
    // call, runs nothing.
    if (dismiss) dismiss();
}

void SeasonalEventStartPopup::ActionButtonClicked() {
    if (Menus().NavigateBack(this)) AudioExtensions::Click(SharedAudioPlayer());
}

} // namespace Client
