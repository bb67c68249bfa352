// The popups of seasonal events that the HUD buttons, the reward bar and the event shop open. The seasonal screens fill
// these in when they register their popups; one that is not filled in logs a warning when it is asked for.
#pragma once

#include <functional>
#include <string_view>

#include "logic/events/event_ids.h"

namespace Client {

class MenuController;

struct EventPopupLinks {
    using Opener = std::function<void(MenuController& menus, GameLogic::EventId eventId)>;

    Opener BoardEventIntro;
    Opener BoardEventTease;
    /// The reward track of a running event.
    Opener BoardEventRewardInfo;
    /// Not as an automatic showing.
    Opener BoardEventExtension;
    Opener BoardEventRewardClaim;
    Opener BoardEventChestInfo;
    Opener BoardEventInfo;
    Opener ShopEventEnd;

    static EventPopupLinks& Get();
    /// Runs the opener, or warns that `what` is missing.
    static void Open(const Opener& opener, std::string_view what, MenuController& menus, GameLogic::EventId eventId);
};

} // namespace Client
