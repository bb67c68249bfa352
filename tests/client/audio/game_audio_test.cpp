/*
 * Checks the sound of the whole started game from two sides: which tags AudioPlayback announces,
 * and what a MixProbe can hear in the mix. A test raises a sound by a view event, a switch or a
 * direct call, lets time pass with Step or Advance, and then measures. The first fixture starts
 * the game in SetUp; the two later ones change the setup in Configure, and their tests call
 * StartGame themselves.
 */
#include "client/audio/audio_playback.h"

#include <nlohmann/json.hpp>

#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/audio/audio_collection.h"
#include "client/audio/audio_skeleton_event_handler.h"
#include "client/audio/music/music_manager.h"
#include "client/ui/animation/view_sounds.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/lookup.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/game_settings.h"
#include "sdk/core/text/strings.h"
#include "tests/support/client/edited_content.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/mix_probe.h"

namespace Client {
namespace {

using GameLogic::ItemDefinition;
using testing::ElementsAre;
using testing::FloatNear;

/// Quieter than anything that the game plays, louder than nothing.
constexpr float Audible = 0.003f;
/// How far a sound heard in the mix may be from the gain that it is played at: the mix bends loud moments softly.
constexpr float Leeway = 0.2f;
/// A sound that is not played resembles what is, a little.
constexpr float Unheard = 0.1f;

// Starts the game with its unedited config and records the announced tags in Played, in the order
// in which they come.
class GameAudioTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        ASSERT_TRUE(AudioPlayback::Singleton());
        EXPECT_EQ(SharedAudioPlayer(), AudioPlayback::Singleton());
        _played = Sound().Played.Subscribe([this](AudioTags tag) { Played.push_back(tag); });
    }

    AudioPlayback& Sound() const { return *AudioPlayback::Singleton(); }
    MusicManager& Music() const { return *Engine::FindInScene<MusicManager>(); }

    // Returns the first item in the config's order that the predicate accepts. With no match it
    // throws, which fails the test.
    const ItemDefinition& FirstItem(bool (*isKind)(Vantor::Ptr<const ItemDefinition>)) const {
        for (const ItemDefinition& item : Player().Config().Items.Values()) {
            if (isKind(&item)) return item;
        }
        throw std::logic_error("The sample game has no item of that kind.");
    }

    /// The pair of music channels whose house version plays, or null.
    DualAudioSource* Playing() const {
        // The house version is item1 of a pair. A is asked first, so if both pairs sound during a
        // crossfade, A is returned.
        for (DualAudioSource* pair : {&Music().DualPlayerA(), &Music().DualPlayerB()}) {
            if (pair->item1.IsPlaying()) return pair;
        }
        return nullptr;
    }

    std::vector<AudioTags> Played;

private:
    // Declared after Played and so destroyed before it, as the callback writes to Played.
    Vantor::Subscription _played;
};

// The playlist's tracks are read when they are to play, and let go when nothing plays them any more.
TEST_F(GameAudioTest, ATrackOfTheMusicIsKeptOnlyWhileSomethingPlaysIt) {
    const ClipRef track("theme_secret");
    std::weak_ptr<const Engine::AudioClip> read;
    {
        const std::shared_ptr<const Engine::AudioClip> clip = track.Get();
        ASSERT_TRUE(clip);
        EXPECT_EQ(track.Get(), clip);
        read = clip;
    }
    // The block held the only strong pointer. Had ClipRef kept one as well, the weak pointer would
    // still be alive here.
    EXPECT_TRUE(read.expired());
    EXPECT_TRUE(track.Get());
}

// A long play sounds every effect of the game. The collections hold none of them: the store keeps those played last,
// within its budget, and one played long ago is read again when it plays next.
TEST_F(GameAudioTest, AnEffectPlayedLongAgoIsLetGoAndReadAgainWhenItPlays) {
    static constexpr AudioTags First = AudioTags::SfxButtonClick01;
    const auto collections = Engine::FindAllInScene<AudioCollection>(Engine::Search::All);
    const auto owner = std::ranges::find_if(collections, [](const AudioCollection* collection) {
        return std::ranges::find(collection->Collection(), First, &AudioCollectionEntry::audioTag) !=
               collection->Collection().end();
    });
    ASSERT_NE(owner, collections.end());
    Sound().PlayOneShot(First);
    // Held weakly: a strong pointer would itself keep the clip alive, and the check for its
    // release could not pass.
    const std::weak_ptr<const Engine::AudioClip> firstRead = (*owner)->GetClip(First);
    // Playing the other effects pushes the first one out of the budget. The ambience is left out,
    // since it runs on and does not end like a one-shot.
    for (const AudioTags tag : Vantor::EnumValues<AudioTags>()) {
        if (tag != First && tag != AudioTags::AmbienceGarden) Sound().PlayOneShot(tag);
    }
    // Every one-shot has ended.
    Advance(5);
    EXPECT_TRUE(firstRead.expired());
    EXPECT_LE(Engine::AudioClip::KeptBytes(), Engine::AudioClip::KeptClipBytes);

    MixProbe mix;
    const double again = mix.Now();
    Sound().PlayOneShot(First);
    Advance(0.3);
    EXPECT_THAT(mix.Heard({First}, again), ElementsAre(FloatNear(1, Leeway)));
}

