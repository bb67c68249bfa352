/*
 * Adds the decoration and map character event definitions to the type list that the caller passes.
 */
#include "logic/player/decorations/decoration_types.h"

#include "logic/player/decorations/decoration_info.h"
#include "logic/player/decorations/map_character_event.h"

namespace GameLogic {

void RegisterDecorationTypes(TypeList& types) {
    types.Add<DecorationInfo, MapCharacterEventDefinition>();
}

} // namespace GameLogic
