// What the views of a garage clean-up read from its config and from the player: the shown event, what each slot of the
// card asks for, how many of an item lie on the merge boards, the patterns and their rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"

namespace GameLogic {
class GarageCleanupEventModel;
struct GarageCleanupRewardInfo;
} // namespace GameLogic

namespace Client::GarageCleanupCard {

inline constexpr int32_t Width = GameLogic::GarageCleanupEventInfo::BoardSize.Width;
inline constexpr int32_t Height = GameLogic::GarageCleanupEventInfo::BoardSize.Height;
inline constexpr int32_t SlotCount = GameLogic::GarageCleanupEventInfo::BoardSize.Size();

struct Position {
    int32_t X = 0;
    int32_t Y = 0;

    int32_t SlotIndex() const { return Y * Width + X; }
    bool operator==(const Position&) const = default;
};

inline Position PositionOf(int32_t slotIndex) {
    return {slotIndex % Width, slotIndex / Width};
}
inline bool IsValidPos(Position position) {
    return position.X >= 0 && position.X < Width && position.Y >= 0 && position.Y < Height;
}

/// The first of the player's active clean-ups; null without one.
GameLogic::GarageCleanupEventModel* ShownEvent(const GameLogic::PlayerModel& player);

/// The board of the event's current level, and its patterns; null where the config lacks them.
const GameLogic::GarageCleanupBoardInfo* LevelBoard(const GameLogic::GarageCleanupEventModel& event);
const GameLogic::GarageCleanupPatternSetInfo* LevelPatterns(const GameLogic::GarageCleanupEventModel& event);

/// What a slot of the board asks for; null where the config lacks it.
Vantor::Ptr<const GameLogic::ItemDefinition> RequiredItem(const GameLogic::PlayerModel& player,
                                                          const GameLogic::GarageCleanupBoardInfo& board,
                                                          int32_t slotIndex);
bool IsFilled(const GameLogic::GarageCleanupEventModel& event, int32_t slotIndex);
/// On the garage board, the story event's board and the boards of active board events, outside bubbles.
int32_t CountOnMergeBoards(const GameLogic::PlayerModel& player, GameLogic::ItemType type);

/// Whether the pattern covers the position; false where its rows are missing.
bool Marks(const GameLogic::PlayerModel& player, const GameLogic::GarageCleanupPatternInfo& pattern, Position position);
const GameLogic::GarageCleanupRewardInfo* RewardRow(const GameLogic::PlayerModel& player,
                                                    GameLogic::GarageCleanupRewardId id);
/// The row's visual item, when it names one.
Vantor::Ptr<const GameLogic::ItemDefinition> VisualItem(const GameLogic::GarageCleanupRewardInfo& row);

/// The four tiers, from the lowest.
std::vector<const std::vector<GameLogic::GarageCleanupPatternInfo>*> Tiers(
    const GameLogic::GarageCleanupPatternSetInfo& set);

} // namespace Client::GarageCleanupCard
