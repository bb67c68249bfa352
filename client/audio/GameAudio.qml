import QtQuick
import Client

// The game's sound: the effects by tag, each collection on a channel of its own, and the music.
Item {
    objectName: "GameAudio"

    AudioPlayback {}

    Item {
        objectName: "BoardSounds"
        // The mixer of the first merge sound is the one that moves between the screens' mixes.
        AudioCollection {
            mixer: "SoundEffects"
            group: "Board"
            tags: ["SfxMerge01", "SfxMerge02", "SfxMerge03", "SfxMerge04", "SfxMerge05", "SfxMerge06", "SfxMerge07",
                "SfxMerge08", "SfxMergeBox01", "SfxMergeBoxMulti01", "SfxMergeBoxMulti02", "SfxMergeSpawnAuto",
                "SfxMergeSpawnManual", "SfxMergeSweep", "SfxMergeBreakGlass", "SfxMergeSpecialCoins01",
                "SfxMergeCollectCoins", "SfxMergeCollectEnergy", "SfxMergeCollectExperience", "SfxMergeCollectDiamond",
                "SfxMergeBubbleBreak", "SfxMergeBubbleOpen", "SfxMergeBubbleSpawn", "SfxMergeActivateTeslaCoil",
                "SfxMergeActivateTimeSkip", "SfxMergeCreateSpawner", "SfxMergeTaskItemComplete",
                "SfxTransitionMergeClose", "SfxTransitionMergeOpen"]
        }
    }
    Item {
        objectName: "InterfaceSounds"
        AudioCollection {
            mixer: "SoundEffects"
            group: "Interface"
            tags: ["SfxButtonClick01", "SfxButtonClick02", "SfxChime01", "SfxLevelUp", "SfxLevelUpAvailable",
                "SfxLevelUpRewardCounter"]
        }
    }
    Item {
        objectName: "MapSounds"
        AudioCollection {
            mixer: "SoundEffects"
            group: "Map"
            tags: ["SfxHotSpotClearBranches", "SfxHotSpotFinishOrdinary", "SfxHotSpotFinishSpecial", "SfxHotSpotSawWood",
                "SfxHotSpotClearStone", "SfxHotSpotClearWood", "SfxHotSpotDig", "SfxHotSpotRake", "SfxHotSpotTrim",
                "SfxHotspotPlant", "SfxHotSpotChopWood", "SfxHotSpotFinishTiki01", "SfxHotSpotFinishTiki02",
                "SfxOpenDoorOld", "SfxUnlock", "SfxCharacterClap", "SfxDoorThump"]
        }
    }
    Item {
        objectName: "DialogueSounds"
        AudioCollection {
            mixer: "SoundEffects"
            group: "Dialogue"
            tags: ["DialogueResolve", "DialogueReveal", "DialogueSurprise"]
        }
    }
    Item {
        objectName: "Ambience"
        AudioCollection { mixer: "SoundEffects"; group: "Ambience"; tags: ["AmbienceGarden"] }
    }

    MusicManager {}
}
