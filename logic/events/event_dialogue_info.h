// A line of dialogue between two characters. It is part of the protocol, though no row or state holds one.
#pragma once

#include <string>

#include "logic/player/story/dialog_enums.h"
#include "logic/vocabulary.h"

namespace GameLogic {

struct EventDialogueInfo {
    Nullable<std::string> TextId;
    DialogCharacterType LeftCharacter{};
    DialogCharacterType RightCharacter{};
};
VANT_DECLARE(EventDialogueInfo);

} // namespace GameLogic
