// Points out two items that can be merged, once the board has been quiet for a while.
#pragma once

#include <array>

#include "client/app/time/wall_clock_time.h"
#include "client/board/controller/board_geometry.h"
#include "engine/scene/ref.h"
#include "logic/vocabulary.h"

namespace Client {

class BoardItemHandler;

class MergeHint {
public:
    static constexpr Vantor::VantDuration WaitTime = Vantor::VantDuration::FromMilliseconds(2500);

    bool Enabled = true;

    bool IsShowing() const;
    /// Looks for a pair when the wait is over, and then waits again.
    void Update(const GameLogic::MergeBoard& board, const CellGrid<Engine::Ref<BoardItemHandler>>& slots);
    void RestartWait();
    /// Also restarts the wait.
    void Stop();
    void StopIfShownOn(const BoardItemHandler* view);

private:
    WallClockTime _lastRelatedEvent;
    std::array<Engine::Ref<BoardItemHandler>, 2> _views;
};

} // namespace Client
