#include "client/ui/qml_module.h"

#include "client/qml_module.h"
#include "engine/scene/templates.h"
#include "sdk/core/exceptions.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using Vantor::InvalidDataException;
using Vantor::InvalidOperationException;

// The kit's QML module lies below the screens': its code and its QML reach its own templates and the engine's, never a
// screen's, while the screens reach all of them.
class KitModuleTest : public ViewTest {
protected:
    void ImportOnlyTheKit() { _imports = "import QtQuick; import Engine; import Kit; "; }
};

TEST_F(KitModuleTest, TheKitsCodeFindsItsOwnTemplatesByNameAndNoScreens) {
    EXPECT_NE(Engine::Instantiate(Kit::Module(), "tooltip_box"), nullptr);
    EXPECT_TRUE(Engine::HasTemplate(Kit::Module(), "Button"));

    EXPECT_FALSE(Engine::HasTemplate(Kit::Module(), "settings_popup"));
    EXPECT_THROW(Engine::FindTemplate(Kit::Module(), "settings_popup"), InvalidOperationException);
    EXPECT_THROW(Engine::Instantiate(Kit::Module(), "settings_popup"), InvalidOperationException);

    EXPECT_TRUE(Engine::HasTemplate(Client::Module(), "settings_popup"));
    EXPECT_TRUE(Engine::HasTemplate(Client::Module(), "tooltip_box"));
}

TEST_F(KitModuleTest, AFileOfTheContentFoldersIsInReachOfEveryModule) {
    AddAsset("planted_box.qml", "Item {}");
    EXPECT_TRUE(Engine::HasTemplate(Kit::Module(), "planted_box"));
    EXPECT_NE(Engine::Instantiate(Kit::Module(), "planted_box"), nullptr);
}

TEST_F(KitModuleTest, QmlThatImportsTheKitKnowsNoScreensType) {
    ImportOnlyTheKit();
    EXPECT_NE(Make("Item { Button {} }"), nullptr);
    EXPECT_THROW(Make("Item { SettingsButton {} }"), InvalidDataException);
    EXPECT_THROW(Make("Item { property SettingsButton button }"), InvalidDataException);
    EXPECT_TRUE(TakeError("Component is not ready"));
}

TEST_F(KitModuleTest, AnImportOfTheScreensBringsTheKit) {
    EXPECT_NE(Make("Item { Button {} SettingsButton {} }"), nullptr);
}

} // namespace
} // namespace Client
