/*
 * Defines the entries of `SharedGameConfigBase`: an archive may leave out all but `Languages`,
 * which keeps the macro's default.
 */
#include "sdk/config/default_shared_game_config.h"

#include "sdk/config/game_config_table.h"

namespace Vantor {

VANT_GAME_CONFIG(SharedGameConfigBase,
    Entry(Languages),
    Entry(InAppProducts, .RequireArchiveEntry = false),
    Entry(PlayerSegments, .RequireArchiveEntry = false),
    Entry(Offers, .RequireArchiveEntry = false),
    Entry(OfferGroups, .RequireArchiveEntry = false));

} // namespace Vantor
