/*
 * Runs the sample items through their art, pools and texts, and checks how a board's prefabs are
 * looked up. Items are borrowed through a loan, an ItemObjectPool and a popup cell, and an empty
 * Loans() shows that they came back. The library test builds its entries in QML and tells a
 * fallback from a match by the logged warnings.
 */
#include "tests/client/board/item_pools_test.h"

#include "client/board/items/item_art.h"
#include "client/board/items/item_object_pool.h"
#include "client/board/items/pooled_skeleton_ui_merge_item.h"
#include "client/board/merge_board_library.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/picture_cache.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;
using GameLogic::ItemDefinition;
using GameLogic::ItemType;

TEST_F(ItemPoolsTest, EverySampleItemHasItsOwnPictureUnderBothSkinsAndItsTexts) {
    QQuickItem* holder = Make("Item {}");
    // Keeps the loop from passing on an empty or shrunken config.
    ASSERT_GT(std::ranges::distance(_config->Items.Values()), 50);
    for (const ItemDefinition& item : _config->Items.Values()) {
        if (item.ConfigKey == ItemType::None) continue;
        SCOPED_TRACE(Vantor::EnumToString(item.ConfigKey));
        const QString picture = ItemArt::PictureOf(item.ConfigKey);
        EXPECT_FALSE(NaturalPictureSize(picture).isEmpty());

        // This loan is not returned by hand: it ends with the scope of each round, which the check
        // of Loans() after the loop relies on.
        const auto byLevel = ObjectPoolExtensions::Get(Pools(), item);
        EXPECT_EQ(PictureOn(byLevel->AttachTo(holder)), picture);

        ItemObjectPool pool(&item, Pools());
        ObjectPoolElement* bySkinName = pool.Get();
        EXPECT_EQ(PictureOn(bySkinName), picture);
        // An object taken with Get has to be handed back explicitly, and here that happens before
        // the local pool goes out of scope.
        pool.Return(bySkinName);

        // A missing text comes out as its key.
        for (const std::string& text :
             {LocMan::GetItemName(item.ConfigKey), LocMan::GetDescription(item.ConfigKey, item.LevelNumber)}) {
            // Keys contain underscores, so one in the result marks a text that was not found. It
            // also means that no real name or description may contain one.
            EXPECT_THAT(text, AllOf(Not(IsEmpty()), Not(HasSubstr("_"))));
        }
    }
    EXPECT_THAT(LogWarnings(), IsEmpty());
    EXPECT_THAT(Loans(), IsEmpty());
}

TEST_F(ItemPoolsTest, ALoanedItemIsEnlargedAndAPopupCellReturnsItsItemWhenHidden) {
    QQuickItem* cell = Make("Item { id: cell; PooledSkeletonUiMergeItem { visualParent: cell } }");
    auto* slot = RequireComponent<PooledSkeletonUiMergeItem>(cell);
    slot->SetupSkeleton(Item(ItemType::GardenTools_03));
    EXPECT_EQ(ParentOf(slot->SkeletonHandler()), cell);
    EXPECT_EQ(PictureOn(slot->SkeletonHandler()), "items/garden_tools_03");

    // The cell is hidden first, so DisposeSkeleton runs on an inactive cell. Exactly one available
    // item shows that the object went back once and not twice.
    SetActive(cell, false);
    slot->DisposeSkeleton();
    EXPECT_THAT(Loans(), IsEmpty());
    EXPECT_EQ(Pools()->Stats().at(Item(ItemType::GardenTools_03).PoolTag).AvailableItems, 1);

    const auto loan = ObjectPoolExtensions::Get(Pools(), Item(ItemType::GardenTools_03));
    EXPECT_THAT(LocalScale(loan->AttachTo(cell)), IsNear(1.4f, 1.4f));
}

using MergeBoardLibraryTest = ViewTest;

TEST_F(MergeBoardLibraryTest, TakesTheFirstEntryAsItIsAndWarnsOnlyWhenThereIsNone) {
    GameLogic::SampleGame game;
    // A reference into the game's own config, so the prefab id set below is what the lookups
    // through the player see.
    GameLogic::BoardInfo& board = *game.Config().Boards.MutableValues().begin();
    board.BoardPrefabId = GameLogic::ConfigPrefabId::FromString("Fair");
    const GameLogic::MergeBoardId boardId = board.BoardId;
    const GameLogic::PlayerModel& player = game.Player();

    // Both entries carry the id "Fair", but the first has only a background and the second only a
    // top panel, which tells a lookup by entry from one by prefab.
    const auto* library = Make(R"(Item { MergeBoardLibrary {
        fallbackBoardBackground: Item { objectName: "Fallback" }
        fallbackTopPanelPrefab: Item {}
        configPrefabEntries: [
            MergeBoardEntry { assetPackId: "Fair"; boardBackgroundPrefab: Item { objectName: "First" } },
            MergeBoardEntry { assetPackId: "Fair"; topPanelPrefab: Item {} }
        ] } })")
                              ->findChild<MergeBoardLibrary*>();

    EXPECT_EQ(NameOf(Instantiate(library->GetBackgroundPrefab(boardId, player))), "First");
    // The first entry has no top panel, and that null is the answer: neither the second entry nor
    // the fallback fills the gap, and nothing is logged.
    EXPECT_EQ(library->GetTopPanelPrefab(boardId, player), nullptr);
    EXPECT_THAT(LogWarnings(), IsEmpty());

    // The Test board matches no entry, so it gets the fallback and exactly one warning, whose
    // prefab id is empty.
    EXPECT_EQ(NameOf(Instantiate(library->GetBackgroundPrefab(GameLogic::MergeBoardId::Test, player))), "Fallback");
    EXPECT_THAT(LogWarnings(), ElementsAre(HasSubstr("[Fallback] [mergeBoardId=Test][prefabId=]")));
}

} // namespace
} // namespace Client
