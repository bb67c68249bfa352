// Linguistic ordering: "apple" before "Banana", and "a" just before "A", whatever the host's language. Ids and the
// names in the protocol hash are sorted this way on the server too.
#pragma once

#include <string_view>

namespace Vantor {

/// -1, 0 or 1. Texts that differ only in ignorable characters compare equal.
int CompareLinguistic(std::string_view a, std::string_view b);

struct LinguisticLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareLinguistic(a, b) < 0; }
};

} // namespace Vantor
