/*
 * Reads, changes and copies values that are known only by a `TypeInfo` and an address, by
 * switching on the kind or calling through the type's function tables. `Assign` ties the parts
 * together: it resets the target, then recurses through `Emplace`, `AddElement`, `AddEntry` and
 * `SetMember`, which hand out a place to be filled by a callback. Where a value cannot be filled
 * in place, as with a property or a dictionary key, a `BoxedValue` owns it until it is finished
 * and stored. Views and refs own nothing, so the value must outlive them.
 */
#include "sdk/serialization/value_ref.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/description/raw_value.h"

namespace Vantor {
namespace {

using namespace RawValue;

// Being `[[noreturn]]`, it can end a function or a switch branch that would otherwise have to
// return a value.
[[noreturn]] void ThrowWrongKind(const TypeInfo& type, std::string_view wanted) {
    throw InvalidOperationException(Format("A value of type {0} is not {1}", type.Name, wanted));
}

template <class Integer>
void StoreInteger(void* address, int64_t number) {
    // Checked before the cast, which would silently wrap: for `uint8_t`, 255 is stored while 256
    // and -1 throw.
    if (!std::in_range<Integer>(number)) throw OverflowException("Arithmetic operation resulted in an overflow.");
    Store(address, static_cast<Integer>(number));
}

/// Unlike `Unwrap`, refuses to slice an object whose own type is not described.
ValueView ElementToCopy(ValueView holder) {
    const TypeInfo& elementType = *holder.Type().Element;
    // The holder must not be null. `Assign` tests that before it calls this.
    const void* element = holder.Type().Holder->Get(holder.Address());
    if (!elementType.Identify) return {elementType, element};

    // The identified address belongs to the whole object and can differ from `element` when the
    // element type is a base that does not come first, so type and address are taken together.
    const DynamicObject object = elementType.Identify(element);
    return {DynamicTypeOf(*object.CppType), object.Address};
}

void CopyMembers(ValueRef target, ValueView source, const IGameConfigDataResolver* resolver) {
    for (const MemberInfo& member : target.Type().Members) {
        // A member without a setter keeps what the target's default constructor gave it.
        if (!member.IsWritable()) continue;
        // The copy is made inside the visit because a property's value does not outlive the
        // callback.
        source.VisitMember(member, [&](ValueView value) {
            target.SetMember(member, [&](ValueRef copy) { copy.Assign(value, resolver); });
        });
    }
    // Comes last so that the hooks see all the copied members. Member objects copied by this
    // function have run their own hooks by then.
    target.RunOnDeserialized({.Resolver = resolver});
}

} // namespace

// `Upcast` moves the address to the base part where needed and gives null for an unrelated type.
// The `const_cast` lets `ValueRef` share this; `ValueView::As` puts the `const` back on its
// result.
void* ValueView::AddressAs(const TypeInfo& type) const {
    if (void* part = _type->Upcast(const_cast<void*>(_address), type)) return part;
    throw InvalidCastException(Format("A value of type {0} is not of type {1}", _type->Name, type.Name));
}

bool ValueView::IsNull() const {
    if (_type->IsHolder()) {
        const void* element = _type->Holder->Get(_address);
        // Null at any depth counts: a nullable that holds a null string id is itself null.
        return !element || ValueView(*_type->Element, element).IsNull();
    }
    if (Kind() == TypeKind::VantRef) return At<VantRefBase>(_address).IsNull();
    // Both kinds are stored as a single pointer, so loading that pointer decides. All kinds not
    // handled above are never null.
    return (Kind() == TypeKind::StringId || Kind() == TypeKind::ConfigItemPointer) && !Load<const void*>(_address);
}

ValueView ValueView::Unwrap() const {
    // Recurses until neither a holder nor a config item pointer is left, so a nullable around a
    // pointer gives the object itself.
    if (_type->IsHolder()) return ValueView(*_type->Element, Detail::NotNull(_type->Holder->Get(_address))).Unwrap();
    if (Kind() == TypeKind::ConfigItemPointer) {
        return ValueView(*_type->Element, Detail::NotNull(Load<const void*>(_address))).Unwrap();
    }
    if (!_type->Identify) return *this;

    const DynamicObject object = _type->Identify(_address);
    // Comparing first spares the lookup when the object is exactly of the viewed type. If its own
    // type is not described, the view stays as it was, with the old address to match the old type.
    const TypeInfo* ownType = *object.CppType == *_type->CppType ? _type : FindTypeInfo(*object.CppType);
    return ownType ? ValueView(*ownType, object.Address) : *this;
}

int64_t ValueView::AsInteger() const {
    switch (Kind()) {
        case TypeKind::Bool: return Load<bool>(_address);
        case TypeKind::Int8: return Load<int8_t>(_address);
        case TypeKind::UInt8: return Load<uint8_t>(_address);
        case TypeKind::Int16: return Load<int16_t>(_address);
        case TypeKind::UInt16:
        case TypeKind::Char: return Load<uint16_t>(_address);
        case TypeKind::Int32: return Load<int32_t>(_address);
        case TypeKind::UInt32: return Load<uint32_t>(_address);
        case TypeKind::Int64:
        // Both are loaded as signed, so the `uint64_t` 18446744073709551615 reads as -1.
        // `SetInteger` turns it back.
        case TypeKind::UInt64: return Load<int64_t>(_address);
        // An enumeration is read as its `Element` type at the same address, so that type's width
        // and sign apply.
        case TypeKind::Enum: return ValueView(*_type->Element, _address).AsInteger();
        case TypeKind::EntityKind:
        case TypeKind::DynamicEnum: return _type->Numbered->Get(_address);
        default: ThrowWrongKind(*_type, "an integer");
    }
}

std::string_view ValueView::AsText() const {
    if (Kind() == TypeKind::String) return At<std::string>(_address);
    // The slot holds a pointer to a string. The view refers to that string, not to the slot, and
    // stays valid if the slot is changed.
    if (Kind() == TypeKind::StringId) return *Detail::NotNull(Load<const std::string*>(_address));
    ThrowWrongKind(*_type, "a text");
}

AnyConfigKey ValueView::ConfigKey() const {
    if (Kind() == TypeKind::VantRef) return At<VantRefBase>(_address).KeyObject();
    if (Kind() == TypeKind::ConfigItemPointer) {
        const void* item = Load<const void*>(_address);
        // A null pointer gives an empty key instead of throwing.
        return item ? _type->Element->ConfigItem->KeyOf(item) : AnyConfigKey();
    }
    if (!_type->IsGameConfigData()) ThrowWrongKind(*_type, "a config item");
    return _type->ConfigItem->KeyOf(_address);
}

std::string ValueView::ToString() const {
    // Must precede `Unwrap`, which requires a value that is not null.
    if (IsNull()) return {};
    if (_type->IsHolder() || Kind() == TypeKind::ConfigItemPointer) return Unwrap().ToString();
    // A type's own text function takes precedence over the handling by kind below.
    if (_type->ToText) return _type->ToText(_address);

    switch (Kind()) {
        case TypeKind::Bool: return ObjectToStringInvariant(Load<bool>(_address));
        case TypeKind::Char: return ToUtf8({&At<char16_t>(_address), 1});
        // Kept apart from the other integers because `AsInteger` would make large values negative.
        case TypeKind::UInt64: return std::to_string(Load<uint64_t>(_address));
        case TypeKind::Float: return ObjectToStringInvariant(Load<float>(_address));
        case TypeKind::Double: return ObjectToStringInvariant(Load<double>(_address));
        case TypeKind::Enum: return _type->Enum->ToString(AsInteger());
        case TypeKind::String:
        case TypeKind::StringId: return std::string(AsText());
        // Kinds written as a `VarInt` print as numbers, and whatever is left shows its type name.
        default: return _type->WireType == WireDataType::VarInt ? std::to_string(AsInteger()) : _type->Name;
    }
}

size_t ValueView::Count() const {
    if (Kind() == TypeKind::Bytes) return At<std::vector<uint8_t>>(_address).size();
    if (_type->List) return _type->List->Get(_address).Count;
    if (!_type->Collection) ThrowWrongKind(*_type, "a collection");
    return _type->Collection->Count(_address);
}

void ValueView::ForEachElement(FunctionRef<void(ValueView)> visit) const {
    if (Kind() == TypeKind::Bytes) {
        for (const uint8_t& byte : At<std::vector<uint8_t>>(_address)) visit(ValueView::Of(byte));
        return;
    }
    if (!_type->IsSequence()) ThrowWrongKind(*_type, "a sequence");

    const TypeInfo& elementType = *_type->Element;
    if (_type->List) {
        // Address and count are read once, so `visit` must not resize the list. Elements lie side
        // by side: with a size of 12, the one at index 2 starts 24 bytes in.
        const auto [first, count] = _type->List->Get(_address);
        for (size_t index = 0; index < count; ++index) visit({elementType, Advance(first, index * elementType.Size)});
    } else {
        // The second argument is the value of a dictionary entry, which a sequence does not have.
        _type->Collection->ForEach(_address, [&](const void* element, const void*) { visit({elementType, element}); });
    }
}

void ValueView::ForEachEntry(FunctionRef<void(ValueView, ValueView)> visit) const {
    if (!_type->IsDictionary()) ThrowWrongKind(*_type, "a dictionary");
    _type->Collection->ForEach(
        _address, [&](const void* key, const void* value) { visit({*_type->Key, key}, {*_type->Element, value}); });
}

void ValueView::VisitMember(const MemberInfo& member, FunctionRef<void(ValueView)> visit) const {
    const void* address = Advance(_address, member.Offset);
    if (!member.IsProperty()) return visit({*member.Type, address});
    // The address is what the getter receives, not where a value is stored, so the value exists
    // only while the callback runs.
    member.Get(address, [&](const void* value) { visit({*member.Type, value}); });
}

void ValueRef::Reset() const {
    // Tested before anything is touched, so a failed reset leaves the value as it was.
    if (!Type().Construct || Type().IsAbstract()) {
        throw InvalidOperationException(Format("No default constructor found for {0}", Type().Name));
    }
    RawValue::Reset(Type(), Address());
}

void ValueRef::Assign(ValueView source, const IGameConfigDataResolver* resolver) const {
    const TypeInfo& type = Type();
    // The types must be identical; a derived source is refused, not sliced.
    if (source.Type() != type) ThrowWrongKind(source.Type(), "of type " + type.Name);
    // Without this, `Reset` would wipe the source before it is read.
    if (source.Address() == Address()) return;

    // Plain scalars are served here too and have no branch of their own below.
    if (type.IsTriviallyCopyable && !type.Identify) {
        std::memcpy(Address(), source.Address(), type.Size);
        return;
    }

    // `AddElement` appends, so the target must be empty first: copying 1, 2 onto a list that holds
    // 9 would otherwise give 9, 1, 2.
    Reset();
    if (type.Kind == TypeKind::String) {
        As<std::string>() = source.As<std::string>();
    } else if (type.Kind == TypeKind::Bytes) {
        As<std::vector<uint8_t>>() = source.As<std::vector<uint8_t>>();
    } else if (type.Kind == TypeKind::DynamicEnum) {
        SetInteger(source.AsInteger());
    } else if (type.IsHolder()) {
        // For a null source the reset above has already done the work. When `TryShare` succeeds,
        // both holders refer to the same element and nothing is cloned.
        if (source.IsNull() || type.Holder->TryShare(Address(), source.Address())) return;
        const ValueView element = ElementToCopy(source);
        // Emplacing the element's own type, not the declared one, keeps a derived object whole.
        Emplace(element.Type()).Assign(element, resolver);
    } else if (type.IsSequence()) {
        source.ForEachElement(
            [&](ValueView element) { AddElement([&](ValueRef copy) { copy.Assign(element, resolver); }); });
    } else if (type.IsDictionary()) {
        source.ForEachEntry([&](ValueView key, ValueView value) {
            AddEntry([&](ValueRef copy) { copy.Assign(key, resolver); },
                     [&](ValueRef copy) { copy.Assign(value, resolver); });
        });
    } else {
        CopyMembers(*this, source, resolver);
    }
}

void ValueRef::SetInteger(int64_t number) const {
    switch (Kind()) {
        case TypeKind::Bool: return Store(Address(), number != 0);
        case TypeKind::Int8: return StoreInteger<int8_t>(Address(), number);
        case TypeKind::UInt8: return StoreInteger<uint8_t>(Address(), number);
        case TypeKind::Int16: return StoreInteger<int16_t>(Address(), number);
        case TypeKind::UInt16:
        case TypeKind::Char: return StoreInteger<uint16_t>(Address(), number);
        case TypeKind::Int32: return StoreInteger<int32_t>(Address(), number);
        case TypeKind::UInt32: return StoreInteger<uint32_t>(Address(), number);
        case TypeKind::Int64:
        // No range check: the bits are stored as they are, so -1 becomes 18446744073709551615 in a
        // `uint64_t`.
        case TypeKind::UInt64: return Store(Address(), number);
        // Only the range of the underlying integer is checked, so a number without a named element
        // is accepted.
        case TypeKind::Enum: return ValueRef(*Type().Element, Address()).SetInteger(number);
        case TypeKind::EntityKind:
        case TypeKind::DynamicEnum:
            // The range test must come first: 4294967297 cast to 32 bits would become 1 and could
            // select a wrong element.
            if (std::in_range<int32_t>(number) && Type().Numbered->TrySet(Address(), static_cast<int32_t>(number)))
                return;
            throw KeyNotFoundException(Format("Unknown enum element of {0}: {1}", Type().Name, number));
        default: ThrowWrongKind(Type(), "an integer");
    }
}

void ValueRef::SetText(std::string_view text) const {
    if (Kind() == TypeKind::StringId) return Store(Address(), Type().IdKind->Intern(text));
    if (Kind() != TypeKind::String) ThrowWrongKind(Type(), "a text");
    At<std::string>(Address()) = text;
}

void ValueRef::SetReference(const AnyConfigKey& key, const IGameConfigDataResolver* resolver) const {
    if (!Type().IsReference()) ThrowWrongKind(Type(), "a config reference");
    // Comes before the resolver is needed, so a null reference can be set without one.
    if (key.IsNull()) return Reset();

    const TypeInfo& itemType = *Type().Element;
    if (Kind() == TypeKind::VantRef) {
        const VantRefBase reference = VantRefBase::FromKey(itemType, key);
        At<VantRefBase>(Address()) = resolver ? reference.CreateResolved(itemType, resolver) : reference;
        return;
    }

    // A plain pointer has no room for a key that is still to be resolved, so the item must be
    // found now.
    if (!resolver) {
        throw InvalidOperationException(
            Format("Trying to deserialize a config data reference to '{0}' (type {1}), but reference resolver is null. "
                   "Note: if this happened while loading the game config, it probably means the reference needs to be "
                   "wrapped in VantRef<>, i.e. VantRef<{1}> .",
                   key, itemType.Name));
    }
    Store(Address(), itemType.ConfigItem->AsObject(&ResolveReference(resolver, itemType, key)));
}

ValueRef ValueRef::Emplace() const {
    return Emplace(Type().IsHolder() ? *Type().Element : Type());
}

ValueRef ValueRef::Emplace(const TypeInfo& type) const {
    if (!Type().IsHolder()) {
        if (type != Type()) ThrowWrongKind(type, "of type " + Type().Name);
        Reset();
        return *this;
    }

    const TypeInfo& elementType = *Type().Element;
    // A nullable is given its exact element type only, since a derived object would not fit in it.
    if (Kind() == TypeKind::Nullable) {
        if (type != elementType) ThrowWrongKind(type, "of type " + elementType.Name);
        return {type, Type().Holder->Emplace(Address())};
    }

    if (Type().Holder->IsSharedPointer) {
        std::shared_ptr<void> owner = type.NewShared();
        const ValueRef created(type, owner.get());
        // Throws for a type that does not derive from the element type. The target is still
        // unchanged then, and `owner` frees the new object.
        void* element = created.AddressAs(elementType);
        Type().Holder->Share(Address(), std::move(owner), element);
        return created;
    }

    // The box frees the object if `AddressAs` throws. It is released only after that check, right
    // before the holder adopts it, so there is one owner at a time. `created` stays valid because
    // the object does not move.
    BoxedValue object(type);
    const ValueRef created = object.Ref();
    void* element = created.AddressAs(elementType);
    static_cast<void>(object.Release());
    Type().Holder->Adopt(Address(), element);
    return created;
}

void ValueRef::AddElement(Fill fill) const {
    if (Kind() == TypeKind::Bytes) return fill(ValueRef::Of(At<std::vector<uint8_t>>(Address()).emplace_back()));
    if (!Type().IsSequence()) ThrowWrongKind(Type(), "a sequence");

    const TypeInfo& elementType = *Type().Element;
    if (Type().List) {
        const size_t index = Count();
        // Resizing may move the elements, so the address is taken from its result. With 3 elements
        // of 8 bytes, the list grows to 4 and the new one starts at byte 24.
        return fill({elementType, Advance(Type().List->Resize(Address(), index + 1), index * elementType.Size)});
    }
    // Without a `List` table there is no place to fill directly, so `Add` gets a finished element.
    // If `fill` throws, the collection is unchanged.
    BoxedValue element(elementType);
    fill(element.Ref());
    Type().Collection->Add(Address(), element.Ref().Address());
}

void ValueRef::AddEntry(Fill fillKey, Fill fillValue) const {
    if (!Type().IsDictionary()) ThrowWrongKind(Type(), "a dictionary");

    BoxedValue key(*Type().Key);
    fillKey(key.Ref());
    // The key must be complete before it is added, since the entry is placed by it. The value is
    // then filled directly inside the dictionary.
    fillValue({*Type().Element, Type().Collection->Add(Address(), key.Ref().Address())});
}

void ValueRef::SetMember(const MemberInfo& member, Fill fill) const {
    if (!member.IsWritable())
        throw InvalidOperationException(Format("{0}.{1} has no setter", Type().Name, member.Name));

    void* address = Advance(Address(), member.Offset);
    if (!member.IsProperty()) {
        const ValueRef value(*member.Type, address);
        // Clears what an earlier write left, so that `fill` starts from a default. A type that
        // cannot be constructed is skipped, because `Reset` would throw.
        if (member.Type->Construct) value.Reset();
        return fill(value);
    }
    BoxedValue value(*member.Type);
    fill(value.Ref());
    // The setter runs once, with the finished value, and not at all if `fill` throws.
    member.Set(address, value.Ref().Address());
}

void ValueRef::EditMember(const MemberInfo& member, Fill edit) const {
    if (!member.IsProperty()) return edit({*member.Type, Advance(Address(), member.Offset)});

    // A property without a setter throws here before `edit` is called. A field is edited in place
    // above, without that test.
    SetMember(member, [&](ValueRef copy) {
        VisitMember(member, [&](ValueView value) { copy.Assign(value); });
        edit(copy);
    });
}

void ValueRef::RunOnDeserialized(const VantOnDeserializedParams& params) const {
    for (const TypeInfo::Hook& hook : Type().OnDeserialized) hook.Run(Advance(Address(), hook.Offset), params);
}

BoxedValue& BoxedValue::operator=(BoxedValue&& other) noexcept {
    // Type and address must move together, since the destructor deletes the address through the
    // type. The old value passes to `other` and is freed with it, and assigning a box to itself
    // changes nothing.
    std::swap(_type, other._type);
    std::swap(_address, other._address);
    return *this;
}

} // namespace Vantor
