// Interned text keys. Each kind of key is a type of its own, and equal texts of a kind share one copy, so an id is as
// cheap to copy and compare as a pointer. An id that was never given a text is null.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/nullable.h"
#include "sdk/core/pointers.h"

namespace Vantor {

/// The texts of one kind of id. They are never removed. Safe to use from any thread.
class StringIdKind {
public:
    static constexpr size_t MaxLength = 1024;

    StringIdKind(const char* name, const char* typeNamespace);
    ~StringIdKind();

    const char* Name() const { return _name; }
    const char* Namespace() const { return _namespace; }

    /// Throws unless the text is 1 to `MaxLength` ASCII characters.
    const std::string* Intern(std::string_view text);

    /// Linguistic order, with null first.
    static int Compare(const std::string* a, const std::string* b);

private:
    struct Table;

    const char* _name;
    const char* _namespace;
    std::unique_ptr<Table> _table;
};

/// The base of every kind `T`; see `VANT_STRING_ID`.
template <class T>
class StringId {
public:
    using StringIdType = T;
    static constexpr size_t MaxLength = StringIdKind::MaxLength;
    static constexpr const char* TypeNamespace = "";

    constexpr StringId() = default;
    constexpr StringId(std::nullptr_t) {}

    static T FromString(std::string_view text) {
        T id;
        id._text = Kind().Intern(text);
        return id;
    }

    /// A null text gives the null id.
    template <std::same_as<Nullable<std::string>> Text>
    static T FromString(const Text& text) {
        return text ? FromString(*text) : T();
    }

    static StringIdKind& Kind() {
        // Never destroyed, since ids outlive the statics that hold them.
        static StringIdKind& kind = *new StringIdKind(T::TypeName, T::TypeNamespace);
        return kind;
    }

    bool IsNull() const { return _text == nullptr; }
    explicit operator bool() const { return _text != nullptr; }

    /// Throws for the null id.
    const std::string& Value() const { return *Detail::NotNull(_text); }
    /// Empty for the null id.
    std::string ToString() const { return _text ? *_text : std::string(); }

    int CompareTo(const StringId& other) const { return StringIdKind::Compare(_text, other._text); }
    size_t GetHashCode() const { return std::hash<const std::string*>()(_text); }

    bool operator==(const StringId& other) const { return _text == other._text; }
    bool operator==(std::nullptr_t) const { return _text == nullptr; }
    std::weak_ordering operator<=>(const StringId& other) const { return CompareTo(other) <=> 0; }

private:
    const std::string* _text = nullptr;
};

template <class T>
concept StringIdType = std::is_same_v<typename T::StringIdType, T>;

} // namespace Vantor

template <Vantor::StringIdType T>
struct std::hash<T> {
    size_t operator()(const T& id) const { return id.GetHashCode(); }
};

/// Defines a kind of id: `VANT_STRING_ID(EventId);` or, with a namespace for the protocol hash,
/// `VANT_STRING_ID(EventId, "GameLogic.Events");`.
#define VANT_STRING_ID(Name, ...)                             \
    struct Name : ::Vantor::StringId<Name> {                  \
        VANT_STRING_ID_BODY(Name __VA_OPT__(, ) __VA_ARGS__); \
    }

/// For a kind with functions of its own: stands in a struct derived from `StringId`.
#define VANT_STRING_ID_BODY(Name, ...)                                                     \
    using StringId::StringId;                                                              \
    __VA_OPT__([[maybe_unused]] static constexpr const char* TypeNamespace = __VA_ARGS__;) \
    [[maybe_unused]] static constexpr const char* TypeName = #Name
