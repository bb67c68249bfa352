#include "client/audio/audio_playback.h"
#include "client/audio/music/music_manager.h"
#include "engine/scene/lookup.h"
#include "tests/support/client/board_test.h"
#include "tests/support/client/mix_probe.h"

namespace Client {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// How far a sound heard in the mix may be from the gain that it is played at: the mix bends loud moments softly.
constexpr float Leeway = 0.2f;
/// A sound that is not played resembles what is, a little.
constexpr float Unheard = 0.1f;
/// Short enough that a cut from one version to the other falls into one window, and a crossfade spans several.
constexpr double FadeWindowSeconds = 0.025;

class BoardSoundsTest : public BoardTest {
protected:
    MusicManager& Music() const { return *Engine::FindInScene<MusicManager>(); }

    /// Skips the music on until an in-game track plays, which has a version for the house and one for the board.
    DualAudioSource* PlayATrack() {
        for (int skips = 0; skips < 4; ++skips) {
            for (DualAudioSource* pair : {&Music().DualPlayerA(), &Music().DualPlayerB()}) {
                if (pair->item1.IsPlaying() && pair->item2.IsPlaying()) return pair;
            }
            Music().ForceSkip();
            Advance(2);
        }
        return nullptr;
    }
};

TEST_F(BoardSoundsTest, AShortPlayHoldsItsMergesByLevelAndTheBoardsVersionOfTheMusic) {
    StartOnBoard({{{0, 0}, ItemType::Wood_01},
                  {{1, 0}, ItemType::Wood_01},
                  {{3, 0}, ItemType::Wood_02},
                  {{4, 0}, ItemType::Wood_02},
                  {{0, 2}, ItemType::Wood_01},
                  {{1, 2}, ItemType::Wood_01}});
    // Made after the start, which is a restart of the game, and with it of its sound.
    MixProbe mix;
    DualAudioSource* track = PlayATrack();
    ASSERT_TRUE(track);
    EXPECT_FLOAT_EQ(Music().Powers().board, 1);
    EXPECT_FLOAT_EQ(Music().Powers().map, 0);

    DragItem({0, 0}, {1, 0});
    Advance(0.5);
    DragItem({3, 0}, {4, 0});
    Advance(0.5);
    // A level-2 item merges with the first sound, a level-3 one with the second, each once.
    const auto count = [&](AudioTags tag) { return std::ranges::count(mix.Starts(), tag, &MixProbe::Start::Tag); };
    EXPECT_EQ(count(AudioTags::SfxMerge01), 1);
    EXPECT_EQ(count(AudioTags::SfxMerge02), 1);
    const double first = mix.LastStartOf(AudioTags::SfxMerge01);
    const double second = mix.LastStartOf(AudioTags::SfxMerge02);
    EXPECT_THAT(mix.Heard({AudioTags::SfxMerge01, AudioTags::SfxMerge02}, first),
                ElementsAre(FloatNear(1, Leeway), FloatNear(0, Unheard)));
    EXPECT_THAT(mix.Heard({AudioTags::SfxMerge02, AudioTags::SfxMerge01}, second),
                ElementsAre(FloatNear(1, Leeway), FloatNear(0, Unheard)));

    // Without sound effects the merge is not heard anywhere, while the music plays on.
    AudioPlayback::Singleton()->SetSfxOn(false);
    const double quiet = mix.Now();
    DragItem({0, 2}, {1, 2});
    Advance(0.5);
    EXPECT_EQ(TypeAt({1, 2}), ItemType::Wood_02);
    EXPECT_EQ(count(AudioTags::SfxMerge01), 1);
    EXPECT_THAT(mix.Heard({AudioTags::SfxMerge01}, quiet + 0.25, 0.05, 0.25), ElementsAre(FloatNear(0, Unheard)));
    const float full = MixProbe::GainOf(track->item2);
    EXPECT_THAT(mix.MusicHeard(*track, quiet, mix.Now()).second / full, FloatNear(1, Leeway));

    // Leaving the board fades its version of the track into the house's, over several windows of the mix.
    const double leaving = mix.Now();
    LeaveBoard();
    Advance(0.3);
    EXPECT_FLOAT_EQ(Music().Powers().map, 1);
    ASSERT_TRUE(track->item1.IsPlaying());
    const auto [mapBefore, boardBefore] = mix.MusicHeard(*track, leaving - 0.2, leaving);
    const auto [mapAfter, boardAfter] = mix.MusicHeard(*track, mix.Now() - 0.2, mix.Now());
    EXPECT_THAT((std::vector{mapBefore / full, boardBefore / full, mapAfter / full, boardAfter / full}),
                ElementsAre(FloatNear(0, Unheard), FloatNear(1, Leeway), FloatNear(1, Leeway), FloatNear(0, Unheard)));
    int mixedWindows = 0;
    float lastBoard = 1;
    for (double from = leaving; from < mix.Now(); from += FadeWindowSeconds) {
        const auto [map, board] = mix.MusicHeard(*track, from, from + FadeWindowSeconds);
        mixedWindows += map > 0.15f * full && board > 0.15f * full;
        EXPECT_LE(board, lastBoard + Unheard * full) << "at " << from - leaving;
        lastBoard = board;
    }
    EXPECT_GE(mixedWindows, 4);
}

} // namespace
} // namespace Client
