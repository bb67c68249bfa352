// Typed access to the memory of a described value, for the code that already knows its kind.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "sdk/serialization/type_info.h"

namespace Vantor::RawValue {

/// A copy, which also serves for an enumeration as its integer, a string id as its text and a `Ptr` as its address.
template <class T>
T Load(const void* address) {
    T value;
    std::memcpy(static_cast<void*>(&value), address, sizeof value);
    return value;
}

template <class T>
void Store(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

inline const void* Advance(const void* address, size_t offset) {
    return static_cast<const std::byte*>(address) + offset;
}

inline void* Advance(void* address, size_t offset) {
    return static_cast<std::byte*>(address) + offset;
}

/// The type must have a default constructor. One that throws here leaves no value to go on with.
inline void Reset(const TypeInfo& type, void* address) noexcept {
    if (type.Destroy) type.Destroy(address);
    type.Construct(address);
}

/// Gives a nullable or a pointer a new default element, and returns that.
inline void* EmplaceElement(const TypeInfo& holderType, void* holder) {
    if (holderType.Kind == TypeKind::Nullable) return holderType.Holder->Emplace(holder);
    if (holderType.Holder->IsSharedPointer) {
        std::shared_ptr<void> owner = holderType.Element->NewShared();
        void* const element = owner.get();
        holderType.Holder->Share(holder, std::move(owner), element);
        return element;
    }

    void* element = holderType.Element->New();
    holderType.Holder->Adopt(holder, element);
    return element;
}

} // namespace Vantor::RawValue
