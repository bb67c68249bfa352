/*
 * Gives the event roots their serializer tables and turns a description that throws into readable
 * text. The categories "Player" and "Client" stand on the bases here, so a concrete event gets its
 * category from the base it names.
 */
#include "sdk/features/analytics/analytics_event.h"

#include <exception>

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(AnalyticsEventBase, "Vantor.Core.Analytics", AllowNoMembers);

VANT_ABSTRACT(EntityEventBase, "Vantor.Core.EventLog",
    Base(AnalyticsEventBase));

VANT_ABSTRACT(PlayerEventBase, "Vantor.Core.Player",
    Base(EntityEventBase), Attribute(AnalyticsEventCategoryAttribute{"Player"}));

VANT_ABSTRACT(ClientEventBase, "Vantor.Core.Analytics",
    Base(AnalyticsEventBase), Attribute(AnalyticsEventCategoryAttribute{"Client"}));

std::string EntityEventBase::EventDescriptionErrorWrapper() const {
    try {
        return EventDescription();
    } catch (const std::exception& error) {
        // Keeps one bad event from stopping whoever prints the log.
        return std::string("Failed to get description string: ") + error.what();
    }
}

} // namespace Vantor
