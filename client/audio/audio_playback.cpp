/*
 * Ties the audio collections below the player's object to the calls that play sounds by tag.
 * `Awake` gathers the collections and their channels, builds the lookups from tag to channel and
 * to mixer, and then publishes the player; one-shots, ambience and snapshot changes go through
 * those lookups. The settings live in the player model and are changed by actions, after which
 * listeners are told and the ambience is started or stopped. `OnDestroy` drops the subscriptions
 * and withdraws the player.
 */
#include "client/audio/audio_playback.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/audio/audio_collection.h"
#include "client/audio/audio_skeleton_event_handler.h"
#include "client/audio/common_audio_settings.h"
#include "client/audio/music/music_events.h"
#include "client/ui/animation/view_sounds.h"
#include "engine/app/service.h"
#include "engine/scene/lookup.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/board/item_kinds.h"
#include "logic/player/game_settings.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using GameLogic::GameFeatureId;
using Vantor::CLog;
using namespace CommonAudioSettings;

namespace {

// Held by the engine's service store rather than by the component; the pointer is not owning, and
// is null before a player wakes and after it is destroyed.
struct SingletonSlot {
    AudioPlayback* Player = nullptr;
};

// False without a session, in which case the ambience follows the music switch.
bool MusicFeatureEnabled() {
    const GameLogic::PlayerModel* player = AudioPlayback::Player();
    return player && GameLogic::PlayerExtensions::FeatureEnabled(*player, GameFeatureId::Music);
}

} // namespace

AudioPlayback* AudioPlayback::Singleton() {
    return Engine::Service<SingletonSlot>().Player;
}

GameLogic::PlayerModel* AudioPlayback::Player() {
    return VantorClient::PlayerModel().Get();
}

bool AudioPlayback::GetMusicOn() const {
    const GameLogic::PlayerModel* player = Player();
    return player && player->GameSettings->GetMusicOn();
}

bool AudioPlayback::GetSoundEffectsOn() const {
    const GameLogic::PlayerModel* player = Player();
    return player && player->GameSettings->GetSoundEffectsOn();
}

// The action comes first because `AmbienceWanted` reads the setting that it changes. Without a
// session nothing is stored, but the listeners are still told. The ambience is touched only when
// it follows this switch, that is, when the music feature is enabled.
void AudioPlayback::SetSoundEffectsOn(bool on) {
    if (Player()) StaticActionExecutor::Instance().ExecuteAction(GameLogic::GameSettingsSetSoundEffectsOn(on));
    RaiseMusicEvent(MusicEvents::Instance().onSfxStateChanged, on);
    if (MusicFeatureEnabled()) StartOrStopAmbience();
}

void AudioPlayback::SetMusicOn(bool on) {
    if (Player()) StaticActionExecutor::Instance().ExecuteAction(GameLogic::GameSettingsSetMusicOn(on));
    RaiseMusicEvent(MusicEvents::Instance().onMusicStateChanged, on);
    // The reverse of the condition in `SetSoundEffectsOn`: the music switch governs the ambience
    // only where the music feature is off.
    if (!MusicFeatureEnabled()) StartOrStopAmbience();
}

void AudioPlayback::Awake() {
    _collections = Engine::GetComponentsInChildren<AudioCollection>(this, Engine::Search::All);
    _audioSources.clear();
    // Both vectors share their indices, which the two dictionary builders rely on. `Channel` also
    // routes the output, so this must come before the mixers are read.
    for (AudioCollection* collection : _collections) _audioSources.push_back(&collection->Channel());
    BuildTagToClipAndSourceDictionary();
    BuildTagToMixerDictionary();

    // Published only once the lookups are complete, so that whoever finds the player can already
    // play tags.
    Engine::Service<SingletonSlot>().Player = this;
    SetSharedAudioPlayer(this);
    ViewSounds& sounds = ViewSounds::Instance();
    _viewSounds.push_back(sounds.SkeletonEvent.Subscribe(
        [this](const std::string& name) { AudioSkeletonEventHandler::HandleAudioEvent(this, name); }));
    _viewSounds.push_back(sounds.ButtonClick.Subscribe([this] { AudioExtensions::Click(this); }));
}

void AudioPlayback::OnDestroy() {
    // The callbacks capture this object, so they go first.
    _viewSounds.clear();
    // The comparison matters when another player has woken since: its registration must survive
    // the end of this one.
    if (Singleton() == this) Engine::Service<SingletonSlot>().Player = nullptr;
    if (SharedAudioPlayer() == this) SetSharedAudioPlayer(nullptr);
}

