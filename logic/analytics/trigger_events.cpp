/*
 * Defines marker events for milestones and finds the right one for a level or a completed merge
 * goal. Macros produce one class for each level from 5 to 40, and the same level list drives the
 * class definitions, the switch and the type registration, so the three cannot drift apart. The
 * lookup functions return pointers to constant shared objects and null where no milestone exists.
 */
#include "logic/analytics/trigger_events.h"

#include "logic/player/hotspots/hotspot_id.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// The common settings of all triggers: they can trigger, but are neither sent to analytics nor put
// in the event log.
constexpr AnalyticsEventAttribute Trigger(const char* displayName) {
    return {.DisplayName = displayName, .IncludeInEventLog = false, .SendToAnalytics = false, .CanTrigger = true};
}

// One constant object per event type, living as long as the program. Callers get its address and
// must not delete it.
template <class Event>
const Event SharedInstance{};

} // namespace

VANT_ABSTRACT(PlayerTriggerEvent, "Analytics",
    Base(PlayerEventBase),
    AllowNoMembers);

// The one trigger here with data. Its id varies, so it has no shared instance and the lookup
// functions do not return it.
VANT_CLASS(TriggerEventSeasonalEventCompleted, "Analytics",
    Base(PlayerTriggerEvent), TypeCode(3042),
    Attribute(Trigger("Seasonal event completed")),
    Member(1, EventId));

// clang-format off
#define TRIGGER_EVENT(Name, Code, DisplayName)  \
    struct Name final : PlayerTriggerEvent {};  \
    VANT_DECLARE(Name);                         \
    VANT_CLASS(Name, "Analytics", Base(PlayerTriggerEvent), TypeCode(Code), Attribute(Trigger(DisplayName)))

TRIGGER_EVENT(TriggerEventChristmasEventCompleted, 3036, "Christmas seasonal event completed");
TRIGGER_EVENT(TriggerEventQuessaAndVinthaEventCompleted, 3037, "Quessa & Vintha event completed");
TRIGGER_EVENT(TriggerEventOrrithEventCompleted, 3038, "Orrith's New York Story event completed");
TRIGGER_EVENT(TriggerEventCassimerWendleighEventCompleted, 3039, "Cassimer Wendleigh event completed");
TRIGGER_EVENT(TriggerEventValentinesDayEventCompleted, 3040, "Valentines day seasonal event completed");
TRIGGER_EVENT(TriggerEventStPatrickDayEventCompleted, 3041, "StPatrick day seasonal event completed");

// Each level has a class of its own, since the server knows events by their class.
#define FOR_EACH_TRIGGER_LEVEL(X)                                                                              \
    X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22)     \
    X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40)

// Level 5 gets code 3000 and level 40 gets 3035. The next code, 3036, is taken by the Christmas
// event, so a level 41 would collide under this formula. The level must be a plain number, since
// it is also pasted into the class name and the text.
#define DEFINE_LEVEL(Level) TRIGGER_EVENT(TriggerEventLevelUp##Level, 2995 + Level, "Player level up to level " #Level);
#define CASE_OF_LEVEL(Level) case Level: return &SharedInstance<TriggerEventLevelUp##Level>;
#define ADD_LEVEL(Level) types.Add<TriggerEventLevelUp##Level>();

// Has to stand before the lookup below, which needs the classes to be defined.
FOR_EACH_TRIGGER_LEVEL(DEFINE_LEVEL)

const PlayerTriggerEvent* TriggerEventHelper::GetTriggerEventForLevelUp(int32_t level) {
    // Levels below 5 and above 40 fall through to null.
    switch (level) {
        FOR_EACH_TRIGGER_LEVEL(CASE_OF_LEVEL)
        default: return nullptr;
    }
}
// clang-format on

const PlayerTriggerEvent* TriggerEventHelper::GetTriggerEventForMergeGoalCompleted(HotspotId hotspot) {
    // Three particular merge goals mark the end of a story event; any other goal gives null.
    switch (hotspot) {
        case HotspotId::DrivewayStatueFixMissingCan:
            return &SharedInstance<TriggerEventCassimerWendleighEventCompleted>;
        case HotspotId::GarageCarInstallHoodOrnament: return &SharedInstance<TriggerEventOrrithEventCompleted>;
        case HotspotId::BeachRightTotemFixSign: return &SharedInstance<TriggerEventQuessaAndVinthaEventCompleted>;
        default: return nullptr;
    }
}

// Event classes written out by hand must be added to this list by hand, while the levels follow
// from the macro.
void RegisterTriggerEventTypes(TypeList& types) {
    types.Add<TriggerEventChristmasEventCompleted, TriggerEventQuessaAndVinthaEventCompleted,
              TriggerEventOrrithEventCompleted, TriggerEventCassimerWendleighEventCompleted,
              TriggerEventValentinesDayEventCompleted, TriggerEventStPatrickDayEventCompleted,
              TriggerEventSeasonalEventCompleted>();
    FOR_EACH_TRIGGER_LEVEL(ADD_LEVEL)
}

} // namespace GameLogic