// The box events of one moment are counted, and one tag is chosen from the count: the plain sound
// for one box, the first multi sound for two or three, the second for four or five. With a count
// of 3 the event is raised three times, and Played holds SfxMergeBoxMulti01 alone.
TEST_F(GameAudioTest, BoxesThatOpenTogetherMakeOneSoundOfTheirNumber) {
    const std::pair<int, AudioTags> counts[] = {{1, AudioTags::SfxMergeBox01},
                                                {2, AudioTags::SfxMergeBoxMulti01},
                                                {3, AudioTags::SfxMergeBoxMulti01},
                                                {4, AudioTags::SfxMergeBoxMulti02},
                                                {5, AudioTags::SfxMergeBoxMulti02}};
    for (const auto& [count, tag] : counts) {
        Played.clear();
        for (int box = 0; box < count; ++box) ViewSounds::Instance().SkeletonEvent.Invoke("SfxMergeBox01.wav");
        // Nothing may sound at the event itself, because more boxes may still open in the same
        // moment. The choice falls within the next two frames.
        EXPECT_TRUE(Played.empty());
        Step(2);
        EXPECT_THAT(Played, ElementsAre(tag)) << count;
    }
}

TEST_F(GameAudioTest, CollectedItemsSoundByTheirKind) {
    Sound().PlayPossibleCollectSound(FirstItem(&GameLogic::IsCoinItem));
    Sound().PlayPossibleCollectSound(FirstItem(&GameLogic::IsEventProgressItem));
    Sound().PlayPossibleCollectSound(nullptr);
    EXPECT_THAT(Played, ElementsAre(AudioTags::SfxMergeCollectCoins, AudioTags::SfxMergeCollectExperience));
    EXPECT_TRUE(std::ranges::any_of(LogWarnings(), [](const std::string& line) {
        return line.find("Cannot play collect sound since collectedItemDefinition is null!") != std::string::npos;
    }));
}

TEST_F(GameAudioTest, EveryTagHasItsOwnSound) {
    EXPECT_EQ(Sound().AllAudioTags().size(), Vantor::EnumValues<AudioTags>().size());
    for (const AudioTags tag : Vantor::EnumValues<AudioTags>()) {
        ASSERT_TRUE(Sound().ChannelOf(tag)) << Vantor::EnumToString(tag);
        EXPECT_TRUE(Sound().MixerOf(tag)) << Vantor::EnumToString(tag);
        Sound().PlayOneShot(tag);
    }
    // Equality with the whole enum, order included, shows that each call announced its own tag
    // once and that none was dropped or swapped.
    EXPECT_EQ(Played, Vantor::EnumValues<AudioTags>());
}

