// Enumerations that know their names. The entries are listed once; the name table is parsed from the text of that list
// when it is first needed, so thousands of entries cost the compiler no more than a plain enumeration does.
//
//     VANT_ENUM(Season, Spring = 1, Summer, Autumn = 0x10);
//     VANT_FLAGS(Sides, None = 0, Left = 1 << 0, Right = 1 << 1, Both = Left | Right);
//
// A value is made of integers and earlier entries, joined by `|`, `<<`, `+` and `-`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sdk/core/nullable.h"
#include "sdk/core/type_tag.h"

namespace Vantor {

class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        int64_t Value;
    };

    /// The texts must outlive the table.
    EnumTable(const char* name, const char* typeNamespace, bool isFlags, const char* entries);

    std::string_view Name() const { return _name; }
    std::string_view Namespace() const { return _namespace; }
    bool IsFlags() const { return _isFlags; }

    /// In the order of the declaration.
    std::span<const Entry> Entries() const { return _entries; }

    /// The first entry declared with the value, or null.
    const Entry* FindByValue(int64_t value) const;
    const Entry* FindByName(std::string_view name, bool ignoreCase = false) const;

    /// The value's name; for flags the names joined by ", "; the number when it has none.
    std::string ToString(int64_t value) const;

    /// Accepts what `ToString` gives: a name, names joined by commas, or any number.
    Nullable<int64_t> TryParse(std::string_view text, bool ignoreCase = false) const;
    int64_t Parse(std::string_view text, bool ignoreCase = false) const;

private:
    Nullable<std::string> JoinFlagNames(int64_t value) const;

    std::string_view _name;
    std::string_view _namespace;
    bool _isFlags;
    std::vector<Entry> _entries;
    std::vector<Entry> _byValue;
    std::vector<Entry> _byName;
};

/// An enumeration declared with one of the macros below.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { VantEnumTable(TypeTag<E>()); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    return VantEnumTable(TypeTag<E>());
}

/// The same as `ToString(value)`, for scopes in which a member of that name hides it.
template <NamedEnum E>
std::string EnumToString(E value) {
    return EnumTableOf<E>().ToString(static_cast<int64_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf<E>().FindByValue(static_cast<int64_t>(value)) != nullptr;
}

template <NamedEnum E>
Nullable<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const Nullable<int64_t> value = EnumTableOf<E>().TryParse(text, ignoreCase);
    if (!value || static_cast<int64_t>(static_cast<E>(*value)) != *value) return nullptr;
    return static_cast<E>(*value);
}

template <NamedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<E>(EnumTableOf<E>().Parse(text, ignoreCase));
}

/// In the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.Value));
    return values;
}

/// Whether every bit of `flags` is set.
template <NamedEnum E>
constexpr bool HasFlag(E value, E flags) {
    return (value & flags) == flags;
}

template <NamedEnum E>
constexpr bool HasAnyFlag(E value, E flags) {
    return (value & flags) != E();
}

} // namespace Vantor

/// A 32-bit enumeration at namespace scope.
#define VANT_ENUM(Name, ...)                   \
    enum class Name : int32_t { __VA_ARGS__ }; \
    VANT_DETAIL_ENUM_TABLE(inline, Name, "", false, #__VA_ARGS__)

/// The same inside a class.
#define VANT_NESTED_ENUM(Name, ...)            \
    enum class Name : int32_t { __VA_ARGS__ }; \
    VANT_DETAIL_ENUM_TABLE(friend, Name, "", false, #__VA_ARGS__)

/// An enumeration with another underlying type, or with a namespace for the protocol hash.
#define VANT_ENUM_OF(Name, Underlying, Namespace, ...) \
    enum class Name : Underlying { __VA_ARGS__ };      \
    VANT_DETAIL_ENUM_TABLE(inline, Name, Namespace, false, #__VA_ARGS__)

/// A 32-bit set of flags, with the bit operators.
#define VANT_FLAGS(Name, ...)                           \
    enum class Name : int32_t { __VA_ARGS__ };          \
    VANT_DETAIL_FLAG_OPERATOR(Name, |)                  \
    VANT_DETAIL_FLAG_OPERATOR(Name, &)                  \
    VANT_DETAIL_FLAG_OPERATOR(Name, ^)                  \
    [[maybe_unused]] constexpr Name operator~(Name a) { \
        return Name(~int32_t(a));                       \
    }                                                   \
    VANT_DETAIL_ENUM_TABLE(inline, Name, "", true, #__VA_ARGS__)

#define VANT_DETAIL_FLAG_OPERATOR(Name, Op)                             \
    [[maybe_unused]] constexpr Name operator Op(Name a, Name b) {       \
        return Name(int32_t(a) Op int32_t(b));                          \
    }                                                                   \
    [[maybe_unused]] constexpr Name& operator Op##=(Name & a, Name b) { \
        return a = a Op b;                                              \
    }

#define VANT_DETAIL_ENUM_TABLE(Specifier, Name, Namespace, IsFlags, Entries)                       \
    [[maybe_unused]] Specifier const ::Vantor::EnumTable& VantEnumTable(::Vantor::TypeTag<Name>) { \
        static const auto& table = *new ::Vantor::EnumTable(#Name, Namespace, IsFlags, Entries);   \
        return table;                                                                              \
    }                                                                                              \
    [[maybe_unused]] Specifier std::string ToString(Name value) {                                  \
        return VantEnumTable(::Vantor::TypeTag<Name>()).ToString(static_cast<int64_t>(value));     \
    }                                                                                              \
    static_assert(true)
