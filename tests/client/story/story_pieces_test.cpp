// The small pieces of the story's views: the pictures of each expression, the shade around a focus, and the even lines
// of a speaker's words.
#include <QQuickWindow>

#include "client/story/dialogue/dialogue_analytics.h"
#include "client/story/dialogue/dialogue_character_handler.h"
#include "client/story/tutorial/focus_shade.h"
#include "engine/graphics/label.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::DialogCharacterState;
using GameLogic::DialogCharacterType;

using StoryPiecesTest = ViewTest;

TEST_F(StoryPiecesTest, EachExpressionHasItsPlaceInACharactersList) {
    auto* handler = AddComponent<DialogueCharacterHandler>(Make("Item {}"));
    QStringList full;
    for (int index = 0; index < 14; ++index) full.append(QString("portrait#Kestin@%1").arg(index));
    handler->setProperty("kestinSprites", full);
    handler->setProperty("pelsaSprites", QStringList{"portrait#Pelsa@Default"});
    handler->setProperty("dogSprites", full);

    const struct {
        DialogCharacterType Character;
        DialogCharacterState State;
        std::optional<QString> Skin;
    } cases[] = {
        {DialogCharacterType::Kestin, DialogCharacterState::Worried, "4"},
        {DialogCharacterType::Kestin, DialogCharacterState::Frustrated, "1"},
        {DialogCharacterType::Kestin, DialogCharacterState::Default, "0"},
        {DialogCharacterType::Kestin, DialogCharacterState::NoChange, "0"},
        {DialogCharacterType::Kestin, DialogCharacterState::Talking, "13"},
        {DialogCharacterType::Dog, DialogCharacterState::Thinking, "3"},
        {DialogCharacterType::Pelsa, DialogCharacterState::Default, "Default"},
        // A list shorter than the expression's place, and characters without a list, give nothing.
        {DialogCharacterType::Pelsa, DialogCharacterState::Joyous, std::nullopt},
        {DialogCharacterType::Borrel, DialogCharacterState::Default, std::nullopt},
        {DialogCharacterType::None, DialogCharacterState::Default, std::nullopt},
    };
    for (const auto& [character, state, skin] : cases) {
        SCOPED_TRACE(ToString(character) + " " + ToString(state));
        const auto picture = handler->GetCharacterImage(character, state);
        ASSERT_EQ(picture.has_value(), skin.has_value());
        if (skin) EXPECT_EQ(picture->Skin, *skin);
    }
}

TEST_F(StoryPiecesTest, TheShadeFindsItsPartsByNameAndPutsItsWindowWhereItIsAsked) {
    QQuickItem* overlay = Make("FocusShadeOverlay {}");
    auto* shade = GetComponent<FocusShade>(overlay);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(FocusShade::FindChildByName(overlay, u"_UIMaskImage"), Find("_UIMaskImage"));
    EXPECT_EQ(FocusShade::FindChildByName(overlay, u"Nothing"), nullptr);

    shade->ShowAtPosition({300, 1500});
    EXPECT_TRUE(IsActive(Find("UIMask")));
    EXPECT_THAT(WorldPosition(Find("UIMask")), IsNear(300, 1500));
    EXPECT_EQ(Find("UIMasked")->property("color").value<QColor>(), shade->FocusColor());
    Screenshot("focus_shade");

    shade->Hide();
    EXPECT_FALSE(IsActive(Find("UIMask")));
}

} // namespace
} // namespace Client

namespace Client {
namespace {

class RecordingCollector final : public IAnalyticsCollector {
public:
    void RegisterEvent(const CommonAnalyticsEventData& event) override { Events.push_back(event); }
    void UpdateProperties(const std::vector<UserProperty>&) override {}

