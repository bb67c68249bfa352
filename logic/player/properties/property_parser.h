// How the segment sheet names a player property: a word, then its arguments.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/config/cells/config_parser.h"
#include "sdk/model/segments/player_property_id.h"

namespace GameLogic {

Owned<PlayerPropertyId> ParsePlayerPropertyId(ConfigLexer& lexer);

class PlayerPropertyParsers final : public ConfigParserProvider {
public:
    void RegisterParsers() override;
};

} // namespace GameLogic
