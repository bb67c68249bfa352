import QtQuick
import Engine
import Client

// The main scene's pools. It stands first in the scene, so that it is awake before anybody borrows.
Item {
    component OneShot: Pool {
        id: pool
        prototype: EffectSkeleton { source: "one_shot_effects#" + pool.itemTag; statesFile: "one_shot_effect" }
    }
    component Looping: Pool {
        id: pool
        prototype: EffectSkeleton { source: "looping_effects#" + pool.itemTag; statesFile: "looping_effect" }
    }

    GameObjectPoolManager {
        undiscoveredItemTintColor: "#c9ab80"
        pools: [
            Pool { itemTag: "ItemRoot"; howManyAtStart: 63; prototype: BoardItemView {} },
            Pool {
                itemTag: "FogItem"
                howManyAtStart: 40
                prototype: CellSkeleton { source: "fog"; AnimationRunner { statesFile: "fog" } }
            },
            Pool {
                itemTag: "RewardSprite"
                prototype: Picture { id: icon; width: 140; height: 140; RewardSprite { rewardIcon: icon } }
            },
            Pool {
                itemTag: "FlyingReward"
                howManyAtStart: 6
                prototype: Item {
                    FlyingReward { holder: holder; scaleOutScale: 1.2; scaleInScale: 0.6; endOfJumpScale: 1.2 }
                    Item { id: holder; scale: 1.25 }
                }
            },

            OneShot { itemTag: "AutoSpawn" },
            OneShot { itemTag: "AutoSpawned" },
            OneShot { itemTag: "ManualSpawn"; howManyAtStart: 1 },
            OneShot { itemTag: "ManualSpawned"; howManyAtStart: 3 },
            OneShot { itemTag: "MergeCombine"; howManyAtStart: 1 },
            OneShot { itemTag: "MergeAppear"; howManyAtStart: 1 },
            OneShot { itemTag: "MergeOut"; howManyAtStart: 1 },
            OneShot { itemTag: "Select"; howManyAtStart: 1 },
            OneShot { itemTag: "Sell" },
            OneShot { itemTag: "Collect" },
            OneShot { itemTag: "TransformOut" },
            OneShot { itemTag: "TransformAppear" },
            OneShot { itemTag: "Decay" },
            OneShot { itemTag: "TimeSkip" },
            OneShot { itemTag: "TakenFromInventory" },
            OneShot { itemTag: "BubbleOpened" },
            OneShot { itemTag: "RemoveDust" },
            OneShot { itemTag: "LevelUp" },

            Looping { itemTag: "MergeHint"; howManyAtStart: 2 },
            Looping { itemTag: "TapHint" },
            Looping { itemTag: "ReadyToAutoSpawn" },
            Looping { itemTag: "MergeGoalItem" },
            Looping { itemTag: "ChestCanBeOpened" },
            Looping { itemTag: "OpeningChest" },
            Looping { itemTag: "ChestCanBeLooted" },
            Looping { itemTag: "InBubble" },
            Looping { itemTag: "Boosted" },
            Looping { itemTag: "OnCycleDelay" },
            Looping { itemTag: "DecayTimer" },
            Looping { itemTag: "SinkProgressBar" },
            Pool { itemTag: "TapHintWithText"; prototype: TapHintWithText {} },

            Pool { itemTag: "DailyTaskItem"; prototype: TaskMarker { source: "board/task_daily" } },
            Pool { itemTag: "GarageCleanupEventTaskItem"; prototype: TaskMarker { source: "board/task_cleanup" } },
            Pool {
                itemTag: "BoardEventTaskItem"
                prototype: TaskMarker {
                    id: marker
                    source: "board/task_event"
                    BoardEventTaskItemObjectPoolElement { defaultIcon: marker.icon }
                }
            }
        ]
    }
    ItemPools { itemPrototype: CellSkeleton {} }
}
