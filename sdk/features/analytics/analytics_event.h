// The roots of all analytics events. An event's table gives its type code and says what it is for:
//
//     VANT_CLASS(LanternLit, "Game.Logic",
//         Base(PlayerEventBase), TypeCode(19),
//         Attribute(AnalyticsEventAttribute{.DisplayName = "Lantern lit", .SendToAnalytics = false}),
//         Member(1, LanternId));
#pragma once

#include <cstdint>
#include <string>

#include "sdk/serialization/declare.h"

namespace Vantor {

struct AnalyticsEventAttribute {
    /// Without one, the class name is used, split at its capitals.
    const char* DisplayName = nullptr;
    int32_t SchemaVersion = 1;
    const char* DocString = nullptr;
    bool IncludeInEventLog = true;
    bool SendToAnalytics = true;
    bool CanTrigger = false;
};

/// Stands on a base and is inherited.
struct AnalyticsEventCategoryAttribute {
    const char* CategoryName;
};

/// As an attribute of a member: the server leaves the member out of its tabular export.
enum class BigQueryAnalyticsFormatMode { Ignore = 0 };

class AnalyticsEventBase {
public:
    virtual ~AnalyticsEventBase() = default;
};
VANT_DECLARE(AnalyticsEventBase);

/// An event that can stand in an entity's event log.
class EntityEventBase : public AnalyticsEventBase {
public:
    /// For people who read the log.
    virtual std::string EventDescription() const = 0;
    /// The description, or the reason why there is none.
    std::string EventDescriptionErrorWrapper() const;
};
VANT_DECLARE(EntityEventBase);

class PlayerEventBase : public EntityEventBase {};
VANT_DECLARE(PlayerEventBase);

/// An event that the client reports about itself.
class ClientEventBase : public AnalyticsEventBase {};
VANT_DECLARE(ClientEventBase);

} // namespace Vantor
