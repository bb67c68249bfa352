/*
 * Registers one test, whose results and folder go by the name "GameplayTests.TestGameplay".
 */
#include "client/debug/tests/device_test_list.h"
#include "client/debug/tests/gameplay_tests.h"

namespace Client {

void ListDeviceTests(DeviceTestList& tests) {
    tests.Case<GameplayTests>("GameplayTests").Test("TestGameplay", &GameplayTests::TestGameplay);
}

} // namespace Client
