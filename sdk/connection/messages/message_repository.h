// Every message class of the program, by type code and by class. It is built once at start-up, refuses any class that
// breaks the rules of the protocol, and is only read afterwards.
#pragma once

#include <map>
#include <string>

#include "sdk/model/message.h"

namespace Vantor {

class VantSerializerTypeRegistry;

struct VantMessageSpec {
    int32_t TypeCode = 0;
    const TypeInfo* Type = nullptr;
    std::string Name;
    Vantor::MessageDirection MessageDirection = Vantor::MessageDirection::Bidirectional;
    Nullable<MessageRoutingRule> RoutingRule;
};

class VantMessageRepository {
public:
    explicit VantMessageRepository(const VantSerializerTypeRegistry& types);

    /// Builds the repository of the process from the serializer's registry. A second call throws.
    static void Initialize();
    static bool IsInitialized();
    static const VantMessageRepository& Instance();

    // The first of each pair throws `KeyNotFoundException` where the second gives null.
    const VantMessageSpec& GetFromType(const TypeInfo& type) const;
    const VantMessageSpec* TryGetFromType(const TypeInfo& type) const;
    const VantMessageSpec& GetFromTypeCode(int32_t typeCode) const;
    const VantMessageSpec* TryGetFromTypeCode(int32_t typeCode) const;

    /// Lists the messages on the standard output, by code.
    void Print() const;

private:
    std::map<int32_t, VantMessageSpec> _specFromCode;
};

} // namespace Vantor
