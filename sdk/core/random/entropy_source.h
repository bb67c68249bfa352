// Where fresh, unrepeatable seeds and ids come from. An `EntropySource::Scope` makes a whole run repeatable.
#pragma once

#include <cstdint>

#include "sdk/core/injectable.h"

namespace Vantor {

class EntropySource : public Injectable<EntropySource> {
public:
    /// Cryptographically secure.
    static EntropySource& System();

    virtual ~EntropySource() = default;
    /// May be called from any thread.
    virtual uint64_t NextUInt64() = 0;
};

} // namespace Vantor
