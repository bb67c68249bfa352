#include <gtest/gtest.h>

#include "client/story/tutorial_skip_list.h"

namespace Client {
namespace {

using GameLogic::StoryDefinitionId;

TEST(SkipTableTest, ListsItsStepsInTheOrderInWhichTheyHaveAlwaysBeenWritten) {
    std::vector<std::string> steps;
    for (const StoryDefinitionId& step : TutorialSkipList::SkippableSteps()) steps.push_back(step.ToString());
    ASSERT_EQ(steps.size(), 94u);

    struct Expected {
        std::size_t Index;
        const char* Step;
    };
    for (const Expected& row : {Expected{0, "MapFirstView"},
                                {2, "MapFromVellmoorToGarage"},
                                {3, "KestinAppearsFirstTime"},
                                {21, "AntiqueDealerIntoSequence"},
                                {24, "Halloween2021Intro"},
                                {27, "OldWell_Rescue"},
                                {28, "XMas2021Decoration01"},
                                {42, "XMas2021Decoration15"},
                                {45, "XMas2021StairsTutorialAttic"},
                                {46, "PoolHouse_Intro"},
                                {47, "PoolHouse_Outro"},
                                {48, "Valentine2022Decoration01"},
                                {50, "Valentine2022Decoration04"},
                                {57, "Valentine2022Decoration12"},
                                {63, "Valentine2022StairsTutorialAttic"},
                                {64, "StPatrick2022Decoration01"},
                                {74, "StPatrick2022Decoration12"},
                                {84, "StPatrick2022Bagpipes"},
                                {85, "SpringEvent2022SpringCherryBlossomTree7"},
                                {93, "SpringEvent2022PortalTutorialSecond"}}) {
        EXPECT_EQ(steps[row.Index], row.Step) << row.Index;
    }
    for (const std::string& step : steps)
        EXPECT_TRUE(TutorialSkipList::CanBeSkipped(StoryDefinitionId::FromString(step)));
    EXPECT_FALSE(TutorialSkipList::CanBeSkipped(StoryDefinitionId::FromString("MergeIntroFirstMerge")));
}

} // namespace
} // namespace Client
