/*
 * Gives the serializer a patch as its concrete type and checks that a patch fits an entry.
 */
#include "sdk/config/patches/game_config_entry_patch.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

VANT_ABSTRACT(GameConfigEntryPatch, "Vantor.Core.Config",
    AllowNoMembers);

ValueRef GameConfigEntryPatch::Value() {
    // PatchType describes the complete object, so the address must be that of the most derived
    // object, which dynamic_cast to void* yields.
    return {PatchType(), dynamic_cast<void*>(this)};
}

ValueView GameConfigEntryPatch::Value() const {
    return {PatchType(), dynamic_cast<const void*>(this)};
}

void GameConfigEntryPatch::RequireCompatible(const IGameConfigEntry& entry) const {
    // Compares for the very same type; a derived item type does not pass.
    if (IsCompatibleWithEntryType(entry)) return;
    throw InvalidCastException(Format("A {0} cannot patch an entry of {1}", PatchType(), entry.ContentType()));
}

} // namespace Vantor
