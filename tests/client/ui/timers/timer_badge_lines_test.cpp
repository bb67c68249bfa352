// The pills that hang under the house view's side buttons take a second line when their time would shrink below a
// readable size on one.
#include <algorithm>
#include <cctype>
#include <map>

#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/scene/object.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using Vantor::VantDuration;

class TimerBadgeLinesTest : public ViewTest {
protected:
    /// A side button with a hung pill.
    QQuickItem* Button() { return Make("Item { width: 170; height: 196; TimerBadge { hangsUnderParent: true } }"); }
    static QQuickItem* PillOf(QQuickItem* button) { return button->childItems().front(); }
    static Label& LabelOf(QQuickItem* button) {
        return *qobject_cast<Label*>(PillOf(button)->property("label").value<QObject*>());
    }
    static bool TwoLines(QQuickItem* button) { return PillOf(button)->property("twoLines").toBool(); }
    static void Show(QQuickItem* button, const std::string& text) {
        LabelOf(button).SetText(QString::fromStdString(text));
    }
};

// Whether a time takes a second line follows from how its label fits it on one across the pill's room, with each figure
// at the widest, and not from the label's width rounded to a whole unit: the buttons below do not jump as the figures
// tick ("20h 4m" took two lines between "20h 5m" and "20h 3m" on one).
TEST_F(TimerBadgeLinesTest, APillTakesASecondLineExactlyWhenItsTimeWouldShowBelowTheReadableSizeOnOne) {
    QQuickItem* button = Button();
    QQuickItem* pill = PillOf(button);
    const qreal readable = pill->property("readableSize").toReal();
    const qreal room =
        pill->property("widest").toReal() - pill->property("textStart").toReal() - pill->property("textEnd").toReal();
    // The time alone on one line across the room, as the pill's label would show it there.
    auto* alone = qobject_cast<Label*>(Make(QString("Label { width: %1; height: %2; fontSize: %3 }")
                                                .arg(room)
                                                .arg(pill->property("lineHeight").toReal())
                                                .arg(LabelOf(button).property("fontSize").toInt())));
    ASSERT_NE(alone, nullptr);

    std::vector<VantDuration> times;
    for (int minutes = 1; minutes < 24 * 60; ++minutes) times.push_back(VantDuration::FromMinutes(minutes));
    for (int hours = 24; hours < 7 * 24; ++hours) times.push_back(VantDuration::FromHours(hours));
    // Each figure the widest, 4.
    const auto atItsWidest = [](std::string text) {
        std::ranges::replace_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }, '4');
        return text;
    };
    int oneLine = 0;
    int twoLines = 0;
    std::map<std::string, bool> linesOfShape;
    for (const VantDuration time : times) {
        const std::string text = LocMan::GetFormattedDeltaTime(time);
        Show(button, text);
        alone->SetText(QString::fromStdString(atItsWidest(text)));
        Step();
        const qreal size = alone->ShownPixelSize();
        EXPECT_EQ(TwoLines(button), size < readable) << "'" << text << "' shows at " << size << " on one line";
        ++(size < readable ? twoLines : oneLine);
        // Times of one shape, their numbers of as many digits, keep the same lines as their figures tick.
        const auto known = linesOfShape.emplace(atItsWidest(text), TwoLines(button)).first;
        EXPECT_EQ(known->second, TwoLines(button)) << "'" << text << "' takes other lines than its neighbours in time";
    }
    // Some English times are too long for one line: both ways are tried.
    EXPECT_GT(oneLine, 100);
    EXPECT_GT(twoLines, 10);
}

// A button that is laid out before it takes its width has no room for its time yet: that says nothing of its need.
TEST_F(TimerBadgeLinesTest, APillWhoseButtonHasNoWidthYetKeepsToOneLine) {
    QQuickItem* settling = Button();
    settling->setWidth(0);
    Show(settling, "5s");
    Step();
    EXPECT_FALSE(TwoLines(settling)) << "while the button has no width";
    settling->setWidth(170);
    Step();
    EXPECT_FALSE(TwoLines(settling)) << "once it has its width";
    Show(settling, "9999d 23h");
    Step();
    EXPECT_TRUE(TwoLines(settling)) << "with a time too long for one line";
}

} // namespace
} // namespace Client