void AudioPlayback::BuildTagToClipAndSourceDictionary() {
    _tagsClipsAndSources.clear();
    _allAudioTags.clear();
    for (std::size_t index = 0; index < _collections.size(); ++index) {
        for (const AudioCollectionEntry& entry : _collections[index]->Collection()) {
            // The first collection that lists a tag keeps it, and later ones are logged and
            // skipped, so `_allAudioTags` holds no duplicates.
            if (_tagsClipsAndSources.contains(entry.audioTag)) {
                CLog::Error("Audio tag: {0} is defined in multiple places!", Vantor::EnumToString(entry.audioTag));
                continue;
            }
            _tagsClipsAndSources[entry.audioTag] = {_collections[index], _audioSources[index]};
            _allAudioTags.push_back(entry.audioTag);
        }
    }
}

void AudioPlayback::BuildTagToMixerDictionary() {
    _tagsToMixer.clear();
    for (std::size_t index = 0; index < _collections.size(); ++index) {
        const Engine::AudioOutputGroup& output = _audioSources[index]->Output;
        // Tags of a collection without a mixer can still be played, but `MixerOf` returns null for
        // them unless another collection supplies one.
        if (!output.Mixer) {
            CLog::Error("Audio collection{0} is missing the Mixer!", Engine::NameOf(_collections[index]->Object()));
            continue;
        }
        for (const AudioCollectionEntry& entry : _collections[index]->Collection()) {
            // `emplace` leaves an existing entry alone, so the first mixer found for a tag stays.
            _tagsToMixer.emplace(entry.audioTag, output.Mixer);
        }
    }
}

Engine::AudioChannel* AudioPlayback::ChannelOf(AudioTags tag) const {
    const auto found = _tagsClipsAndSources.find(tag);
    return found == _tagsClipsAndSources.end() ? nullptr : found->second.Source;
}

std::shared_ptr<Engine::AudioMixer> AudioPlayback::MixerOf(AudioTags tag) const {
    const auto found = _tagsToMixer.find(tag);
    return found == _tagsToMixer.end() ? nullptr : found->second;
}

// `Played` is raised only after the switch, the tag and the clip have all passed, so listeners
// hear nothing of a sound that was suppressed or missing. `GetClip` logs a missing clip itself.
void AudioPlayback::PlayOneShot(AudioTags tag) {
    if (!GetSoundEffectsOn()) return;

    const auto found = _tagsClipsAndSources.find(tag);
    if (found == _tagsClipsAndSources.end()) {
        CLog::Error("Cannot play {0}: no audio collection has it.", Vantor::EnumToString(tag));
        return;
    }
    auto clip = found->second.Collection->GetClip(tag);
    if (!clip) return;
    found->second.Source->PlayOneShot(std::move(clip));
    Played.Invoke(tag);
}

void AudioPlayback::PlayPossibleCollectSound(const GameLogic::ItemDefinition& collected) {
    PlayPossibleCollectSound(&collected);
}

void AudioPlayback::PlayPossibleCollectSound(const GameLogic::ItemDefinition* collected) {
    using namespace GameLogic;
    if (!collected) {
        CLog::Warning("Cannot play collect sound since collectedItemDefinition is null!");
        return;
    }

    // The first kind that matches decides.
    constexpr std::pair<bool (*)(Vantor::Ptr<const ItemDefinition>), AudioTags> kinds[] = {
        {&IsCoinItem, AudioTags::SfxMergeCollectCoins},
        {&IsEnergyItem, AudioTags::SfxMergeCollectEnergy},
        {&IsExperienceItem, AudioTags::SfxMergeCollectExperience},
        {&IsDiamondItem, AudioTags::SfxMergeCollectDiamond},
        {&IsBoosterItem, AudioTags::SfxMergeActivateTeslaCoil},
        {&IsEventProgressItem, AudioTags::SfxMergeCollectExperience},
    };
    // An item that matches no kind plays nothing and logs nothing. An item that is both a coin and
    // an energy item would get the coin sound, so the order of the table matters.
    for (const auto& [isKind, tag] : kinds) {
        if (isKind(collected)) {
            PlayOneShot(tag);
            return;
        }
    }
}

// Only the first call of a batch starts the routine; further calls before it resumes just raise
// the count, so that many boxes make one sound.
void AudioPlayback::PlayBoxMultiDelayBasedOnCallAmounts() {
    ++_boxCalls;
    if (_boxCallInited) return;

    _boxCallInited = true;
    StartRoutine(PlayBoxAudioDelayed());
}

Engine::Routine AudioPlayback::PlayBoxAudioDelayed() {
    co_await Engine::NextFrame();
    // One call gives the single sound, two or three give the first multi sound, and four or more
    // the second.
    const AudioTags tag = _boxCalls >= 4   ? AudioTags::SfxMergeBoxMulti02
                          : _boxCalls >= 2 ? AudioTags::SfxMergeBoxMulti01
                                           : AudioTags::SfxMergeBox01;
    // Reset before playing, so that a call made by a `Played` listener opens a new batch instead
    // of being lost.
    _boxCalls = 0;
    _boxCallInited = false;
    PlayOneShot(tag);
}

