// What a tap on an event's HUD button does. Until the events' own popups are there, a running event takes the player
// to its board, and one that has not started or has ended says so in a passing remark.
#pragma once

namespace GameLogic {
struct BoardEventInfo;
struct ShopEventInfo;
} // namespace GameLogic

namespace Client::EventButtonTaps {

void BoardEventButtonPressed(const GameLogic::BoardEventInfo& info);
/// A shop event leads to the board of the first board event beside it that runs.
void ShopEventButtonPressed(const GameLogic::ShopEventInfo& info);

} // namespace Client::EventButtonTaps
