/*
 * Drives MusicPlayback alone, without a game, on two channel pairs and with a clock kept by the
 * test. Each frame first advances the fades and then updates the playlist; the tests read which
 * clip a pair plays, at what volume, and which entry is current. A requested theme becomes the
 * current entry at once but sounds only three seconds later, so the entry and the channels are
 * checked separately.
 */
#include "client/audio/music/music_playback.h"

#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using GameLogic::MusicEntryType;

constexpr double Frame = 1.0 / 60;

ClipRef Silent(const std::string& name, double seconds) {
    constexpr int rate = 1000;
    // The length in samples is seconds times rate: 20 seconds make 20000 samples. The low rate
    // keeps the clips small.
    return ClipRef(std::make_shared<const Engine::AudioClip>(
        name, rate, std::vector<int16_t>(static_cast<std::size_t>(seconds * rate), 1000)));
}

SerializableDualClipEntry Track(const std::string& name, double seconds) {
    SerializableDualClipEntry track;
    track.clip1 = Silent(name, seconds);
    track.clip2 = Silent(name + "_board", seconds);
    return track;
}

class MusicPlaybackTest : public ViewTest {
protected:
    MusicPlaybackTest() {
        Config.grannyTheme.clip1 = Silent("granny", 10);
        Config.secretTheme.clip1 = Silent("secret", 8);
        Config.inGameEntries = {Track("a", 20), Track("b", 20), Track("ingame_02_soft_v03", 20)};
    }

    MusicPlayback& Playback() {
        // Built on the first call, so a test can still change Config before it. The fixed seed
        // repeats the same choices in each run, and the null player keeps the restricted track
        // out.
        if (!_playback) {
            _playback =
                std::make_unique<MusicPlayback>(Config, A, B, Powers, [] { return nullptr; }, Vantor::RandomPCG(7));
        }
        return *_playback;
    }

    /// Frames from the present time up to `until`.
    void RunUntil(double until) {
        // Half a frame of tolerance absorbs the rounding of the summed frames: from 0, RunUntil(1)
        // makes 60 frames, not 59 or 61.
        for (; Now < until - Frame / 2; Now += Frame) {
            Playback().AdvanceFades(Frame);
            Playback().Update(Now + Frame);
        }
    }

    std::string Playing(const DualAudioSource& pair) const {
        return pair.item1.IsPlaying() && pair.item1.Clip ? pair.item1.Clip->Name() : "";
    }

    MusicEntryType CurrentType() {
        return Playback().current() ? Playback().current()->entryType : MusicEntryType::None;
    }

    MusicConfig Config;
    DualAudioSource A;
    DualAudioSource B;
    CrossfadePowers Powers;
    double Now = 0;

private:
    // Declared last and so destroyed first, while the config, channels and powers it was given
    // still exist.
    std::unique_ptr<MusicPlayback> _playback;
};

TEST_F(MusicPlaybackTest, AThemeWaitsForAFadeFadesInAndOutAndIsFollowedByAnInterval) {
    // The ten-second theme is the current entry from 0 to 10 but sounds from 3, rising until 6.
    // The interval lasts from 10 to 35, and the theme fades out in its first three seconds: half
    // volume at 11.5, gone by 13.
    Playback().Request(0, MusicEntryType::GrannyTheme, false);
    RunUntil(2.9);
    EXPECT_EQ(Playing(B), "");
    RunUntil(3.1);
    // The first clip entry plays on the second pair.
    EXPECT_EQ(Playing(B), "granny");
    EXPECT_LT(B.item1.Volume, 0.1f);
    RunUntil(6.1);
    EXPECT_FLOAT_EQ(B.item1.Volume, 1);
    EXPECT_EQ(B.item2.Volume, 0);
    RunUntil(9.9);
    EXPECT_EQ(CurrentType(), MusicEntryType::GrannyTheme);
    RunUntil(10.1);
    EXPECT_EQ(CurrentType(), MusicEntryType::Interval);
    EXPECT_NEAR(Playback().current()->endTime.Time, 35, 0.05);
    RunUntil(11.5);
    EXPECT_NEAR(B.item1.Volume, 0.5f, 0.05f);
    RunUntil(13.1);
    EXPECT_EQ(Playing(B), "");
    RunUntil(34.9);
    EXPECT_EQ(Playing(A), "");
    RunUntil(35.1);
    EXPECT_EQ(CurrentType(), MusicEntryType::InGame);
    // The restricted track is left out without a player, and the theme is not an in-game track.
    EXPECT_THAT(Playing(A), testing::AnyOf("a", "b"));
    ASSERT_TRUE(A.item2.Clip);
    EXPECT_EQ(A.item2.Clip->Name(), Playing(A) + "_board");
}

