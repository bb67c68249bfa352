// The story's films, on the stand-in that counts their frames: subtitles that follow the frame, the skip by two quick
// taps, and the end that records the film and brings the game back, whether the film ran out, was skipped or failed.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <thread>
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/story/video/video_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"

#include "engine/graphics/label.h"
#include "engine/video/qt_video_player.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/story/video.h"
#include "tests/support/client/game_test.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

constexpr const char* Finished = "[Playback] Video playback completed [video=KestinArrives]";

class VideoTest : public GameTest {
protected:
    const Video& Film() const { return Player().Config().Videos[VideoId::FromString("KestinArrives")]; }

    void Request(const Video& video) {
        MainStateManager& manager = *MainStateManager::Instance();
        manager.VideoPlaybackInitializing.Invoke(video);
        manager.VideoPlaybackRequested.Invoke(video);
    }
    std::string Subtitle() const { return Find<Label>("VideoSubtitle")->Text().toStdString(); }
    std::string SkipHint() const { return Find<Label>("VideoSkipHint")->Text().toStdString(); }
    VideoController& Controller() const { return *FindInScene<VideoController>(); }
    int64_t FinishedReports() const {
        return std::ranges::count_if(LogLines(), [](const std::string& line) { return line.ends_with(Finished); });
    }
};

TEST_F(VideoTest, TheSubtitlesFollowTheFramesAndTheEndRecordsTheFilmAndBringsTheGameBack) {
    StartGame();
    const bool music = SharedAudioPlayer()->MusicOn();
    Request(Film());
    EXPECT_FALSE(MenuController::Instance()->BackButtonEnabled());
    Step();
    ASSERT_TRUE(IsActive(Find("Video")));

    struct Expected {
        double At;
        const char* Subtitle;
    };
    // 24 frames a second: the first line from frame 8 to 70, the second from 78 to 136, both ends included.
    double now = 0;
    for (const Expected& row : {Expected{1, "The next morning, Kestin was at the gate before the birds were up."},
                                {3.05, ""},
                                {4, "Vellmoor had a helper at last."}}) {
        Advance(row.At - now);
        now = row.At;
        EXPECT_EQ(Subtitle(), row.Subtitle) << "at " << row.At << " s";
        // A line is read on its card, which is not left standing empty between the lines.
        EXPECT_EQ(IsActive(Find("VideoSubtitleCard")), *row.Subtitle != '\0') << "at " << row.At << " s";
    }
    EXPECT_EQ(FinishedReports(), 0);
    Screenshot("video");

    Advance(2.2);
    EXPECT_EQ(FinishedReports(), 1);
    EXPECT_EQ(Controller().CurrentVideo(), nullptr);
    EXPECT_TRUE(MenuController::Instance()->BackButtonEnabled());
    EXPECT_EQ(SharedAudioPlayer()->MusicOn(), music);
    // It fades out, with no subtitle, and then is gone.
    EXPECT_TRUE(IsActive(Find("Video")));
    EXPECT_EQ(Subtitle(), "");
    Advance(1.1);
    EXPECT_FALSE(IsActive(Find("Video")));
}

/// Whether `above` is painted after `below`: the two are compared where their lines of parents part.
bool DrawnAbove(QQuickItem* above, QQuickItem* below) {
    auto line = [](QQuickItem* item) {
        std::vector<QQuickItem*> parents;
        for (; item; item = item->parentItem()) parents.insert(parents.begin(), item);
        return parents;
    };
    const std::vector<QQuickItem*> a = line(above), b = line(below);
    std::size_t common = 0;
    while (common < std::min(a.size(), b.size()) && a[common] == b[common]) ++common;
    if (common == 0 || common == a.size() || common == b.size()) return false;
    if (a[common]->z() != b[common]->z()) return a[common]->z() > b[common]->z();
    const QList<QQuickItem*> siblings = a[common - 1]->childItems();
    return siblings.indexOf(a[common]) > siblings.indexOf(b[common]);
}

TEST_F(VideoTest, AFilmCoversTheHandThatTheStoryAlreadyShowsForWhatComesAfterIt) {
    StartGame();
    // The film follows a scene whose end may start the next step at once, with its hand on the house view.
    TutorialHandController::Instance()->StartTapAtWorldPosition(WorldPosition(Find("Garage")), 0);
    Request(Film());
    Advance(1.5);
    ASSERT_TRUE(IsActive(Find("Video")));
    ASSERT_TRUE(IsActive(Find("TutorialHand")));
    EXPECT_TRUE(DrawnAbove(Find("Video"), Find("TutorialHand")));
}

