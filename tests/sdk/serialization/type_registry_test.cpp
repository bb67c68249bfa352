/*
 * Declares small message types, most with one deliberate mistake, and checks how
 * VantSerializerTypeRegistry treats them. ListOf turns types into the list a registry is built
 * from, and building it is what throws on a bad declaration. The remaining registry tests build
 * valid lists and query derived types, the protocol hash and public types. The last test needs no
 * registry of its own: it reads message names and type codes straight from bytes.
 */
#include "sdk/serialization/type_registry.h"

#include <gmock/gmock.h>

#include "sdk/serialization/vant_serialized.h"
#include "tests/sdk/serialization/hex_bytes.h"
#include "tests/sdk/serialization/sample_types.h"
#include "tests/support/sdk/test_types.h"

namespace Samples {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct VantMessage {
    virtual ~VantMessage() = default;
    int32_t N = 0;
};
// N takes tag 10 and every message below inherits it, so a derived member that reuses the tag or
// the name N collides with it. Tag 19 falls in the reserved range and tag 7 is blocked, which
// ReservedTag and BlockedTag run into.
VANT_ABSTRACT(VantMessage, "Wire", Member(10, N), ReservedMembers(10, 20), BlockedMembers(7));

// The parameter is unused in the body. It makes each case a distinct C++ type, so that each can
// carry its own declaration over the same fields.
template <int Case>
struct Message : VantMessage {
    int32_t A = 0;
    SheetRow Row;
};
using Ping = Message<0>;
using SameCode = Message<1>;
using ZeroCode = Message<2>;
using AbstractWithCode = Message<3>;
using NoBase = Message<4>;
using BlockedTag = Message<5>;
using ReservedTag = Message<6>;
using SameTag = Message<7>;
using SameName = Message<8>;
using Empty = Message<9>;
using HoldsRecord = Message<10>;
using Internal = Message<11>;

VANT_CLASS(Ping, "Wire", Base(VantMessage), TypeCode(200));
VANT_CLASS(SameCode, "Wire", Base(VantMessage), TypeCode(200));
VANT_CLASS(ZeroCode, "Wire", Base(VantMessage), TypeCode(0));
VANT_ABSTRACT(AbstractWithCode, "Wire", Base(VantMessage), TypeCode(1));
VANT_CLASS(NoBase, "Wire", TypeCode(1), Member(1, A));
VANT_CLASS(BlockedTag, "Wire", Base(VantMessage), Member(7, A));
VANT_CLASS(ReservedTag, "Wire", Base(VantMessage), Member(19, A));
// Tag 10 is also in the base's reserved range, yet the expected error is the one about two members
// sharing a tag.
VANT_CLASS(SameTag, "Wire", Base(VantMessage), Member(10, A));
VANT_CLASS(SameName, "Wire", Base(VantMessage), Member(1, A, Named("N")));
VANT_CLASS(Empty, "Wire");
VANT_CLASS(HoldsRecord, "Wire", Member(1, Row));
VANT_CLASS(Internal, "Vantor.Core", Base(VantMessage), Attribute(InternalToOneSide()));

// MessagePeeking hands over no type list, but expects the name Ping in an error, so Ping has to be
// entered here.
VANT_USE_TYPES([](TypeList& types) { types.Add<Ping>(); });

template <class... Types>
TypeList ListOf() {
    TypeList types;
    types.Add<Types...>();
    return types;
}

TEST(TypeRegistry, RefusesInconsistentDeclarations) {
    const std::pair<TypeList, const char*> cases[] = {
        {ListOf<Ping, SameCode>(), "Ping and SameCode both have the type code 200 under VantMessage"},
        {ListOf<ZeroCode>(), "Type code of a derived class must be positive, but ZeroCode has type code 0"},
        {ListOf<AbstractWithCode>(), "Abstract type AbstractWithCode specifies TypeCode"},
        {ListOf<NoBase>(), "does not derive from a type with VantSerializableAttribute"},
        {ListOf<BlockedTag>(), "Type BlockedTag member A uses blocked tag #7"},
        {ListOf<ReservedTag>(), "ReservedTag.A conflicts with VantMessage reserved tag #19"},
        {ListOf<SameTag>(), "two members with the tag 10"},
        {ListOf<SameName>(), "two members named N"},
        {ListOf<Empty>(), "Type Empty has no serialized members."},
        {ListOf<HoldsRecord>(), "Cannot register type SheetRow for Serialization."},
        {ListOf<Internal>(), "Internal message Internal may not be in SharedNamespaces"},
    };
    for (const auto& test : cases) {
        // The registry is built inside the lambda because the constructor itself throws. The
        // matcher looks for a part of the message, so the wording around it may change.
        EXPECT_THAT([&] { VantSerializerTypeRegistry{test.first}; }, ThrowsMessage<Exception>(HasSubstr(test.second)));
    }
}

TEST(TypeRegistry, EntersATypeCodeUnderEveryBase) {
    // Circle is listed twice, which must neither throw nor enter it twice. Shape and VantMessage
    // are not listed: they come in as bases of the listed types.
    const VantSerializerTypeRegistry registry(ListOf<Circle, Unreadable, Ping, Circle>());
    EXPECT_THAT(registry.DerivedTypes(TypeOf<Shape>()), ElementsAre(&TypeOf<Unreadable>(), &TypeOf<Circle>()));
    EXPECT_THAT(registry.DerivedTypes(TypeOf<IRound>()), ElementsAre(&TypeOf<Circle>()));
    EXPECT_EQ(registry.TryGetDerivedType(TypeOf<VantMessage>(), 200), &TypeOf<Ping>());
    EXPECT_EQ(registry.TryGetDerivedType(TypeOf<Note>(), 200), nullptr);

    EXPECT_EQ(&registry.GetTypeSpec(typeid(Shape)), &TypeOf<Shape>());
    EXPECT_THAT([&] { registry.GetTypeSpec(typeid(Note)); },
                ThrowsMessage<KeyNotFoundException>(
                    "Type Samples::Note has not been registered in VantSerializerTypeRegistry"));
}

struct a {
    bool B = false;
};
VANT_STRUCT(a, "N", Member(3, B, Transient));

struct Z {
    Nullable<a> C;
};
VANT_CLASS(Z, "N", Member(1, C));

// Unsigned arithmetic wraps at 32 bits, which is well defined. One letter hashes to its own code,
// and "ab" gives 97 * 18471 + 98 = 1791785.
constexpr uint32_t TextHash(std::string_view text) {
    uint32_t hash = 0;
    for (const char c : text) hash = hash * 18471 + static_cast<uint32_t>(c);
    return hash;
}

TEST(TypeRegistry, HashesThePublicTypesInLinguisticOrder) {
    // A member's term joins its name, its owner's name times 17, its type's name and its tag. Here
    // 66 + 97 * 17 + 3 = 1718 is added to the hash of "Boolean". The member counts although it is
    // Transient.
    const uint32_t first = 'B' + 'a' * 17 + TextHash("Boolean") + 3;
    const uint32_t second = 'C' + 'Z' * 17 + TextHash("Nullable<a>") + 1;
    const uint32_t third = TextHash("Nullable<a>");
    // Each step multiplies by 13, so order matters: a comes before Z, though by character code 'Z'
    // (90) is below 'a' (97). Note adds no term, as its namespace is not shared.
    EXPECT_EQ(VantSerializerTypeRegistry(ListOf<Z, Note>(), {"N"}).FullProtocolHash(),
              (first * 13 + second) * 13 + third);

    const auto message = [](std::string_view name, uint32_t code) {
        // The type code is mixed into the owner's name: Ping adds 200 * 117 = 23400 before the
        // multiplication by 17, and the abstract base, with code 0, adds nothing.
        return 'N' + (TextHash(name) + code * 117) * 17 + TextHash("Int32") + 10;
    };
    EXPECT_EQ(VantSerializerTypeRegistry(ListOf<Ping>(), {"Wire"}).FullProtocolHash(),
              message("Ping", 200) * 13 + message("VantMessage", 0));
}

TEST(TypeRegistry, WhatAPublicTypeIsMadeOfIsPublic) {
    const VantSerializerTypeRegistry registry(ListOf<Porch, Z>(), {"Sam"});
    // Season is not listed and gets in through Porch, while Z is listed but lies in a namespace
    // that is not shared.
    EXPECT_TRUE(registry.IsPublic(TypeOf<Season>()));
    EXPECT_FALSE(registry.IsPublic(TypeOf<Z>()));
}

TEST(MessagePeeking, NamesAMessageFromItsFirstBytes) {
    using namespace VantSerializationUtil;
    using Serialized = VantSerialized<VantMessage>;
    // The code is a zigzag varint after the byte 0E: 90 03 is 16 + 3 * 128 = 400, which halves to
    // 200. The offset 1 skips the FF. Below, F2 C0 01 gives 24690, hence the unknown code 12345.
    EXPECT_EQ(PeekMessageTypeCode(FromHex("FF 0E 90 03"), 1), 200);
    EXPECT_EQ(PeekMessageName(FromHex("0E F2 C0 01")), "VantMessage.Unknown#12345");
    EXPECT_EQ(PeekMessageName(Serialized()), "<empty>");

    // The bytes end right after the type code, so the message can be named but not read. DpAD is
    // the three bytes in Base64.
    EXPECT_THAT(
        [] { Serialized(FromHex("0E 90 03"), VantSerializationFlags::SendOverNetwork).Deserialize(nullptr, nullptr); },
        ThrowsMessage<VantSerializationException>("Exception while deserializing VantSerialized<Wire.VantMessage> "
                                                  "(msgType=Ping, flags=SendOverNetwork, size=3): Bytes=DpAD."));
    EXPECT_THROW(Serialized(FromHex("0E"), {}).Deserialize(nullptr, nullptr), VantSerializationException);
}

} // namespace
} // namespace Samples
