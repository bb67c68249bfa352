#include "logic/config/build/configuration_resolver.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_info.h"

namespace GameLogic {

void DefaultReferenceTracker::ExpectReference(const AnyConfigKey& key, const TypeInfo& itemType) {
    _expectedReferences.push_back({itemType, key});
}

void DefaultReferenceTracker::ExpectEitherReference(const AnyConfigKey& key, const TypeInfo& itemTypeA,
                                                    const TypeInfo& itemTypeB) {
    _expectedEitherReferences.push_back({itemTypeA, itemTypeB, key});
}

void DefaultReferenceTracker::VerifyExpectedReferences() const {
    for (const auto& [itemType, key] : _expectedReferences) ResolveReference(&_resolver, itemType, key);

    for (const auto& [typeA, typeB, key] : _expectedEitherReferences) {
        if (_resolver.TryResolveReference(typeA, key) || _resolver.TryResolveReference(typeB, key)) continue;
        throw InvalidOperationException(
            Format("Cannot find reference of [typeA={0}][typeB={1}][key={2}]", typeA.Name, typeB.Name, key));
    }
}

} // namespace GameLogic
