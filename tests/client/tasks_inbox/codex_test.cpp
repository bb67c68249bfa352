// The codex, opened from the HUD on the real map.
#include <QQuickWindow>

#include "client/board/popups/board_popups.h"
#include "client/story/dialogue_runner.h"
#include "client/tasks_inbox/codex/codex_combined_popup.h"
#include "client/tasks_inbox/codex/codex_item.h"
#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/wallet/wallet.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

constexpr int32_t CodexLevel = 3;

class CodexTest : public MapTest {
protected:
    /// A player to whom the codex is open, with the first `gloves` levels of the gloves discovered.
    void StartWithGloves(int gloves) {
        StartOnMap({}, {}, [gloves](PlayerModel& player) {
            player.ProgressState->SetCurrentPlayerLevel(CodexLevel);
            const ItemType levels[] = {ItemType::GardenGloves_01, ItemType::GardenGloves_02, ItemType::GardenGloves_03};
            for (int level = 0; level < gloves; ++level) player.ProgressState->SetItemDiscovered(levels[level]);
        });
    }

    void OpenTheGarden() {
        Click("Codex");
        ASSERT_TRUE(AwaitPopup(MenuTags::codexCombinedPopup));
        Click("CodexCategory_Garden");
        ASSERT_TRUE(StepUntil([] { return !Popup().IsAnimating() && Popup().SelectedCategory(); }));
    }

    static CodexCombinedPopup& Popup() { return *FindInScene<CodexCombinedPopup>(); }
    static MenuController& Menus() { return *MenuController::Instance(); }
    QQuickItem* Gloves() const { return Find("CodexChain_GardenGloves"); }
    QQuickItem* Level(int level) const { return FindChild(Gloves(), QStringLiteral("CodexLevel%1").arg(level)); }
    std::string CompletionLabel() const {
        return qobject_cast<Label*>(FindChild(Gloves(), "CodexCompletionLabel"))->Text().toStdString();
    }
    int64_t Coins() const { return Player().Wallet->GetAmountOfCoins(); }
};

TEST_F(CodexTest, TheHudButtonWaitsForTheFeatureAndMarksWhatCanBeClaimed) {
    StartOnMap({});
    EXPECT_FALSE(IsActive(Find("Codex")));

    StartWithGloves(1);
    Advance(1.2);
    ASSERT_TRUE(IsActive(Find("Codex")));
    EXPECT_TRUE(IsActive(Find("CodexRedDot")));
    Screenshot("codex_button");
}