TEST_F(VideoTest, ATapShowsTheSkipHintAndASecondWithinThirtyFramesSkips) {
    StartGame();
    Request(Film());
    Advance(1);

    // A click takes two frames, and the tap counts in the first: the hint shows in it and the 29 after.
    Click("Video");
    EXPECT_EQ(SkipHint(), "Tap again to skip");
    Step(28);
    EXPECT_EQ(SkipHint(), "Tap again to skip");
    Step();
    EXPECT_EQ(SkipHint(), "");
    // Thirty frames after the first, and more, a tap is a first one again.
    Click("Video");
    EXPECT_EQ(FinishedReports(), 0);
    Step(27);
    Click("Video");
    EXPECT_EQ(FinishedReports(), 1);
    EXPECT_TRUE(MenuController::Instance()->BackButtonEnabled());
}

TEST_F(VideoTest, AFilmThatCannotBePlayedIsStillRecorded) {
    StartGame();
    Video missing = Film();
    missing.AssetRef = std::string("no_such_film");
    Request(missing);
    Step();
    EXPECT_EQ(FinishedReports(), 1);
    EXPECT_TRUE(std::ranges::any_of(LogWarnings(), [](const std::string& line) {
        return line.find("Received error on playback: No film at") != std::string::npos;
    }));
    EXPECT_TRUE(MenuController::Instance()->BackButtonEnabled());
}

using QtVideoPlayerTest = EngineTest;

// Qt's player loads the media backend, and with it every library that decodes some kind of film, some fourteen
// megabytes: a game that shows no film leaves them out, and one whose film has stopped lets the player go.
TEST_F(QtVideoPlayerTest, LoadsTheMediaBackendOnlyForAFilmAndLetsItsPlayerGoWhenItStops) {
    const auto backendIsLoaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/plugins/multimedia/");
    };
    if (backendIsLoaded()) {
        // Another test of this process has loaded the backend already: look again in a process of this test alone.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("VELLMOOR_VIDEO_BACKEND_CHILD")) << "A fresh process holds the backend";
        QProcess alone;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELLMOOR_VIDEO_BACKEND_CHILD", "1");
        alone.setProcessEnvironment(environment);
        alone.setProcessChannelMode(QProcess::ForwardedChannels);
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        alone.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        ASSERT_TRUE(alone.waitForFinished(-1));
        EXPECT_EQ(alone.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(alone.exitCode(), 0);
        return;
    }
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    const std::optional<VideoClip> clip = ReadVideoClip(VELLMOOR_BUILD_DIR "/content/Videos/kestin_arrives.avi");
    ASSERT_TRUE(clip);

    QtVideoPlayer player;
    Step();
    EXPECT_FALSE(backendIsLoaded());
    EXPECT_FALSE(player.IsPlaying());

    player.SetClip(*clip);
    player.Play();
    EXPECT_TRUE(backendIsLoaded());
    player.Stop();
    EXPECT_FALSE(player.HoldsPlatformPlayer());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Frame(), 0);
    static_cast<void>(TakeError("No RHI backend"));
}

TEST_F(QtVideoPlayerTest, PlaysTheGamesOwnFilmToItsEndWithAPictureForEachFrame) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    const std::optional<VideoClip> clip = ReadVideoClip(VELLMOOR_BUILD_DIR "/content/Videos/kestin_arrives.avi");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->FrameCount, 144);
    EXPECT_EQ(clip->FrameRate, 24);
    EXPECT_EQ(clip->Size, QSize(540, 960));

    QtVideoPlayer player;
    std::vector<std::string> errors;
    bool ended = false;
    int pictures = 0;
    Vantor::Subscriptions heard;
    heard += player.ErrorReceived.Subscribe([&](const std::string& error) { errors.push_back(error); });
    heard += player.ReachedEnd.Subscribe([&] { ended = true; });
    heard += player.ImageChanged.Subscribe([&] { ++pictures; });
    player.SetClip(*clip);
    player.Play();

    // The player keeps the film's own time, not the frame clock's.
    const QDeadlineTimer patience(Vantor::Testing::Patience(std::chrono::seconds(30)));
    int64_t lastFrame = 0;
    while (!ended && errors.empty() && !patience.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
        EXPECT_GE(player.Frame(), lastFrame);
        lastFrame = player.Frame();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_TRUE(ended);
    EXPECT_GT(pictures, 100);
    EXPECT_GE(lastFrame, 130);
    EXPECT_EQ(player.CurrentImage().size(), QSize(540, 960));
    // Without a graphics card the pictures are converted on the processor, which Qt mentions.
    static_cast<void>(TakeError("No RHI backend"));
}

} // namespace
} // namespace Client
