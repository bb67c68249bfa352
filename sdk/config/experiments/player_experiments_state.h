// Experiments (A/B tests of the config) as a player knows them. The server assigns the variants.
#pragma once

#include <string>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/references/string_id.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

VANT_STRING_ID(PlayerExperimentId, "Vantor.Core.Player");
/// The null id stands for the control group.
VANT_STRING_ID(ExperimentVariantId, "Vantor.Core.Player");

struct ExperimentVariantPair {
    PlayerExperimentId ExperimentId;
    ExperimentVariantId VariantId;

    /// From "experiment/variant", as sheets name a variant.
    static ExperimentVariantPair Parse(std::string_view text);

    size_t GetHashCode() const { return ExperimentId.GetHashCode() * 1797 + (VariantId ? VariantId.GetHashCode() : 0); }
    bool operator==(const ExperimentVariantPair&) const = default;
};
VANT_DECLARE(ExperimentVariantPair);

struct PlayerExperimentsState {
    struct ExperimentAssignment {
        ExperimentVariantId VariantId;
    };

    OrderedDictionary<PlayerExperimentId, ExperimentAssignment> ExperimentGroupAssignment;
};
VANT_DECLARE(PlayerExperimentsState);
VANT_DECLARE(PlayerExperimentsState::ExperimentAssignment);

struct ExperimentMembershipStatus {
    PlayerExperimentId ExperimentId;
    Nullable<std::string> ExperimentAnalyticsId;
    ExperimentVariantId VariantId;
    Nullable<std::string> VariantAnalyticsId;

    bool IsInControlGroup() const { return VariantId.IsNull(); }

    /// From the record of an active experiment that a session starts with.
    template <class ActiveExperimentInfo>
    static ExperimentMembershipStatus FromSessionInfo(const ActiveExperimentInfo& info) {
        return {info.ExperimentId, info.ExperimentAnalyticsId, info.VariantId, info.VariantAnalyticsId};
    }
};

} // namespace Vantor
