/*
 * Checks the JSON form of values and objects in both directions, and what reading refuses. The
 * types declared first carry attributes that the macros attach to their members, and the
 * serializer options decide which members and type names are written. Config items need a resolver
 * that maps a key back to an object. The reader is also driven token by token, as a converter
 * written by hand would do it.
 */
#include "sdk/core/json/json_serialization.h"

#include <gmock/gmock.h>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/json/json_converter.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/uint128.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/table.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace JsonSerialization;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

VANT_ENUM(Colour, Red, Green);
VANT_STRING_ID(ToolId);

struct Tool : IGameConfigData<ToolId> {
    ToolId ConfigKey = ToolId::FromString("saw");
    Ptr<const Tool> Upgrade;
};
VANT_DECLARE(Tool);

struct Shed {
    Ptr<const Tool> Owned;
    VantRef<Tool> Wanted;
};
VANT_DECLARE(Shed);

struct Showcase {
    Ptr<const Tool> Exhibit;
};
VANT_DECLARE(Showcase);

struct Pet {
    virtual ~Pet() = default;
    Colour Collar = Colour::Red;
};
VANT_DECLARE(Pet);

struct Cat : Pet {
    int32_t Lives = 9;
};
VANT_DECLARE(Cat);

// The fields differ in the rule that selects or masks them. A null is not always written as null:
// the sensitive one becomes the text "null", and the two collections become [] and {}.
struct Profile {
    int32_t Doubled() const { return 2 * Level; }

    int32_t Level = 4;
    Nullable<std::string> Token = "secret";
    Nullable<std::string> NoToken;
    int32_t Score = 1;
    int32_t Cohort = 2;
    Nullable<std::vector<int32_t>> Friends;
    Nullable<OrderedDictionary<int32_t, int32_t>> Gifts;
};
VANT_DECLARE(Profile);

// The attribute for collections sits on a number here, so writing this type throws.
struct Misdeclared {
    int32_t Number = 0;
};
VANT_DECLARE(Misdeclared);

VANT_CLASS(Tool, "Test", Member(1, ConfigKey), Member(2, Upgrade));
VANT_RECORD(Shed, "Test", Field(Owned), Field(Wanted));
VANT_RECORD(Showcase, "Test", Field(Exhibit, ForceSerializeByValue));
// With this converter the enum is written by name and a number is refused on reading, unlike a
// plain Colour.
VANT_ABSTRACT(Pet, "Test", Member(1, Collar, Attribute(EnumStringConverter)));
VANT_CLASS(Cat, "Test", Base(Pet), TypeCode(1), Member(2, Lives));
VANT_RECORD(Misdeclared, "Test", Field(Number, JsonSerializeNullCollectionAsEmpty));
VANT_RECORD(Profile, "Test",
    Computed(Doubled),
    Field(Level),
    Field(Token, Sensitive),
    Field(NoToken, Sensitive),
    Field(Score, ExcludeFromGdprExport),
    Field(Cohort, OnlyInAnalyticsJson),
    Field(Friends, JsonSerializeNullCollectionAsEmpty),
    Field(Gifts, JsonSerializeNullCollectionAsEmpty));

VANT_USE_TYPES([](TypeList& types) { types.Add<Cat, Tool>(); });

// Checks both directions: the value gives exactly this text, and the text read back equals the
// value. Forms that are just written, or read from another spelling, are checked without it.
template <class T>
void ExpectForm(const T& value, std::string_view json, const Options& options = DefaultSerializer) {
    EXPECT_EQ(SerializeToString(value, options), json);
    EXPECT_TRUE(Deserialize<T>(json, options) == value) << json;
}

