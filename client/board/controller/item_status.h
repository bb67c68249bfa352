// The effects that follow an item's state from frame to frame: cooldowns, readiness, boosts, sinks, decay and chests.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

class BoardItemHandler;

/// What is the same for all the items of one frame.
struct ItemStatus {
    Vantor::VantTime StrictTime;
    /// Lets progress run smoothly between the model's ticks.
    Vantor::VantTime EstimatedTime;
    bool BoardIsOpeningChest = false;
    int32_t PlayerLevel = 0;

    void Show(const GameLogic::MergeItem& item, BoardItemHandler& view) const;
};

} // namespace Client
