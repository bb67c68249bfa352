// A merge goal of the map: what it asks, what the player has, what it pays. Its button completes the goal, or sends the
// player where the missing part is got. A tap on the goal's marker opens it, and so do the to-do list and the story.
#pragma once

#include <string>
#include <vector>

#include "client/ui/popups/menu_controller.h"
#include "logic/board/item_type.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

class IAudioPlayer;

struct MergeGoalsPopupMenuState {
    /// One requirement as the popup shows it: an item or a currency, with what the player has of it.
    struct Converted {
        GameLogic::ItemType Item{};
        GameLogic::Currencies Currency{};
        int64_t Required = 0;
        int64_t Available = 0;
    };

    GameLogic::HotspotId HotspotId{};
    std::string TitleId;
    GameLogic::RewardList Rewards;
    GameLogic::RequirementList Requirements;
    /// Decided at the opening, and not followed while the popup is shown.
    bool CanBeCompleted = false;
    Engine::Ref<MenuController> Menus;
    IAudioPlayer* Audio = nullptr;

    static MergeGoalsPopupMenuState For(const GameLogic::HotspotDefinition& hotspot,
                                        const GameLogic::PlayerModel& player, MenuController& menus);
    /// Those that it cannot show are left out, with a warning.
    static std::vector<Converted> ConvertRequirements(const GameLogic::PlayerModel& player,
                                                      const GameLogic::RequirementList& requirements);
};

/// Remembers the hotspot as the one shown. With the developers' switch set, a goal that can be completed is completed
/// at once instead.
void ShowMergeGoalsPopupMenu(MenuController& menus, GameLogic::HotspotId hotspotId);
/// The hotspot of the last opening.
GameLogic::HotspotId GetCurrentlyShownHotspotId();

} // namespace Client
