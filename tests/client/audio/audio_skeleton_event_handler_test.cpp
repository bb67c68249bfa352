/*
 * Checks which sound an animation event plays and how volume levels reach the mixers. Event names
 * go through the handler to a recording stub; some depend on the merge level or tool that was set
 * last, which the handler keeps statically between calls. The volume tests go from the slider or
 * the stored preferences to the mixer, which holds the level in decibels.
 */
#include "client/audio/audio_skeleton_event_handler.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "client/audio/game_mixers.h"
#include "client/audio/set_volume.h"
#include "client/ui/sound/audio_stub.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using GameLogic::ItemType;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps one-shot tags in the order played and counts the box sound apart, because that one arrives
// through a call of its own.
class Recorder : public AudioStub {
public:
    void PlayOneShot(AudioTags tag) override { Played.push_back(tag); }
    void PlayBoxMultiDelayBasedOnCallAmounts() override { ++BoxCalls; }

    std::vector<AudioTags> Played;
    int BoxCalls = 0;
};

class AnimationSoundsTest : public ViewTest {
protected:
    // A new recorder for each event, so the result holds only what this one event played.
    std::vector<AudioTags> Hear(const std::string& eventName) {
        Recorder recorder;
        AudioSkeletonEventHandler::HandleAudioEvent(&recorder, eventName);
        return recorder.Played;
    }
};

TEST_F(AnimationSoundsTest, EventNamesStandForTheirSoundsExactly) {
    EXPECT_THAT(Hear("SfxButtonClick01.wav"), ElementsAre(AudioTags::SfxButtonClick01));
    EXPECT_THAT(Hear("SfxMergeSpawn01.wav"), ElementsAre(AudioTags::SfxMergeSpawnAuto));
    EXPECT_THAT(Hear("SfxMergeSpawnAuto.wav"), ElementsAre(AudioTags::SfxMergeSpawnAuto));
    EXPECT_THAT(Hear("SfxUnlock.wav"), ElementsAre(AudioTags::SfxUnlock));
    // The match is exact in case and ending, and an unknown name plays nothing.
    for (const char* other : {"sfxunlock.wav", "SfxUnlock", "SfxUnlock.wav.wav", "SfxMerge.wav", "", "Appear"}) {
        EXPECT_THAT(Hear(other), IsEmpty()) << other;
    }

    Recorder recorder;
    AudioSkeletonEventHandler::HandleAudioEvent(&recorder, "SfxMergeBox01.wav");
    EXPECT_EQ(recorder.BoxCalls, 1);
    EXPECT_THAT(recorder.Played, IsEmpty());
    // Without an audio object the event must pass without a crash.
    AudioSkeletonEventHandler::HandleAudioEvent(nullptr, "SfxUnlock.wav");
}

TEST_F(AnimationSoundsTest, TheMergeSoundFollowsTheLevelOfTheLastMerge) {
    EXPECT_THAT(Hear("SfxMerge"), ElementsAre(AudioTags::SfxMerge01));

    // From level 2 on the sound is one below the level, so 4 plays SfxMerge03, up to SfxMerge08
    // from level 9. Level 1 shares the first sound, while 0 and negative levels get the last.
    const std::pair<int32_t, AudioTags> levels[] = {
        {1, AudioTags::SfxMerge01},  {2, AudioTags::SfxMerge01},  {3, AudioTags::SfxMerge02},
        {4, AudioTags::SfxMerge03},  {7, AudioTags::SfxMerge06},  {8, AudioTags::SfxMerge07},
        {9, AudioTags::SfxMerge08},  {12, AudioTags::SfxMerge08}, {0, AudioTags::SfxMerge08},
        {-3, AudioTags::SfxMerge08},
    };
    for (const auto& [level, tag] : levels) {
        AudioSkeletonEventHandler::SetLastItemMergeLevel(level);
        EXPECT_THAT(Hear("SfxMerge"), ElementsAre(tag)) << level;
    }
}

