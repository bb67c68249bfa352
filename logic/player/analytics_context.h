// Where something happened and what it was about. Every currency change and reward carries one into the analytics.
#pragma once

#include "logic/board/chains/merge_chain_id.h"
#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"
#include "sdk/features/rewards/vant_player_reward.h"

namespace Vantor {
// A declaration is enough here because ForOffer takes the id by reference. The source file
// includes the full type, which TextOf needs in order to read the value.
struct VantOfferId;
}

namespace GameLogic {

// A plain value of two independent texts, either of which may be null. It does not record which
// factory made it: ForIAP with a null name carries the same two nulls as None().
class AnalyticsContext final : public RewardContextBase {
public:
    AnalyticsContext() = default;
    // Both parameters have the same type, so swapped arguments would still compile. The factories
    // rely on this order, context first and target second, in their braced returns. The texts are
    // taken by value and moved into the fields.
    AnalyticsContext(Nullable<std::string> context, Nullable<std::string> target)
        : Context(std::move(context)), Target(std::move(target)) {}

    static AnalyticsContext None() { return {}; }
    static AnalyticsContext ForItem(MergeBoardId boardId, ItemType itemType);
    static AnalyticsContext ForHotspot(MergeBoardId boardId, HotspotId hotspotId);
    static AnalyticsContext ForEvent(EventId eventId, EventOfferId offerId = nullptr);
    static AnalyticsContext ForEventTask(EventId eventId, EventTaskId taskId);
    static AnalyticsContext ForOffer(Nullable<std::string> context, const VantOfferId& offerId);
    static AnalyticsContext ForIAP(Nullable<std::string> name);
    static AnalyticsContext ForMail(Nullable<std::string> mailType, const VantGuid& mailId);
    static AnalyticsContext ForDiscovery(MergeBoardId boardId, MergeChainId chainId);
    static AnalyticsContext ForGarageCleanupPattern(GarageCleanupEventId eventId, int32_t level,
                                                    GarageCleanupPatternId patternId);
    static AnalyticsContext ForGarageCleanupLevel(GarageCleanupEventId eventId, int32_t level);

    // Compares just the two texts, so contexts from different factories are equal when their texts
    // match.
    bool operator==(const AnalyticsContext& other) const { return Context == other.Context && Target == other.Target; }

    Nullable<std::string> Context;
    Nullable<std::string> Target;
};
VANT_DECLARE(AnalyticsContext);

} // namespace GameLogic