void AudioPlayback::FadeToSnapshot(const std::string& snapshot, float fadeTime) {
    // The mixer is reached through one fixed tag, so the screen mixes work only if a collection
    // with a mixer lists `SfxMerge01`. Otherwise the error is logged and the mix stays unchanged.
    const std::shared_ptr<Engine::AudioMixer> mixer = MixerOf(AudioTags::SfxMerge01);
    if (!mixer || !mixer->TransitionToSnapshot(snapshot, fadeTime)) {
        CLog::Error("The mixer of {0} has no snapshot '{1}'.", Vantor::EnumToString(AudioTags::SfxMerge01), snapshot);
    }
}

void AudioPlayback::GoToMergeBoardSnapshot() {
    // True announces the merge board; both ways back to the map announce false.
    RaiseMusicEvent(MusicEvents::Instance().onGameStateChanged, true);
    FadeToSnapshot(mergeScreenSnapshot, mergeBoardTransitionTime);
}

void AudioPlayback::GoBackFromMergeBoardSnapshot() {
    RaiseMusicEvent(MusicEvents::Instance().onGameStateChanged, false);
    FadeToSnapshot(mapScreenSnapshot, mergeBoardTransitionTime);
}

// Entering a dialogue changes the mix alone, and no music event is raised.
void AudioPlayback::GoToDialogueSnapshot() {
    FadeToSnapshot(mapDialogueSnapshot, dialogueTransitionTime);
}

void AudioPlayback::GoBackFromDialogueSnapshot() {
    RaiseMusicEvent(MusicEvents::Instance().onGameStateChanged, false);
    FadeToSnapshot(mapScreenSnapshot, dialogueTransitionTime);
}

void AudioPlayback::GoFromMapToSilentAndBack() {
    // The silent mix has to be requested before the routine, whose fade back to the map starts on
    // a later frame.
    FadeToSnapshot(silenceSoundsSnapshot, instantTransitionTime);
    StartRoutine(TransitionToMapScreenAfterTwoFrameWait());
}

// Despite its name it waits one frame, which is all that the board's first set-up needs.
Engine::Routine AudioPlayback::TransitionToMapScreenAfterTwoFrameWait() {
    co_await Engine::NextFrame();
    FadeToSnapshot(mapScreenSnapshot, mergeBoardTransitionTime);
}

// With the music feature on and sound effects off this is false, even if the music switch is on.
bool AudioPlayback::AmbienceWanted() const {
    return MusicFeatureEnabled() ? GetSoundEffectsOn() : GetMusicOn();
}

// Sets neither loop nor clip, which `PlayGardenAmbienceForeverLooping` prepares. A scene without
// the ambience tag is no error here, since this runs at changes of the switches.
void AudioPlayback::StartOrStopAmbience() {
    Engine::AudioChannel* ambience = ChannelOf(AudioTags::AmbienceGarden);
    if (!ambience) return;

    if (!AmbienceWanted()) {
        ambience->Stop();
    } else if (!ambience->IsPlaying()) {
        // Reached only when the channel is silent, so a running ambience is not restarted.
        ambience->Play();
    }
}

void AudioPlayback::PlayGardenAmbienceForeverLooping() {
    Engine::AudioChannel* ambience = ChannelOf(AudioTags::AmbienceGarden);
    if (!ambience) {
        CLog::Error("Cannot play {0}: no audio collection has it.", Vantor::EnumToString(AudioTags::AmbienceGarden));
        return;
    }

    // Loop and clip are set even when the ambience is not wanted now, so that switching it on
    // later can simply start the channel.
    ambience->Loop = true;
    // A clip already on the channel is kept. `at` cannot throw here, because `ChannelOf` has just
    // found the tag in the same map.
    if (!ambience->Clip)
        ambience->Clip =
            _tagsClipsAndSources.at(AudioTags::AmbienceGarden).Collection->GetClip(AudioTags::AmbienceGarden);
    if (AmbienceWanted() && !ambience->IsPlaying()) ambience->Play();
}

// The tag only selects the mixer; the value is set on the mixer itself and not on that one sound.
void AudioPlayback::SetMixerSetting(AudioTags audioTag, const std::string& paramName, float paramValue) {
    const std::shared_ptr<Engine::AudioMixer> mixer = MixerOf(audioTag);
    if (!mixer || !mixer->SetFloat(paramName, paramValue)) {
        CLog::Error("The mixer of {0} exposes no '{1}'.", Vantor::EnumToString(audioTag), paramName);
    }
}

// Stricter than `AudioPlayback::GetSoundEffectsOn`, which does not ask for the music feature.
bool AudioExtensions::SoundEffectsOn(const GameLogic::PlayerModel* playerModel) {
    return playerModel && GameLogic::PlayerExtensions::FeatureEnabled(*playerModel, GameFeatureId::Music) &&
           playerModel->GameSettings->GetSoundEffectsOn();
}

} // namespace Client
