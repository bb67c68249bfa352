/*
 * Builds type descriptions in batches and keeps them for the rest of the program. The outermost
 * Build takes the lock and runs its `fill`, which may start further slots; each of them joins the
 * list of unfinished ones. When that `fill` returns, Finish works out names, wire types, inherited
 * members, reference flags and plans for the whole batch, and only then are the slots published to
 * other threads. FindTypeInfo looks up finished objects under the same lock.
 */
#include "sdk/serialization/description/type_slot.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "sdk/core/exceptions.h"
#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/description/type_names.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor {
namespace {

WireDataType WireTypeOf(const TypeInfo& type);

// A reference keeps the wire type of its key. Primitives are wrapped and Struct becomes
// NullableStruct; the rest, such as String, stay as they are.
WireDataType NullableWireTypeOf(const TypeInfo& element) {
    const WireDataType wireType = WireTypeOf(element);
    if (element.IsReference()) return wireType;
    if (IsPrimitiveWireType(wireType)) return TaggedWireSerializer::PrimitiveTypeWrapNullable(wireType);
    return wireType == WireDataType::Struct ? WireDataType::NullableStruct : wireType;
}

// Derived from the kind instead of from the WireType of the parts, which may be in the same batch
// and not have theirs yet. Objects are answered without a look at their members, so a circle
// through an object ends there.
WireDataType WireTypeOf(const TypeInfo& type) {
    // Passes Invalid upwards: a list of records is Invalid because a record is, and a dictionary
    // is so if either its key or its element is.
    const auto ifSerializable = [](const TypeInfo& part, WireDataType wireType) {
        return WireTypeOf(part) == WireDataType::Invalid ? WireDataType::Invalid : wireType;
    };

    switch (type.Kind) {
        case TypeKind::Enum:
        case TypeKind::DynamicEnum: return WireDataType::VarInt;
        case TypeKind::StringId: return WireDataType::String;
        case TypeKind::Struct: return WireDataType::Struct;
        case TypeKind::Class: return WireDataType::NullableStruct;
        case TypeKind::Abstract: return WireDataType::AbstractStruct;
        case TypeKind::Record: return WireDataType::Invalid;
        case TypeKind::Nullable:
        case TypeKind::Pointer:
        case TypeKind::ConfigContent: return NullableWireTypeOf(*type.Element);
        case TypeKind::ConfigItemPointer:
        case TypeKind::VantRef: return WireTypeOf(*type.Element->Key);
        case TypeKind::List:
        case TypeKind::Collection: return ifSerializable(*type.Element, WireDataType::ValueCollection);
        case TypeKind::Dictionary:
            return ifSerializable(*type.Key, ifSerializable(*type.Element, WireDataType::KeyValueCollection));
        default: return type.WireType;
    }
}

size_t OffsetOf(const TypeInfo& type, const TypeInfo::BaseInfo& base) {
    if (base.IsVirtual) {
        throw InvalidOperationException(type.Name + " inherits members from a virtual base, which is not supported");
    }
    // Converting to a base that is not virtual only adds to the address.
    std::vector<std::byte> room(type.Size + 1);
    // Measured on real memory, as converting a null pointer would give null again and hide the
    // offset. A base that follows 16 bytes of other data yields 16.
    return static_cast<size_t>(static_cast<std::byte*>(base.Upcast(room.data())) - room.data());
}

/// Puts the members and hooks of the bases, which have had this done, before the type's own.
void Inherit(TypeInfo& type) {
    std::vector<MemberInfo> members;
    std::vector<TypeInfo::Hook> hooks;
    for (const TypeInfo::BaseInfo& base : type.Bases) {
        type.AllowsNoMembers |= base.Type->AllowsNoMembers;
        if (base.Type->Members.empty() && base.Type->OnDeserialized.empty()) continue;

        const size_t offset = OffsetOf(type, base);
        // Offsets add up over the levels. A member at 8 in A, with A at 16 in B and B at 32 in C,
        // has offset 24 in B and 56 in C.
        for (const MemberInfo& member : base.Type->Members) members.emplace_back(member).Offset += offset;
        for (const TypeInfo::Hook& hook : base.Type->OnDeserialized) hooks.emplace_back(hook).Offset += offset;
    }
    // Inserted in one go, which keeps the bases in the order of their rows.
    type.Members.insert(type.Members.begin(), members.begin(), members.end());
    type.OnDeserialized.insert(type.OnDeserialized.begin(), hooks.begin(), hooks.end());

    // Pointers to members are taken only now, since the insertion above may move them. Nothing may
    // be added to Members after this.
    for (const MemberInfo& member : type.Members) {
        if (member.IsSerialized) type.SerializedMembers.push_back(&member);
    }
    std::ranges::sort(type.SerializedMembers, {}, &MemberInfo::TagId);
}

size_t InheritanceDepth(const TypeInfo& type) {
    size_t depth = 0;
    for (const TypeInfo::BaseInfo& base : type.Bases) depth = std::max(depth, InheritanceDepth(*base.Type) + 1);
    return depth;
}

bool HasPartWithVantRefs(const TypeInfo& type) {
    // An abstract type counts as a holder, because a class derived from it may have such a
    // reference.
    if (type.Kind == TypeKind::VantRef || type.IsAbstract()) return true;
    if (type.Kind == TypeKind::ConfigItemPointer) return false;
    if (type.IsDictionary() && type.Key->MayHoldVantRefs) return true;
    if (type.Element) return type.Element->MayHoldVantRefs;
    return std::ranges::any_of(type.SerializedMembers, [](const MemberInfo* m) { return m->Type->MayHoldVantRefs; });
}

// Types may contain each other in circles, so the passes repeat until one changes nothing. A flag
// is only ever raised, which makes the loop end. With a list of S, S and a VantRef inside S, in
// that order, the passes mark the VantRef, then S, then the list, and the fourth finds nothing.
void FindVantRefHolders(const std::vector<TypeInfo*>& types) {
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        for (TypeInfo* type : types) {
            if (type->MayHoldVantRefs || !HasPartWithVantRefs(*type)) continue;
            type->MayHoldVantRefs = true;
            isSettled = false;
        }
    }
}

