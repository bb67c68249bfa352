#include <gmock/gmock.h>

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
        Advance(3);
    }
    DebugActions::SetOnDebugAction({});

    std::vector<std::string> names;
    for (const auto& [name, info] : DebugActions::DebugActionsDict()) names.push_back(name);
    EXPECT_EQ(heard, names);
    // The sample game has the intro's film, which ends by itself, and no film at the intro's asset address.
    EXPECT_EQ(Engine::FindInScene<VideoController>(Engine::Search::All)->CurrentVideo(), nullptr);
}

} // namespace
} // namespace Client
