// The fixture for the client's views: `EngineTest` with `import Client` and the English texts.
#pragma once

#include "tests/support/engine/engine_test.h"

namespace Client {

class ViewTest : public Engine::EngineTest {
protected:
    ViewTest();
};

} // namespace Client
