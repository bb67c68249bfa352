// Memory for shared objects that are made together and mostly go together, as the items of a library do: they are
// made one after another in large blocks instead of one allocation each, and are freed with the blocks.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace Vantor {

/// Each object still goes when its last owner lets go of it. The blocks go once every object made in them has, and
/// the arena's maker has let go of it too; until then an object that outlives the others keeps all their memory.
class SharedObjectArena {
public:
    /// Makes an arena that `TypeInfo::NewShared` uses on this thread until the scope ends.
    class Scope {
    public:
        Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        SharedObjectArena* _arena;
        SharedObjectArena* _outer;
    };

    /// The arena of the innermost scope on this thread, or null.
    static SharedObjectArena* Current();

    /// Aligned as `::operator new` aligns. Each call must be matched by one `Release`, from any thread.
    void* Allocate(size_t size);
    void Release() noexcept;

private:
    SharedObjectArena() = default;

    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;
    size_t _left = 0;
    size_t _nextBlockSize = FirstBlockSize;
    std::atomic<size_t> _users = 1; // the maker, and every allocation

    static constexpr size_t FirstBlockSize = 4 * 1024;
    static constexpr size_t LargestBlockSize = 256 * 1024;
};

} // namespace Vantor
