/*
 * Sets and clears the pause flag of an item's activation state; an item without that state is left
 * as it is.
 */
#include "logic/board/behaviours/pausing.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/items/merge_item.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(PauseFeatures, "GameLogic.Player.Items",
    Member(1, SupportsPause),
    Member(2, DecayCanBePaused),
    Member(3, ActivationCanBePaused),
    Member(4, BoostingCanBePaused));

VANT_CLASS(PauseState, "GameLogic.Player.Items",
    Member(1, DecayPaused),
    Member(2, ActivationPaused));

// Pauses do not nest: the flag is a plain bool, so one unpause ends several pauses.
void MergeItem::PauseAllActions() {
    if (_extra.ActivationState) _extra.ActivationState->Paused = true;
}

void MergeItem::UnpauseAllActions() {
    if (_extra.ActivationState) _extra.ActivationState->Paused = false;
}

} // namespace GameLogic
