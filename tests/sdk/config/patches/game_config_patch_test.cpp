/*
 * Checks patches to config entries, from a single patch up to the choice of patches for a player.
 * A serialized patch travels in an envelope and changes an entry in place, or CreatePatched builds
 * a changed copy and leaves its source alone. For specialization, a player's experiment assignment
 * becomes a key, the key selects envelopes, and importing the base archive with those envelopes
 * gives the final config. Fixed byte sequences pin the stored form of the types involved.
 */
#include <gmock/gmock.h>

#include "sdk/config/build/full_game_config.h"
#include "sdk/config/game_config_table.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/patches/game_config_specialization.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/sdk/config/zoo_config.h"
#include "tests/support/model/config_fixtures.h"

namespace Vantor::Zoo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;
using PetPatch = GameConfigLibraryPatch<PetId, PetInfo>;

template <class T>
Bytes Serialized(const T& value) {
    return VantSerialization::SerializeTagged(value, VantSerializationFlags::IncludeAll);
}

auto FailsWith(const char* message) {
    return ThrowsMessage<Exception>(StrEq(message));
}

std::vector<PetInfo> OnePet(std::string_view id, int32_t legs = 4) {
    std::vector<PetInfo> pets(1);
    pets[0].Id = Pet(id);
    pets[0].Legs = legs;
    // The friend is set by key only and stays unresolved, which lets the tests see when, and
    // against which config, a patch resolves it.
    pets[0].Friend = VantRef<PetInfo>::FromKey(Pet("dog"));
    return pets;
}

// GoogleTest builds a new fixture for each test, so in-place changes to _config do not reach the
// next one. Cat and dog have the default 4 legs.
class EntryPatchTest : public testing::Test {
protected:
    EntryPatchTest() {
        BuildConfigFromCsv(_config, {{"Pets", "Id\ncat\ndog"}, {"ZooGlobals", "TicketPrice,10\nMotto,Hi"}});
    }

    // Wraps the bytes in an envelope with one entry and applies it to the live entry of _config. A
    // null patch can be passed too, and is refused only when it is applied.
    void Apply(const std::string& entryName, Nullable<Bytes> patch) {
        const GameConfigEntryInfo& entry = _config.ConfigType().GetEntry(entryName);
        GameConfigPatchEnvelope({{entryName, patch}})
            .PatchEntryContentInPlace(entry.In(_config), entryName, *entry.Type);
    }

    ZooConfig _config;
};

TEST_F(EntryPatchTest, ALibraryPatchMustFitTheLibrary) {
    // Replacing needs a key the library has, appending needs one it lacks. Using one key in both
    // lists is refused already by the constructor, before any library is involved.
    EXPECT_THAT([&] { Apply("Pets", Serialized(PetPatch(OnePet("eel"), {}))); },
                FailsWith("Cannot replace item with key eel, because it does not already exist"));
    EXPECT_THAT([&] { Apply("Pets", Serialized(PetPatch({}, OnePet("cat")))); },
                FailsWith("Cannot append new item with key cat, because an item with that key already exists"));
    EXPECT_THAT([] { PetPatch(OnePet("cat"), OnePet("cat")); }, FailsWith("Duplicate key cat"));
    // Calling the patch directly skips the envelope, so here the patch itself must notice that it
    // was given a library of another type.
    EXPECT_THROW(PetPatch().PatchContentDangerouslyInPlace(_config.Keepers), InvalidCastException);
}

TEST_F(EntryPatchTest, NullsInAPatchAreRefused) {
    EXPECT_THAT([&] { Apply("Pets", Bytes{0x0F, 2, 0x12, 2, 1, 0x11}); },
                FailsWith("Imported a null list of items in a patch of GameConfigLibrary<PetId, PetInfo>"));
    EXPECT_THAT([&] { Apply("Pets", Bytes{0x0F, 2, 0x12, 4, 2, 0x0F, 0, 0x11}); },
                FailsWith("Imported a null item in GameConfigLibrary<PetId, PetInfo>"));
    EXPECT_THAT([&] { Apply("Pets", Bytes{0x0F, 0}); },
                FailsWith("Imported a null GameConfigLibraryPatch<PetId,PetInfo>"));
    EXPECT_THROW(Apply("Pets", nullptr), Exception);

    // A structure patch holds member values and a separate list of member tags, and these inputs
    // break one or the other. Only the fact that they throw is checked, not the message.
    const Bytes nullValues = {0x0F, 2, 0x0F, 2, 0, 0x12, 4, 2, 2, 2, 0x11};
    const Bytes nullTags = {0x0F, 2, 0x12, 4, 1, 0x11};
    const Bytes unknownTag = {0x0F, 2, 0x12, 4, 2, 2, 18, 0x11};
    for (const Bytes& patch : {nullValues, nullTags, unknownTag}) EXPECT_THROW(Apply("ZooGlobals", patch), Exception);
}