// The share at the top counts the chains of every category, so every category is listed: one with nothing found yet
// as a silhouette, after the others.
TEST_F(CodexTest, EveryCategoryThatTheShareCountsIsListed) {
    StartWithGloves(1);
    Click("Codex");
    ASSERT_TRUE(AwaitPopup(MenuTags::codexCombinedPopup));
    Advance(0.5);
    Screenshot("codex_all_categories");

    for (const CodexCategoryInfo& category : Player().Config().CodexCategories.Values()) {
        const std::string name = "CodexCategory_" + category.ConfigKey.ToString();
        QQuickItem* entry = Find(QString::fromStdString(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(IsActive(entry)) << name;
    }
    // Only the gloves are known: the workshop is shown as a silhouette, below the garden.
    QQuickItem* garden = Find("CodexCategory_Garden");
    QQuickItem* workshop = Find("CodexCategory_Workshop");
    EXPECT_GT(workshop->mapToScene({0, 0}).y(), garden->mapToScene({0, 0}).y());
}

// A category's count is over every level of all its chains, while its page lists only the chains with a level found:
// with two levels of the gloves found, the garden reads "2/20" and shows the gloves' row alone, not the flowers' or the
// butterflies' of which nothing is found yet.
TEST_F(CodexTest, ACategoryCountsEveryLevelOfItsChainsAndListsOnlyThoseWithOneFound) {
    StartWithGloves(2);
    OpenTheGarden();
    int total = 0;
    for (const auto& chain : Player().Config().GetMergeChainsInCategory(CodexCategoryId::FromString("Garden"))) {
        total += chain->Length();
        const QQuickItem* row = FindObject(QString::fromStdString("CodexChain_" + chain->ConfigKey.ToString()));
        EXPECT_EQ(row && IsActive(row), chain->ConfigKey.ToString() == "GardenGloves") << chain->ConfigKey.ToString();
    }
    EXPECT_EQ(total, 20);
    EXPECT_EQ(qobject_cast<Label*>(Find("CodexCategoryCount")->property("label").value<QObject*>())->Text(), "2/20");
}

TEST_F(CodexTest, ATapOnADiscoveredLevelPaysItsRewardOnceAndThenShowsTheItem) {
    StartWithGloves(2);
    OpenTheGarden();
    ASSERT_TRUE(IsActive(Gloves()));
    Screenshot("codex_chains");

    const int64_t before = Coins();
    Click(Level(1));
    Advance(2);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_TRUE(Player().ProgressState->IsItemDiscoveryRewardClaimed(ItemType::GardenGloves_01));
    EXPECT_FALSE(IsActive(FindChild(Level(1), "Highlight")));
    // The row is built again under the finger, and the tapped level stands as large as the others.
    for (int level = 1; level <= 3; ++level) EXPECT_THAT(LocalScale(Level(level)), IsNear(1, 1)) << level;

    Click(Level(1));
    ASSERT_TRUE(AwaitPopup(MenuTags::itemInfoPopupMenuTag));
    EXPECT_EQ(Coins(), before + 1);
    Click("CloseButton");
    ASSERT_TRUE(AwaitPopup(MenuTags::codexCombinedPopup));
    // The chains come back where they were.
    EXPECT_TRUE(Popup().SelectedCategory());
    EXPECT_TRUE(IsActive(Gloves()));

    // An undiscovered level does nothing.
    Click(Level(3));
    Advance(0.5);
    EXPECT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::codexCombinedPopup));
}

// Olvyn's word on the first find that shines speaks of the codex: it is read over it, not under its dimming, at the
// screen's foot below its rows, which take the taps, and ends once the find has been claimed.
TEST_F(CodexTest, TheFirstRewardsPromptEndsWithItsClaim) {
    StartWithGloves(1);
    OpenTheGarden();
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    EXPECT_EQ(dialogue.StepToPlayback()->StoryDefinitionId, StoryDefinitionId::FromString("CodexRewardIntro01"));
    EXPECT_FALSE(dialogue.AreBannersUnderPopups());
    // As low as it goes, below the rows of the codex, where the codex leaves it in sight.
    QQuickItem* banner = Find("CompactBanner");
    ASSERT_TRUE(StepUntil([&] {
        return std::abs(banner->mapToScene(QPointF(0, banner->height())).y() - banner->window()->height()) < 30;
    }));

    Click(Level(1));
    Advance(1);
    ASSERT_TRUE(Player().ProgressState->IsItemDiscoveryRewardClaimed(ItemType::GardenGloves_01));
    EXPECT_FALSE(dialogue.IsDialogueShown());
    EXPECT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::codexCombinedPopup));
}

// An item's info over the codex covers the prompt. When the codex comes back and starts the prompt again, the prompt
// stands over it at the screen's foot, and the codex's rows and close button take the taps.
TEST_F(CodexTest, ThePromptComesBackOverTheCodexAfterAnItemsInfo) {
    StartOnMap({}, {}, [](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(CodexLevel);
        player.ProgressState->SetItemDiscovered(ItemType::GardenGloves_01);
        player.ProgressState->SetItemDiscovered(ItemType::GardenGloves_02);
        player.ProgressState->SetItemDiscoveryRewardClaimed(ItemType::GardenGloves_01);
    });
    OpenTheGarden();
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));

    Click(Level(1));
    ASSERT_TRUE(AwaitPopup(MenuTags::itemInfoPopupMenuTag));
    EXPECT_TRUE(dialogue.AreBannersUnderPopups());
    Click("CloseButton");
    ASSERT_TRUE(AwaitPopup(MenuTags::codexCombinedPopup));
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    Advance(1);
    Screenshot("codex_prompt_again");
    EXPECT_FALSE(dialogue.AreBannersUnderPopups());

    const auto tapReaches = [](QQuickItem* item) {
        for (QQuickItem* hit = Input::HitTest(WorldRect(item).Center()); hit; hit = hit->parentItem())
            if (hit == item) return true;
        return false;
    };
    EXPECT_FALSE(tapReaches(Find("CompactBanner")));
    QQuickItem* close = Find("CodexCombinedPopup")->findChild<QQuickItem*>("CloseButton");
    for (QQuickItem* codex : {Level(2), close}) EXPECT_TRUE(tapReaches(codex)) << codex->objectName().toStdString();
    Click(Level(2));
    Advance(1);
    EXPECT_TRUE(Player().ProgressState->IsItemDiscoveryRewardClaimed(ItemType::GardenGloves_02));
    EXPECT_FALSE(dialogue.IsDialogueShown());
    EXPECT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::codexCombinedPopup));
}

