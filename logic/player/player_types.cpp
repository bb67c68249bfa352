/*
 * Fills one list with the player's serializable types. The types named directly are added first,
 * then each subfolder's function adds its own to the same list. A new type in a subfolder belongs
 * in that subfolder's function; a new subfolder needs its own call here to be included.
 */
#include "logic/player/player_types.h"

#include "logic/player/analytics_context.h"
#include "logic/player/daily_tasks/daily_task_types.h"
#include "logic/player/decorations/decoration_types.h"
#include "logic/player/game_settings.h"
#include "logic/player/hotspots/hotspot_types.h"
#include "logic/player/player_model.h"
#include "logic/player/player_modifier.h"
#include "logic/player/properties/property_types.h"
#include "logic/player/requirements/requirement_types.h"
#include "logic/player/rewards/reward_types.h"
#include "logic/player/story/story_types.h"
#include "logic/shop/in_app_product_rewards.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterPlayerTypes(TypeList& types) {
    types
        .Add<PlayerModel, AnalyticsContext, InfiniteEnergyPlayerModifier, TimerSettings, ResolvedPurchaseGameContent>();
    RegisterRewardTypes(types);
    RegisterRequirementTypes(types);
    RegisterHotspotTypes(types);
    RegisterStoryTypes(types);
    RegisterDailyTaskTypes(types);
    RegisterDecorationTypes(types);
    RegisterPropertyTypes(types);
}

} // namespace GameLogic