TEST(JsonSerialization, ValuesHaveTheirForms) {
    ExpectForm(INT64_MIN, "-9223372036854775808");
    ExpectForm(UINT64_MAX, "18446744073709551615");
    ExpectForm(0.1F, "0.1");
    ExpectForm(-HUGE_VAL, R"("-Infinity")");
    ExpectForm(F32::Ratio(3, 2), "1.5");
    // F64 has 32 fraction bits, so this raw value is -2^17 / 2^32 = -2^-15, small enough to be
    // written with an exponent.
    ExpectForm(F64::FromRaw(-(1 << 17)), "-3.0517578125e-05");
    ExpectForm(F32Vec2{F32::One, F32::Zero}, R"({"X":1.0,"Y":0.0})");
    ExpectForm(std::string("é\"\n"), R"("é\"\n")");
    ExpectForm(std::vector<uint8_t>{1, 2, 3}, R"("AQID")");
    ExpectForm(std::vector{Colour::Green, Colour{7}}, R"(["Green",7])");
    ExpectForm(std::vector<Nullable<bool>>{true, nullptr}, "[true,null]");
    ExpectForm(OrderedDictionary<Colour, ToolId>{{Colour::Red, ToolId::FromString("saw")}}, R"({"Red":"saw"})");
    ExpectForm(VantTime{1500}, R"("1970-01-01T00:00:01.5000000Z")");
    ExpectForm(VantDuration::FromHours(26), R"("1.02:00:00.0000000")");
    ExpectForm(EntityId::ParseFromString("Player:0000000002"), R"("Player:0000000002")");
    ExpectForm(EntityKindCore::Player, R"({"Value":1,"Name":"Player"})");

    // A UInt128 can be written but not read, so it can't go through the round trip above.
    EXPECT_EQ(SerializeToString(UInt128{1, 2}), R"("0000000000000001-0000000000000002")");
    EXPECT_EQ(SerializeToString(EntityKindMask{0b110}), R"(["Player","Session"])");
    EXPECT_EQ(Deserialize<F32>("1.25E+2"), F32::FromInt(125));
    EXPECT_EQ(Deserialize<VantTime>(R"("1970-01-01T02:00:00+02:00")"), VantTime::Epoch);
}

TEST(JsonSerialization, EachSerializerSelectsItsMembers) {
    // Doubled comes last although it is declared first, because the computed member follows the
    // fields. The middle part is where Score and Cohort come and go.
    const auto withMiddle = [](const std::string& middle, const std::string& end = R"(,"Doubled":8})") {
        return R"({"Level":4,"Token":"XXX","NoToken":"null",)" + middle + R"("Friends":[],"Gifts":{})" + end;
    };
    EXPECT_EQ(SerializeToString(Profile()), withMiddle(R"("Score":1,)"));
    EXPECT_EQ(SerializeToString(Profile(), GdprSerializer), withMiddle(""));
    EXPECT_EQ(SerializeToString(Profile(), AnalyticsEventSerializer), withMiddle(R"("Score":1,"Cohort":2,)"));
    EXPECT_EQ(SerializeToString(Profile(), {.ExcludeReadOnlyProperties = true}), withMiddle(R"("Score":1,)", "}"));

    EXPECT_THAT([] { SerializeToString(Misdeclared()); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("Type was Int32 in Misdeclared.Number")));
}

TEST(JsonSerialization, ReadingIgnoresCaseAndUnknownMembers) {
    const Profile profile =
        Deserialize<Profile>(R"({"other":{"a":[1,{}]},"LEVEL":7,"Doubled":0,"token":"t","Gifts":{"1":2}})");
    EXPECT_EQ(profile.Level, 7);
    EXPECT_EQ(profile.Token, "t");
    EXPECT_EQ(profile.Score, 1);
    EXPECT_EQ(profile.Gifts->At(1), 2);
}

