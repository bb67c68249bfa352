// Opening the garage clean-up's popups, and what each opening carries. The to-do list and the HUD open the event's
// popup; the event's popup and the to-do list open the info popup.
#pragma once

#include <string>
#include <string_view>

#include "logic/vocabulary.h"

namespace GameLogic {
class GarageCleanupEventModel;
}

namespace Client {

class GarageCleanupEventMenu;
class IRewardsAnimations;
class MenuController;

/// Where the event's popup was opened from, for the analytics.
namespace GarageCleanupSource {
inline constexpr std::string_view Hud = "HUD";
inline constexpr std::string_view TaskList = "TaskList";
} // namespace GarageCleanupSource

/// One opening of the event's popup. Its operations run an action only when a dry run of it succeeds, and say so.
struct GarageCleanupEventMenuState {
    Vantor::Ptr<MenuController> Menus;
    /// Null outside a scene that flies rewards.
    IRewardsAnimations* RewardsAnimations = nullptr;
    std::string Source;

    bool TryFillBoardSlot(const GameLogic::GarageCleanupEventModel& event, int32_t slotIndex) const;
    bool TryStartNextLevel(const GameLogic::GarageCleanupEventModel& event) const;
    bool TryStartEvent(const GameLogic::GarageCleanupEventModel& event) const;
    bool TryClaimSpawnerItem(const GameLogic::GarageCleanupEventModel& event) const;
    /// Reports the visit to the first active clean-up, if there is one.
    void SendVisitedEvent() const;
};

struct GarageCleanupInfoMenuState {
    Vantor::Ptr<MenuController> Menus;
};

/// Both hide the current popup first.
void ShowGarageCleanupEventPopup(MenuController& menus, std::string_view source);
/// Null when the popup could not be made. The to-do list hands it the patterns to show.
GarageCleanupEventMenu* ShowAndGetGarageCleanupEventPopup(MenuController& menus, std::string_view source);
void ShowGarageCleanupInfoPopup(MenuController& menus);

} // namespace Client
