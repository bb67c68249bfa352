// What was fixed when this client was built.
#pragma once

#include <string>

namespace Client::BuildInfo {

std::string Version();
/// Forty hexadecimal digits; zeros for a build outside a repository.
std::string CommitId();

} // namespace Client::BuildInfo
