// The development actions that hold an activable in one phase, whatever its params say.
#pragma once

#include <string>

#include "sdk/features/activables/activable_state.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// A null phase releases the activable. Throws for an unknown kind or activable.
void DebugForceSetActivablePhase(IPlayerModelBase& player, VantActivableKindId kindId, std::string_view activableId,
                                 Nullable<VantActivableState::DebugPhase> phase);

template <class TCore>
struct ForceSetActivablePhaseAction : TCore {
    VantActivableKindId KindId;
    Nullable<std::string> ActivableIdStr;
    Nullable<VantActivableState::DebugPhase> Phase;

    ForceSetActivablePhaseAction() = default;
    ForceSetActivablePhaseAction(VantActivableKindId kindId, std::string activableIdStr,
                                 Nullable<VantActivableState::DebugPhase> phase)
        : KindId(kindId), ActivableIdStr(std::move(activableIdStr)), Phase(phase) {}

    VantActionResult Execute(IPlayerModelBase& player, bool commit) const final {
        // A missing id fails in the lookups as an empty one does.
        if (commit) DebugForceSetActivablePhase(player, KindId, ActivableIdStr.OrEmpty(), Phase);
        return VantActionResult::Success;
    }
};

struct PlayerDebugForceSetActivablePhase final : ForceSetActivablePhaseAction<PlayerActionCore<IPlayerModelBase>> {
    using ForceSetActivablePhaseAction::ForceSetActivablePhaseAction;
};
VANT_DECLARE(PlayerDebugForceSetActivablePhase);

struct PlayerServerDebugForceSetActivablePhase final
    : ForceSetActivablePhaseAction<PlayerUnsynchronizedServerActionCore<IPlayerModelBase>> {
    using ForceSetActivablePhaseAction::ForceSetActivablePhaseAction;
};
VANT_DECLARE(PlayerServerDebugForceSetActivablePhase);

} // namespace Vantor
