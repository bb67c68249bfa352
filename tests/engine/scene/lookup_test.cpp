#include "engine/scene/lookup.h"

#include <QQuickItem>
#include <memory>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/scene/geometry.h"
#include "tests/engine/scene/item_without_type_information.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

class Absent : public Component {};

using LookupTest = EngineTest;

// The browser's page is such an item. A cast of it would read through a null pointer and end the program.
TEST_F(LookupTest, AnItemWithoutTypeInformationIsPassedOverByTheSearchesAndTheHitTest) {
    const std::unique_ptr<QQuickItem> foreign(MakeItemWithoutTypeInformation());
    foreign->setParentItem(Screen::Canvas());
    foreign->setSize({400, 400});
    SetWorldPosition(foreign.get(), {540, 960});
    Step();

    EXPECT_EQ(FindInScene<Absent>(Search::All), nullptr);
    EXPECT_EQ(GetComponentInChildren<Absent>(Screen::Canvas()), nullptr);
    // It still takes the press for Qt, as the page does.
    EXPECT_EQ(Input::HitTest(WorldRect(foreign.get()).Center()), foreign.get());
}

} // namespace
} // namespace Engine
