// The names of all sound effects. Audio collections store the numbers, so each name keeps its own.
#pragma once

#include "sdk/core/enum.h"

namespace Client {

// Gives each sound effect a fixed number, written out so that a name's place in the list does not
// decide its value. Stored collections refer to these numbers: renumbering SfxMerge01 from 11
// would make stored data with 11 point to another sound. The numbers run from 0 to 55 without a
// gap, so a new name takes 56 at the end, even when it belongs with an earlier group, as
// SfxHotSpotTrim does with 29.
VANT_ENUM(AudioTags, SfxButtonClick01 = 0, SfxButtonClick02 = 1, SfxChime01 = 2, SfxHotSpotClearBranches = 3, SfxHotSpotFinishOrdinary = 4, SfxHotSpotFinishSpecial = 5, SfxHotSpotSawWood = 6, SfxHotSpotClearStone = 7, SfxHotSpotClearWood = 8, SfxHotSpotDig = 9, SfxHotSpotRake = 10, SfxMerge01 = 11, SfxMerge02 = 12, SfxMerge03 = 13, SfxMerge04 = 14, SfxMerge05 = 15, SfxMerge06 = 16, SfxMerge07 = 17, SfxMerge08 = 18, SfxMergeBox01 = 19, SfxMergeBoxMulti01 = 20, SfxMergeBoxMulti02 = 21, SfxMergeSpawnAuto = 22, SfxMergeSpawnManual = 23, SfxOpenDoorOld = 24, SfxTransitionMergeClose = 25, SfxTransitionMergeOpen = 26, SfxUnlock = 27, SfxMergeSweep = 28, SfxHotSpotTrim = 29, AmbienceGarden = 30, SfxHotspotPlant = 31, SfxMergeBreakGlass = 32, SfxMergeSpecialCoins01 = 33, SfxHotSpotChopWood = 34, SfxMergeCollectCoins = 35, SfxMergeCollectEnergy = 36, SfxMergeCollectExperience = 37, SfxHotSpotFinishTiki01 = 38, SfxHotSpotFinishTiki02 = 39, SfxMergeBubbleBreak = 40, SfxMergeBubbleOpen = 41, SfxMergeBubbleSpawn = 42, SfxMergeActivateTeslaCoil = 43, SfxMergeActivateTimeSkip = 44, SfxMergeCollectDiamond = 45, DialogueResolve = 46, DialogueReveal = 47, DialogueSurprise = 48, SfxLevelUp = 49, SfxLevelUpAvailable = 50, SfxLevelUpRewardCounter = 51, SfxMergeCreateSpawner = 52, SfxMergeTaskItemComplete = 53, SfxCharacterClap = 54, SfxDoorThump = 55);

} // namespace Client
