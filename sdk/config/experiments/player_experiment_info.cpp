/*
 * Gives the serializer the layout of an experiment and its variants, and turns variants written as
 * two parallel sheet columns into one ordered dictionary by variant id. PostLoad checks the
 * columns before it joins them by index, and a failed check throws with the experiment's id in the
 * message.
 */
#include "sdk/config/experiments/player_experiment_info.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

template <class T>
void RequireNoGaps(PlayerExperimentId experimentId, std::string_view column, const std::vector<T>& elements) {
    // T() is the null id for one column and the empty string for the other, so one search serves
    // both.
    const auto gap = std::ranges::find(elements, T());
    if (gap == elements.end()) return;
    throw InvalidOperationException(
        Format("Experiment {0}: elements in {1} cannot be null or empty; has null or empty at index {2}", experimentId,
               column, gap - elements.begin()));
}

} // namespace

VANT_CLASS(PlayerExperimentInfo::Variant, "Vantor.Core.Player",
    Member(1, Id),
    Member(2, AnalyticsId));

VANT_CLASS(PlayerExperimentInfo, "Vantor.Core.Player",
    Member(1, ExperimentId),
    Member(2, DisplayName),
    Member(8, Description),
    Member(6, Variants),
    Member(9, ExperimentAnalyticsId),
    Member(10, ControlVariantAnalyticsId),
    Field(VariantId),
    Field(VariantAnalyticsId));

void PlayerExperimentInfo::PostLoad() {
    // Variants given directly win; the columns are then neither checked nor cleared.
    if (Variants) return;

    if (!VariantId || !VariantAnalyticsId) {
        throw InvalidOperationException(
            Format("Experiment {0}: both VariantId and VariantAnalyticsId must be given", ExperimentId));
    }
    if (VariantId->size() != VariantAnalyticsId->size()) {
        throw InvalidOperationException(Format(
            "Experiment {0}: VariantId and VariantAnalyticsId should have the same amount of entries", ExperimentId));
    }
    RequireNoGaps(ExperimentId, "VariantId", *VariantId);
    RequireNoGaps(ExperimentId, "VariantAnalyticsId", *VariantAnalyticsId);

    OrderedDictionary<ExperimentVariantId, Variant> variants;
    for (size_t i = 0; i < VariantId->size(); ++i) {
        const ExperimentVariantId id = VariantId->at(i);
        // Ids a, b with analytics ids x, y give a: {a, x} and b: {b, y}; a second a throws.
        if (variants.AddIfAbsent(id, {id, VariantAnalyticsId->at(i), nullptr})) continue;
        throw InvalidOperationException(
            Format("Experiment {0}: variant id {1} specified multiple times", ExperimentId, id));
    }
    // Nothing is stored until all rows have passed, so a throw above leaves the experiment
    // unchanged.
    Variants = std::move(variants);
    VariantId.Reset();
    VariantAnalyticsId.Reset();
}

} // namespace Vantor
