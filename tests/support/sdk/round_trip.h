// One check for every serializable type, so that a new type is covered as soon as it is registered.
#pragma once

#include <string_view>
#include <vector>

namespace Vantor {

/// Fills each registered class and struct with sample values, then expects it to be skippable, to read back to the same
/// bytes and to clone to the same bytes. Config references are left null, since there is no config to resolve them in.
///
/// `unfilled` names the types whose hooks or setters refuse arbitrary values; they keep their defaults.
void ExpectAllTypesRoundTrip(const std::vector<std::string_view>& unfilled = {});

} // namespace Vantor
