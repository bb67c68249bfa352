// Composite formatting, the one way values are put into texts: Format("{0} of {1:D2}", name, count).
// Templates may come from data such as localizations, so they are checked at run time. Output ignores the host's
// locale.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantor {

/// A borrowed, type-erased value to format; it must not outlive the value it was made from.
///
/// Accepted are texts, numbers, `bool` ("True", "False"), exceptions, anything with a `ToString()` member or a free
/// `ToString(value)` found by argument-dependent lookup (which is how enumerations give their names), and nullables or
/// pointers of these. Null prints as nothing.
class FormatArgument {
public:
    FormatArgument() = default;

    template <class T>
    FormatArgument(const T& value) { // NOLINT(google-explicit-constructor)
        Assign(value);
    }

    bool IsNull() const { return _kind == Kind::Null; }

    /// Only numbers look at `specifier`: Dn, Xn, xn, Fn, Nn, G, or a picture such as "000", "0.0#" or "#,##0".
    void AppendTo(std::string& out, std::string_view specifier = {}) const;
    std::string ToString() const;

private:
    enum class Kind : uint8_t { Null, Text, Char, Bool, Signed, Unsigned, Float, Double, Error, Object };

    template <class T>
    void Assign(const T& value);

    template <class T>
    static void AppendObject(std::string& out, const void* object);
    static void AppendError(std::string& out, const void* errorPointer);

    Kind _kind = Kind::Null;
    size_t _size = 0; // Of a text or an integer, in bytes.
    union {
        uint64_t _integer = 0;
        double _real;
        const void* _object;
    };
    void (*_append)(std::string&, const void*) = nullptr;
};

/// Replaces each "{index[,width][:specifier]}"; "{{" and "}}" stand for single braces.
/// Throws `FormatException` for a malformed template or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// What "{0}" would print for the value.
inline std::string ObjectToStringInvariant(const FormatArgument& value) {
    return value.ToString();
}

/// The texts of the elements with `separator` between them.
template <class Range>
std::string Join(std::string_view separator, const Range& elements) {
    std::string text;
    std::string_view before;
    for (const auto& element : elements) {
        text += before;
        FormatArgument(element).AppendTo(text);
        before = separator;
    }
    return text;
}

namespace FormatDetail {

// Hides any other ToString from ordinary lookup, leaving only those that belong to the argument's type.
void ToString() = delete;

template <class T>
concept HasMemberText = requires(const T& value) { value.ToString(); };

template <class T>
concept HasFreeText = requires(const T& value) { ToString(value); };

template <class T>
concept NullableValue = requires(const T& value) { value.HasValue() ? void(*value) : void(); };

template <class T>
concept PointerLike = requires(const T& value) { value ? void(*value) : void(); };

template <class T>
auto FreeText(const T& value) {
    return ToString(value);
}

} // namespace FormatDetail

template <class T>
void FormatArgument::AppendObject(std::string& out, const void* object) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (FormatDetail::HasMemberText<T>) {
        out += value.ToString();
    } else {
        out += FormatDetail::FreeText(value);
    }
}

template <class T>
void FormatArgument::Assign(const T& value) {
    using namespace FormatDetail;
    if constexpr (std::is_null_pointer_v<T>) {
        _kind = Kind::Null;
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, char>) {
        _kind = std::same_as<T, bool> ? Kind::Bool : Kind::Char;
        _integer = static_cast<unsigned char>(value);
    } else if constexpr (std::integral<T>) {
        _kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
        _integer = static_cast<uint64_t>(value);
        _size = sizeof(T);
    } else if constexpr (std::floating_point<T>) {
        _kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
        _real = value;
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
        if (value) Assign(std::string_view(value));
    } else if constexpr (std::derived_from<T, std::exception>) {
        _kind = Kind::Error;
        _object = static_cast<const std::exception*>(&value);
    } else if constexpr (std::same_as<T, std::exception_ptr>) {
        _kind = Kind::Object;
        _object = &value;
        _append = &AppendError;
    } else if constexpr (!HasMemberText<T> && NullableValue<T>) {
        if (value.HasValue()) Assign(*value);
    } else if constexpr (!HasMemberText<T> && std::convertible_to<const T&, std::string_view>) {
        const std::string_view text = value;
        _kind = Kind::Text;
        _object = text.data();
        _size = text.size();
    } else if constexpr (!HasMemberText<T> && PointerLike<T>) {
        if (value) Assign(*value);
    } else if constexpr (HasMemberText<T> || HasFreeText<T>) {
        _kind = Kind::Object;
        _object = &value;
        _append = &AppendObject<T>;
    } else {
        static_assert(std::is_enum_v<T>, "Give this type a ToString() to format it");
        Assign(static_cast<std::underlying_type_t<T>>(value));
    }
}

} // namespace Vantor
