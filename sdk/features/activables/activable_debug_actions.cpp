/*
 * Forces an activable into a phase, or releases it, for two player actions that differ in their
 * core type. Both pass their ids and phase to one function, which finds the player's set, the
 * typed key and the config item.
 */
#include "sdk/features/activables/activable_debug_actions.h"

#include "sdk/features/activables/activable_repository.h"
#include "sdk/features/activables/activable_set.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

void DebugForceSetActivablePhase(IPlayerModelBase& player, VantActivableKindId kindId, std::string_view activableId,
                                 Nullable<VantActivableState::DebugPhase> phase) {
    using namespace VantActivableUtil;

    IVantActivableSet& set = GetPlayerActivableSetForKind(kindId, player);
    // The id arrives as text, and its kind supplies the parser that turns it into a typed key.
    const VantActivableKey key(kindId, GetKind(kindId).ParseActivableId(activableId));
    set.DebugForceSetPhase(GetActivableGameConfigData(key, *player.GameConfig), player, phase);
}

// The three members are inherited from ForceSetActivablePhaseAction but listed in each action's
// own table.
VANT_CLASS(PlayerDebugForceSetActivablePhase, "Vantor.Core.Activables",
    Base(PlayerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerDebugForceSetActivablePhase),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, KindId),
    Member(2, ActivableIdStr),
    Member(3, Phase));

VANT_CLASS(PlayerServerDebugForceSetActivablePhase, "Vantor.Core.Activables",
    Base(PlayerUnsynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerServerDebugForceSetActivablePhase),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, KindId),
    Member(2, ActivableIdStr),
    Member(3, Phase));

} // namespace Vantor
