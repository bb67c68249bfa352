/*
 * Pins the bytes in which a player's offer groups are serialized, by building them by hand and
 * comparing them with what the serializer writes and reads. The helpers append empty maps and the
 * end of the struct to a buffer that each test has opened with its own header. The tests cover the
 * order of the members, the skipping of an unknown member, and the type codes used when the model
 * goes through one of its base types.
 */
#include <gmock/gmock.h>

#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using namespace testing;
using namespace Vantor::VantSerialization;
using GroupsBase = PlayerVantOfferGroupsModelBase<QuilloryOfferGroupInfo>;
using SetBase =
    VantActivableSet<VantOfferGroupId, QuilloryOfferGroupInfo, VantOfferGroupModelBase, IPlayerVantOfferGroups>;

class OfferGroupsWireTest : public Test {
protected:
    void SetUp() override { StartGameLogic(); }

    /// An empty map, as the player's model has them, under `tag`.
    static void WriteEmptyMap(IOWriter& writer, int32_t tag) {
        // A member starts with its wire type and then its tag. The wire types of key and value
        // follow the count even when that is zero, so an empty map still takes up these bytes.
        writer.WriteByte(static_cast<uint8_t>(WireDataType::KeyValueCollection));
        writer.WriteVarInt(tag);
        writer.WriteVarInt(0);
        writer.WriteByte(static_cast<uint8_t>(WireDataType::String));
        writer.WriteByte(static_cast<uint8_t>(WireDataType::AbstractStruct));
    }

    // Closes the struct that the caller opened, and disposes of the writer before the buffer is
    // read. Nothing can be written after this call.
    static std::vector<uint8_t> Finish(FlatIOBuffer& buffer, IOWriter& writer) {
        writer.WriteByte(static_cast<uint8_t>(WireDataType::EndStruct));
        writer.Dispose();
        return buffer.ToArray();
    }
};

TEST_F(OfferGroupsWireTest, TheModelIsWrittenWithItsThreeMapsInTagOrder) {
    FlatIOBuffer buffer;
    IOWriter writer(buffer);
    writer.WriteByte(static_cast<uint8_t>(WireDataType::NullableStruct));
    writer.WriteVarInt(1);
    // The order of the tags matters, since the result is compared byte for byte.
    for (const int32_t tag : {100, 101, 200}) WriteEmptyMap(writer, tag);
    const std::vector<uint8_t> expected = Finish(buffer, writer);

    EXPECT_EQ(SerializeTagged(PlayerQuilloryOffersGroupModel(), VantSerializationFlags::IncludeAll), expected);
    EXPECT_EQ(SerializeTagged(PlayerQuilloryOffersGroupModel(), VantSerializationFlags::ComputeChecksum), expected)
        << "no member is left out of any target";
}

TEST_F(OfferGroupsWireTest, AMemberThatItDoesNotKnowIsSkipped) {
    FlatIOBuffer buffer;
    IOWriter writer(buffer);
    writer.WriteByte(static_cast<uint8_t>(WireDataType::NullableStruct));
    writer.WriteVarInt(1);
    writer.WriteByte(static_cast<uint8_t>(WireDataType::String));
    // Tag 150 lies between the known tags 101 and 200, so the reader has to step over the string
    // and still find the map behind it.
    writer.WriteVarInt(150);
    writer.WriteString("from a later version");
    WriteEmptyMap(writer, 200);

    const Owned<PlayerQuilloryOffersGroupModel> read =
        DeserializeTagged<Owned<PlayerQuilloryOffersGroupModel>>(Finish(buffer, writer));
    ASSERT_NE(read, nullptr);
    // Maps 100 and 101 were not in the input at all, yet the model must write the same bytes as a
    // new one: missing members stay empty, and the unknown string is not kept.
    EXPECT_EQ(SerializeTagged(*read, VantSerializationFlags::IncludeAll),
              SerializeTagged(PlayerQuilloryOffersGroupModel(), VantSerializationFlags::IncludeAll));
}

TEST_F(OfferGroupsWireTest, ItsBasesKnowOnlyItsOwnTypeCode) {
    const auto flags = VantSerializationFlags::IncludeAll;
    // Written through the base type, the model is preceded by a type code, which is stored as
    // twice its value: code 1 is the byte 2, and the 4 further down is code 2.
    const std::vector<uint8_t> model = SerializeTagged<GroupsBase>(PlayerQuilloryOffersGroupModel(), flags);
    EXPECT_THAT(std::span(model).first(2), ElementsAre(static_cast<uint8_t>(WireDataType::AbstractStruct), 2))
        << "type code 1";
    EXPECT_NE(DeserializeTagged<GroupsBase>(model).As<PlayerQuilloryOffersGroupModel>(), nullptr);
    // The same bytes are read through the other base, so both bases must give the model the same
    // code.
    EXPECT_NE(DeserializeTagged<SetBase>(model).As<PlayerQuilloryOffersGroupModel>(), nullptr);

    // Code 0 stands for no object, and both bases read it as null instead of throwing.
    const std::vector<uint8_t> none{static_cast<uint8_t>(WireDataType::AbstractStruct), 0};
    EXPECT_EQ(DeserializeTagged<GroupsBase>(none), nullptr);
    EXPECT_EQ(DeserializeTagged<SetBase>(none), nullptr);

    const std::vector<uint8_t> codeTwo{static_cast<uint8_t>(WireDataType::AbstractStruct), 4};
    EXPECT_THAT([&] { DeserializeTagged<GroupsBase>(codeTwo); },
                ThrowsMessage<VantSerializationException>(
                    HasSubstr("Unknown derived type of PlayerVantOfferGroupsModelBase<QuilloryOfferGroupInfo>: 2;")));
    EXPECT_THAT([&] { DeserializeTagged<SetBase>(codeTwo); },
                ThrowsMessage<VantSerializationException>(HasSubstr(
                    "Unknown derived type of "
                    "VantActivableSet<VantOfferGroupId,QuilloryOfferGroupInfo,VantOfferGroupModelBase>: 2;")));
}

} // namespace
} // namespace GameLogic
