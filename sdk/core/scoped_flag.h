// Raises a flag for the length of a scope, however that ends. Scopes may nest.
#pragma once

#include <utility>

namespace Vantor {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag), _previous(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = _previous; }

private:
    bool& _flag;
    bool _previous;
};

} // namespace Vantor
