// What a scripted event can wait for.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/player/story/scripted_event.h"

namespace GameLogic {

namespace ScriptedEventConditions {
inline constexpr int32_t BoardIsVisible = 1;
inline constexpr int32_t NoPopupsOpen = 2;
} // namespace ScriptedEventConditions

class BoardIsVisible final : public IScriptedEventCondition {
public:
    MergeBoardId BoardId;

    BoardIsVisible() = default;
    explicit BoardIsVisible(MergeBoardId boardId) : BoardId(boardId) {}

    bool Matches(const IScriptedEventContext& context) const override;
};
VANT_DECLARE(BoardIsVisible);

/// A dialogue counts as a popup.
class NoPopupsOpen final : public IScriptedEventCondition {
public:
    bool Matches(const IScriptedEventContext& context) const override;
};
VANT_DECLARE(NoPopupsOpen);

} // namespace GameLogic
