#include "tests/support/client/view_test.h"

#include "client/qml_module.h"

namespace Client {

ViewTest::ViewTest() {
    RegisterQmlModule();
    _imports += "import Client; ";
}

} // namespace Client
