// The one sound-effect player of the running scene. It plays tags as one-shots while the player's sound switch is on,
// keeps the garden's ambience looping, counts box sounds that come together, moves the mixer between the screens'
// mixes and owns the two audio switches. Its collections are the `AudioCollection`s on its object and below it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/ui/sound/audio_player.h"
#include "client/ui/sound/audio_settings.h"
#include "engine/audio/audio_channel.h"
#include "engine/scene/component.h"
#include "logic/actions/actions_executor.h"
#include "sdk/core/events/event.h"
#include "sdk/core/events/subscription.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

class AudioCollection;

class AudioPlayback : public Engine::Component, public IAudioPlayer, public IAudioSettings {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The player of the running scene, or null while there is none.
    static AudioPlayback* Singleton();

    bool MusicOn() const override { return GetMusicOn(); }
    void SetMusicOn(bool on) override;
    bool SfxOn() const override { return GetSoundEffectsOn(); }
    void SetSfxOn(bool on) override { SetSoundEffectsOn(on); }
    bool GetMusicOn() const;
    bool GetSoundEffectsOn() const;
    void SetSoundEffectsOn(bool on);
    std::vector<AudioTags> AllAudioTags() const override { return _allAudioTags; }

    void PlayOneShot(AudioTags tag) override;
    void PlayPossibleCollectSound(const GameLogic::ItemDefinition& collected) override;
    /// With no definition: a warning, and no sound.
    void PlayPossibleCollectSound(const GameLogic::ItemDefinition* collected);
    void PlayBoxMultiDelayBasedOnCallAmounts() override;

    void GoToMergeBoardSnapshot() override;
    void GoBackFromMergeBoardSnapshot() override;
    void GoFromMapToSilentAndBack() override;
    void GoToDialogueSnapshot() override;
    void GoBackFromDialogueSnapshot() override;
    void PlayGardenAmbienceForeverLooping() override;

    void SetMixerSetting(AudioTags audioTag, const std::string& paramName, float paramValue) override;
    void FadeToSnapshot(const std::string& snapshot, float fadeTime);

    /// Every one-shot that starts to sound, by its tag.
    Vantor::Event<AudioTags> Played;

    /// Null while there is no session.
    static GameLogic::PlayerModel* Player();
    /// The channel that plays the tag, or null for a tag that no collection has.
    Engine::AudioChannel* ChannelOf(AudioTags tag) const;
    std::shared_ptr<Engine::AudioMixer> MixerOf(AudioTags tag) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ClipAndSource {
        const AudioCollection* Collection = nullptr;
        Engine::AudioChannel* Source = nullptr;
    };

    void BuildTagToClipAndSourceDictionary();
    void BuildTagToMixerDictionary();
    /// The ambience counts as a sound effect where the game has music, and stands in for the music where it has none.
    bool AmbienceWanted() const;
    void StartOrStopAmbience();
    Engine::Routine PlayBoxAudioDelayed();
    Engine::Routine TransitionToMapScreenAfterTwoFrameWait();

    std::vector<AudioCollection*> _collections;
    std::vector<Engine::AudioChannel*> _audioSources;
    std::map<AudioTags, ClipAndSource> _tagsClipsAndSources;
    std::map<AudioTags, std::shared_ptr<Engine::AudioMixer>> _tagsToMixer;
    std::vector<AudioTags> _allAudioTags;
    int32_t _boxCalls = 0;
    bool _boxCallInited = false;
    std::vector<Vantor::Subscription> _viewSounds;
};

namespace AudioExtensions {

/// False without a player model; otherwise whether the game has music and the player's sound effects are on.
bool SoundEffectsOn(const GameLogic::PlayerModel* playerModel);

} // namespace AudioExtensions
} // namespace Client
