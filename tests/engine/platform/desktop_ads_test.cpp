/*
 * Checks that DesktopAds reports the result of Initialize to its listener on a later frame and not
 * within the call, and that a listener forgotten in between hears nothing.
 */
#include "engine/platform/desktop_ads.h"

#include "tests/support/engine/engine_test.h"

namespace Engine::Advertisement {
namespace {

struct Listener final : IInitializationListener {
    std::vector<std::string> Heard;

    void OnInitializationComplete() override { Heard.emplace_back("complete"); }
    void OnInitializationFailed(InitializationError error, const std::string& message) override {
        Heard.push_back(std::string(NameOf(error)) + ": " + message);
    }
};

using DesktopAdsTest = EngineTest;

TEST_F(DesktopAdsTest, StartsOnALaterFrameOrFailsWhenTold) {
    struct Case {
        bool Fail;
        std::string GameId;
        std::string Heard;
    };
    // An empty game id fails even when no failure was asked for, with an error of its own. Every
    // row gets a new service and listener, so no answer carries over.
    for (const Case& row :
         {Case{false, "5550001", "complete"}, Case{true, "5550001", "InternalError: The ads service failed to start"},
          Case{false, "", "InvalidArgument: No game id"}}) {
        DesktopAds ads;
        Listener listener;
        ads.SetFailInitialization(row.Fail);
        ads.Initialize(row.GameId, false, true, listener);
        EXPECT_TRUE(listener.Heard.empty());

        Step(2);
        EXPECT_EQ(listener.Heard, std::vector<std::string>{row.Heard});
        EXPECT_EQ(ads.IsInitialized(), !row.Fail && !row.GameId.empty());
    }
}

TEST_F(DesktopAdsTest, AForgottenListenerHearsNothing) {
    DesktopAds ads;
    Listener listener;
    ads.Initialize("5550001", false, true, listener);
    // Comes before any frame has passed, while the answer is still due. Two frames are enough for
    // it to arrive, as the test above shows.
    ads.Forget(listener);
    Step(2);
    EXPECT_TRUE(listener.Heard.empty());
}

} // namespace
} // namespace Engine::Advertisement