TEST_F(EntryPatchTest, AStructurePatchReplacesOnlyTheListedMembers) {
    // The patch carries values for TicketPrice and Motto, but its tag list names only TicketPrice.
    // The price therefore goes from 10 to 3, while the X given for Motto is ignored and Hi stays.
    Apply("ZooGlobals", Bytes{0x0F, 2, 0x0F, 2, 2, /*TicketPrice*/ 2, 2, 6, /*Motto*/ 0x0C, 4, 2, 'X', 0x11,
                              /*tags*/ 0x12, 4, 2, 2, 2, 0x11});
    EXPECT_EQ(_config.Globals->TicketPrice, 3);
    EXPECT_EQ(_config.Globals->Motto, "Hi");
}

TEST_F(EntryPatchTest, CreatePatchedLeavesTheSourceAndThePatchAlone) {
    const PetPatch petPatch(OnePet("cat", 3), OnePet("hen", 2));
    // This empty config serves only as the place where the patched library is registered, so
    // lookups through it see the patched items and not those of _config.
    ZooConfig registry;
    const auto pets = petPatch.CreatePatched(_config.Pets, &_config, registry);
    EXPECT_EQ(registry.TryResolve<PetInfo>(Pet("cat"))->Legs, 3);
    // The new hen's friend leads to the dog in _config, because _config was passed as the
    // resolver.
    EXPECT_EQ(&*registry.TryResolve<PetInfo>(Pet("hen"))->Friend, &_config.Pets[Pet("dog")]);
    EXPECT_EQ(_config.Pets[Pet("cat")].Legs, 4);
    // The patch's own hen is still unresolved, so the patched library must have worked on copies
    // of the patch items. The same patch can be applied again to another config.
    EXPECT_FALSE(petPatch.TryResolve<PetInfo>(Pet("hen"))->Friend.IsResolved());

    GameConfigStructurePatch<ZooGlobals> globalsPatch;
    globalsPatch.ReplaceMember("Mascot", ValueView::Of(VantRef<PetInfo>::FromKey(Pet("dog"))));
    GameConfigStructure<ZooGlobals> globals;
    globals.Swap(*globalsPatch.CreatePatched(_config.Globals, &_config, DummyGameConfigDataRegistry::Instance()));
    EXPECT_EQ(&*globals->Mascot, &_config.Pets[Pet("dog")]);
    // A member the patch does not mention is taken over from the source, here the 10 from the
    // fixture's sheet.
    EXPECT_EQ(globals->TicketPrice, 10);
    EXPECT_EQ(_config.Globals->Mascot, nullptr);
}

TEST(PatchBytes, AreFixed) {
    // An empty patch and a default key still have a definite form that is not empty, and it is
    // pinned here too.
    EXPECT_EQ(Serialized(PetPatch()), (Bytes{0x0F, 2, 0x12, 2, 0, 0x0F, 0x12, 4, 0, 0x0F, 0x11}));
    EXPECT_EQ(GameConfigPatchEnvelope({{"A", Bytes{7}}}).Serialize(), (Bytes{0x13, 2, 0x0C, 0x0D, 2, 'A', 2, 7}));
    EXPECT_EQ(Serialized(GameConfigSpecializationKey{}), (Bytes{0x10, 0x12, 2, 1, 0x11}));
    EXPECT_EQ(Serialized(PlayerExperimentsState()), (Bytes{0x0F, 2, 0x13, 2, 0, 0x0C, 0x10, 0x11}));

    // A variant may be listed without any patch, and its null must be kept in the bytes.
    const auto patches = GameConfigSpecializationPatches::FromContents(
        ContentHash(UInt128(0, 5)),
        {{PlayerExperimentId::FromString("E"), {{ExperimentVariantId::FromString("A"), nullptr}}}});
    EXPECT_EQ(patches.ToBytes(),
              (Bytes{0x0F, 2, 0x10, 2, 3, 2, 5, 0x11, 0x13, 4, 2, 0x0C, 0x13, 2, 'E', 2, 0x0C, 0x0D, 2, 'A', 1, 0x11}));

    // Serialized takes its type from this variable, so the serializer is handed a pointer to the
    // base type and not to DefaultGameConfigBuildParameters.
    const Shared<const GameConfigBuildParameters> parameters = MakeShared<DefaultGameConfigBuildParameters>();
    EXPECT_EQ(Serialized(parameters), (Bytes{0x0E, 0xC8, 1, 0x11}));
}

