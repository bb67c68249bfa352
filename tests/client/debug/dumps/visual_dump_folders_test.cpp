/*
 * Checks how items and merge chains are turned into folder and file names for a visual dump. The
 * naming calls work on plain values; the picture path is tested against a temporary directory,
 * since it depends on which files the folder already holds.
 */
#include "client/debug/dumps/visual_dump_folders.h"

#include <gmock/gmock.h>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Client {
namespace {

using namespace GameLogic;
using namespace Vantor;

TEST(VisualDumpFoldersTest, AnItemsFolderIsTheFirstOfTheListThatItsTagsName) {
    struct Case {
        std::vector<std::string> Tags;
        std::string Folder;
    };
    // The folder list decides, not the order of the tags: Box wins although XMas stands before it,
    // and Dusty alone names no folder and ends in General.
    const Case cases[] = {
        {{"XMas", "Box"}, "Boxes"},
        {{"Quessa"}, "Quessa & Vintha Event Items"},
        {{"StPatricks", "Dusty"}, "StPatricks Event Items"},
        {{"Dusty"}, "General"},
        {{}, "General"},
    };
    for (const Case& test : cases) {
        ItemDefinition item;
        item.Tags = test.Tags;
        EXPECT_EQ(VisualDumpFolders::GetSubfolderName(item), test.Folder);
    }
    ItemDefinition untagged;
    // Null tags are a different input from the empty list in the table and must end in the same
    // folder.
    untagged.Tags = nullptr;
    EXPECT_EQ(VisualDumpFolders::GetSubfolderName(untagged), "General");
}

TEST(VisualDumpFoldersTest, AChainIsNamedAfterItsFirstItemAndASecondPictureGetsASuffix) {
    EXPECT_EQ(VisualDumpFolders::ChainName(
                  MergeChainDefinition(MergeChainId::FromString("Bottle"), {ItemType::Bottle_01, ItemType::Bottle_02})),
              "Bottle");
    // The chain id is Chest, but the name comes from the item type with its _01 cut off, which the
    // Bottle case alone could not show.
    EXPECT_EQ(VisualDumpFolders::ChainName(
                  MergeChainDefinition(MergeChainId::FromString("Chest"), {ItemType::ClothCoveredBrownBox_01})),
              "ClothCoveredBrownBox");

    TemporaryDirectory directory;
    const std::string folder = VisualDumpFolders::PrepareFolder(directory.Path(), "VisualDump/General");
    EXPECT_TRUE(FileSystem::Current().DirectoryExists(folder));
    const std::string first = VisualDumpFolders::ChainPicturePath(folder, "Bottle");
    EXPECT_EQ(first, JoinPath(folder, "Bottle.png"));
    // The file has to exist before the second call: only then is Bottle.png taken and the 2 added.
    FileSystem::Current().WriteAllText(first, "picture");
    EXPECT_EQ(VisualDumpFolders::ChainPicturePath(folder, "Bottle"), JoinPath(folder, "Bottle2.png"));
}

} // namespace
} // namespace Client
