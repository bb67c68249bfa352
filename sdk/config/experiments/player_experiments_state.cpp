/*
 * Describes a player's experiment assignments to the serializer and parses the slash-separated
 * text that names a variant.
 */
#include "sdk/config/experiments/player_experiments_state.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/value_error.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(ExperimentVariantPair, "Vantor.Core.Player",
    Member(1, ExperimentId),
    Member(2, VariantId));

VANT_STRUCT(PlayerExperimentsState::ExperimentAssignment, "Vantor.Core.Player",
    Member(1, VariantId));

VANT_CLASS(PlayerExperimentsState, "Vantor.Core.Player",
    Member(1, ExperimentGroupAssignment));

ExperimentVariantPair ExperimentVariantPair::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '/');
    // Each id needs a part of its own: exp/b has two, while exp alone has one and a/b/c has three,
    // so these throw with the text quoted.
    if (parts.size() != 2) {
        throw ValueError<ArgumentException>(
            std::string(text),
            Format("Invalid experiment variant id '{0}' . Expected two slash-separated parts.", QuotedValue(text)));
    }
    return {PlayerExperimentId::FromString(parts[0]), ExperimentVariantId::FromString(parts[1])};
}

} // namespace Vantor