TEST(PatchBytes, TheAbstractPatchCarriesOnlyNull) {
    EXPECT_EQ(Serialized(Owned<GameConfigEntryPatch>()), (Bytes{0x0E, 0}));
    // Naming the template argument makes the patch pass as its abstract base, which the serializer
    // refuses. Reading anything but null as that base fails in the same way, since no derived type
    // is known for it.
    EXPECT_THROW(Serialized<GameConfigEntryPatch>(PetPatch()), VantSerializationException);
    EXPECT_THROW(VantSerialization::DeserializeTagged<GameConfigEntryPatch>(Bytes{0x0E, 2, 0x11}),
                 VantUnknownDerivedTypeDeserializationException);
}

TEST(Specialization, PicksThePlayersPatchesInThePatchSetsOrder) {
    const ConfigArchive full = BuildZoo(SampleSheets());
    const auto big = ExperimentVariantPair::Parse("Size/Big");
    const auto three = ExperimentVariantPair::Parse("Legs/Three");
    GameConfigSpecializationPatches published;
    // The order of this loop fixes the order of the patch set: Size first, then Legs.
    for (const ExperimentVariantPair variant : {big, three}) {
        const Bytes envelope = full.GetEntryByName(FullArchiveEntry::SharedPatch(variant)).RawBytes();
        published.Patches.GetOrAdd(variant.ExperimentId).Add(variant.VariantId, envelope);
    }
    // Going through bytes and back means that the order of the experiments must survive
    // serialization for the checks below to hold.
    const auto patches = GameConfigSpecializationPatches::FromBytes(published.ToBytes());

    const auto catLegs = [&](const OrderedDictionary<PlayerExperimentId, ExperimentVariantId>& assignment) {
        const PatchedConfigArchive archive(
            ReadNestedArchive(full, FullArchiveEntry::SharedArchive),
            patches.GetPatchesForSpecialization(patches.CreateKeyFromAssignment(assignment)));
        // Only the number of legs is returned, by value, so the imported config may be released
        // when the lambda ends.
        return GameConfigFactory::Instance().ImportSharedGameConfig(archive).As<ZooConfig>()->Pets[Pet("cat")].Legs;
    };
    // An experiment the patch set does not know is skipped and a null variant selects nothing, so
    // the cat keeps its 4 legs.
    EXPECT_EQ(catLegs({{PlayerExperimentId::FromString("Other"), big.VariantId}, {big.ExperimentId, nullptr}}), 4);
    EXPECT_EQ(catLegs({{big.ExperimentId, big.VariantId}}), 8);
    // The assignment names Legs first, but patches apply in the set's order: Size/Big makes 8
    // legs, then Legs/Three makes 3. Following the assignment's order would end at 8.
    EXPECT_EQ(catLegs({{three.ExperimentId, three.VariantId}, {big.ExperimentId, big.VariantId}}), 3);
    EXPECT_THAT([&] { catLegs({{big.ExperimentId, three.VariantId}}); },
                FailsWith("cannot create specialization key, unknown variant Three in experiment Size"));
    // A default key holds no variants, so it does not fit a set with two experiments.
    EXPECT_THROW(patches.GetPatchesForSpecialization({}), IndexOutOfRangeException);
}

TEST(Specialization, BuildStepsAddOneVariantAtATime) {
    const auto a = ExperimentVariantPair::Parse("First/A");
    const auto b = ExperimentVariantPair::Parse("Third/B");
    // A default id is null and stands for an experiment in which the player has no variant.
    const ExperimentVariantId none;
    const GameConfigSpecializationKey key{std::vector{a.VariantId, none, b.VariantId}};

    const auto steps = GameConfigSpecializationKeyUtil::EnumerateSpecializationBuildSteps(
        key, {a.ExperimentId, PlayerExperimentId::FromString("Second"), b.ExperimentId});
    // The steps start from a key with no variants and then add one at a time, from left to right.
    // The empty middle experiment adds no step, so three experiments with two variants give 1 + 2
    // = 3 steps, and the last key equals the full one.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_THAT(*steps[0].Key.VariantIds, ElementsAre(none, none, none));
    EXPECT_THAT(*steps[1].Key.VariantIds, ElementsAre(a.VariantId, none, none));
    EXPECT_EQ(steps[2].Key, key);
    EXPECT_EQ(steps[2].Added, b);
}

} // namespace
} // namespace Vantor::Zoo
