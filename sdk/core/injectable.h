// A process-wide service, such as the wall clock, that a test or a replay can replace for a while.
#pragma once

#include <atomic>

namespace Vantor {

/// `Interface` derives from this and provides `static Interface& System()`, the implementation used by default.
template <class Interface>
class Injectable {
public:
    static Interface& Current() {
        Interface* replacement = _replacement.load();
        return replacement ? *replacement : Interface::System();
    }

    /// Makes `replacement` current until the end of the scope. Scopes nest.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Interface& replacement) : _previous(_replacement.exchange(&replacement)) {}
        ~Scope() { _replacement.store(_previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Interface* _previous;
    };

private:
    static inline std::atomic<Interface*> _replacement = nullptr;
};

} // namespace Vantor
