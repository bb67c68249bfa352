// Open enumerations: the values are static members of a class, so they can carry data and behaviour of their own.
//
//     struct Mood : DynamicEnum<Mood> {
//         using DynamicEnum::DynamicEnum;
//         static constexpr const char* TypeName = "Mood";
//         static const Mood Calm, Cross;
//         static std::vector<Mood> DeclaredValues() { return {Calm, Cross}; }
//     };
//     constexpr Mood Mood::Calm{1, "Calm"};
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/nullable.h"

namespace Vantor {

class DynamicEnumBase {
public:
    /// Not valid: it stands for no value.
    constexpr DynamicEnumBase() = default;
    /// The name must outlive the value.
    constexpr DynamicEnumBase(int32_t id, std::string_view name, bool isValid = true)
        : _id(id), _name(name), _isValid(isValid) {
        if (name.empty()) ThrowUnnamed();
    }

    constexpr int32_t Id() const { return _id; }
    constexpr std::string_view Name() const { return _name; }
    constexpr bool IsValid() const { return _isValid; }

    constexpr int32_t GetHashCode() const { return _id; }
    std::string ToString() const { return std::string(_name); }

protected:
    [[noreturn]] static void ThrowUnnamed();
    [[noreturn]] static void ThrowRepeatedId(const DynamicEnumBase& first, const DynamicEnumBase& second);
    [[noreturn]] static void ThrowUnknownId(std::string_view typeName, int32_t id);
    [[noreturn]] static void ThrowUnknownName(std::string_view typeName, std::string_view name);

private:
    int32_t _id = 0;
    std::string_view _name;
    bool _isValid = false;
};

template <class T>
class DynamicEnum : public DynamicEnumBase {
public:
    using DynamicEnumBase::DynamicEnumBase;

    /// Gathered on first use. Two values with one id are an `InvalidOperationException`.
    static const std::vector<T>& AllValues() {
        static const std::vector<T> values = Gather();
        return values;
    }

    static Nullable<T> TryFromId(int32_t id) { return Find(&T::Id, id); }
    static Nullable<T> TryFromName(std::string_view name) { return Find(&T::Name, name); }

    static T FromId(int32_t id) {
        if (const Nullable<T> value = TryFromId(id)) return *value;
        ThrowUnknownId(T::TypeName, id);
    }

    static T FromName(std::string_view name) {
        if (const Nullable<T> value = TryFromName(name)) return *value;
        ThrowUnknownName(T::TypeName, name);
    }

    friend constexpr bool operator==(const T& a, const T& b) { return a.Id() == b.Id(); }
    friend constexpr std::strong_ordering operator<=>(const T& a, const T& b) { return a.Id() <=> b.Id(); }

private:
    static std::vector<T> Gather() {
        std::vector<T> values = T::DeclaredValues();
        for (auto later = values.begin(); later != values.end(); ++later) {
            for (auto earlier = values.begin(); earlier != later; ++earlier) {
                if (*earlier == *later) ThrowRepeatedId(*earlier, *later);
            }
        }
        return values;
    }

    template <class Key>
    static Nullable<T> Find(Key (DynamicEnumBase::*keyOf)() const, Key key) {
        for (const T& value : AllValues()) {
            if ((value.*keyOf)() == key) return value;
        }
        return nullptr;
    }
};

} // namespace Vantor