// A track is some two megabytes decoded: the one that follows an interval is chosen at its start, not read beforehand.
TEST_F(MusicPlaybackTest, TheTrackAfterAnIntervalIsHeldOnlyOnceItPlays) {
    const auto holders = [this] {
        long count = 0;
        for (const SerializableDualClipEntry& track : Config.inGameEntries) {
            // Each Get returns a temporary pointer that counts itself, hence the two taken off.
            // What remains is the number of other owners.
            count += track.clip1.Get().use_count() + track.clip2.Get().use_count() - 2;
        }
        return count;
    };
    // Built before the baseline is counted, so that whatever the playback holds from the start is
    // part of idle.
    Playback();
    const long idle = holders();
    Playback().Request(0, MusicEntryType::GrannyTheme, false);
    RunUntil(12);
    ASSERT_EQ(CurrentType(), MusicEntryType::Interval);
    ASSERT_NE(Playback().next(), nullptr);
    EXPECT_EQ(Playback().next()->entryType, MusicEntryType::InGame);
    EXPECT_EQ(holders(), idle);
    RunUntil(35.1);
    ASSERT_EQ(CurrentType(), MusicEntryType::InGame);
    EXPECT_GT(holders(), idle);
}

TEST_F(MusicPlaybackTest, ThemesInterruptOtherThemesOnly) {
    Playback().Request(0, MusicEntryType::GrannyTheme, false);
    RunUntil(4);
    Playback().Request(Now, MusicEntryType::GrannyTheme, false);
    Playback().Request(Now, MusicEntryType::InGame, false);
    Playback().Request(Now, MusicEntryType::Interval, false);
    EXPECT_EQ(CurrentType(), MusicEntryType::GrannyTheme);

    // The request at 4 seconds changes the current entry at once, yet the channels hand over only
    // at 7, so granny still sounds at 6.9.
    Playback().Request(Now, MusicEntryType::SecretTheme, false);
    EXPECT_EQ(CurrentType(), MusicEntryType::SecretTheme);
    RunUntil(6.9);
    EXPECT_EQ(Playing(B), "granny");
    EXPECT_EQ(Playing(A), "");
    RunUntil(7.1);
    EXPECT_EQ(Playing(B), "");
    EXPECT_EQ(Playing(A), "secret");
}

TEST_F(MusicPlaybackTest, AThemeInterruptedBeforeItStartedLeavesTheChannelsAlone) {
    Playback().Request(0, MusicEntryType::GrannyTheme, false);
    RunUntil(1);
    // Granny would have started at 3. Replaced at 1, it never takes a channel, and secret starts
    // at 4 on the pair that granny would have had.
    Playback().Request(Now, MusicEntryType::SecretTheme, false);
    RunUntil(4.1);
    EXPECT_EQ(Playing(B), "secret");
    EXPECT_EQ(Playing(A), "");
}

TEST_F(MusicPlaybackTest, InGameTracksTakeTurnsWithIntervalsBetweenThem) {
    Config.debugMaxDuration = 10;
    Playback().Request(0, MusicEntryType::InGame, false);
    std::vector<std::string> heard;
    std::string last;
    for (int second = 1; second < 200; ++second) {
        RunUntil(second);
        const std::string now = Playing(A).empty() ? Playing(B) : Playing(A);
        if (!now.empty() && now != last) heard.push_back(now);
        // The silence within an interval empties this too, so a track that played twice running
        // would be recorded twice and caught by the comparison below.
        last = now;
        // No entry outlasts the limit, the interval included.
        ASSERT_LE(Playback().current()->duration, 10);
    }
    ASSERT_GE(heard.size(), 6u);
    for (std::size_t index = 0; index < heard.size(); ++index) {
        EXPECT_NE(heard[index], "ingame_02_soft_v03");
        if (index > 0) EXPECT_NE(heard[index], heard[index - 1]);
    }
}

