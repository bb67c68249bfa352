// Where a dialogue or a decoration can send the map camera, and how close.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

// A `DialogItemStaging` starts with `None`, the zero value.
VANT_ENUM(CameraZoomTarget,
    None = 0,
    Default = 1,
    Wide = 2,
    Garage = 3);

// The numbers are explicit, so the order of the lines does not decide them. From `Decoration01`
// on, the value is the decoration's number plus 18: `Decoration24` is 42. `None` is zero, so a
// value-initialized target names no place, which matters where a dialogue line picks the first of
// its targets that is set.
VANT_ENUM(CameraTargetName,
    None = 0,
    GrandmasHouse = 1,
    Gate = 2,
    VellmoorOverview = 3,
    Garage = 4,
    DrivewayTrash1 = 5,
    KestinFirstAppearance = 6,
    DrivewayRemoveGrass = 7,
    DrivewayStatue = 8,
    GardenRightFountain = 9,
    WaterGardenStatue = 10,
    KestinSecondAppearance = 11,
    BeachRightTotem = 12,
    BeachRightWorkshop = 13,
    GarageCar = 14,
    GarageTraderTable = 15,
    VellmoorRightFillerStatue = 16,
    VellmoorRightFillerPool = 17,
    KestinThirdAppearance = 18,
    Decoration01 = 19,
    Decoration02 = 20,
    Decoration03 = 21,
    Decoration04 = 22,
    Decoration05 = 23,
    Decoration06 = 24,
    Decoration07 = 25,
    Decoration08 = 26,
    Decoration09 = 27,
    Decoration10 = 28,
    Decoration11 = 29,
    Decoration12 = 30,
    Decoration13 = 31,
    Decoration14 = 32,
    Decoration15 = 33,
    Decoration16 = 34,
    Decoration17 = 35,
    Decoration18 = 36,
    Decoration19 = 37,
    Decoration20 = 38,
    Decoration21 = 39,
    Decoration22 = 40,
    Decoration23 = 41,
    Decoration24 = 42);

} // namespace GameLogic
