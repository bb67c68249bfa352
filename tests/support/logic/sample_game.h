// The sample game as the target `content` has built it, and a new player of it.
//
//     TEST_F(OpeningTest, …) {              // using OpeningTest = SampleGameTest;
//         EXPECT_TRUE(Execute(…).IsSuccess());
//     }
#pragma once

#include <string>

#include "sdk/config/archive/config_archive.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {

class SampleGame : public TestGame {
public:
    SampleGame();

    /// Holds the archives and the languages, under the names that `GameContent` gives.
    static std::string ContentDirectory();
    static const ConfigArchive& SharedArchive();
    static const ConfigArchive& FullArchive();
    /// Starts the shared logic, unless that has been done.
    static Shared<SharedGameConfig> ImportConfig();
};

class SampleGameTest : public testing::Test, public SampleGame {};

} // namespace GameLogic
