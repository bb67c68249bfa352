#include <gmock/gmock.h>

#include <map>
#include <set>

#include "client/debug/actions/debug_actions.h"
#include "client/debug/actions/debug_method.h"
#include "client/story/video/video_controller.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/lookup.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using DebugActionsInGameTest = GameTest;

// The fixture fails on any logged error, and the sanitizers end the program on a fault of memory or arithmetic. The
// actions' instances and several of their bodies are kept only in developer builds, so builds without them leave the
// test out.
#ifdef KEEP_FOR_DEBUG_BUILDS
TEST_F(DebugActionsInGameTest, EveryActionRunsOnceOnAFreshPlayer) {
    StartGame();
    // The news feed's page.
    SampleWebHost pages;
    ASSERT_TRUE(pages.Listen(0));
    SampleWeb::UseHost(&pages);
    std::vector<std::string> heard;
    std::map<std::string, std::string> shown;
    std::map<std::string, std::string> opened;
    // A static action needs no instance, and the popup that declares one is made only when it is first shown.
    DebugMethodList methods;
    ListClientDebugMethods(methods);
    std::set<std::string> statics;
    for (const DebugMethod& method : methods.Methods()) {
        if (method.IsStatic) statics.insert(method.Name);
    }
    DebugActions::SetOnDebugAction([&heard](const std::string& name, bool) { heard.push_back(name); });
    for (const auto& [name, info] : DebugActions::DebugActionsDict()) {
        SCOPED_TRACE(name);
        QObject* instance = nullptr;
        for (QObject* component : Engine::FindAllInScene<QObject>(Engine::Search::All)) {
            if (component->metaObject()->inherits(info.declaringType)) instance = component;
        }
        ASSERT_TRUE(instance || statics.contains(name)) << "the scene has a " << info.declaringType->className();
        DebugActions::AssignInstance(instance);
        ASSERT_TRUE(DebugActions::AllowInvoke(info.option));

        DebugActions::Registry().Invoke(name);
        Advance(0.5);
        if (auto* video = qobject_cast<VideoController*>(instance)) shown[name] = video->GetPlayerInfo();
        opened[name] = MenuController::Instance()->OpenMenuTag().value_or("");
        Advance(3);
        if (MenuController::Instance()->HasMenuOpen()) MenuController::Instance()->ForceCloseAllPopups();
        Advance(1);
    }
    DebugActions::SetOnDebugAction({});
    SampleWeb::UseHost(nullptr);

    std::vector<std::string> names;
    for (const auto& [name, info] : DebugActions::DebugActionsDict()) names.push_back(name);
    EXPECT_EQ(heard, names);
    // The sample game has the intro under its name and under its asset address.
    EXPECT_THAT(shown["DEBUG_PlayViaAddressable"], testing::HasSubstr("Clip: IntroVideo01"));
    EXPECT_THAT(shown["DEBUG_Play"], testing::HasSubstr("Clip: kestin_arrives"));
    EXPECT_EQ(opened["DEBUG_ShowNewsFeed"], MenuTags::webViewMenuTag);
    EXPECT_THAT(LogWarnings(), testing::Not(testing::Contains(testing::HasSubstr("No film at"))));
}

#endif
} // namespace
} // namespace Client
