// Ways for a test to get a small config without an archive on disk.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/config/game_config_base.h"

namespace Vantor {

/// Makes a config whose entries were filled by hand ready for use. Entries that were left alone become empty.
void FinishConfig(GameConfigBase& config);

/// Builds each named entry from CSV text whose columns are the item's own members, then finishes the config.
void BuildConfigFromCsv(GameConfigBase& config, std::initializer_list<std::pair<std::string, std::string_view>> sheets);

} // namespace Vantor
