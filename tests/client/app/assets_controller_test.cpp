/*
 * Checks how assets are loaded by key and how a fallback template is chosen. Loads are requested
 * first and answered by callback in later frames, so the tests step before they compare.
 */
#include "client/app/assets/assets_controller.h"

#include "client/app/assets/asset_library_extension.h"
#include "engine/input/pointer_events.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;
using AssetLoadingTest = ViewTest;

TEST_F(AssetLoadingTest, AnswersOnceInALaterFrameAlsoOnFailure) {
    AddAsset("one.txt", "1");
    AddAsset("two.txt", "2");
    std::vector<std::string> answers;
    IAssetProvider& provider = *AssetsController::Instance();

    // "lost" was never added: its callback still runs, with a null asset, and an error names the
    // key.
    for (const char* key : {"one", "lost"}) {
        provider.Load<TextAsset>(
            key, [&](auto loaded) { answers.push_back(loaded.Asset() ? loaded.Asset()->Text : "none"); });
    }
    // A list is answered once, in the order asked for and with duplicates kept: 2, 1, 2.
    provider.Load<TextAsset>(std::vector<std::string>{"two", "one", "two"}, [&](auto loaded) {
        for (const auto& asset : *loaded.Asset()) answers.push_back(asset->Text);
    });
    EXPECT_THAT(answers, IsEmpty());
    Step(2);
    EXPECT_THAT(answers, ElementsAre("1", "none", "2", "1", "2"));
    EXPECT_TRUE(TakeError("'lost'"));
}

TEST_F(AssetLoadingTest, AFallbackIsTheFirstTemplateOfTheWantedKind) {
    AddAsset("plain.qml", "Item {}");
    AddAsset("pressable.qml", "Item { PointerEvents {} }");
    const RefList<Template> fallbacks{FindTemplate("plain"), FindTemplate("pressable")};

    // "plain" comes first but has no PointerEvents, so the search goes on to the second.
    EXPECT_EQ(AssetLibraryExtension::GetFallbackPrefab<PointerEvents>(fallbacks, "Lib"), FindTemplate("pressable"));
    EXPECT_THAT(LogWarnings(), ElementsAre("[Lib]: no entry was found, use fallback of [type=Engine.PointerEvents]"));
    EXPECT_FALSE(AssetLibraryExtension::GetFallbackPrefab<AssetsController>(fallbacks, "Lib"));
    EXPECT_TRUE(TakeError("[Lib]: [type=Client.AssetsController] fallback not found"));
    // The search must inspect templates without leaving an instance in the scene.
    EXPECT_FALSE(FindObject("pressable"));
}

} // namespace
} // namespace Client
