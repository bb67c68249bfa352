/*
 * Polls the player's progress to show or hide the codex button and its red dot. Awake collects the
 * listed chains once, and Check compares them with the current progress on enabling and on each
 * poll.
 */
#include "client/tasks_inbox/codex/codex_menu_button.h"

#include "client/app/session/vantor_client.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void CodexMenuButton::Awake() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return SetActive(this, false);
    _allMergeChains = Codex::AllListedChains(player->Config());
}

void CodexMenuButton::OnEnable() {
    // Cleared first, because Check can return without touching the dot.
    _redDotIndicator->SetOn(false);
    Check();
}

void CodexMenuButton::Update() {
    _timeSinceLastPoll += Time::Delta();
    if (_timeSinceLastPoll < PollSeconds) return;
    _timeSinceLastPoll = 0;
    Check();
}

void CodexMenuButton::Check() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;
    // Only the container is hidden, and a later Check shows it again.
    if (!ProgressState::IsCodexAvailable(*player)) return SetActive(_container, false);

    SetActive(_container, true);
    _redDotIndicator->SetOn(CodexMenuState::IsAnyChainHighlighted(_allMergeChains, *player->ProgressState));
}

} // namespace Client