TEST(JsonSerialization, RefusesWhatDoesNotFit) {
    EXPECT_THROW(Deserialize<Profile>("{"), JsonReaderException);
    // Nesting this deep has to end in an exception rather than use up the stack.
    EXPECT_THROW(Deserialize<Profile>(std::string(100'000, '[')), JsonReaderException);
    for (const char* json :
         {"[]", R"({"Level":null})", R"({"Level":1.5})", R"({"Level":4294967296})", R"({"Friends":{}})"}) {
        EXPECT_THROW(Deserialize<Profile>(json), JsonSerializationException) << json;
    }
    // A fixed-point number needs a fraction or an exponent: the plain integer is refused, though
    // 1.0 and 1.25E+2 are read.
    EXPECT_THROW(Deserialize<F32>("1"), InvalidCastException);
    EXPECT_THROW(Deserialize<Cat>(R"({"Collar":1})"), InvalidCastException);
    EXPECT_THROW(Deserialize<UInt128>(R"("0")"), NotImplementedException);

    // The error quotes just the first 200 characters of the value, so a huge input does not make a
    // huge message.
    const std::string huge(1'000'000, '7');
    EXPECT_THAT([&] { Deserialize<Profile>(R"({"Level":")" + huge + "x\"}"); },
                ThrowsMessage<JsonSerializationException>(EndsWith(" from '" + huge.substr(0, 200) + "...'.")));
}

TEST(JsonSerialization, NamesTypesAsTheOptionsSay) {
    const Cat cat;
    const std::string named = R"({"$type":"Test.Cat","Collar":"Red","Lives":9})";
    const std::string unnamed = R"({"Collar":"Red","Lives":9})";
    // The type name is written where the declared type, Pet, differs from the actual one, Cat. The
    // analytics serializer leaves it out even then.
    EXPECT_EQ(SerializeToString<Pet>(cat), named);
    EXPECT_EQ(SerializeToString(cat), unnamed);
    EXPECT_EQ(SerializeToString(cat, IncludeObjectTypeSerializer), named);
    EXPECT_EQ(SerializeToString<Pet>(cat, AnalyticsEventSerializer), unnamed);
    ExpectForm(OrderedDictionary<int32_t, bool>{{1, true}}, R"({"1":true})", IncludeObjectTypeSerializer);
    ExpectForm(std::vector{1}, R"({"$type":"System.Collections.Generic.List<System.Int32>","$values":[1]})",
               {.TypeNameHandling = TypeNameHandling::Arrays});

    // The type name may come after other members, so reading can't rely on finding it first.
    EXPECT_EQ(Cast<Cat>(*Deserialize<Pet>(R"({"Lives":3,"$type":"Test.Cat"})")).Lives, 3);
    // Without a type name there is only the abstract Pet to create, and a Tool is no Pet.
    EXPECT_THROW(Deserialize<Pet>(unnamed), JsonSerializationException);
    EXPECT_THROW(Deserialize<Pet>(R"({"$type":"Test.Tool"})"), JsonSerializationException);
}

TEST(JsonSerialization, ConfigItemsTravelAsKeysUnlessForced) {
    struct OneTool : IGameConfigDataResolver {
        const IGameConfigItem* TryResolveReference(const TypeInfo&, const AnyConfigKey& key) const override {
            return key.As<ToolId>() == Saw.ConfigKey ? &Saw : nullptr;
        }
        Tool Saw;
    } config;
    // The saw refers to itself. Written as a key this does no harm; followed by value, as the last
    // check asks, it would never end.
    config.Saw.Upgrade = &config.Saw;

    const std::string keys = R"({"Owned":"saw","Wanted":"saw"})";
    const Shed shed = Deserialize<Shed>(keys, {.GameConfigDataResolver = &config});
    EXPECT_EQ(shed.Owned.Get(), &config.Saw);
    EXPECT_EQ(shed.Wanted.MaybeRef(), &config.Saw);
    EXPECT_EQ(SerializeToString(shed), keys);
    // Without a resolver the text can still be read, but the reference stays unresolved.
    EXPECT_FALSE(Deserialize<Shed>(R"({"Wanted":"saw"})").Wanted.IsResolved());

    // The forced form applies to the exhibit itself; the upgrade inside it goes back to a key.
    EXPECT_EQ(SerializeToString(Showcase{&config.Saw}), R"({"Exhibit":{"ConfigKey":"saw","Upgrade":"saw"}})");
    EXPECT_THROW(SerializeToString(shed, {.TraverseGameConfigDataType = &TypeOf<Tool>()}), JsonSerializationException)
        << "the saw is its own upgrade";
}

TEST(JsonSerialization, AnEntityKindIsAKeyByItsName) {
    const std::string json = R"({"Guild":1,"Player":2})";
    // As a value a kind is an object with number and name; as a key it is the bare name.
    const auto counts = Deserialize<OrderedDictionary<EntityKind, int32_t>>(json);
    EXPECT_EQ(counts[EntityKindCore::Player], 2);
    EXPECT_EQ(SerializeToString(counts), json);
}

TEST(JsonReader, HelpsConvertersThatReadByHand) {
    const auto refuses = [](const char* message) { return ThrowsMessage<InvalidOperationException>(StrEq(message)); };
    // The tokens are the start of the object, the name, the number and the end, so the fifth read
    // has nothing left and throws.
    JsonReader reader(R"({"a":1})");
    reader.MustRead();
    EXPECT_THAT([&] { reader.GetPropertyName(); }, refuses("Expected json token type PropertyName, got StartObject"));
    reader.MustRead();
    EXPECT_THAT([&] { reader.CheckPropertyName("b"); }, refuses("Expected json property name b, got a"));
    reader.MustRead();
    reader.MustRead();
    EXPECT_THAT([&] { reader.MustRead(); }, refuses("Expected JsonReader.Read to return true, returned false"));
}

} // namespace
} // namespace Vantor
