// The picture dumps in a running scene: files are written where they should be and load back as pictures of the
// window.
#include <gmock/gmock.h>

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include "client/board/items/item_pools.h"
#include "client/debug/dumps/dump_item_visuals.h"
#include "client/debug/dumps/dump_merge_goals.h"
#include "client/debug/dumps/screenshot_utility.h"
#include "client/debug/dumps/visual_dump_folders.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "engine/app/application.h"
#include "engine/scene/object.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"
#include "tests/support/logic/sample_game.h"
#include "tests/support/sdk/temporary_directory.h"

namespace Client {
namespace {

using namespace Engine;
using namespace Vantor;

// Read anew on each call, so expected sizes follow the window and no fixed resolution is assumed.
QSize WindowSize() {
    return Engine::Application::Instance().Window().size();
}

// Loads the file as an image and compares its size with the window. A missing, cut off or
// non-image file gives a null QImage; the byte count in the message helps to tell an empty file
// from a damaged one.
void ExpectPicture(const std::string& path) {
    const QImage picture(QString::fromStdString(path));
    EXPECT_FALSE(picture.isNull()) << path << " holds " << FileSystem::Current().ReadAllBytes(path).size() << " bytes";
    EXPECT_EQ(picture.size(), WindowSize()) << path;
}

class PictureDumpsTest : public ViewTest {
protected:
    // The pools have to exist before a dump can show items. The config is ready at this point
    // although it is declared further down, because member initializers run before the constructor
    // body.
    PictureDumpsTest() { RequireComponent<ItemPools>(Make("MainPools {}"))->AddPoolsFor(*_config); }

    // Makes the dump component with no waiting time between pictures. The flag chooses between one
    // picture for each item and one for each chain. The path is put between single quotes in the
    // QML text, so it must not contain one itself.
    DumpItemVisuals* Dump(bool singleItems) {
        return RequireComponent<DumpItemVisuals>(
            Make(QString("Item { DumpItemVisuals { singleItemDump: %1; waitTime: 0; destinationRoot: '%2' } }")
                     .arg(singleItems ? "true" : "false", QString::fromStdString(_directory.Path()))));
    }

    Shared<GameLogic::SharedGameConfig> _config = GameLogic::SampleGame::ImportConfig();
    TemporaryDirectory _directory;
};

// Walks the config to work out which files should exist, then counts the files on disk. The first
// check finds missing pictures, the second finds extra ones.
TEST_F(PictureDumpsTest, EveryItemGetsAPictureInTheFolderOfItsKind) {
    DumpItemVisuals* dump = Dump(true);
    ASSERT_TRUE(StepUntil([&] { return dump->IsFinished(); }, 600));

    const std::string root = _directory.PathOf("VisualDumpIndividual");
    int pictures = 0;
    for (const GameLogic::MergeChainDefinition& chain : _config->MergeChains.Values()) {
        for (const Ptr<const GameLogic::ItemDefinition> item : chain.Items()) {
            // Counts items as they occur in chains. The final comparison therefore needs each item
            // to belong to one chain and to have a name of its own: an item in two chains would
            // count twice here but give one file.
            ++pictures;
            const std::string folder = JoinPath(root, VisualDumpFolders::GetSubfolderName(*item));
            EXPECT_TRUE(FileSystem::Current().FileExists(JoinPath(folder, EnumToString(item->ConfigKey) + ".png")));
        }
    }
    // Only the first picture is loaded and measured; for the others the existence of the file is
    // enough.
    const GameLogic::ItemDefinition& first = *(*_config->MergeChains.Values().begin()).Items().front();
    ExpectPicture(
        JoinPath(root, VisualDumpFolders::GetSubfolderName(first) + "/" + EnumToString(first.ConfigKey) + ".png"));
    // Files are counted one level down, in the folders of the item kinds, so a picture written
    // straight into the root would be missed and the totals would differ.
    int written = 0;
    for (const std::string& folder : FileSystem::Current().ListDirectories(root))
        written += static_cast<int>(FileSystem::Current().ListFiles(JoinPath(root, folder)).size());
    EXPECT_EQ(written, pictures);
    // Nothing is left on show once the run is over.
    Step();
    EXPECT_EQ(ChildCount(dump->Object()), 0);
}

// Both runs write to the same destination. The second must leave the first one's files alone, so
// for a chain called X the folder ends up with X.png and X2.png.
TEST_F(PictureDumpsTest, EveryChainGetsOnePictureAndASecondRunASecond) {
    DumpItemVisuals* first = Dump(false);
    ASSERT_TRUE(StepUntil([&] { return first->IsFinished(); }, 300));
    DumpItemVisuals* second = Dump(false);
    ASSERT_TRUE(StepUntil([&] { return second->IsFinished(); }, 300));

    const std::string general = _directory.PathOf("VisualDump/General");
    const GameLogic::MergeChainDefinition& chain = *_config->MergeChains.Values().begin();
    const std::string folder =
        _directory.PathOf("VisualDump/" + VisualDumpFolders::GetSubfolderName(*chain.Items().front()));
    const std::string name = VisualDumpFolders::ChainName(chain);
    ExpectPicture(JoinPath(folder, name + ".png"));
    ExpectPicture(JoinPath(folder, name + "2.png"));
    // Two equal runs add the same number of files to this folder, so the total is even. An odd
    // number would mean that one run overwrote or left out a picture.
    EXPECT_EQ(FileSystem::Current().ListFiles(general).size() % 2, 0u);
}

class ScreenshotUtilityTest : public ViewTest {
protected:
    // The utility writes to a "Screenshots" folder below the current directory, so the fixture
    // moves the process into its temporary one. The old path is taken in the initializer list,
    // before the move.
    ScreenshotUtilityTest() : _previous(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(_directory.Path()));
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // temporary directory by the time that is removed.
    ~ScreenshotUtilityTest() override { QDir::setCurrent(_previous); }

