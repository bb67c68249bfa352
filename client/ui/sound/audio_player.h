// How views play sound effects: by tag, never by file.
#pragma once

#include <vector>

#include "client/ui/sound/audio_tags.h"

namespace GameLogic {
struct ItemDefinition;
}

namespace Client {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual bool MusicOn() const = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual bool SfxOn() const = 0;
    virtual void SetSfxOn(bool on) = 0;
    virtual std::vector<AudioTags> AllAudioTags() const = 0;

    virtual void PlayOneShot(AudioTags tag) = 0;
    /// For an item that was collected from the board; some kinds have no sound.
    virtual void PlayPossibleCollectSound(const GameLogic::ItemDefinition& collected) = 0;
    /// Boxes that open in one frame make one sound, whose size follows their number.
    virtual void PlayBoxMultiDelayBasedOnCallAmounts() = 0;

    // Each screen has a mix of its own.
    virtual void GoToMergeBoardSnapshot() = 0;
    virtual void GoBackFromMergeBoardSnapshot() = 0;
    virtual void GoFromMapToSilentAndBack() = 0;
    virtual void GoToDialogueSnapshot() = 0;
    virtual void GoBackFromDialogueSnapshot() = 0;
    virtual void PlayGardenAmbienceForeverLooping() = 0;
};

/// The player that views and menu states use. Never null: it is a silent one until another is set.
IAudioPlayer* SharedAudioPlayer();
/// Null goes back to silence, which a player must do before it ends.
void SetSharedAudioPlayer(IAudioPlayer* player);

namespace AudioExtensions {

/// Does nothing without a player.
void Click(IAudioPlayer* player);
void RewardCollected(IAudioPlayer& player);
void LevelUpAvailable(IAudioPlayer& player);

} // namespace AudioExtensions
} // namespace Client
