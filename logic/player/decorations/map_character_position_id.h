// The markers on the estate map where a character can stand, in one block of numbers for each area.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

// clang-format off
VANT_ENUM(MapCharacterPositionId,
    None = 0,

    DrivewayGateFirstMapCharacterPosition = 199,
    DrivewayGateGenericGameplay,
    DrivewayGateOlvynOpenTheGate,
    DrivewayGateOlvynInFrontOfTheGate,
    DrivewayGateKestinInFrontOfTheGate,
    DrivewayGateOlvynInFrontOfTheVellmoorSign,
    DrivewayGateGrandmaInFrontOfTheVellmoorSign,
    DrivewayGateRemoveTree,

    DrivewayFirstMapCharacterPosition = 399,
    DrivewayStatue,
    DrivewayRemoveTrash1,
    DrivewayUpperHalf,
    VellmoorStairsRemoveTrash,
    DrivewaySecondKestinAndOlvynEventOlvyn,
    DrivewaySecondKestinAndOlvynEventKestin,
    DrivewayStatueEventOlvyn,
    DrivewayStatueEventGrandma,
    DrivewayThirdKestinAndOlvynEventOlvyn,
    DrivewayThirdKestinAndOlvynEventKestin,

    GarageFirstMapCharacterPosition = 599,
    GarageEntrance,
    GarageCarOlvyn,
    GarageCarGrandma,
    GarageTraderTableOlvyn,
    GarageTraderTableGrandma,
    GarageOutside,
    GarageWorkshop,
    GarageTopCorner,
    GarageLocker,

    GrandmasHouseFirstMapCharacterPosition = 799,
    GrandmasHouseGrandma,
    GrandmasHouseOlvyn,

    GardenRightFirstMapCharacterPosition = 999,
    GardenRightStairs,
    GardenRightFountainOlvyn,
    GardenRightTopCorner,
    GardenRightPathToWaterGarden,
    GardenRightPathToSideEntrance,
    GardenRightFountainGrandma,

    WaterGardenFirstMapCharacterPosition = 1199,
    WaterGardenBridge,
    WaterGardenPath1,
    WaterGardenPath2,
    WaterGardenPath3,
    WaterGardenTopOfStairs,
    WaterGardenStatueOlvyn,
    WaterGardenStatueGrandma,

    BeachRightFirstMapCharacterPosition = 1399,
    BeachRightPath1,
    BeachRightPath2,
    BeachRightPath3,
    BeachRightTotemOlvyn,
    BeachRightTotemGrandma,
    BeachRightHouse,
    BeachRightWorkshop,
    BeachRightTikiStatues,
    BeachRightFirePit,
    BeachRightWorkshopOlvyn,
    BeachRightWorkshopGrandma,

    VellmoorRightFillerFirstMapCharacterPosition = 1599,
    VellmoorRightFillerStatueOlvyn,
    VellmoorRightFillerStatueGrandma,
    VellmoorRightFillerPoolOlvyn,
    VellmoorRightFillerPoolGrandma,
    VellmoorRightFillerEntrance,
    VellmoorRightFillerEntrancePath1,
    VellmoorRightFillerPathTowardsStatue,
    VellmoorRightFillerLowerPath1,
    VellmoorRightFillerPathTowardsPool,
    VellmoorRightFillerGardenBench,
    VellmoorRightFillerStairsToPatio,
    VellmoorRightFillerLowerPath2,
    VellmoorRightFillerLowerPath3,
    VellmoorRightFillerLowerPath4,
    VellmoorRightFillerPatio1,
    VellmoorRightFillerPatio2,

    VellmoorSideEntranceFirstMapCharacterPosition = 1799,
    VellmoorSideEntrancePath1,
    VellmoorSideEntrancePath2,
    VellmoorSideEntrancePath3,
    VellmoorSideEntrancePath4,

    BeachHarbourFirstMapCharacterPosition = 1999,
    BeachHarbourPath1,
    BeachHarbourPath2,

    VellmoorPlazaFirstMapCharacterPosition = 2199,
    VellmoorPlazaPath1,
    VellmoorPlazaPath2,
    VellmoorPlazaPath3,
    VellmoorPlazaYard1,
    VellmoorPlazaYard2,
    VellmoorPlazaYard3,
    VellmoorPlazaBirdPool,
    VellmoorPlazaVellmoorDoor,
    VellmoorPlazaExit,

    GardenRight20FirstMapCharacterPosition = 2399,
    GardenRight20Entry,
    GardenRight20FountainOlvyn,
    GardenRight20TopCorner,
    GardenRight20PathToRight,
    GardenRight20PathToSideEntrance,
    GardenRight20FountainGrandma,

    YachtPierFirstMapCharacterPosition = 2599,
    YachtPierEntryOlvyn,
    YachtPierBridgeOlvyn,
    YachtPierIslandOlvyn,
    YachtPierMainPierOlvyn,
    YachtPierSidePierOlvyn,
    YachtPierMainPierEndOlvyn,

    OldWellFirstMapCharacterPosition = 2799,
    OldWellPathwayOlvyn,
    OldWellRescueDogOlvyn,
    OldWellRescueDogGrandma,
    OldWellPathWayOlvyn,
    OldWellEntryOlvyn,
    OldWellPergolaOlvyn,
    OldWellFlowerCartOlvyn,
    OldWellPondOlvyn,

    PoolHouseFirstMapCharacterPosition = 2999,
    PoolHouseOutsideOlvyn,
    PoolHouseEntryOlvyn,
    PoolHouseUpperLevelOlvyn,

    BBQAreaFirstMapCharacterPosition = 3199,
    BBQAreaEntryOlvyn,
    BBQAreaLoungeOlvyn,
    BBQAreaKitchenOlvyn,
    BBQAreaSidePathOlvyn);
// clang-format on

namespace MapCharacterPositionConstants {
// The distance between the starts of neighbouring blocks: 199, 399, 599 and so on up to 3199. The
// entry that opens a block is a marker just below a multiple of 200, and the first real position
// falls on the multiple itself. GardenRightPathToWaterGarden is 1003, and 1003 / 200 = 5, the same
// for each position in that block, while its marker 999 gives 4. A block has room for 199
// positions before it meets the next marker. Positions are numbered by their order, so one
// inserted in the middle shifts those after it; append at the end of the block instead.
inline constexpr int32_t MaxPositionsPerArea = 200;
} // namespace MapCharacterPositionConstants

} // namespace GameLogic
