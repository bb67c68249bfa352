/*
 * Puts checked entry points in front of `Codec`: reading, writing and resolving each take the
 * current registry into a context, reject a type that cannot be served, and then hand over.
 * `Initialize` has to run first, since `Instance` throws until a registry is published. It may run
 * again; calls already under way keep the registry they started with. The functions that return
 * bytes share one buffer routine, and the two peek functions read just the start of a message
 * without decoding its body.
 */
#include "sdk/serialization/vant_serialization.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "sdk/core/text/format.h"
#include "sdk/serialization/codec/codec.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"

namespace Vantor {
namespace {

using namespace VantSerialization;

constexpr int32_t InitialBufferSize = 128;

// Null until the first `Initialize`. Readers load it without a lock, so it is stored only once a
// registry is complete.
std::atomic<const VantSerializerTypeRegistry*> currentRegistry = nullptr;

VantSerializationContext CreateContext(Flags flags, Resolver resolver, LogicVersion logicVersion) {
    // The registry is fetched once per context, so a replacement in the middle of a call does not
    // mix two of them. The cast requires `Flags` and `VantMemberFlags` to use the same bits.
    return {VantSerializerTypeRegistry::Instance(), static_cast<VantMemberFlags>(flags), resolver, logicVersion};
}

void RequireSerializable(const TypeInfo& type, std::string_view operation) {
    if (type.WireType != WireDataType::Invalid) return;
    throw InvalidOperationException(Format("{0}(): Unsupported type {1}", operation, type.QualifiedName));
}

void RequireTableItem(const TypeInfo& type, std::string_view operation) {
    // Narrower than `RequireSerializable`: the kind must be exactly `Class`, so other kinds are
    // refused even if they are config data.
    if (type.Kind == TypeKind::Class && type.IsGameConfigData()) return;
    throw InvalidOperationException(
        Format("{0}(): Unsupported table item type {1} -- the type must be a concrete class, must implement "
               "IGameConfigData<>, and have [VantSerializable] attribute",
               operation, type.Name));
}

Bytes WriteToArray(FunctionRef<void(IOWriter&)> write) {
    FlatIOBuffer buffer(InitialBufferSize);
    IOWriter writer(buffer);
    write(writer);
    // The writer has to be finished with the buffer before its content is taken.
    writer.Dispose();
    return buffer.ToArray();
}

// A null `items` differs from an empty span: the first is a table that is null, the second a table
// with no items.
Bytes WriteAnyTable(const TypeInfo& itemType, Nullable<std::span<const void* const>> items, Flags flags,
                    LogicVersion logicVersion) {
    const VantSerializationContext context = CreateContext(flags, nullptr, logicVersion);
    RequireTableItem(itemType, "SerializeTable");
    return WriteToArray([&](IOWriter& writer) { Codec::SerializeTable(context, writer, itemType, items); });
}

} // namespace

const VantSerializerTypeRegistry& VantSerializerTypeRegistry::Instance() {
    // The acquire pairs with the release in `Initialize`, so a thread that sees the pointer also
    // sees the filled tables behind it.
    if (const VantSerializerTypeRegistry* registry = currentRegistry.load(std::memory_order_acquire)) return *registry;
    throw InvalidOperationException("Serialization must be initialized by calling VantSerialization.Initialize()");
}

namespace VantSerialization {

void Initialize(const TypeList& types, const std::vector<std::string>& sharedNamespaces) {
    // A replaced registry stays, since another thread may be in the middle of a call.
    static auto& registries = *new std::deque<VantSerializerTypeRegistry>;
    static std::mutex mutex;

    // Serializes competing calls of `Initialize` only; readers never take this lock.
    const std::lock_guard lock(mutex);
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid, which a vector would not ensure. If the constructor throws, the store is not
    // reached and the previous registry stays current.
    currentRegistry.store(&registries.emplace_back(types, sharedNamespaces), std::memory_order_release);
}

bool IsInitialized() {
    return currentRegistry.load(std::memory_order_acquire) != nullptr;
}

void WriteTagged(IOWriter& writer, ValueView value, Flags flags, LogicVersion logicVersion) {
    // Made before the type check, so an uninitialized program gets the message about `Initialize`
    // first.
    const VantSerializationContext context = CreateContext(flags, nullptr, logicVersion);
    RequireSerializable(value.Type(), "SerializeObject");
    Codec::SerializeObject(context, writer, value);
}

Bytes WriteTagged(ValueView value, Flags flags, LogicVersion logicVersion) {
    return WriteToArray([&](IOWriter& writer) { WriteTagged(writer, value, flags, logicVersion); });
}

void ReadTagged(IOReader& reader, ValueRef target, Resolver resolver, LogicVersion logicVersion) {
    // Reading takes no flags from the caller: no member is to be left out on account of them.
    const VantSerializationContext context = CreateContext(Flags::IncludeAll, resolver, logicVersion);
    RequireSerializable(target.Type(), "DeserializeObject");
    Codec::DeserializeObject(context, reader, target);
}

void ReadTagged(std::span<const uint8_t> bytes, ValueRef target, Resolver resolver, LogicVersion logicVersion) {
    IOReader reader(bytes);
    ReadTagged(reader, target, resolver, logicVersion);
}

void ResolveVantRefsIn(ValueRef value, Resolver resolver) {
    // Nothing is read or written as bytes here; the references are resolved inside the existing
    // value.
    const VantSerializationContext context = CreateContext(Flags::IncludeAll, resolver, nullptr);
    RequireSerializable(value.Type(), "ResolveVantRefsInObject");
    Codec::ResolveVantRefsInObject(context, value);
}

Bytes WriteTable(const TypeInfo& itemType, std::span<const void* const> items, Flags flags, LogicVersion logicVersion) {
    return WriteAnyTable(itemType, items, flags, logicVersion);
}

Bytes WriteNullTable(const TypeInfo& itemType) {
    // `nullptr` makes the nullable span null, while `WriteTable` always passes one that is
    // present, even if it has no items.
    return WriteAnyTable(itemType, nullptr, Flags::IncludeAll, nullptr);
}

bool ReadTable(std::span<const uint8_t> bytes, const TypeInfo& itemType, FunctionRef<void*()> addItem,
               Resolver resolver, LogicVersion logicVersion) {
    const VantSerializationContext context = CreateContext(Flags::IncludeAll, resolver, logicVersion);
    // Fails before any byte is read or `addItem` is called, so a refused type leaves the caller's
    // table as it was.
    RequireTableItem(itemType, "DeserializeTable");
    IOReader reader(bytes);
    return Codec::DeserializeTable(context, reader, itemType, addItem);
}

} // namespace VantSerialization

int32_t VantSerializationUtil::PeekMessageTypeCode(std::span<const uint8_t> bytes, int32_t offset) {
    // The third argument is the length that remains: 10 bytes with an offset of 4 leave 6. The
    // offset must lie within the bytes.
    IOReader reader(bytes, offset, static_cast<int32_t>(bytes.size()) - offset);
    // The type code comes after one leading byte, whose value is not looked at.
    reader.ReadByte();
    return reader.ReadVarInt();
}

std::string VantSerializationUtil::PeekMessageName(std::span<const uint8_t> bytes, int32_t offset) {
    const int32_t typeCode = PeekMessageTypeCode(bytes, offset);

    // The base of the messages lives in a layer above this one.
    const VantSerializerTypeRegistry& registry = VantSerializerTypeRegistry::Instance();
    const TypeInfo* base = registry.TryGetTypeSpec(MessageBaseName);
    // An unregistered base and an unknown code both end in the fallback text, such as
    // `VantMessage.Unknown#12`, so an unfamiliar message can still be named in a log. An
    // uninitialized registry still throws.
    const TypeInfo* message = base ? registry.TryGetDerivedType(*base, typeCode) : nullptr;
    return message ? message->Name : Format("VantMessage.Unknown#{0}", typeCode);
}

} // namespace Vantor
