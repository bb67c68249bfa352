/*
 * Builds the pair of nullable texts, Context and Target, that describes one gameplay event for
 * analytics. Each factory turns typed ids into text and returns a finished object, so callers need
 * not know which id goes in which half. Optional ids pass through TextOf, which keeps a missing id
 * as null. Enum values and numbers are converted with ToString or Format instead.
 */
#include "logic/player/analytics_context.h"

#include "logic/board/item_type.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/text/format.h"
#include "sdk/features/offers/offer_ids.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Works for each id type that can be tested for null and has Value(). The null test must come
// first, so that Value() is read just for an id that is set.
Nullable<std::string> TextOf(const auto& id) {
    if (!id) return nullptr;
    return id.Value();
}

} // namespace

VANT_CLASS(AnalyticsContext, "GameLogic.Player",
    Base(RewardContextBase), TypeCode(1),
    Member(1, Context),
    Member(2, Target));

AnalyticsContext AnalyticsContext::ForItem(MergeBoardId boardId, ItemType itemType) {
    return {TextOf(boardId), ToString(itemType)};
}

AnalyticsContext AnalyticsContext::ForHotspot(MergeBoardId boardId, HotspotId hotspotId) {
    return {TextOf(boardId), ToString(hotspotId)};
}

// With the default offerId the Target is null, so the result names just the event.
AnalyticsContext AnalyticsContext::ForEvent(EventId eventId, EventOfferId offerId) {
    return {TextOf(eventId), TextOf(offerId)};
}

AnalyticsContext AnalyticsContext::ForEventTask(EventId eventId, EventTaskId taskId) {
    return {TextOf(eventId), TextOf(taskId)};
}

AnalyticsContext AnalyticsContext::ForOffer(Nullable<std::string> context, const VantOfferId& offerId) {
    return {std::move(context), TextOf(offerId)};
}

// There is no place to report for a purchase, so Context stays null and the name goes into Target.
AnalyticsContext AnalyticsContext::ForIAP(Nullable<std::string> name) {
    return {nullptr, std::move(name)};
}

AnalyticsContext AnalyticsContext::ForMail(Nullable<std::string> mailType, const VantGuid& mailId) {
    return {std::move(mailType), mailId.ToString()};
}

AnalyticsContext AnalyticsContext::ForDiscovery(MergeBoardId boardId, MergeChainId chainId) {
    return {TextOf(boardId), TextOf(chainId)};
}

// Level and pattern share the one Target text: level 3 with a pattern that prints as "a" gives
// "3-a". ForGarageCleanupLevel gives plain "3" for the same level, which keeps the two kinds of
// target apart.
AnalyticsContext AnalyticsContext::ForGarageCleanupPattern(GarageCleanupEventId eventId, int32_t level,
                                                           GarageCleanupPatternId patternId) {
    return {TextOf(eventId), Format("{0}-{1}", level, patternId)};
}

AnalyticsContext AnalyticsContext::ForGarageCleanupLevel(GarageCleanupEventId eventId, int32_t level) {
    return {TextOf(eventId), Format("{0}", level)};
}

} // namespace GameLogic