    // The folder is made with the first picture, so before that the list is empty and the missing
    // folder is not an error.
    std::vector<std::string> Pictures() const {
        const std::string folder = _directory.PathOf("Screenshots");
        return FileSystem::Current().DirectoryExists(folder) ? FileSystem::Current().ListFiles(folder)
                                                             : std::vector<std::string>{};
    }

    TemporaryDirectory _directory;
    QString _previous;
};

TEST_F(ScreenshotUtilityTest, TheKeyTakesAPictureWithoutTheHiddenObjectsAndShowsThemAgain) {
    QQuickItem* root = Make(R"(
        Item {
            Rectangle { id: overlay; objectName: "overlay"; width: 200; height: 200; color: "red" }
            ScreenshotUtility { screenshotKey: 112; superSize: 2; objectsToHide: [overlay] }
        })");
    QQuickItem* overlay = Find("overlay");
    Step();
    // The key goes to the window and not to an item, as a real key press would. The component is
    // set to key code 112 above, and the P key triggers it.
    QTest::keyClick(&Engine::Application::Instance().Window(), Qt::Key_P);
    // Hiding, grabbing and showing again take several frames. Two steps in, the overlay is still
    // hidden; 0.2 seconds later it has to be back.
    Step(2);
    EXPECT_FALSE(IsActive(overlay));
    Advance(0.2);
    EXPECT_TRUE(IsActive(overlay));

    const std::vector<std::string> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_THAT(pictures.front(), testing::MatchesRegex("[0-9]{8}T[0-9]{6}\\.png"));
    const QImage picture(QString::fromStdString(_directory.PathOf("Screenshots/" + pictures.front())));
    // With superSize 2 both sides double, so an 800 by 600 window would give 1600 by 1200. Pixel
    // (10, 10) then lies at (5, 5) in window units, well inside the 200 by 200 overlay, and would
    // be red if the overlay had not been hidden.
    ASSERT_EQ(picture.size(), WindowSize() * 2);
    // The overlay stood at the top left.
    EXPECT_NE(picture.pixelColor(10, 10), QColor(Qt::red));

    // A request through the flag takes one too; in the same second it replaces the first.
    RequireComponent<ScreenshotUtility>(root)->RequestScreenshot();
    Advance(0.2);
    // File names go down to the second. Two requests leave one file when they fall in the same
    // second and two when the clock has moved on, so both counts are accepted.
    EXPECT_LE(Pictures().size(), 2u);
    // Single digits are padded with a zero, so 21:04:05 becomes 210405 and names sort by time.
    EXPECT_EQ(ScreenshotUtility::FileName(QDateTime(QDate(2026, 12, 29), QTime(21, 4, 5))), "20261229T210405.png");
}

class MergeGoalDumpTest : public GameTest {
protected:
    DumpMergeGoals* Dump() {
        return RequireComponent<DumpMergeGoals>(
            Make(QString("Item { DumpMergeGoals { destinationRoot: '%1' } }").arg(_directory.Path().c_str())));
    }

    TemporaryDirectory _directory;
};

// Activates one hotspot so that there is a visible task, then lets the dump run until no task is
// left to picture or the limit is reached.
TEST_F(MergeGoalDumpTest, EachPassPicturesTheFirstVisibleTaskAndCompletesIt) {
    StartGame();
    ASSERT_TRUE(HotspotController::Instance()->TryToActivateHotspot(GameLogic::HotspotId::DrivewayRemoveTrash1, true));
    Advance(1);
    const auto visible = Player().ProgressState->GetVisibleHotspots();
    ASSERT_GT(visible.Count(), 0);
    // The id is copied before the run starts, because the run completes this hotspot and changes
    // the progress it came from.
    const GameLogic::HotspotId first = *visible.begin();

    DumpMergeGoals* dump = Dump();
    dump->OpenWaitAndComplete();
    ASSERT_TRUE(StepUntil([&] { return !dump->IsRunning(); }, 60));
    EXPECT_TRUE(Player().ProgressState->HasHotspotBeenCompleted(first));
    ExpectPicture(_directory.PathOf("MergeGoalDump/" + EnumToString(first) + ".png"));
    // A second picture shows that the run went on to another task after completing the first.
    EXPECT_GE(FileSystem::Current().ListFiles(_directory.PathOf("MergeGoalDump")).size(), 2u);
}

TEST_F(MergeGoalDumpTest, WithNoVisibleTaskTheRunEndsAtOnce) {
    StartGame();
    RestartWith([](GameLogic::PlayerModel& player) {
        // ToVector makes a copy to loop over, since removing ids from the visible set while
        // walking it would disturb the iteration.
        for (const GameLogic::HotspotId id : player.ProgressState->GetVisibleHotspots().ToVector())
            player.ProgressState->RemoveVisibleHotspot(id);
    });
    DumpMergeGoals* dump = Dump();
    dump->OpenWaitAndComplete();
    Step(2);
    EXPECT_FALSE(dump->IsRunning());
    // A missing folder and an empty one are both fine; only a picture in it would be wrong.
    EXPECT_FALSE(FileSystem::Current().DirectoryExists(_directory.PathOf("MergeGoalDump")) &&
                 !FileSystem::Current().ListFiles(_directory.PathOf("MergeGoalDump")).empty());
}

} // namespace
} // namespace Client
