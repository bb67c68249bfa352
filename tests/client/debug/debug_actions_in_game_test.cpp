#include <gmock/gmock.h>

#include <map>

#include "client/debug/actions/debug_actions.h"
#include "client/story/video/video_controller.h"
#include "engine/scene/lookup.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using DebugActionsInGameTest = GameTest;

// The fixture fails on any logged error, and the sanitizers end the program on a fault of memory or arithmetic.
TEST_F(DebugActionsInGameTest, EveryActionRunsOnceOnAFreshPlayer) {
    StartGame();
    std::vector<std::string> heard;
    std::map<std::string, std::string> shown;
    DebugActions::SetOnDebugAction([&heard](const std::string& name, bool) { heard.push_back(name); });
    for (const auto& [name, info] : DebugActions::DebugActionsDict()) {
        SCOPED_TRACE(name);
        QObject* instance = nullptr;
        for (QObject* component : Engine::FindAllInScene<QObject>(Engine::Search::All)) {
            if (component->metaObject()->inherits(info.declaringType)) instance = component;
        }
        ASSERT_TRUE(instance) << "the scene has a " << info.declaringType->className();
        DebugActions::AssignInstance(instance);
        ASSERT_TRUE(DebugActions::AllowInvoke(info.option));

        DebugActions::Registry().Invoke(name);
        Advance(0.5);
        shown[name] = qobject_cast<VideoController*>(instance)->GetPlayerInfo();
        Advance(3);
    }
    DebugActions::SetOnDebugAction({});

    std::vector<std::string> names;
    for (const auto& [name, info] : DebugActions::DebugActionsDict()) names.push_back(name);
    EXPECT_EQ(heard, names);
    // The sample game has the intro under its name and under its asset address.
    EXPECT_THAT(shown["DEBUG_PlayViaAddressable"], testing::HasSubstr("Clip: IntroVideo01"));
    EXPECT_THAT(shown["DEBUG_Play"], testing::HasSubstr("Clip: kestin_arrives"));
    EXPECT_THAT(LogWarnings(), testing::Not(testing::Contains(testing::HasSubstr("No film at"))));
}

} // namespace
} // namespace Client
