// What a tap on an event's HUD button opens, by the event's phase.
#pragma once

namespace GameLogic {
struct BoardEventInfo;
struct ShopEventInfo;
} // namespace GameLogic

namespace Client::EventButtonTaps {

/// In preview the intro; running, the reward track (or the tease while events are not unlocked); in review the
/// extension when one is asked for; and then the reward claim when the event can be resolved.
void BoardEventButtonPressed(const GameLogic::BoardEventInfo& info);
/// Running or in review, the event shop; in preview the intro of the board event beside it; and then the end popup
/// when the event can be resolved.
void ShopEventButtonPressed(const GameLogic::ShopEventInfo& info);

} // namespace Client::EventButtonTaps
