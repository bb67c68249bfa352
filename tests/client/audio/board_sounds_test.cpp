#include "client/audio/audio_playback.h"
#include "client/audio/music/music_manager.h"
#include "engine/audio/audio_capture.h"
#include "engine/scene/lookup.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using testing::Contains;
using testing::Not;

class BoardSoundsTest : public BoardTest {
protected:
    void Listen() {
        _played = AudioPlayback::Singleton()->Played.Subscribe([this](AudioTags tag) { Played.push_back(tag); });
    }

    std::vector<AudioTags> Played;

private:
    Vantor::Subscription _played;
};

TEST_F(BoardSoundsTest, AShortPlayHoldsItsMergesByLevelAndTheBoardsVersionOfTheMusic) {
    StartOnBoard({{{0, 0}, ItemType::Wood_01},
                  {{1, 0}, ItemType::Wood_01},
                  {{3, 0}, ItemType::Wood_02},
                  {{4, 0}, ItemType::Wood_02},
                  {{0, 2}, ItemType::Wood_01},
                  {{1, 2}, ItemType::Wood_01}});
    Listen();
    // Made after the start, which is a restart of the game, and with it of its sound.
    Engine::AudioCapture capture;
    const MusicManager& music = *Engine::FindInScene<MusicManager>();
    EXPECT_FLOAT_EQ(music.Powers().board, 1);
    EXPECT_FLOAT_EQ(music.Powers().map, 0);

    DragItem({0, 0}, {1, 0});
    Advance(0.5);
    DragItem({3, 0}, {4, 0});
    Advance(0.5);
    // A level-2 item merges with the first sound, a level-3 one with the second.
    EXPECT_EQ(std::ranges::count(Played, AudioTags::SfxMerge01), 1);
    EXPECT_EQ(std::ranges::count(Played, AudioTags::SfxMerge02), 1);
    EXPECT_GT(capture.Rms(0, 1), 0.003f);

    AudioPlayback::Singleton()->SetSfxOn(false);
    Played.clear();
    DragItem({0, 2}, {1, 2});
    Advance(0.5);
    EXPECT_THAT(Played, Not(Contains(AudioTags::SfxMerge01)));
    EXPECT_EQ(TypeAt({1, 2}), ItemType::Wood_02);

    LeaveBoard();
    Advance(0.3);
    EXPECT_FLOAT_EQ(music.Powers().map, 1);
}

} // namespace
} // namespace Client
