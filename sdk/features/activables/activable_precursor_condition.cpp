/*
 * Judges a player by the latest activation of another activable, found through the set and id that
 * the derived class supplies.
 */
#include "sdk/features/activables/activable_precursor_condition.h"

#include "sdk/model/player/player_model_base.h"

namespace Vantor {

bool VantActivablePrecursorConditionBase::MatchesPlayer(const IPlayerModelBase& player) const {
    const IVantActivableSet* set = GetActivableSet(player);
    const VantActivableState* state = set ? set->TryGetState(PrecursorId()) : nullptr;
    if (!state || !state->LatestActivation) return false;

    const VantActivableState::Activation& activation = *state->LatestActivation;
    // An activation without an end does not match. With an end at 100 s and a delay of 60 s, the
    // condition can hold from 160 s on.
    if (!activation.EndAt || player.CurrentTime() < *activation.EndAt + Delay) return false;
    return (activation.NumConsumed >= 1) == Consumed;
}

} // namespace Vantor
