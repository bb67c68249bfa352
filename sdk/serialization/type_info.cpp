#include "sdk/serialization/type_info.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"
#include "sdk/serialization/description/type_names.h"
#include "sdk/serialization/shared_object_arena.h"

namespace Vantor {
namespace {

void AppendHierarchy(const TypeInfo& type, std::vector<const TypeInfo*>& hierarchy) {
    if (std::ranges::find(hierarchy, &type) != hierarchy.end()) return;
    for (const TypeInfo::BaseInfo& base : type.Bases) AppendHierarchy(*base.Type, hierarchy);
    hierarchy.push_back(&type);
}

struct FreeStorage {
    void operator()(void* storage) const { ::operator delete(storage); }
};

[[noreturn]] void ThrowNoDefaultConstructor(const TypeInfo& type) {
    throw InvalidOperationException(Format("No default constructor found for {0}", type.Name));
}

/// Where a shared object goes: right behind its control block, which is allocated with room for it.
struct ObjectPlace {
    size_t Size;
    void* Address = nullptr;
};

/// The memory of a shared object and its control block, from the current arena if there is one.
template <class T>
class AllocatorWithObjectRoom {
public:
    using value_type = T;

    explicit AllocatorWithObjectRoom(ObjectPlace& place) : _place(&place), _arena(SharedObjectArena::Current()) {}
    template <class U>
    AllocatorWithObjectRoom(const AllocatorWithObjectRoom<U>& other) : _place(other._place), _arena(other._arena) {}

    T* allocate(size_t count) {
        const size_t offset = (count * sizeof(T) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        const size_t size = offset + _place->Size;
        auto* block = static_cast<std::byte*>(_arena ? _arena->Allocate(size) : ::operator new(size));
        _place->Address = block + offset;
        return reinterpret_cast<T*>(block);
    }

    void deallocate(T* block, size_t) noexcept {
        if (_arena) {
            _arena->Release();
        } else {
            ::operator delete(block);
        }
    }

    bool operator==(const AllocatorWithObjectRoom& other) const { return _arena == other._arena; }

private:
    template <class U>
    friend class AllocatorWithObjectRoom;

    // Used only while the control block is allocated; the copy that it keeps frees it without.
    ObjectPlace* _place;
    SharedObjectArena* _arena;
};

/// Lives in the control block, and destroys the object behind it.
class SharedObject {
public:
    SharedObject(const TypeInfo& type, const ObjectPlace& place) : _type(type), _address(place.Address) {
        type.Construct(_address);
    }
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    ~SharedObject() {
        if (_type.Destroy) _type.Destroy(_address);
    }

    void* Address() const { return _address; }

private:
    const TypeInfo& _type;
    void* _address;
};

} // namespace

std::string MemberInfo::TypeName() const {
    return SpellTypeName(*Type, NameForm::Plain, CollectionName);
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    const auto found = std::ranges::find(Members, name, &MemberInfo::Name);
    return found != Members.end() ? &*found : nullptr;
}

const MemberInfo* TypeInfo::FindMemberByTagId(int32_t tagId) const {
    const auto found = std::ranges::find(SerializedMembers, tagId, &MemberInfo::TagId);
    return found != SerializedMembers.end() ? *found : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    return this == &base || std::ranges::any_of(Bases, [&](const BaseInfo& direct) { return direct.Type->IsA(base); });
}

std::vector<const TypeInfo*> TypeInfo::Hierarchy() const {
    std::vector<const TypeInfo*> hierarchy;
    AppendHierarchy(*this, hierarchy);
    return hierarchy;
}

void* TypeInfo::Upcast(void* object, const TypeInfo& base) const {
    if (this == &base) return object;
    for (const BaseInfo& direct : Bases) {
        if (void* part = direct.Type->Upcast(direct.Upcast(object), base)) return part;
    }
    return nullptr;
}

void* TypeInfo::New() const {
    if (!Construct || IsAbstract()) ThrowNoDefaultConstructor(*this);

    std::unique_ptr<void, FreeStorage> storage(::operator new(Size));
    Construct(storage.get());
    return storage.release();
}

std::shared_ptr<void> TypeInfo::NewShared() const {
    if (!Construct || IsAbstract()) ThrowNoDefaultConstructor(*this);

    ObjectPlace place{.Size = Size};
    auto owner = std::allocate_shared<SharedObject>(AllocatorWithObjectRoom<SharedObject>(place), *this, place);
    void* const object = owner->Address();
    return {std::move(owner), object};
}

void TypeInfo::Delete(void* object) const noexcept {
    if (object && Destroy) Destroy(object);
    ::operator delete(object);
}

const std::any* TypeInfo::FindAttribute(const std::type_info& attributeType) const {
    for (const std::any& attribute : Attributes) {
        if (attribute.type() == attributeType) return &attribute;
    }
    for (const BaseInfo& base : Bases) {
        if (const std::any* inherited = base.Type->FindAttribute(attributeType)) return inherited;
    }
    return nullptr;
}

const TypeInfo& DynamicTypeOf(const std::type_info& cppType) {
    if (const TypeInfo* type = FindTypeInfo(cppType)) return *type;
    throw KeyNotFoundException(
        Format("Type {0} has not been registered in VantSerializerTypeRegistry", CppTypeName(cppType)));
}

} // namespace Vantor
