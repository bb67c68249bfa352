/*
 * Builds a sample of each registered class and struct through its type description, writes it, and
 * expects the same bytes after reading them back and after cloning what was read. Comparing bytes
 * spares the types an equality operator. SampleFiller walks the description recursively, with a
 * depth that grows in collections and holders but not in plain members, and so ends on types that
 * contain themselves.
 */
#include "tests/support/sdk/round_trip.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/core/ids/vant_guid.h"
#include "sdk/serialization/tagged_wire_serializer.h"
#include "sdk/serialization/type_registry.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

/// Gives neighbouring members different values, so that one read into another's place shows.
class SampleFiller {
public:
    explicit SampleFiller(const std::vector<std::string_view>& unfilled) : _unfilled(unfilled) {}

    void Fill(ValueRef value, int depth) {
        const TypeInfo& type = value.Type();
        if (type.IsObject()) return FillMembers(value, depth);
        if (type.IsHolder()) return FillHolder(value, depth);
        if (!type.IsSequence() && !type.IsDictionary()) return FillScalar(value);
        // A collection that already has entries from its construction keeps them as they are.
        if (depth >= MaxDepth || value.Count() > 0) return;

        const auto fill = [&](ValueRef part) { Fill(part, depth + 1); };
        type.IsDictionary() ? value.AddEntry(fill, fill) : value.AddElement(fill);
    }

private:
    static constexpr int MaxDepth = 3;

    // Runs from 1 to 60 and then starts over, so it is never 0 and fits in a byte.
    int32_t Next() { return _count++ % 60 + 1; }

    void FillMembers(ValueRef object, int depth) {
        // The names are checked for nested objects too, which then keep their defaults inside a
        // filled parent.
        if (std::ranges::count(_unfilled, object.Type().Name) > 0) return;
        for (const MemberInfo* member : object.Type().SerializedMembers) {
            object.EditMember(*member, [&](ValueRef value) { Fill(value, depth); });
        }
    }

    // An element at depth 3 is still created, and its content is filled at depth 4, where holders
    // stay null and collections get no entries.
    void FillHolder(ValueRef holder, int depth) {
        const TypeInfo& element = *holder.Type().Element;
        // The entries of a collection are not left null.
        if (depth > MaxDepth) return;
        if (!element.IsAbstract()) return Fill(holder.Emplace(), depth + 1);

        const auto derived = VantSerializerTypeRegistry::Instance().DerivedTypes(element);
        // The counter also picks the type: 5 with 3 derived types gives index 2. Without a
        // registered one the holder stays null.
        if (!derived.empty()) Fill(holder.Emplace(*derived[static_cast<size_t>(Next()) % derived.size()]), depth + 1);
    }

    void FillScalar(ValueRef value) {
        switch (value.Kind()) {
            case TypeKind::String:
            case TypeKind::StringId: return value.SetText("text" + std::to_string(Next()));
            case TypeKind::Bytes: value.As<std::vector<uint8_t>>() = {0, static_cast<uint8_t>(Next())}; return;
            case TypeKind::VantGuid:
                value.As<VantGuid>() = VantGuid(UInt128::FromUInt(static_cast<uint32_t>(Next())));
                return;
            case TypeKind::Enum:
                if (const auto entries = value.Type().Enum->Entries(); !entries.empty())
                    value.SetInteger(entries.back().Value);
                return;
            case TypeKind::DynamicEnum:
            case TypeKind::ConfigItemPointer:
            case TypeKind::VantRef: return;
            default:
                // What gets past this line is overwritten as raw bytes, so a kind that owns memory
                // needs a case of its own above.
                if (value.Type().WireType == WireDataType::VarInt) return value.SetInteger(Next());
                // The other numbers and vectors take any bits.
                std::memset(value.Address(), Next(), value.Type().Size);
        }
    }

    const std::vector<std::string_view>& _unfilled;
    int32_t _count = 0;
};

std::vector<uint8_t> Write(ValueView value) {
    return VantSerialization::WriteTagged(value, VantSerializationFlags::IncludeAll);
}

struct EmptyResolver : IGameConfigDataResolver {
    const IGameConfigItem* TryResolveReference(const TypeInfo&, const AnyConfigKey&) const override { return nullptr; }
};

void ExpectRoundTrip(const TypeInfo& type, const std::vector<std::string_view>& unfilled) {
    BoxedValue sample(type);
    SampleFiller(unfilled).Fill(sample.Ref(), 0);
    const std::vector<uint8_t> bytes = Write(sample.View());
    TaggedWireSerializer::TestSkip(bytes);

    const EmptyResolver resolver;
    BoxedValue read(type);
    VantSerialization::ReadTagged(bytes, read.Ref(), &resolver);
    EXPECT_EQ(Write(read.View()), bytes) << "after reading";

    BoxedValue clone(type);
    // Clones what was read, not the sample, so an error in reading can show in both checks.
    clone.Ref().Assign(read.View(), &resolver);
    EXPECT_EQ(Write(clone.View()), bytes) << "after cloning";
}

} // namespace

void ExpectAllTypesRoundTrip(const std::vector<std::string_view>& unfilled) {
    int checked = 0;
    for (const TypeInfo* type : VantSerializerTypeRegistry::Instance().AllTypes()) {
        if (type->Kind != TypeKind::Class && type->Kind != TypeKind::Struct) continue;

        SCOPED_TRACE(type->QualifiedName);
        // A throw fails only this type, and the loop goes on to the next.
        EXPECT_NO_THROW(ExpectRoundTrip(*type, unfilled));
        ++checked;
    }
    // An empty registry would otherwise pass without a single check.
    EXPECT_GT(checked, 0) << "No types are registered";
}

} // namespace Vantor
