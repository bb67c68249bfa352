// The operating system by whose name in-game mail is filtered.
#pragma once

#include <string_view>

namespace Client::EngineExtensions {

inline constexpr std::string_view VantorCompatibleOsMailTarget = "Android";

} // namespace Client::EngineExtensions