TEST_F(GameAudioTest, TheMixHoldsTheGameAndFallsSilentWithTheSwitches) {
    MixProbe mix;
    // The start theme waits for a fade before it begins.
    Advance(4.5);
    DualAudioSource* music = Playing();
    ASSERT_TRUE(music);
    // Divided by the channel's gain, the level heard becomes a share of what is expected, so the
    // target is 1 even if the theme is still fading in.
    EXPECT_THAT(mix.MusicHeard(*music, 4.2, 4.5).first / MixProbe::GainOf(music->item1), FloatNear(1, Leeway));
    ASSERT_TRUE(Sound().ChannelOf(AudioTags::AmbienceGarden)->IsPlaying());

    // Each sound of a level is its own: the fifth level's merge sounds with the fourth sound, and not the third.
    AudioSkeletonEventHandler::SetLastItemMergeLevel(5);
    const double effects = mix.Now();
    // The event's name carries no merge level. The level set just before decides the sound, so the
    // order of the two calls matters.
    ViewSounds::Instance().SkeletonEvent.Invoke("SfxMerge");
    Sound().PlayPossibleCollectSound(FirstItem(&GameLogic::IsCoinItem));
    ViewSounds::Instance().ButtonClick.Invoke();
    Advance(0.5);
    // Three sounds overlap in the same half second, and each must be found at its full gain.
    // SfxMerge03 is the control: it was not played and may score 0.1 at the most.
    EXPECT_THAT(mix.Heard({AudioTags::SfxMerge04, AudioTags::SfxMergeCollectCoins, AudioTags::SfxButtonClick01,
                           AudioTags::SfxMerge03},
                          effects),
                ElementsAre(FloatNear(1, Leeway), FloatNear(1, Leeway), FloatNear(1, Leeway), FloatNear(0, Unheard)));

    // Where the game has music, the ambience is a sound effect: the music's switch leaves it alone.
    Sound().SetMusicOn(false);
    EXPECT_FALSE(Player().GameSettings->GetMusicOn());
    EXPECT_TRUE(Sound().ChannelOf(AudioTags::AmbienceGarden)->IsPlaying());
    Advance(0.5);
    // The window covers the last 0.4 of the 0.5 seconds, which leaves the music a moment to fall
    // silent.
    EXPECT_THAT(mix.MusicHeard(*music, mix.Now() - 0.4, mix.Now()).first, FloatNear(0, Unheard));
    EXPECT_GT(mix.Capture().Rms(mix.Now() - 0.4, mix.Now()), Audible);
    Sound().SetSfxOn(false);
    EXPECT_FALSE(Sound().ChannelOf(AudioTags::AmbienceGarden)->IsPlaying());
    const double silent = mix.Now();
    ViewSounds::Instance().ButtonClick.Invoke();
    Advance(3);
    // Exactly zero, not merely quiet: with both switches off nothing may reach the mix, the
    // button's click included.
    EXPECT_EQ(mix.Capture().Peak(silent, mix.Now()), 0);

    Sound().SetMusicOn(true);
    Sound().SetSfxOn(true);
    const double back = mix.Now();
    ViewSounds::Instance().ButtonClick.Invoke();
    Advance(1);
    EXPECT_THAT(mix.Heard({AudioTags::SfxButtonClick01}, back), ElementsAre(FloatNear(1, Leeway)));
    music = Playing();
    ASSERT_TRUE(music);
    EXPECT_THAT(mix.MusicHeard(*music, back + 0.5, back + 1).first / MixProbe::GainOf(music->item1),
                FloatNear(1, Leeway));
    EXPECT_TRUE(Player().GameSettings->GetSoundEffectsOn());
}

TEST_F(GameAudioTest, TheSoundsSwitchSilencesTheEffectsAndTheAmbienceAndLeavesTheMusic) {
    MixProbe mix;
    // The start theme has faded in.
    Advance(6.5);
    DualAudioSource* music = Playing();
    ASSERT_TRUE(music);
    // Read after the fade has ended, so the same gain still applies to the measurement after the
    // switch.
    const float musicGain = MixProbe::GainOf(music->item1);

    Sound().SetSfxOn(false);
    EXPECT_TRUE(Player().GameSettings->GetMusicOn());
    EXPECT_FALSE(Sound().ChannelOf(AudioTags::AmbienceGarden)->IsPlaying());
    const double off = mix.Now();
    ViewSounds::Instance().ButtonClick.Invoke();
    Advance(1);
    EXPECT_THAT(mix.Heard({AudioTags::SfxButtonClick01}, off), ElementsAre(FloatNear(0, Unheard)));
    ASSERT_EQ(Playing(), music);
    EXPECT_THAT(mix.MusicHeard(*music, off + 0.5, off + 1).first / musicGain, FloatNear(1, Leeway));
}

TEST_F(GameAudioTest, TheMusicCrossfadesWithTheBoardAndRestsWithoutFocus) {
    Advance(4);
    Sound().GoToMergeBoardSnapshot();
    Advance(0.125);
    // An eighth of a second brings the fade to about the middle, so a whole one takes about a
    // quarter.
    EXPECT_NEAR(Music().Powers().board, 0.5f, 0.1f);
    // Leaving halfway turns the fade round from where it got to.
    Sound().GoBackFromMergeBoardSnapshot();
    // From the middle, 0.1 seconds at that pace bring the map to about 0.9. A fade begun anew from
    // the board's end would reach only about 0.4 and fail the check.
    Advance(0.1);
    EXPECT_GT(Music().Powers().map, 0.5f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(Music().Powers().map, 1);
    EXPECT_FLOAT_EQ(Music().Powers().board, 0);

    const auto playing = [this] { return Playing(); };
    ASSERT_TRUE(playing());
    const int64_t before = playing()->item1.TimeSamples();
    SetFocused(false);
    Advance(1);
    // Without focus the channel is muted, not stopped. No advance follows the return of the focus,
    // so the progress checked below was made while muted.
    EXPECT_TRUE(playing()->item1.Mute);
    SetFocused(true);
    EXPECT_FALSE(playing()->item1.Mute);
    EXPECT_GT(playing()->item1.TimeSamples(), before);
}

} // namespace
} // namespace Client

