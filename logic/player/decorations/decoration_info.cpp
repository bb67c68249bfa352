/*
 * Lists the members of a decoration for serialization, each under its own number, with
 * DecorationId first.
 */
#include "logic/player/decorations/decoration_info.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(DecorationInfo, "GameLogic.Decorations",
    Member(1, DecorationId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, CameraTargetName),
    Member(5, AssetPackId),
    Member(6, NameLocId),
    Member(7, DescLocId));

} // namespace GameLogic
