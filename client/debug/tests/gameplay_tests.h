// The smoke test of the game as a player gets it: from the first scene through the dialogue's skip blocker.
#pragma once

#include "client/debug/tests/base_test.h"

namespace Client {

class GameplayTests : public BaseTest {
public:
    using BaseTest::BaseTest;

    Engine::Routine TestGameplay();
};

} // namespace Client
