/*
 * Checks the runtime type descriptions and the two ways of working on values through them,
 * ValueRef and DeepClone. TypeOf gives a type's protocol name, members and attributes. ValueRef
 * uses such a description to read, set or create a value whose C++ type the caller does not spell
 * out, and DeepClone copies whole object graphs. The sample types come from a shared header, so
 * changing them there can alter the names and texts expected here.
 */
#include <gmock/gmock.h>

#include "tests/sdk/serialization/hex_bytes.h"
#include "tests/sdk/serialization/sample_types.h"

namespace Samples {
namespace {

TEST(TypeInfo, NamesTypesAsTheProtocolDoes) {
    EXPECT_EQ(TypeOf<Nullable<std::vector<Nullable<int32_t>>>>().Name, "List<Nullable<Int32>>");
    EXPECT_EQ(TypeOf<std::vector<Owned<Note>>>().QualifiedName, "System.Collections.Generic.List<Samples.Note>");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((TypeOf<OrderedDictionary<LampId, Weighted<Season>>>().Name),
              "OrderedDictionary<LampId,Weighted<Season>>");
    EXPECT_EQ(TypeOf<LitShape>().FindMember("Lamps")->TypeName(), "VantRef<LampInfo>[]");
    EXPECT_EQ(TypeOf<Containers>().FindMemberByTagId(3)->TypeName(), "HashSet<LampId>");
    EXPECT_EQ(TypeOf<Ptr<const LampInfo>>().Name, "LampInfo");
}

TEST(TypeInfo, FindsTheNearestAttribute) {
    const Circle circle;
    // The lookup starts from the object's own type, Circle, although it is passed as a Shape.
    // LitShape has no nearer Icon and gets the one named "shape", and a type without one yields
    // null.
    EXPECT_EQ(DynamicTypeOf<Shape>(circle).FindAttribute<Icon>()->Name, "circle");
    EXPECT_EQ(TypeOf<LitShape>().FindAttribute<Icon>()->Name, "shape");
    EXPECT_EQ(TypeOf<Note>().FindAttribute<Icon>(), nullptr);
    EXPECT_EQ(TypeOf<Diary>().FindMember("Bookmark")->FindAttribute<Icon>()->Name, "ribbon");
}

TEST(ValueRef, ReadsAndSetsEveryKindOfMember) {
    Diary diary("Log", MakeOwned<Circle>());
    const ValueRef value = ValueRef::Of(diary);
    value.SetMember(*value.Type().FindMember("PagesAsText"), [](ValueRef text) { text.SetText("12"); });
    value.SetMember(*value.Type().FindMember("Bookmark"), [](ValueRef number) { number.SetInteger(4); });
    // TitleLength can be read but not set. It is computed from the title, so the text below ends
    // with 3 for "Log".
    EXPECT_THROW(value.SetMember(*value.Type().FindMember("TitleLength"), [](ValueRef) {}), InvalidOperationException);

    std::string text;
    // The expected text also fixes the order of Members, and shows that an object such as the
    // cover prints as its type's name.
    for (const MemberInfo& member : value.Type().Members) {
        value.VisitMember(member, [&](ValueView part) { text += Format("{0}={1} ", member.Name, part); });
    }
    EXPECT_EQ(text, "Title=Log Cover=Circle PagesAsText=12 Bookmark=4 TitleLength=3 ");
}

TEST(ValueRef, RefusesWhatTheTypeCannotHold) {
    int8_t small = 0;
    Owned<Shape> shape;
    // An int8_t ends at 127, so 128 is the first value that must be refused instead of wrapping to
    // -128.
    EXPECT_THROW(ValueRef::Of(small).SetInteger(128), OverflowException);
    EXPECT_THROW(ValueRef::Of(small).SetText("1"), InvalidOperationException);
    EXPECT_THROW(ValueRef::Of(shape).Emplace(), InvalidOperationException);
    EXPECT_THROW(ValueRef::Of(shape).Emplace(TypeOf<Note>()), InvalidCastException);
}

TEST(ValueRef, EmplacesASharedObjectThatLivesAsLongAsAnyOwner) {
    Shared<const Shape> shape;
    // Address gives an untyped pointer, and a static_cast from that adjusts nothing, so the target
    // must be exactly the type that was emplaced. The write goes through this pointer because
    // shape itself gives const access.
    static_cast<Circle*>(ValueRef::Of(shape).Emplace(TypeOf<Circle>()).Address())->Hooks = std::string(100, 'h');
    ASSERT_TRUE(shape.As<Circle>());
    EXPECT_EQ(shape.As<Circle>()->Hooks.size(), 100);

    // The weak pointer observes without owning, so it expires at the second Reset, when the last
    // of the two owners lets go.
    const std::weak_ptr<const Shape> watch = shape.ToStd();
    Shared<const Shape> other = shape;
    shape.Reset();
    EXPECT_FALSE(watch.expired());
    other.Reset();
    EXPECT_TRUE(watch.expired());
}

TEST(DeepClone, SharesOnlyWhatCannotChange) {
    // The clone keeps pointing at this config's item, so the config has to outlive both
    // containers. Being declared first, it is destroyed last.
    const SampleConfig config;
    Containers original{.Constant = MakeShared<Circle>(), .Mutable = MakeShared<Note>()};
    auto lit = MakeOwned<LitShape>();
    lit->AllLamps = {VantRef<LampInfo>::FromItem(config.A)};
    original.Layers.Emplace().GetOrAdd("top").push_back(std::move(lit));

    const Containers clone = DeepClone(original);
    EXPECT_EQ(BytesOf(clone), BytesOf(original));
    // Equal bytes do not tell a shared object from a copied one, so the addresses are compared:
    // the constant object is the same, the mutable one is new.
    EXPECT_EQ(clone.Constant.Get(), original.Constant.Get());
    EXPECT_NE(clone.Mutable.Get(), original.Mutable.Get());

    const Shape& shape = *clone.Layers->At("top").at(0);
    EXPECT_EQ(Cast<LitShape>(shape).AllLamps.at(0).MaybeRef(), &config.A);
    EXPECT_EQ(shape.Hooks, "shape ");
    // Cloning through a reference to the base keeps the real type, and a type that is not
    // registered throws instead of being cut down to its base.
    EXPECT_TRUE(DeepClone(shape).As<LitShape>());
    EXPECT_THROW(DeepClone(Owned<Shape>(MakeOwned<Unlisted>())), KeyNotFoundException);
}

} // namespace
} // namespace Samples
