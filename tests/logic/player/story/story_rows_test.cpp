/*
 * Turns small sheets written as CSV text into story rows and checks what the game then reads from
 * them. Dialogue rows refer to other rows by id, and those references can be followed only after
 * FinishedConfig has resolved them, so the rows are added first. Videos and slide shows refer to
 * no other row here and are converted directly; their list columns are joined by position into
 * subtitles and slides.
 */
#include <gmock/gmock.h>

#include "logic/player/decorations/map_character_position_id.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"
#include "sdk/core/collections/sequences.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using StoryRowsTest = LogicTest;

TEST_F(StoryRowsTest, ADialogueKeepsItsLinesInSheetOrderAndAsksForNoMusic) {
    MapCharacterEventDefinition wave;
    wave.ConfigKey = MapCharacterEventId::FromString("Wave");
    wave.CharacterPositionId = MapCharacterPositionId::GarageLocker;
    // Alpha's row names Wave, so this entry must exist by the time the references are resolved.
    Config().MapCharacterEvents.Add(std::move(wave));
    AddRows<DialogItemInfoSourceItem>(
        Config().DialogItems,
        "DialogItemId,LeftCharacter,MapCharacterEvents,AnimationTrackName\nAlpha,Dog,Wave,Tail\nZulu", Config());
    // The quotes keep the comma inside one cell. Zulu before Alpha differs from both the alphabet
    // and the DialogItems sheet, so the check below proves that the order comes from this cell.
    AddRows<StoryElementInfoSourceItem>(
        Config().StoryElements, "StoryDefinitionId,DialogItems,[CompleteAction]\nHello,\"Zulu, Alpha\",None", Config());
    const StoryElementInfo& story = Config().StoryElements[StoryDefinitionId::FromString("Hello")];
    EXPECT_ANY_THROW(story.Validate(Config())) << "Its lines are not resolved yet";
    FinishedConfig();

    const auto alphaId = DialogItemId::FromString("Alpha");
    EXPECT_THAT(ToVector(story.DialogItems->Keys()), ElementsAre(DialogItemId::FromString("Zulu"), alphaId));
    EXPECT_EQ(story.Music, MusicEntryType::None);
    EXPECT_EQ(story.MusicTriggerIndex, -1);
    // The "None" in the action column still counts as one action.
    EXPECT_EQ(story.OnComplete().size(), 1U);

    const DialogItemInfo& alpha = *story.DialogItems->At(alphaId);
    EXPECT_EQ(alpha.LeftCharacter, DialogCharacterType::Dog);
    EXPECT_EQ(alpha.AnimationFormat().TrackName, "Tail");
    // 608 is the number behind GarageLocker, which was set on Wave above.
    EXPECT_EQ(alpha.MapCharactersEvents().at(0)->CharacterPositionId, MapCharacterPositionId{608});
    // The sheet has no column for either switch, so both are on by default.
    EXPECT_TRUE(alpha.LayoutEvents && alpha.ResetMapCharacters);
}

TEST_F(StoryRowsTest, SubtitlesAndSlidesAreZippedFromColumnsOfAnyLength) {
    const Video video =
        ConvertRows<VideoSource>(
            "ConfigKey,SubtitleText,SubtitleStartFrame,SubtitleEndFrame\nIntro,\"A, B, C\",\"1, 20\",9", Config())
            .at(0);
    // The longest column decides the count: three texts, two start frames and one end frame make
    // three subtitles, and the missing frames read as zero.
    ASSERT_EQ(video.Subtitles().size(), 3U);
    EXPECT_EQ(video.Subtitles()[0].EndFrame, 9);
    EXPECT_EQ(video.Subtitles()[1].StartFrame, 20);
    EXPECT_EQ(video.Subtitles()[2].StartFrame, 0);

    const SlideShow show =
        ConvertRows<SlideShowSource>(
            "ConfigKey,SlideDuration,SlideText,[SlideAsset]\nPast,\"2s, 3s\",\"A, B\",old barn.svg", Config())
            .at(0);
    ASSERT_EQ(show.Slides().size(), 2U);
    EXPECT_EQ(show.Slides()[0].AssetRef, "old barn.svg");
    EXPECT_EQ(show.Slides()[1].Duration, VantDuration::FromSeconds(3));
    // The asset column holds one value, so the second slide has none and reads null.
    EXPECT_EQ(show.Slides()[1].AssetRef, nullptr);
}

} // namespace
} // namespace GameLogic
