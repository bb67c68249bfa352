/*
 * Records which ids the sheet rows mention, each with the row being converted at that moment, and
 * looks them up in one later pass. Verification has to wait until the entries are built. It leaves
 * the records in place, so it can run again.
 */
#include "logic/config/build/configuration_resolver.h"

#include "sdk/config/sheets/sheet_row.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/value_error.h"
#include "sdk/serialization/type_info.h"

namespace GameLogic {

namespace {

// The row that is being converted, if it came from a sheet.
SheetPlace CurrentPlace() {
    // Copied, because the current place changes from row to row while the record is kept until
    // verification.
    const SheetPlace* place = SheetPlace::Current();
    return place ? *place : SheetPlace();
}

} // namespace

void DefaultReferenceTracker::ExpectReference(const AnyConfigKey& key, const TypeInfo& itemType) {
    _expectedReferences.push_back({itemType, key, CurrentPlace()});
}

void DefaultReferenceTracker::ExpectEitherReference(const AnyConfigKey& key, const TypeInfo& itemTypeA,
                                                    const TypeInfo& itemTypeB) {
    _expectedEitherReferences.push_back({itemTypeA, itemTypeB, key, CurrentPlace()});
}

void DefaultReferenceTracker::VerifyExpectedReferences() const {
    for (const auto& [itemType, key, place] : _expectedReferences) {
        place.Blame([&] { ResolveReference(&_resolver, itemType, key); });
    }

    for (const auto& [typeA, typeB, key, place] : _expectedEitherReferences) {
        // Finding the key under one of the two types is enough; typeB is tried just when typeA has
        // no match.
        if (_resolver.TryResolveReference(typeA, key) || _resolver.TryResolveReference(typeB, key)) continue;
        place.Blame([&] {
            throw ValueError<InvalidOperationException>(
                Format("{0}", key),
                Format("Cannot find reference of [typeA={0}][typeB={1}][key={2}]", typeA.Name, typeB.Name, key));
        });
    }
}

} // namespace GameLogic
