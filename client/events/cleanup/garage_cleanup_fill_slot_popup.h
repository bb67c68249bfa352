// The panel that opens over the clean-up's card when the player taps a slot whose item is on the merge boards: the
// item, how many of it there are, what this fill would pay, and the button that fills the slot. It is part of the
// event's popup, not a popup of the stack.
#pragma once

#include <functional>

#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/events/cleanup/garage_cleanup_reward_panel.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"

namespace GameLogic {
struct GarageCleanupBoardInfo;
}

namespace Client {

class GarageCleanupFillSlotPopup : public GarageCleanupRewardPanel {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::GarageCleanupFillItemIndicator, fillItem)

public:
    void Setup(const GarageCleanupEventMenuState& menuState, const GameLogic::GarageCleanupBoardInfo& boardInfo,
               const GameLogic::GarageCleanupEventModel& eventModel, int32_t slotIndex);
    /// Lists what filling the slot would pay: the patterns that it completes, then the slot's own reward.
    void RefreshRewards(const GameLogic::GarageCleanupEventModel& eventModel, int32_t slotIndex);

    Q_INVOKABLE void TryFillSlot();

private:
    bool InstantiateRewards(const GameLogic::PlayerModel& player, const GameLogic::GarageCleanupEventModel& event,
                            const std::vector<GameLogic::GarageCleanupPatternInfo>& patterns, int32_t slotIndex);

    std::function<void()> _tryFillAction;
};

} // namespace Client
