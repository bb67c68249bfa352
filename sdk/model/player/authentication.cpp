/*
 * Ties the fields of the sign-in types to the numbered members under which they are serialized,
 * and renders an AuthenticationKey as text, platform before id.
 */
#include "sdk/model/player/authentication.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(AuthenticationKey, "Vantor.Core",
    Member(1, Platform),
    Member(2, Id));

VANT_CLASS(PlayerAuthEntry, "Vantor.Core.Player",
    Member(1, AttachedAt));

VANT_CLASS(PlayerAttachedDevice, "Vantor.Core.Player",
    Member(1, DeviceId),
    Member(2, DeviceModel),
    Member(3, AttachedAt));

std::string AuthenticationKey::ToString() const {
    return Format("{0}/{1}", Platform, Id);
}

} // namespace Vantor
