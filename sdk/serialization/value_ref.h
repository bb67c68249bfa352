// A value of any described type, for code that works on all types alike: the printer, JSON, patches and sheet parsing.
// Using an operation on a kind of type that it does not serve throws `InvalidOperationException`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sdk/core/function_ref.h"
#include "sdk/serialization/describe.h"

namespace Vantor {

/// Reads a value that something else owns.
class ValueView {
public:
    ValueView(const TypeInfo& type, const void* address) : _type(&type), _address(address) {}

    template <class T>
    static ValueView Of(const T& value) {
        return {TypeOf<T>(), &value};
    }

    const TypeInfo& Type() const { return *_type; }
    TypeKind Kind() const { return _type->Kind; }
    const void* Address() const { return _address; }

    /// The value, whose type must be `T` or derive from it.
    template <class T>
    const T& As() const {
        return *static_cast<const T*>(AddressAs(TypeOf<T>()));
    }

    /// True for a null nullable, pointer, string id or reference.
    bool IsNull() const;

    /// What a nullable, a pointer or a `Ptr` holds (it must not be null), else the value itself; a `VantRef` stays as
    /// it is. A polymorphic object comes back as its most derived type, if that is registered.
    ValueView Unwrap() const;

    /// Of a bool, an integer, an enumeration, an entity kind or a dynamic enumeration. A `uint64_t` wraps around.
    int64_t AsInteger() const;
    /// Of a string, or a string id that is not null.
    std::string_view AsText() const;
    /// Of a config item or a reference to one.
    AnyConfigKey ConfigKey() const;

    /// What `Format` gives for a scalar; an object's own `ToString`; otherwise the type's name. Null is empty.
    std::string ToString() const;

    /// Of a sequence, a dictionary or bytes.
    size_t Count() const;
    void ForEachElement(FunctionRef<void(ValueView element)> visit) const;
    void ForEachEntry(FunctionRef<void(ValueView key, ValueView value)> visit) const;

    /// `member` is one of `Type().Members`. The value of a property lasts only for the call.
    void VisitMember(const MemberInfo& member, FunctionRef<void(ValueView value)> visit) const;

protected:
    void* AddressAs(const TypeInfo& type) const;

private:
    const TypeInfo* _type;
    const void* _address;
};

/// Reads and changes a value that something else owns.
class ValueRef : public ValueView {
public:
    using Fill = FunctionRef<void(ValueRef value)>;

    ValueRef(const TypeInfo& type, void* address) : ValueView(type, address) {}

    template <class T>
    static ValueRef Of(T& value) {
        return {TypeOf<T>(), &value};
    }

    void* Address() const { return const_cast<void*>(ValueView::Address()); }

    template <class T>
    T& As() const {
        return *static_cast<T*>(AddressAs(TypeOf<T>()));
    }

    /// Back to what the default constructor gives: zero, empty or null.
    void Reset() const;

    /// Becomes a deep copy of `source`, a value of the same type that does not lie inside this one; see `DeepClone`.
    void Assign(ValueView source, const IGameConfigDataResolver* resolver = nullptr) const;

    /// Throws `OverflowException` when the number does not fit.
    void SetInteger(int64_t number) const;
    /// Of a string or a string id.
    void SetText(std::string_view text) const;
    /// Of a reference. Without a resolver a `VantRef` stays unresolved, and a `Ptr` throws.
    void SetReference(const AnyConfigKey& key, const IGameConfigDataResolver* resolver) const;

    /// Gives a nullable or a pointer a new default element, and returns that. Any other value is reset and returned.
    ValueRef Emplace() const;
    /// Gives a pointer a new object of `type`, which is its element type or derives from it.
    ValueRef Emplace(const TypeInfo& type) const;

    // Each `Fill` is handed a default value to complete.
    void AddElement(Fill fill) const;
    void AddEntry(Fill fillKey, Fill fillValue) const;
    void SetMember(const MemberInfo& member, Fill fill) const;

    /// Hands `edit` the member's present value; that of a property is a copy, which is then set.
    void EditMember(const MemberInfo& member, Fill edit) const;

    /// Runs the post-read hooks of an object.
    void RunOnDeserialized(const VantOnDeserializedParams& params) const;
};

/// Owns a default-constructed value of a type that is known only at run time.
class BoxedValue {
public:
    explicit BoxedValue(const TypeInfo& type) : _type(&type), _address(type.New()) {}
    BoxedValue(BoxedValue&& other) noexcept : _type(other._type), _address(other.Release()) {}
    BoxedValue& operator=(BoxedValue&& other) noexcept;
    ~BoxedValue() { _type->Delete(_address); }

    const TypeInfo& Type() const { return *_type; }
    ValueRef Ref() { return {*_type, _address}; }
    ValueView View() const { return {*_type, _address}; }

    /// The caller then owns the value, and may `delete` it.
    [[nodiscard]] void* Release() { return std::exchange(_address, nullptr); }

private:
    const TypeInfo* _type;
    void* _address;
};

/// What reading or cloning a `T` gives: a polymorphic object comes in a pointer, since it may be of a derived type.
template <class T>
using Deserialized = std::conditional_t<std::is_polymorphic_v<T>, Owned<T>, T>;

/// Copies every member in the value's tables, whatever its flags, into a default-constructed value, and runs the
/// post-read hooks with `resolver`. References stay as resolved as they were, and a `Shared<const T>` stays shared.
template <class T>
Deserialized<T> DeepClone(const T& value, const IGameConfigDataResolver* resolver = nullptr) {
    Deserialized<T> clone{};
    if constexpr (std::is_polymorphic_v<T>) {
        const ValueView source(DynamicTypeOf(value), dynamic_cast<const void*>(&value));
        ValueRef::Of(clone).Emplace(source.Type()).Assign(source, resolver);
    } else {
        ValueRef::Of(clone).Assign(ValueView::Of(value), resolver);
    }
    return clone;
}

} // namespace Vantor