/// Owns every description.
struct Catalog {
    static Catalog& Instance() {
        // Never destroyed, since other statics may serialize while the program ends.
        static Catalog& catalog = *new Catalog;
        return catalog;
    }

    /// Works out what depends on other types, now that all of them have been filled.
    void Finish(std::vector<TypeInfo*> batch) {
        for (TypeInfo* type : batch) {
            type->Name = SpellTypeName(*type, NameForm::Plain);
            type->QualifiedName = SpellTypeName(*type, NameForm::Qualified);
            type->WireType = WireTypeOf(*type);
            if (type->IsReference()) type->Key = type->Element->Key;
            // Just objects are entered, so FindTypeInfo answers null for an integer or a list.
            if (type->IsObject()) ByCppType.emplace(*type->CppType, type);
        }
        for (TypeInfo* type : batch) {
            if (!IsNamedAfterElement(*type)) continue;
            type->SimpleName = type->Element->SimpleName;
            type->Namespace = type->Element->Namespace;
        }

        // Bases come before the types derived from them, because Inherit copies the members that a
        // base has by then. Bases from earlier batches are complete already.
        std::ranges::sort(batch, {}, [](const TypeInfo* type) { return InheritanceDepth(*type); });
        for (TypeInfo* type : batch) Inherit(*type);
        // Needs SerializedMembers, which Inherit has just filled.
        FindVantRefHolders(batch);
        for (TypeInfo* type : batch) {
            if (type->IsObject()) type->Plan = &Plans.emplace_back(*type);
        }
    }

    // Recursive, because `fill` asks for other types and so enters Build again on the thread that
    // holds the lock.
    std::recursive_mutex Mutex;
    // Growing a deque at its end leaves its elements in place, and slots and descriptions keep
    // their addresses.
    std::deque<TypeInfo> Types;
    std::deque<WirePlan> Plans;
    std::unordered_map<std::type_index, const TypeInfo*> ByCppType;
    std::vector<TypeSlot*> Unfinished;
};

} // namespace

// An exception from `fill` or Finish, such as the one for a virtual base with members, ends the
// program here, as the function is noexcept.
const TypeInfo& TypeSlot::Build(Fill fill) noexcept {
    Catalog& catalog = Catalog::Instance();
    const std::lock_guard lock(catalog.Mutex);
    // Either another thread finished the slot while this one waited, or this thread came back to
    // it through a circle and gets the unfinished description.
    if (_started) return *_started;

    const bool isOutermost = catalog.Unfinished.empty();
    // Set before `fill` runs, or a type that refers to itself would recurse without end.
    _started = &catalog.Types.emplace_back();
    catalog.Unfinished.push_back(this);
    fill(*_started);
    if (!isOutermost) return *_started;

    // Leaves the list empty again, which is how the next Build knows that it is the outermost.
    const std::vector<TypeSlot*> slots = std::exchange(catalog.Unfinished, {});
    std::vector<TypeInfo*> batch;
    for (const TypeSlot* slot : slots) batch.push_back(slot->_started);
    catalog.Finish(std::move(batch));
    // Pairs with the acquire in Get: a thread that sees the pointer also sees the full
    // description. This waits for the whole batch, since its types point at each other.
    for (TypeSlot* slot : slots) slot->_finished.store(slot->_started, std::memory_order_release);
    return *_started;
}

const TypeInfo* FindTypeInfo(const std::type_info& cppType) {
    // A model's own type is looked up for every checksum. What the catalog has, it keeps, so a type once found needs
    // neither the lock nor the hash of its name again.
    thread_local const std::type_info* lastFoundCppType = nullptr;
    thread_local const TypeInfo* lastFound = nullptr;
    if (&cppType == lastFoundCppType) return lastFound;

    Catalog& catalog = Catalog::Instance();
    const std::lock_guard lock(catalog.Mutex);
    const auto found = catalog.ByCppType.find(cppType);
    // A miss is not remembered, because the type may be described later.
    if (found == catalog.ByCppType.end()) return nullptr;
    lastFoundCppType = &cppType;
    lastFound = found->second;
    return lastFound;
}

} // namespace Vantor
