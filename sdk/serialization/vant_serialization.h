// The entry points of the serializer: values to tagged bytes and back, clones by a round trip, and the resolution of
// config references. All of them may be called from any thread once `Initialize` has run.
//
// The declared type decides the bytes: write `SerializeTagged<Base>(derived, …)` for what is read back as a `Base`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/serialization_flags.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

class IOReader;
class IOWriter;

namespace VantSerialization {

using Bytes = std::vector<uint8_t>;
using Flags = VantSerializationFlags;
using LogicVersion = Nullable<int32_t>;
using Resolver = const IGameConfigDataResolver*;

/// Checks the types and makes them the program's registry, in place of any earlier one. Types in the shared namespaces
/// and in "Vantor.Core" are part of the protocol.
void Initialize(const TypeList& types, const std::vector<std::string>& sharedNamespaces = {});
bool IsInitialized();

// For types known at run time. Reading replaces the target's value, and ignores any bytes after the value.

void WriteTagged(IOWriter& writer, ValueView value, Flags flags, LogicVersion logicVersion = nullptr);
Bytes WriteTagged(ValueView value, Flags flags, LogicVersion logicVersion = nullptr);
void ReadTagged(IOReader& reader, ValueRef target, Resolver resolver = nullptr, LogicVersion logicVersion = nullptr);
void ReadTagged(std::span<const uint8_t> bytes, ValueRef target, Resolver resolver = nullptr,
                LogicVersion logicVersion = nullptr);
void ResolveVantRefsIn(ValueRef value, Resolver resolver);

/// A table is the items of a config library, each as its bare members.
Bytes WriteTable(const TypeInfo& itemType, std::span<const void* const> items, Flags flags,
                 LogicVersion logicVersion = nullptr);
Bytes WriteNullTable(const TypeInfo& itemType);
/// `addItem` returns a new default item to be filled. False for a null table.
bool ReadTable(std::span<const uint8_t> bytes, const TypeInfo& itemType, FunctionRef<void*()> addItem,
               Resolver resolver = nullptr, LogicVersion logicVersion = nullptr);

/// A development check: throws for the first unresolved `VantRef` inside the value, naming the path to it.
void DebugValidateVantRefsAreResolved(ValueView value);

template <class T>
Bytes SerializeTagged(const T& value, Flags flags, LogicVersion logicVersion = nullptr) {
    return WriteTagged(ValueView::Of(value), flags, logicVersion);
}

template <class T>
void SerializeTagged(IOWriter& writer, const T& value, Flags flags, LogicVersion logicVersion = nullptr) {
    WriteTagged(writer, ValueView::Of(value), flags, logicVersion);
}

/// Reading takes whatever is there; the flags only say what the bytes were written for.
template <class T>
Deserialized<T> DeserializeTagged(std::span<const uint8_t> bytes, Flags = Flags::IncludeAll,
                                  Resolver resolver = nullptr, LogicVersion logicVersion = nullptr) {
    Deserialized<T> value{};
    ReadTagged(bytes, ValueRef::Of(value), resolver, logicVersion);
    return value;
}

template <class T>
Deserialized<T> DeserializeTagged(IOReader& reader, Flags = Flags::IncludeAll, Resolver resolver = nullptr,
                                  LogicVersion logicVersion = nullptr) {
    Deserialized<T> value{};
    ReadTagged(reader, ValueRef::Of(value), resolver, logicVersion);
    return value;
}

template <class T>
Deserialized<T> CloneTagged(const T& value, Flags flags, LogicVersion logicVersion = nullptr,
                            Resolver resolver = nullptr) {
    return DeserializeTagged<T>(SerializeTagged(value, flags, logicVersion), flags, resolver, logicVersion);
}

template <class T>
void ResolveVantRefs(T& value, Resolver resolver) {
    ResolveVantRefsIn(ValueRef::Of(value), resolver);
}

template <GameConfigData Item>
Bytes SerializeTableTagged(const std::vector<Item>& items, Flags flags, LogicVersion logicVersion = nullptr) {
    std::vector<const void*> addresses;
    for (const Item& item : items) addresses.push_back(&item);
    return WriteTable(TypeOf<Item>(), addresses, flags, logicVersion);
}

template <GameConfigData Item>
Nullable<std::vector<Item>> DeserializeTableTagged(std::span<const uint8_t> bytes, Flags = Flags::IncludeAll,
                                                   Resolver resolver = nullptr, LogicVersion logicVersion = nullptr) {
    std::vector<Item> items;
    const auto addItem = [&]() -> void* { return &items.emplace_back(); };
    if (!ReadTable(bytes, TypeOf<Item>(), addItem, resolver, logicVersion)) return nullptr;
    return items;
}

template <GameConfigData Item>
std::vector<Item> CloneTableTagged(const std::vector<Item>& items, Flags flags, LogicVersion logicVersion = nullptr,
                                   Resolver resolver = nullptr) {
    return *DeserializeTableTagged<Item>(SerializeTableTagged(items, flags, logicVersion), flags, resolver,
                                         logicVersion);
}

template <GameConfigData Item>
void ResolveVantRefsInTable(std::vector<Item>& items, Resolver resolver) {
    for (Item& item : items) ResolveVantRefs(item, resolver);
}

} // namespace VantSerialization

namespace VantSerializationUtil {

constexpr std::string_view MessageBaseName = "VantMessage";

/// The type code of the serialized message that starts at `offset`.
int32_t PeekMessageTypeCode(std::span<const uint8_t> bytes, int32_t offset = 0);
std::string PeekMessageName(std::span<const uint8_t> bytes, int32_t offset = 0);

/// A copy of every serialized member, at the model's own logic version.
template <class Model>
Deserialized<Model> CloneModel(const Model& model, const IGameConfigDataResolver* resolver) {
    constexpr auto flags = VantSerializationFlags::IncludeAll;
    if constexpr (requires { model.LogicVersion(); }) {
        return VantSerialization::CloneTagged(model, flags, model.LogicVersion(), resolver);
    } else {
        return VantSerialization::CloneTagged(model, flags, model.LogicVersion, resolver);
    }
}

} // namespace VantSerializationUtil
} // namespace Vantor
