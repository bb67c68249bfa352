// The small pieces of the story's views: the pictures of each expression, and the shade around a focus.
#include "client/story/dialogue/dialogue_analytics.h"
#include "client/story/dialogue/dialogue_character_handler.h"
#include "client/story/tutorial/focus_shade.h"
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

} // namespace
} // namespace Client
