/*
 * Gathers, per cell, the times of its transformations and bubble decays, then erases from the list
 * the acts of repeatedly changed cells that do not carry the latest time.
 */
#include "client/board/controller/act_thinning.h"

#include <algorithm>
#include <map>

namespace Client {

using namespace GameLogic;

void PreprocessUnprocessedActs(MergeBoardActs& acts) {
    std::map<Coordinate, std::vector<VantTime>> transformations;
    for (const MergeBoardAct& act : acts) {
        if (act.BoardStepResult == BoardStepResult::Transform || act.BoardStepResult == BoardStepResult::BubbleDecay) {
            transformations[act.FromCoordinate].push_back(act.Timestamp);
        }
    }

    for (const auto& [cell, times] : transformations) {
        // A cell with a single change keeps its acts, earlier ones included.
        if (times.size() < 2) continue;

        const VantTime latest = std::ranges::max(times);
        std::erase_if(acts,
                      [&](const MergeBoardAct& act) { return act.FromCoordinate == cell && act.Timestamp != latest; });
    }
}

} // namespace Client
