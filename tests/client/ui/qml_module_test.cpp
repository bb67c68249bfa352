#include "client/ui/qml_module.h"

#include <QtQml/qqml.h>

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

// A type registered in both modules would be two types, and a singleton two objects: the theme that a screen's QML
// reads would not be the one that the kit's controls read.
TEST_F(KitModuleTest, TheKitsTypesAreRegisteredOnlyInTheKit) {
    for (const char* type : {"Theme", "Button", "MenuController"}) {
        EXPECT_NE(qmlTypeId("Kit", 1, 0, type), -1) << type;
        EXPECT_EQ(qmlTypeId("Client", 1, 0, type), -1) << type;
    }
    EXPECT_NE(qmlTypeId("Client", 1, 0, "SettingsButton"), -1);

    QObject* screens = Make("Item { property QtObject theme: Theme }");
    ASSERT_NE(screens, nullptr);
    QObject* screensTheme = screens->property("theme").value<QObject*>();
    ImportOnlyTheKit();
    QObject* kits = Make("Item { property QtObject theme: Theme }");
    ASSERT_NE(kits, nullptr);
    QObject* kitsTheme = kits->property("theme").value<QObject*>();
    ASSERT_NE(screensTheme, nullptr);
    EXPECT_EQ(screensTheme, kitsTheme);
}

} // namespace
} // namespace Client
