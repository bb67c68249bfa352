import QtQuick
import Engine
import Client

// The main scene's pools. It stands first in the scene, so that it is awake before anybody borrows.
Item {
    component OneShot: Pool {
        id: pool
        property string effect
        itemTag: effect
        prototype: Component {
            EffectSkeleton { source: "one_shot_effects#" + pool.effect; statesFile: "one_shot_effect" }
        }
    }
    component Looping: Pool {
        id: pool
        property string effect
        itemTag: effect
        prototype: Component {
            EffectSkeleton { source: "looping_effects#" + pool.effect; statesFile: "looping_effect" }
        }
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

            OneShot { effect: "AutoSpawn" },
            OneShot { effect: "AutoSpawned" },
            OneShot { effect: "ManualSpawn"; howManyAtStart: 1 },
            OneShot { effect: "ManualSpawned"; howManyAtStart: 3 },
            OneShot { effect: "MergeCombine"; howManyAtStart: 1 },
            OneShot { effect: "MergeAppear"; howManyAtStart: 1 },
            OneShot { effect: "MergeOut"; howManyAtStart: 1 },
            OneShot { effect: "Select"; howManyAtStart: 1 },
            OneShot { effect: "Sell" },
            OneShot { effect: "Collect" },
            OneShot { effect: "TransformOut" },
            OneShot { effect: "TransformAppear" },
            OneShot { effect: "Decay" },
            OneShot { effect: "TimeSkip" },
            OneShot { effect: "TakenFromInventory" },
            OneShot { effect: "BubbleOpened" },
            OneShot { effect: "RemoveDust" },
            OneShot { effect: "LevelUp" },

            Looping { effect: "MergeHint"; howManyAtStart: 2 },
            Looping { effect: "TapHint" },
            Looping { effect: "ReadyToAutoSpawn" },
            Looping { effect: "MergeGoalItem" },
            Looping { effect: "ChestCanBeOpened" },
            Looping { effect: "OpeningChest" },
            Looping { effect: "ChestCanBeLooted" },
            Looping { effect: "InBubble" },
            Looping { effect: "Boosted" },
            Looping { effect: "OnCycleDelay" },
            Looping { effect: "DecayTimer" },
            Looping { effect: "SinkProgressBar" },
            Pool { itemTag: "TapHintWithText"; prototype: TapHintWithText {} },

            Pool { itemTag: "DailyTaskItem"; prototype: TaskMarker { source: "board/task_daily" } },
            Pool { itemTag: "GarageCleanupEventTaskItem"; prototype: TaskMarker { source: "board/task_cleanup"; place: 2 } },
            Pool { itemTag: "BoardEventTaskItem"; prototype: BoardEventTaskMarker {} }
        ]
    }
    ItemPools { itemPrototype: CellSkeleton {} }
}