TEST_F(CodexTest, TheWholeChainsRewardWaitsForEveryLevelAndThenShowsTheDescription) {
    StartWithGloves(2);
    OpenTheGarden();
    EXPECT_TRUE(IsActive(FindChild(Gloves(), "CodexCompletionReward")));
    EXPECT_FALSE(IsActive(FindChild(Gloves(), "CodexClaim")));
    // While a level is missing the label says what the reward is for, not that the chain is whole.
    EXPECT_EQ(CompletionLabel(), LocMan::Get("Codex_CompletionRewardGoal"));
    Click("CloseButton");
    ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));

    StartWithGloves(3);
    OpenTheGarden();
    EXPECT_EQ(CompletionLabel(), LocMan::Get("Codex_CompletionReward"));
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click(FindChild(Gloves(), "CodexClaim"));
    Advance(2);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 3);
    EXPECT_TRUE(
        Player().ProgressState->IsItemDiscoveryCompletionRewardClaimed(MergeChainId::FromString("GardenGloves")));
    EXPECT_TRUE(IsActive(FindChild(Gloves(), "CodexDescription")));
    EXPECT_FALSE(IsActive(FindChild(Gloves(), "CodexCompletionReward")));

    // The back control returns to the categories; closing starts the next opening there too.
    Click("CodexBack");
    ASSERT_TRUE(StepUntil([] { return !Popup().IsAnimating() && !Popup().SelectedCategory(); }));
    Click("CodexCategory_Garden");
    ASSERT_TRUE(StepUntil([] { return !Popup().IsAnimating() && Popup().SelectedCategory(); }));
    Click("CloseButton");
    ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));
    Advance(0.5);
    Click("Codex");
    ASSERT_TRUE(AwaitPopup(MenuTags::codexCombinedPopup));
    EXPECT_FALSE(Popup().SelectedCategory());
    Screenshot("codex_categories");
}

TEST_F(CodexTest, AChainsCompletionRewardMarksItOnlyOnceEveryLevelIsDiscovered) {
    StartWithGloves(0);
    const MergeChainDefinition& gloves = *Player().Config().LookupChain(ItemType::GardenGloves_01);
    ProgressState& progress = *Player().ProgressState;
    ASSERT_GT(gloves.Length(), 1);
    // Each discovered level has been paid, so only the whole chain's reward can mark it.
    for (int32_t discovered = 0; discovered <= gloves.Length(); ++discovered) {
        EXPECT_EQ(CodexMenuState::IsChainHighlighted(gloves, progress), discovered == gloves.Length())
            << discovered << " of " << gloves.Length() << " levels discovered";
        if (discovered == gloves.Length()) break;
        const ItemType level = gloves.PrimaryChain[static_cast<size_t>(discovered)]->FirstType();
        progress.SetItemDiscovered(level);
        progress.SetItemDiscoveryRewardClaimed(level);
    }
    progress.SetItemDiscoveryCompletionRewardClaimed(gloves.ConfigKey);
    EXPECT_FALSE(CodexMenuState::IsChainHighlighted(gloves, progress));
}

} // namespace
} // namespace Client
