/*
 * Follows config references from bare key to resolved item, and checks what each state allows. A
 * reference starts with a key, gets its item from a config by CreateResolved, by reading with a
 * resolver or by a pass over a whole object, and from then on compares by that item. Items are
 * compared by address, so two SampleConfig objects with equal contents still give different
 * references.
 */
#include <gmock/gmock.h>

#include "tests/sdk/serialization/hex_bytes.h"
#include "tests/sdk/serialization/sample_types.h"

namespace Samples {
namespace {

using namespace VantSerialization;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigReferences : public testing::Test {
protected:
    // Resolved references are compared with the addresses of items in here, so the config has to
    // outlive them. Each test gets a fresh one.
    const SampleConfig Config;
};

TEST_F(ConfigReferences, AReferenceHasItsItemOnlyOnceResolved) {
    const VantRef<LampInfo> unresolved = LampRef("old");
    EXPECT_EQ(unresolved.MaybeRef(), nullptr);
    EXPECT_EQ(unresolved.ToString(), "(non-resolved: old)");
    EXPECT_THAT([&] { unresolved.Ref(); }, ThrowsMessage<InvalidOperationException>(
                                               "Tried to get reference to 'old' from VantRef<LampInfo> but the "
                                               "reference hasn't yet been resolved"));

    // The key "old" leads to the item whose own key is "b", so a resolved reference shows the
    // item's key and not the one it was made from. CreateResolved returns a new reference and
    // leaves the first unresolved.
    const VantRef<LampInfo> resolved = unresolved.CreateResolved(Config);
    EXPECT_EQ(&*resolved, &Config.B);
    EXPECT_EQ(resolved.ToString(), "(resolved: b)");

    // Equal keys make equal references only while neither is resolved; once resolved, the item decides.
    EXPECT_TRUE(unresolved == LampRef("old"));
    EXPECT_FALSE(resolved == unresolved);
    EXPECT_FALSE(unresolved == resolved);
    EXPECT_TRUE(resolved == LampRef("b").CreateResolved(Config));
    EXPECT_THAT(
        [&] { LampRef("c").CreateResolved(Config); },
        ThrowsMessage<InvalidOperationException>("Failed to resolve config data reference to 'c' of type LampInfo"));
}

TEST_F(ConfigReferences, NullKeysAndItemsAreRefused) {
    EXPECT_THROW(VantRef<LampInfo>::FromKey(nullptr), ArgumentNullException);
    EXPECT_THROW(VantRef<LampInfo>::FromItem(nullptr), ArgumentNullException);
    // LampInfo has text keys, so a number is refused when the reference is made, not later when it
    // is resolved.
    EXPECT_THROW(VantRefBase::FromKey(TypeOf<LampInfo>(), AnyConfigKey(5)), ArgumentException);
    // A default reference is null, which is a different state from unresolved: it has no key
    // either, and fails with another exception type.
    EXPECT_THROW(VantRef<LampInfo>().Ref(), NullReferenceException);
    EXPECT_THROW(VantRef<LampInfo>().Key(), NullReferenceException);
}

TEST_F(ConfigReferences, AResolvedReferenceEqualsOnlyOneToTheSameItem) {
    const SampleConfig other;
    EXPECT_EQ(LampRef("a"), LampRef("a"));
    EXPECT_NE(LampRef("a"), LampRef("b"));
    EXPECT_NE(LampRef("a"), VantRef<LampInfo>::FromItem(Config.A));
    EXPECT_EQ(LampRef("a").CreateResolved(Config), VantRef<LampInfo>::FromItem(Config.A));
    // The key is the same, but the item belongs to another config object.
    EXPECT_NE(LampRef("a").CreateResolved(other), VantRef<LampInfo>::FromItem(Config.A));

    const auto season = VantRef<SeasonInfo>::FromKey(Season::Summer);
    EXPECT_TRUE(season.CastItem<SummerInfo>() == season);
    EXPECT_EQ(season.CreateResolved(Config).CastItem<SummerInfo>().MaybeRef(), &Config.Summer);
}

TEST_F(ConfigReferences, ReadingResolvesOnlyWithAResolver) {
    // A present object (0F 02), then member 1 as a text of length 1, "a", then member 2 as the
    // number 2 for Summer, then the end byte 11.
    const std::string porch = "0F 02 | 0C 02 02 61 | 02 04 04 | 11";
    EXPECT_FALSE(ReadHex<Porch>(porch).Lamp.IsResolved());
    EXPECT_EQ(ReadHex<Porch>(porch, &Config).When.MaybeRef(), &Config.Summer);

    // A plain pointer has no place to keep a key, so unlike VantRef it can't be read without a
    // resolver.
    EXPECT_EQ(ReadHex<Ptr<const LampInfo>>("0C 02 61", &Config), &Config.A);
    EXPECT_THAT(
        [] { ReadHex<Ptr<const LampInfo>>("0C 02 61"); },
        ThrowsMessage<InvalidOperationException>(HasSubstr("to 'a' (type LampInfo), but reference resolver is null")));
}

TEST_F(ConfigReferences, NullReadsBackAsNullForEveryKindOfKey) {
    EXPECT_TRUE(ReadHex<VantRef<LampInfo>>("0C 01", &Config).IsNull());
    EXPECT_TRUE(ReadHex<VantRef<SeasonInfo>>("02 01", &Config).IsNull());
    // This key is a struct rather than a text or number, so null is checked by a round trip.
    EXPECT_TRUE(CloneTagged(VantRef<CellInfo>(), Flags::IncludeAll, nullptr, &Config).IsNull());
    // Null needs no lookup, so it reads without a resolver even into a plain pointer.
    EXPECT_FALSE(ReadHex<Ptr<const SeasonInfo>>("02 01"));
}

TEST_F(ConfigReferences, ThePassReachesPropertiesDerivedTypesAndKeys) {
    const auto lit = MakeShared<LitShape>();
    lit->AllLamps = {LampRef("a"), nullptr};
    lit->Porches.Add(LampRef("old"), Porch{.When = VantRef<SeasonInfo>::FromKey(Season::Summer)});
    // The container shares the object with lit, so what the pass changes can be seen through lit
    // below.
    Containers containers{.Constant = lit};

    EXPECT_THAT([&] { DebugValidateVantRefsAreResolved(ValueView::Of(containers)); },
                ThrowsMessage<InvalidOperationException>(
                    "Encountered non-resolved VantRef<LampInfo>: Containers.Constant.Lamps:Element ."));
    EXPECT_THAT(
        [&] { ResolveVantRefs(containers, nullptr); },
        ThrowsMessage<ArgumentNullException>(
            "Trying to resolve a config data reference to 'a' (type LampInfo), but reference resolver is null"));

    ResolveVantRefs(containers, &Config);
    DebugValidateVantRefsAreResolved(ValueView::Of(containers));
    EXPECT_EQ(lit->AllLamps.at(0).MaybeRef(), &Config.A);
    // The entry was added under the unresolved key "old". Since a resolved reference never equals
    // an unresolved one, finding it by item B shows that the dictionary's lookup follows its
    // changed keys. The null lamp in the list above is passed over.
    EXPECT_EQ(lit->Porches.At(VantRef<LampInfo>::FromItem(Config.B))->When.MaybeRef(), &Config.Summer);

    const SampleConfig newer;
    // A second pass moves references that are already resolved to the matching items of the new
    // config.
    ResolveVantRefs(containers, &newer);
    EXPECT_EQ(lit->AllLamps.at(0).MaybeRef(), &newer.A);
}

} // namespace
} // namespace Samples
