// Identifies the config that a session runs on.
#pragma once

#include "sdk/connection/incidents/incident_report.h"

namespace Vantor {

struct ConnectionGameConfigInfo {
    ContentHash BaselineVersion;
    // None and null without patches.
    ContentHash PatchesVersion;
    Nullable<std::vector<ExperimentVariantPair>> ExperimentMemberships;

    IncidentGameConfigInfo ToIncidentInfo() const { return {BaselineVersion, PatchesVersion, ExperimentMemberships}; }
    /// Whether `ToIncidentInfo` would give that again.
    bool Describes(const IncidentGameConfigInfo& info) const {
        return info.SharedConfigBaselineVersion == BaselineVersion &&
               info.SharedConfigPatchesVersion == PatchesVersion && info.ExperimentMemberships == ExperimentMemberships;
    }
};

} // namespace Vantor
