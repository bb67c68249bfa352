/*
 * Describes for the serializer the build parameters, an abstract base with one concrete type under
 * type code 100, and the metadata record that points to them.
 */
#include "sdk/config/build/game_config_meta_data.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(GameConfigBuildParameters, "Vantor.Core.Config",
    AllowNoMembers);

VANT_CLASS(DefaultGameConfigBuildParameters, "Vantor.Core.Config",
    Base(GameConfigBuildParameters),
    TypeCode(100));

VANT_CLASS(GameConfigMetaData, "Vantor.Core.Config",
    Member(1, ParentConfigHash),
    Member(2, BuildParams),
    Member(3, BuildDescription),
    Member(4, ParentConfigId));

} // namespace Vantor
