/*
 * Enters the config system in two lists that the caller passes in: a `TypeList` and an
 * `Integrations`. Nothing is kept here, and neither function calls the other.
 */
#include "sdk/config/config_registration.h"

#include "sdk/config/build/game_config_meta_data.h"
#include "sdk/config/cells/config_parser.h"
#include "sdk/config/experiments/player_experiment_info.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/language_info.h"
#include "sdk/config/patches/game_config_specialization.h"
#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterConfigTypes(TypeList& types) {
    types.Add<DefaultGameConfigBuildParameters, GameConfigMetaData>();
    types.Add<GameConfigSpecializationKey, GameConfigSpecializationPatches>();
    types.Add<ExperimentVariantPair, PlayerExperimentInfo, PlayerExperimentsState>();
    types.Add<LanguageInfo, VantRecurringCalendarSchedule>();
}

// Each integration goes in under a text name written out by hand, so renaming a class leaves its
// registered name as it was.
void AddConfigIntegrations(Integrations& integrations) {
    integrations.Add<GameConfigFactory>("GameConfigFactory");
    integrations.Add<ConfigParserProvider>("ConfigParserProvider");
}

} // namespace Vantor