TEST_F(AnimationSoundsTest, AClearedMergeGoalSoundsLikeItsTool) {
    AudioSkeletonEventHandler::SetLastMergeGoalCompletionTool(ItemType::GardenTools_11);
    EXPECT_THAT(Hear("SfxHotspotClearMaterial"), ElementsAre(AudioTags::SfxHotSpotDig));
    AudioSkeletonEventHandler::SetLastMergeGoalCompletionTool(ItemType::OrangeFlower_06);
    EXPECT_THAT(Hear("SfxHotspotClearMaterial"), ElementsAre(AudioTags::SfxHotspotPlant));

    // After an area's unlock the clearing is silent, and says nothing.
    AudioSkeletonEventHandler::SetLastMergeGoalCompletionTool(ItemType::None);
    EXPECT_THAT(Hear("SfxHotspotClearMaterial"), IsEmpty());
    EXPECT_THAT(LogWarnings(), IsEmpty());

    // A tool without a sound is silent as well, but unlike None it warns, and does so on each
    // event: two events, two lines.
    AudioSkeletonEventHandler::SetLastMergeGoalCompletionTool(ItemType::GardenTools_01);
    EXPECT_THAT(Hear("SfxHotspotClearMaterial"), IsEmpty());
    EXPECT_THAT(Hear("SfxHotspotClearMaterial"), IsEmpty());
    EXPECT_EQ(std::ranges::count_if(LogWarnings(),
                                    [](const std::string& line) {
                                        return line.find("Missing audio definition for tool: GardenTools_01") !=
                                               std::string::npos;
                                    }),
              2);
}

TEST_F(AnimationSoundsTest, TheVolumeSliderSetsTheOverallVolumeInDecibels) {
    Make("Item { SetVolume {} }");
    auto* slider = Engine::FindInScene<SetVolume>();
    ASSERT_TRUE(slider);
    const auto mixer = GameMixers::Get(GameMixers::SoundEffects);
    // Decibels are 20 times the base-10 logarithm of the level: 0.5 gives about -6.02 and 0.1
    // gives -20.
    for (const auto& [value, decibels] : {std::pair{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}}) {
        slider->SetLevel(value);
        EXPECT_NEAR(*mixer->GetFloat(GameMixers::OverallVolume), decibels, 0.001) << value;
    }
    // Zero has no finite value in decibels, so the resulting gain is checked instead.
    slider->SetLevel(0);
    EXPECT_EQ(mixer->GroupGain(mixer->FindGroup("Master")), 0);
}

TEST_F(AnimationSoundsTest, TheVolumeIsKeptAtOnceAndANewRunsMixerStartsThere) {
    Make("Item { SetVolume { mixer: \"Music\" } }");
    Engine::FindInScene<SetVolume>()->SetLevel(0.25f);
    // Written out at once, so that a run that is killed keeps it too.
    QFile file(QString::fromStdString(Engine::DataFolder() + "/Preferences.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_DOUBLE_EQ(QJsonDocument::fromJson(file.readAll()).object().value("Volume_Music").toDouble(), 0.25);

    // The mixers of the next run are made at the levels kept.
    Engine::Preferences::SetFloat("Volume_SoundEffects", 0.5f);
    // The mixer must not exist yet, because the stored level is read when it is made.
    ASSERT_FALSE(Engine::AudioEngine::Instance().FindMixer(GameMixers::SoundEffects));
    EXPECT_NEAR(*GameMixers::Get(GameMixers::SoundEffects)->GetFloat(GameMixers::OverallVolume), -6.0206f, 0.001);
    EXPECT_NEAR(*GameMixers::Get(GameMixers::Music)->GetFloat(GameMixers::OverallVolume), -12.0412f, 0.001);
}

// A kept silence starts silent, and a level beyond full, as a file edited by hand may hold, starts at full and no
// louder.
TEST_F(AnimationSoundsTest, AKeptSilenceStartsSilentAndALevelBeyondFullStartsAtFull) {
    Engine::Preferences::SetFloat("Volume_SoundEffects", 0);
    // Taken as it is, 5 would be about +14 dB. It has to start at 0 dB, which is full volume.
    Engine::Preferences::SetFloat("Volume_Music", 5);
    const auto effects = GameMixers::Get(GameMixers::SoundEffects);
    EXPECT_EQ(effects->GroupGain(effects->FindGroup("Master")), 0);
    EXPECT_NEAR(*GameMixers::Get(GameMixers::Music)->GetFloat(GameMixers::OverallVolume), 0, 0.001);
}

} // namespace
} // namespace Client
