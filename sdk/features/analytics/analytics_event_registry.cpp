/*
 * Builds one spec for each concrete event class that the serializer knows and keeps the result for
 * the whole process. The constructor walks the types, DescribeEvent reads the attributes and
 * members of each, and the spec is filed both by type and by type code. Initialize has to succeed
 * before Instance is called. One badly declared event makes the build throw, and the process
 * registry then stays empty.
 */
#include "sdk/features/analytics/analytics_event_registry.h"

#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor {
namespace {

// The static is created on the first call, so the order of static initialization does not matter.
// An empty optional means "not initialized".
std::optional<AnalyticsEventRegistry>& ProcessRegistry() {
    static std::optional<AnalyticsEventRegistry> registry;
    return registry;
}

/// "PlayerEventInAppPurchased" in the category "Player" becomes "In App Purchased".
std::string DefaultDisplayName(std::string_view className, const std::string& categoryName) {
    if (const std::string prefix = categoryName + "Event"; className.starts_with(prefix)) {
        className.remove_prefix(prefix.size());
    }

    std::string name;
    for (const char letter : className) {
        // Each capital after the first letter gets a space, so a run of capitals is split as well:
        // "ABTest" becomes "A B Test". An event with such a name needs its own DisplayName.
        if (letter >= 'A' && letter <= 'Z' && !name.empty()) name += ' ';
        name += letter;
    }
    return name;
}

AnalyticsEventSpec DescribeEvent(const TypeInfo& type) {
    const auto* attribute = type.FindAttribute<AnalyticsEventAttribute>();
    if (!attribute) {
        throw InvalidOperationException(type.SimpleName + " does not have the required [AnalyticsEvent] attribute");
    }
    const auto* category = type.FindAttribute<AnalyticsEventCategoryAttribute>();
    if (!category) {
        throw InvalidOperationException(type.SimpleName +
                                        " does not have required [AnalyticsEventCategory] attribute in its base class");
    }

    AnalyticsEventSpec spec{
        .Type = &type,
        .TypeName = type.QualifiedName + (type.Namespace.starts_with("Vantor") ? ", Vantor" : ", GameLogic"),
        .TypeCode = type.TypeCode,
        .EventType = type.SimpleName,
        .DisplayName = attribute->DisplayName ? attribute->DisplayName
                                              : DefaultDisplayName(type.SimpleName, category->CategoryName),
        .CategoryName = category->CategoryName,
        .SchemaVersion = attribute->SchemaVersion,
        .IncludeInEventLog = attribute->IncludeInEventLog,
        .SendToAnalytics = attribute->SendToAnalytics,
        .CanTrigger = attribute->CanTrigger,
    };
    // The check keeps a null pointer from reaching std::string and leaves DocString unset.
    if (attribute->DocString) spec.DocString = attribute->DocString;
    for (const MemberInfo& member : type.Members) {
        if (member.IsWritable()) spec.Parameters.emplace_back(member.Name);
    }
    return spec;
}

} // namespace

AnalyticsEventRegistry::AnalyticsEventRegistry(const VantSerializerTypeRegistry& types) {
    for (const TypeInfo* type : types.AllTypes()) {
        // Roots such as PlayerEventBase carry no AnalyticsEventAttribute, so DescribeEvent would
        // throw if it were given one.
        if (type->Kind != TypeKind::Class || !type->IsA(TypeOf<AnalyticsEventBase>())) continue;

        const AnalyticsEventSpec spec = DescribeEvent(*type);
        EventSpecs.Add(type, spec);
        EventSpecsByTypeCode.Add(spec.TypeCode, spec);
    }
}

void AnalyticsEventRegistry::Initialize() {
    // A second call throws instead of rebuilding, so references handed out by Instance stay valid.
    if (IsInitialized()) throw InvalidOperationException("AnalyticsEventRegistry already initialized");
    ProcessRegistry().emplace(VantSerializerTypeRegistry::Instance());
}

bool AnalyticsEventRegistry::IsInitialized() {
    return ProcessRegistry().has_value();
}

const AnalyticsEventRegistry& AnalyticsEventRegistry::Instance() {
    if (!IsInitialized()) throw InvalidOperationException("AnalyticsEventRegistry not initialized");
    return *ProcessRegistry();
}

const AnalyticsEventSpec& AnalyticsEventRegistry::GetEventSpec(const TypeInfo& type) const {
    // The key is the address of the TypeInfo, so only the exact class matches, not a base of it.
    const AnalyticsEventSpec* spec = EventSpecs.TryGetValue(&type);
    if (!spec) throw ArgumentException("Type " + type.Name + " is not a known AnalyticsEvent", "type");
    return *spec;
}

} // namespace Vantor
