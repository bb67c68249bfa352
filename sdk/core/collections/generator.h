// A lazy sequence written as a coroutine. An element is computed only when it is asked for, never ahead, so a sequence
// whose elements cost a random draw or change a model does exactly as much as its reader takes.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Vantor {

/// Can be walked once. Whatever the coroutine took by reference must outlive the walk.
template <class T>
class [[nodiscard]] Generator {
public:
    struct promise_type {
        std::optional<T> Pending;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            Pending = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    class Iterator {
    public:
        using value_type = T;
        using difference_type = ptrdiff_t;

        explicit Iterator(Generator& sequence) : _sequence(&sequence) {}

        T& operator*() const { return *_sequence->Peek(); }
        Iterator& operator++() {
            _sequence->Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _sequence->Peek() == nullptr; }

    private:
        Generator* _sequence;
    };

    /// The empty sequence.
    Generator() = default;
    Generator(Generator&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Generator() {
        if (_handle) _handle.destroy();
    }

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() { return {}; }

    /// Takes one element; none at the end.
    std::optional<T> Next() {
        if (!Peek()) return std::nullopt;
        return std::exchange(_handle.promise().Pending, std::nullopt);
    }

    /// Takes all that is left.
    std::vector<T> ToVector() {
        std::vector<T> elements;
        for (T& element : *this) elements.push_back(std::move(element));
        return elements;
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Generator(Handle handle) : _handle(handle) {}

    T* Peek() {
        if (!_handle) return nullptr;
        std::optional<T>& pending = _handle.promise().Pending;
        if (!pending && !_handle.done()) _handle.resume();
        return pending ? &*pending : nullptr;
    }

    Handle _handle;
};

} // namespace Vantor
