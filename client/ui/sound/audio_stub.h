// The audio player of a screen without sound. It only remembers its two switches.
#pragma once

#include "client/ui/sound/audio_player.h"

namespace Client {

// Stands in for a player where there is no sound, so that callers need no check of their own. The
// play and snapshot calls do nothing, and the list of tags is empty. The music and effects
// switches start off and return what was last set, but they influence nothing else and last only
// as long as the object.
class AudioStub : public IAudioPlayer {
public:
    bool MusicOn() const override { return _musicOn; }
    void SetMusicOn(bool on) override { _musicOn = on; }
    bool SfxOn() const override { return _sfxOn; }
    void SetSfxOn(bool on) override { _sfxOn = on; }
    std::vector<AudioTags> AllAudioTags() const override { return {}; }

    void PlayOneShot(AudioTags) override {}
    void PlayPossibleCollectSound(const GameLogic::ItemDefinition&) override {}
    void PlayBoxMultiDelayBasedOnCallAmounts() override {}
    void GoToMergeBoardSnapshot() override {}
    void GoBackFromMergeBoardSnapshot() override {}
    void GoFromMapToSilentAndBack() override {}
    void GoToDialogueSnapshot() override {}
    void GoBackFromDialogueSnapshot() override {}
    void PlayGardenAmbienceForeverLooping() override {}

private:
    bool _musicOn = false;
    bool _sfxOn = false;
};

} // namespace Client
