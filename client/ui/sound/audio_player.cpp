/*
 * Gives views one shared place to get the audio player from, with a silent player standing in
 * while none is set. The shared pointer is not owned, so whoever sets a player keeps it alive and
 * takes it back.
 */
#include "client/ui/sound/audio_player.h"

#include "client/ui/sound/audio_stub.h"
#include "engine/app/service.h"

namespace Client {
namespace {

struct SharedAudio {
    // Switches set on the silent player stay with it and are not passed to a player set later.
    AudioStub Silence;
    IAudioPlayer* Player = nullptr;
};

} // namespace

IAudioPlayer* SharedAudioPlayer() {
    auto& shared = Engine::Service<SharedAudio>();
    return shared.Player ? shared.Player : &shared.Silence;
}

void SetSharedAudioPlayer(IAudioPlayer* player) {
    Engine::Service<SharedAudio>().Player = player;
}

void AudioExtensions::Click(IAudioPlayer* player) {
    if (player) player->PlayOneShot(AudioTags::SfxButtonClick01);
}

void AudioExtensions::RewardCollected(IAudioPlayer& player) {
    player.PlayOneShot(AudioTags::SfxChime01);
}

void AudioExtensions::LevelUpAvailable(IAudioPlayer& player) {
    player.PlayOneShot(AudioTags::SfxLevelUpAvailable);
}

} // namespace Client
