// The naming rule of the backend's front ends: "game.example.com" serves IPv4 and "game-ipv6.example.com" serves IPv6.
#pragma once

#include <string>
#include <string_view>

namespace Vantor::VantorHostnameUtil {

/// Takes either form of the name. The names of this machine give its loopback addresses.
std::string GetV4V6SpecificHost(std::string_view hostname, bool isIPv4);

std::string EnsureOrRemoveSuffix(std::string_view text, std::string_view suffix, bool shouldHaveSuffix);

} // namespace Vantor::VantorHostnameUtil
