// Every analytics event that the program knows, with what its table declares about it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class VantSerializerTypeRegistry;

struct AnalyticsEventSpec {
    const TypeInfo* Type = nullptr;
    /// The qualified name and the module.
    std::string TypeName;
    int32_t TypeCode = 0;
    /// The bare class name.
    std::string EventType;
    std::string DisplayName;
    std::string CategoryName;
    int32_t SchemaVersion = 0;
    Nullable<std::string> DocString;
    bool IncludeInEventLog = false;
    bool SendToAnalytics = false;
    bool CanTrigger = false;
    /// The names of the event's members.
    std::vector<std::string> Parameters;
};

class AnalyticsEventRegistry {
public:
    /// Throws for an event without its attribute or without a category.
    explicit AnalyticsEventRegistry(const VantSerializerTypeRegistry& types);

    /// Builds the registry of the process, once, after the serializer has been initialized.
    static void Initialize();
    static bool IsInitialized();
    static const AnalyticsEventRegistry& Instance();

    const AnalyticsEventSpec& GetEventSpec(const TypeInfo& type) const;
    auto AllEventSpecs() const { return EventSpecs.Values(); }

    OrderedDictionary<const TypeInfo*, AnalyticsEventSpec> EventSpecs;
    OrderedDictionary<int32_t, AnalyticsEventSpec> EventSpecsByTypeCode;
};

} // namespace Vantor
