// The parts of the game that the config can switch off, or unlock as the player progresses.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

VANT_ENUM(GameFeatureId,
    None = 0,
    DailyTasksMenu = 1,
    ShopOffers = 2,
    Music = 3,
    ServersideAnalytics = 4,
    GameEvents = 5,
    Surveys = 6,
    AnalyticsApiGateway = 7,
    HelpshiftFeedback = 8,
    ZelvaroID = 9,
    AndroidNativeReviewFlow = 10,
    SpawnerCooldownTimerEnabled = 11,
    Inventory = 12,
    Shop = 13,
    TaskList = 14,
    Codex = 15,
    GarageCleanupEvents = 16);

} // namespace GameLogic