namespace Client {
namespace {

/// A game whose config leaves the `Music` feature out: no music at all, and the garden's ambience stands in for it.
class GameWithoutMusicTest : public GameTest {
protected:
    void Configure(DeploymentSpec&, SdkEnvironment& environment) override {
        environment.BuiltinDataPath =
            BuildEditedContent(Engine::DataFolder() + "/without_music",
                               [](const std::string& file, std::string& text) {
                                   // The leading newline ties the match to the start of a row, so
                                   // a feature whose name only ends in Music is not touched. If no
                                   // row matched, the text would stay as it is, and the test's
                                   // check that there is no Playback would fail.
                                   if (file == "GameFeatures.csv")
                                       text = Vantor::ReplaceAll(text, "\nMusic,true,", "\nMusic,false,");
                               },
                               {});
    }
};

// The switches have other roles here than in the game with music: the music's switch stops and
// starts the ambience, and the sounds' switch leaves it alone, whether it plays or rests.
TEST_F(GameWithoutMusicTest, TheAmbienceFollowsTheMusicSwitchAndNotTheSoundsOne) {
    StartGame();
    AudioPlayback& sound = *AudioPlayback::Singleton();
    ASSERT_FALSE(Engine::FindInScene<MusicManager>()->Playback());
    const Engine::AudioChannel& ambience = *sound.ChannelOf(AudioTags::AmbienceGarden);
    ASSERT_TRUE(ambience.IsPlaying());

    MixProbe mix;
    sound.SetSfxOn(false);
    Advance(1);
    EXPECT_TRUE(ambience.IsPlaying());
    EXPECT_GT(mix.Capture().Rms(mix.Now() - 0.5, mix.Now()), Audible);

    sound.SetMusicOn(false);
    const double silent = mix.Now();
    Advance(1);
    EXPECT_FALSE(ambience.IsPlaying());
    EXPECT_EQ(mix.Capture().Peak(silent + 0.05, mix.Now()), 0);
    sound.SetSfxOn(true);
    EXPECT_FALSE(ambience.IsPlaying());

    sound.SetMusicOn(true);
    Advance(1);
    EXPECT_TRUE(ambience.IsPlaying());
    EXPECT_GT(mix.Capture().Rms(mix.Now() - 0.5, mix.Now()), Audible);
}

class DeviceMuteTest : public GameTest {
protected:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override {
        deployment.Analytics.InternalEnabled = true;
    }

    /// The device's mute reports that have reached the analytics since the last call.
    std::vector<std::string> Reports() {
        // The sink's dump is read back from the log: the last line is parsed from its first brace
        // on. So nothing may log between the dump and the parsing, and a last line without a brace
        // makes substr throw.
        Step();
        Engine::FindInScene<DebugAnalyticsSink>()->DumpStats();
        const nlohmann::json dump = nlohmann::json::parse(LogLines().back().substr(LogLines().back().find('{')));
        std::vector<std::string> reports;
        for (const nlohmann::json& event : dump["Events"]) {
            if (event.dump().find("device_mute_changed") != std::string::npos) reports.push_back(event.dump());
        }
        return reports;
    }
};

TEST_F(DeviceMuteTest, AFlappingSwitchIsReportedOnceWhenItHasSettled) {
    StartGame();
    Advance(1.5);
    EXPECT_TRUE(Reports().empty());
    ASSERT_TRUE(Engine::FindInScene<MusicManager>()->SystemMute().has_value());

    Engine::AudioEngine::Instance().SetDeviceMuted(true);
    Advance(1);
    Engine::AudioEngine::Instance().SetDeviceMuted(false);
    Advance(1);
    Engine::AudioEngine::Instance().SetDeviceMuted(true);
    Advance(1.5);
    EXPECT_TRUE(Reports().empty());
    Advance(1);
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("True"), std::string::npos) << reports[0];
    Advance(5);
    EXPECT_TRUE(Reports().empty());
}

} // namespace
} // namespace Client