// The order of a seeded playlist: each track that follows an interval is drawn twice from the tracks other than the one
// just played, once for the look-ahead as the interval begins and once as the track starts, and the second draw plays.
// A theme that interrupts an interval leaves that interval's look-ahead drawn, and the track after it may be the one
// before the theme again.
TEST_F(MusicPlaybackTest, ASeedGivesTheTrackOrderOfTheDraws) {
    constexpr uint64_t Seed = 11;
    constexpr std::size_t TracksBeforeTheTheme = 3;
    constexpr std::size_t Heard = 16;
    Config.intervalSecs = 1;
    Config.inGameEntries = {Track("a", 5), Track("b", 5), Track("c", 5), Track("d", 5), Track("ingame_02_soft_v03", 5)};
    MusicPlayback playback(Config, A, B, Powers, [] { return nullptr; }, Vantor::RandomPCG(Seed));

    playback.Request(0, MusicEntryType::GrannyTheme, false);
    std::vector<std::string> heard;
    const MusicPlaybackEntry* seen = nullptr;
    bool interrupted = false;
    // The limit of 600 seconds ends the loop if the playlist stalls, and the count checked after
    // it then fails.
    for (double time = Frame; heard.size() < Heard && time < 600; time += Frame) {
        playback.AdvanceFades(Frame);
        playback.Update(time);
        const std::shared_ptr<MusicPlaybackEntry>& current = playback.current();
        ASSERT_NE(current, nullptr);
        if (current.get() != seen) {
            seen = current.get();
            if (const auto* clips = dynamic_cast<const AudioClipEntry*>(seen)) heard.push_back(clips->mainClip->Name());
        }
        // The first name heard is the theme, so four names mean that three tracks have played. The
        // interval after the third has already drawn its look-ahead.
        if (!interrupted && heard.size() == 1 + TracksBeforeTheTheme &&
            current->entryType == MusicEntryType::Interval) {
            playback.Request(time, MusicEntryType::GrannyTheme, false);
            interrupted = true;
        }
    }
    ASSERT_EQ(heard.size(), Heard);

    // Without a player the restricted track is never a candidate.
    const auto order = [&](int drawsForATrack) {
        Vantor::RandomPCG random(Seed);
        std::string last = "granny";
        const auto draw = [&] {
            std::vector<std::string> candidates;
            for (const char* track : {"a", "b", "c", "d"}) {
                // The candidates keep the order of the config, since the same random number picks
                // by position. After granny there are four of them, after b only a, c and d.
                if (track != last) candidates.emplace_back(track);
            }
            return random.Choice(candidates);
        };
        std::vector<std::string> expected{last};
        while (expected.size() < Heard) {
            if (expected.size() == 1 + TracksBeforeTheTheme) {
                // This is the look-ahead of the interrupted interval: its result is dropped, but
                // it moves the generator on for the draws that follow.
                draw();
                expected.push_back(last = "granny");
                continue;
            }
            for (int extra = 1; extra < drawsForATrack; ++extra) draw();
            expected.push_back(last = draw());
        }
        return expected;
    };
    EXPECT_EQ(heard, order(2));
    // The seed tells the two apart, so that a look-ahead that stopped drawing would show.
    EXPECT_NE(order(2), order(1));
}

TEST_F(MusicPlaybackTest, WithNoTrackToChooseTheMusicRestsUntilTheNextRequest) {
    Config.inGameEntries = {Track("a", 5)};
    Playback().Request(0, MusicEntryType::InGame, false);
    RunUntil(40);
    // After the only track, the interval has nothing to be followed by.
    EXPECT_EQ(CurrentType(), MusicEntryType::Interval);
    // A track may not follow itself, so with a single one there is no look-ahead. The interval
    // then stays current past its end, until a theme is requested.
    EXPECT_EQ(Playback().next(), nullptr);
    RunUntil(80);
    EXPECT_EQ(CurrentType(), MusicEntryType::Interval);
    EXPECT_EQ(Playing(A) + Playing(B), "");

    Playback().Request(Now, MusicEntryType::GrannyTheme, false);
    RunUntil(Now + 3.5);
    EXPECT_THAT(Playing(A) + Playing(B), "granny");
}

TEST_F(MusicPlaybackTest, AnInGameTrackFollowsTheCrossfadeAndAThemeDoesNot) {
    Config.intervalSecs = 1;
    Playback().Request(0, MusicEntryType::InGame, false);
    RunUntil(7);
    Powers = {0.25f, 0.75f};
    // Applies the new powers without any time passing. At 7 seconds the track has faded in, so its
    // volumes are the powers themselves.
    Playback().UpdateVolume();
    EXPECT_FLOAT_EQ(B.item1.Volume, 0.25f);
    EXPECT_FLOAT_EQ(B.item2.Volume, 0.75f);

    Config.useCrossfadeFeature = false;
    // A second playback on the same channels, with its own clock from 0. Powers still holds 0.25
    // and 0.75, so the volumes of 1 and 0 show that the theme ignores them.
    MusicPlayback plain(Config, A, B, Powers, [] { return nullptr; }, Vantor::RandomPCG(3));
    plain.Request(0, MusicEntryType::GrannyTheme, false);
    for (double t = Frame; t < 7; t += Frame) {
        plain.AdvanceFades(Frame);
        plain.Update(t);
    }
    EXPECT_FLOAT_EQ(B.item1.Volume, 1);
    EXPECT_EQ(B.item2.Volume, 0);
}

} // namespace
} // namespace Client
