// The pills that hang under the house view's side buttons take a second line when their time would shrink below a
// readable size on one.
#include <algorithm>
#include <cctype>
#include <map>

#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/scene/object.h"
#include "logic/config/build/text_sheets.h"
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
    static int NumbersIn(const std::string& text) {
        int numbers = 0;
        for (size_t at = 0; at < text.size(); ++at)
            numbers += std::isdigit(static_cast<unsigned char>(text[at])) &&
                       (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1])));
        return numbers;
    }
    static void Show(QQuickItem* button, const std::string& text) {
        LabelOf(button).SetText(QString::fromStdString(text));
    }
};

// Whether a time takes a second line follows from how its label fits the widest time of its range on one across the
// pill's room, and not from the label's width rounded to a whole unit: each figure a 4, the smaller part of two figures
// and there also when the text drops it at 0. The buttons below do not jump as the figures tick ("20h 4m" took two
// lines between "20h 5m" and "20h 3m" on one) or as the hour turns ("18h" took one between "18h 1m" and "17h 59m" on
// two).
TEST_F(TimerBadgeLinesTest, APillTakesASecondLineExactlyWhenTheWidestTimeOfItsRangeWouldShowBelowTheReadableSizeOnOne) {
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
    for (int seconds = 1; seconds < 10 * 60; ++seconds) times.push_back(VantDuration::FromSeconds(seconds));
    for (int minutes = 10; minutes < 24 * 60; ++minutes) times.push_back(VantDuration::FromMinutes(minutes));
    for (int hours = 24; hours < 7 * 24; ++hours) times.push_back(VantDuration::FromHours(hours));
    // The time of the range with the most figures, its larger number as it is, each figure then the widest, 4.
    const auto widestOfRange = [](VantDuration time) {
        const int64_t days = time.Milliseconds / 86'400'000;
        const int64_t hours = time.Milliseconds / 3'600'000 % 24;
        const int64_t minutes = time.Milliseconds / 60'000 % 60;
        const VantDuration longest = days > 0                      ? VantDuration::FromHours(days * 24 + 23)
                                     : hours > 0                   ? VantDuration::FromMinutes(hours * 60 + 59)
                                     : minutes > 0 && minutes < 10 ? VantDuration::FromSeconds(minutes * 60 + 59)
                                                                   : time;
        std::string text = LocMan::GetFormattedDeltaTime(longest);
        std::ranges::replace_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }, '4');
        return text;
    };
    int oneLine = 0;
    int twoLines = 0;
    std::map<std::string, bool> linesOfShape;
    for (const VantDuration time : times) {
        const std::string text = LocMan::GetFormattedDeltaTime(time);
        Show(button, text);
        alone->SetText(QString::fromStdString(widestOfRange(time)));
        Step();
        const qreal size = alone->ShownPixelSize();
        EXPECT_EQ(TwoLines(button), size < readable) << "'" << text << "' shows at " << size << " on one line";
        ++(size < readable ? twoLines : oneLine);
        // Times of one range, their larger numbers of as many figures, keep the same lines as they count down.
        const auto known = linesOfShape.emplace(widestOfRange(time), TwoLines(button)).first;
        EXPECT_EQ(known->second, TwoLines(button)) << "'" << text << "' takes other lines than its neighbours in time";
    }
    // Some English times are too long for one line: both ways are tried.
    EXPECT_GT(oneLine, 100);
    EXPECT_GT(twoLines, 10);
}

// A pill keeps its height while its time counts down through a range, in every language: also where the text drops a
// part that is 0 just now ("18h" between "18h 1m" and "17h 59m", "2d" between "2d 1h" and "1d 23h", "5m" between "5m
// 1s" and "4m 59s"), and where the smaller number gains a figure. The buttons below stay put as the hour turns.
TEST_F(TimerBadgeLinesTest, APillKeepsItsHeightAsItsTimeCountsDownThroughARange) {
    QQuickItem* button = Button();
    QQuickItem* pill = PillOf(button);
    using D = VantDuration;
    // Times in the order in which a countdown shows them, each row within one range.
    const std::vector<std::vector<D>> rows = {
        {D::FromMinutes(18 * 60 + 1), D::FromSeconds(18 * 3600 + 30), D::FromMinutes(17 * 60 + 59)},
        {D::FromMinutes(18 * 60 + 10), D::FromMinutes(18 * 60 + 9)},
        {D::FromHours(2 * 24 + 1), D::FromSeconds(2 * 86'400 + 59), D::FromHours(24 + 23)},
        {D::FromHours(24 + 1), D::FromDays(1)},
        {D::FromSeconds(5 * 60 + 1), D::FromSeconds(5 * 60), D::FromSeconds(4 * 60 + 59)},
        {D::FromSeconds(5 * 60 + 10), D::FromSeconds(5 * 60 + 9)},
        // Whole minutes from ten up are a range of their own, of one part.
        {D::FromMinutes(11), D::FromSeconds(10 * 60 + 30)},
    };
    int rowsOnTwoLines = 0;
    int rowsOnOne = 0;
    for (const Vantor::LocalizationLanguage& language :
         GameLogic::ReadTextSheets(VELLMOOR_SOURCE_DIR "/content/texts")) {
        LocMan::UseLanguage(Vantor::MakeShared<Vantor::LocalizationLanguage>(language));
        for (const std::vector<D>& row : rows) {
            std::string before;
            qreal height = -1;
            for (const D time : row) {
                const std::string text = LocMan::GetFormattedDeltaTime(time);
                Show(button, text);
                Step();
                const std::string where = language.LanguageId.ToString() + " '" + text + "'";
                if (height >= 0) EXPECT_EQ(pill->height(), height) << where << " after '" << before << "'";
                // A time of one part stays on one line, in the middle of the room that it keeps.
                auto* shown = qobject_cast<Label*>(pill->property("shown").value<QObject*>());
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->ShownLineCount(), TwoLines(button) && NumbersIn(text) == 2 ? 2 : 1) << where;
                height = pill->height();
                before = text;
            }
            ++(TwoLines(button) ? rowsOnTwoLines : rowsOnOne);
        }
    }
    // Both ways are tried: each language writes its minutes alone on one line.
    EXPECT_GT(rowsOnTwoLines, 9);
    EXPECT_GE(rowsOnOne, 9);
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
