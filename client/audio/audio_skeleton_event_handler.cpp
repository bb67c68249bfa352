/*
 * Translates the event names of skeleton animations into sounds. Most names map straight to a tag,
 * while three lead to a choice made from context: the last merge level, the last completion tool,
 * or the number of box sounds in a frame. The level and the tool are remembered between calls, so
 * game code has to set them before the animation raises its event.
 */
#include "client/audio/audio_skeleton_event_handler.h"

#include <array>
#include <string_view>

#include "client/audio/completion_tool.h"
#include "client/audio/item_to_merge_goal_audio.h"
#include "client/ui/sound/audio_player.h"
#include "engine/app/service.h"
#include "sdk/core/logging/clog.h"

namespace Client::AudioSkeletonEventHandler {
namespace {

// Starts at 1, so a merge event that comes before any level was set plays the first merge sound.
struct Remembered {
    int32_t LastMergeLevel = 1;
};

// Names are compared whole, including the ending. Two of them, `SfxMergeSpawn01.wav` and
// `SfxMergeSpawnAuto.wav`, share a tag. The array's size has to grow with the rows, or it will not
// compile.
constexpr std::array<std::pair<std::string_view, AudioTags>, 15> OneShots{{
    {"SfxButtonClick01.wav", AudioTags::SfxButtonClick01},
    {"SfxCharacterClap.wav", AudioTags::SfxCharacterClap},
    {"SfxDoorThump.wav", AudioTags::SfxDoorThump},
    {"SfxHotSpotFinishOrdinary.wav", AudioTags::SfxHotSpotFinishOrdinary},
    {"SfxLevelUp.wav", AudioTags::SfxLevelUp},
    {"SfxLevelUpRewardCounter.wav", AudioTags::SfxLevelUpRewardCounter},
    {"SfxMergeBubbleBreak.wav", AudioTags::SfxMergeBubbleBreak},
    {"SfxMergeBubbleSpawn.wav", AudioTags::SfxMergeBubbleSpawn},
    {"SfxMergeSpawn01.wav", AudioTags::SfxMergeSpawnAuto},
    {"SfxMergeSpawnAuto.wav", AudioTags::SfxMergeSpawnAuto},
    {"SfxMergeSpawnManual.wav", AudioTags::SfxMergeSpawnManual},
    {"SfxOpenDoorOld.wav", AudioTags::SfxOpenDoorOld},
    {"SfxTransitionMergeClose.wav", AudioTags::SfxTransitionMergeClose},
    {"SfxTransitionMergeOpen.wav", AudioTags::SfxTransitionMergeOpen},
    {"SfxUnlock.wav", AudioTags::SfxUnlock},
}};

} // namespace

void HandleAudioEvent(IAudioPlayer* audioPlayer, const std::string& trackName) {
    if (!audioPlayer || trackName.empty()) return;

    for (const auto& [name, tag] : OneShots) {
        if (trackName == name) {
            audioPlayer->PlayOneShot(tag);
            return;
        }
    }
    // These names are not in the table because their sound depends on state. A name that matches
    // nothing is ignored without a log entry.
    if (trackName == "SfxMerge") {
        MergeSoundPlayPerLevel(*audioPlayer);
    } else if (trackName == "SfxHotspotClearMaterial") {
        PlayMergeGoalCompletedBasedOnMaterial(*audioPlayer);
    } else if (trackName == "SfxMergeBox01.wav") {
        audioPlayer->PlayBoxMultiDelayBasedOnCallAmounts();
    }
}

void MergeSoundPlayPerLevel(IAudioPlayer& audioPlayer) {
    // Levels 1 and 2 share the first sound; the table then climbs a sound a level up to the eighth.
    const int32_t level = LastMergeLevel();
    // Stays in force for levels above 8, and also for those below 1.
    AudioTags tag = AudioTags::SfxMerge08;
    if (level >= 1 && level <= 2) {
        tag = AudioTags::SfxMerge01;
    } else if (level >= 3 && level <= 8) {
        // Relies on the merge tags being consecutive in the enum: level 3 adds 0 to `SfxMerge02`,
        // level 5 adds 2 and level 8 adds 5.
        tag = static_cast<AudioTags>(static_cast<int>(AudioTags::SfxMerge02) + (level - 3));
    }
    audioPlayer.PlayOneShot(tag);
}

void PlayMergeGoalCompletedBasedOnMaterial(IAudioPlayer& audioPlayer) {
    const GameLogic::ItemType tool = LastCompletionTool();
    if (const auto sound = ItemToMergeGoalAudio::Find(tool)) {
        audioPlayer.PlayOneShot(*sound);
    } else if (tool != GameLogic::ItemType::None) {
        // `None` means that no tool is remembered, so it stays silent; only a real tool without a
        // sound is worth a warning.
        Vantor::CLog::Warning("Missing audio definition for tool: {0}", Vantor::EnumToString(tool));
    }
}

void SetLastItemMergeLevel(int32_t level) {
    // The level stays until the next call, so repeated merge events without a new level repeat the
    // same sound.
    Engine::Service<Remembered>().LastMergeLevel = level;
}

int32_t LastMergeLevel() {
    return Engine::Service<Remembered>().LastMergeLevel;
}

void SetLastMergeGoalCompletionTool(GameLogic::ItemType itemType) {
    LastMergeGoalCompletionTool::Set(itemType);
}

GameLogic::ItemType LastCompletionTool() {
    return LastMergeGoalCompletionTool::Get();
}

} // namespace Client::AudioSkeletonEventHandler