    std::vector<CommonAnalyticsEventData> Events;
};

TEST_F(StoryPiecesTest, AViewedLineIsReportedWithTheStartOfItsTextAndNothingIsForALineWithout) {
    RecordingCollector analytics;
    const auto line = GameLogic::DialogItemId::FromString("KestinAppearsFirstTime_1");
    DialoguesAnalyticsExtensions::DialogViewed(analytics, line, 2, 1, std::string(""), "Kestin", false,
                                               Vantor::VantDuration::FromMilliseconds(1500));
    DialoguesAnalyticsExtensions::DialogViewed(analytics, line, 2, 1, std::string("Dialog_KestinAppearsFirstTime_1"),
                                               "KestinAppearsFirstTime", true,
                                               Vantor::VantDuration::FromMilliseconds(1500));
    ASSERT_EQ(analytics.Events.size(), 1u);
    const CommonAnalyticsEventData& event = analytics.Events[0];
    EXPECT_EQ(event.EventType, AnalyticsEventType::DialogueView);
    EXPECT_EQ(event.EventName, "KestinAppearsFirstTime");
    const AnalyticsParameters expected{
        {"dialogue_id", std::string("KestinAppearsFirstTime_1")},
        {"duration", 1.5},
        {"snippet", std::string("Hello? I live next door. Nobody has swept those stairs since I w")},
        {"skipped", true},
        {"length", 2},
        {"progress", 1}};
    EXPECT_EQ(event.Parameters, expected);
}

/// How long each line of words drawn in the rectangle of the picture is, from its first dark pixel to its last; lines
/// are runs of rows with dark pixels.
std::vector<int> LineLengths(const QImage& picture, const QRect& rect) {
    std::vector<int> lengths;
    bool inLine = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        int first = -1, last = -1;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (picture.pixelColor(x, y).lightness() > 100) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lengths.push_back(0);
        inLine = true;
        lengths.back() = std::max(lengths.back(), last - first + 1);
    }
    return lengths;
}

// A bubble's words that wrap on three lines at its width come out even, where the last line held a word or two after
// a long first one, as "… Let / us make a saw in / the garage.": as many lines at the same size, in the same height.
TEST_F(StoryPiecesTest, ASpeakersWordsComeOutInEvenLines) {
    QQuickItem* bubble = Make(R"(
        Item {
            width: 1120; height: 200
            Rectangle { anchors.fill: parent; color: "white" }
            BodyText { objectName: "Wrapped"; x: 30; y: 30; width: 500; height: 140; alignment: Qt.AlignCenter; fontSize: 40 }
            BodyText {
                id: even; objectName: "Even"
                anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 280; top: parent.top; bottom: parent.bottom; margins: 30 }
                alignment: Qt.AlignCenter; fontSize: 40
            }
            EvenLines { label: even; room: 500 }
        }
    )");
    ASSERT_NE(bubble, nullptr);
    auto* wrapped = qobject_cast<Label*>(Find("Wrapped"));
    auto* even = qobject_cast<Label*>(Find("Even"));
    ASSERT_TRUE(wrapped && even);
    for (const char* words : {"A tree blocks the drive. Let us make a saw in the garage.",
                              "The stairs need gloves. The barrel in the garage has more.",
                              "Enough stars for the next level! Tap the star at the top.", "Two short lines here."}) {
        SCOPED_TRACE(words);
        wrapped->SetText(words);
        even->SetText(words);
        Step(2);
        EXPECT_EQ(even->ShownLineCount(), wrapped->ShownLineCount());
        EXPECT_NEAR(even->ShownPixelSize(), wrapped->ShownPixelSize(), 0.01 * wrapped->ShownPixelSize());
        EXPECT_EQ(even->height(), wrapped->height());
        EXPECT_LE(even->width(), 500);

        const QImage picture = Screenshot();
        const qreal toPixels = picture.width() / static_cast<qreal>(App().Window().width());
        const auto lengths = [&](QQuickItem* label) {
            const QRectF rect = label->mapRectToScene(label->boundingRect());
            return LineLengths(
                picture, QRectF(rect.topLeft() * toPixels, rect.size() * toPixels).toAlignedRect() & picture.rect());
        };
        const std::vector<int> before = lengths(wrapped), after = lengths(even);
        ASSERT_EQ(after.size(), before.size());
        if (after.size() < 2) continue;
        EXPECT_GE(*std::ranges::min_element(after), 0.6 * *std::ranges::max_element(after));
    }
}

} // namespace
} // namespace Client
