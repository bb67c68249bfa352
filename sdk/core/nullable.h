// A value that may be null: a number, a record, a string, a list or a dictionary. Null and empty are different bytes on
// the wire, so a member that can be null says so with this type. Reading a null value throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vantor {

template <class T>
class Nullable;

namespace Detail {

[[noreturn]] void ThrowNullValue();

template <class T>
inline constexpr bool IsNullable = false;
template <class T>
inline constexpr bool IsNullable<Nullable<T>> = true;

/// Something that stands for a present value, as opposed to null or another nullable.
template <class U>
concept PresentValue = !IsNullable<std::remove_cvref_t<U>> && !std::is_null_pointer_v<std::remove_cvref_t<U>> &&
                       !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>;

} // namespace Detail

template <class T>
class Nullable {
public:
    using ValueType = T;

    constexpr Nullable() = default;
    constexpr Nullable(std::nullptr_t) {}
    constexpr Nullable(std::nullopt_t) {}

    template <Detail::PresentValue U = T>
        requires std::is_convertible_v<U, T>
    constexpr Nullable(U&& value) : _value(std::in_place, std::forward<U>(value)) {}

    template <std::same_as<T> U>
    constexpr Nullable(std::optional<U> value) : _value(std::move(value)) {}

    constexpr bool HasValue() const { return _value.has_value(); }
    constexpr explicit operator bool() const { return HasValue(); }

    constexpr T& Value() & { return Check(), *_value; }
    constexpr const T& Value() const& { return Check(), *_value; }
    constexpr T Value() && { return Check(), std::move(*_value); }

    constexpr T& operator*() & { return Value(); }
    constexpr const T& operator*() const& { return Value(); }
    constexpr T operator*() && { return std::move(*this).Value(); }
    constexpr T* operator->() { return &Value(); }
    constexpr const T* operator->() const { return &Value(); }

    /// The value's address, or null.
    constexpr T* Get() { return HasValue() ? &*_value : nullptr; }
    constexpr const T* Get() const { return HasValue() ? &*_value : nullptr; }

    constexpr T ValueOr(T fallback) const { return HasValue() ? *_value : std::move(fallback); }
    constexpr T ValueOrDefault() const { return HasValue() ? *_value : T(); }

    /// The value, for reading a null list or string as an empty one without a copy.
    const T& OrEmpty() const& {
        static const T empty{};
        return HasValue() ? *_value : empty;
    }
    T OrEmpty() && { return HasValue() ? std::move(*_value) : T(); }

    template <class... Args>
    constexpr T& Emplace(Args&&... args) {
        return _value.emplace(std::forward<Args>(args)...);
    }
    constexpr T& GetOrCreate() { return HasValue() ? *_value : _value.emplace(); }
    constexpr void Reset() { _value.reset(); }

    constexpr bool operator==(std::nullptr_t) const { return !HasValue(); }
    constexpr bool operator==(std::nullopt_t) const { return !HasValue(); }

    template <class U>
        requires requires(const T& a, const U& b) { a == b; }
    constexpr bool operator==(const Nullable<U>& other) const {
        return HasValue() == other.HasValue() && (!HasValue() || *_value == *other);
    }

    template <Detail::PresentValue U>
        requires requires(const T& a, const U& b) { a == b; }
    constexpr bool operator==(const U& value) const {
        return HasValue() && *_value == value;
    }

private:
    constexpr void Check() const {
        if (!HasValue()) Detail::ThrowNullValue();
    }

    std::optional<T> _value;
};

} // namespace Vantor

template <class T>
    requires std::is_default_constructible_v<std::hash<T>>
struct std::hash<Vantor::Nullable<T>> {
    size_t operator()(const Vantor::Nullable<T>& value) const { return value ? std::hash<T>()(*value) : 0; }
};
