#include "sdk/core/text/collation.h"

#include <unicode/ucol.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

void ThrowOnFailure(UErrorCode status) {
    if (U_FAILURE(status)) throw InvalidOperationException(Format("Text collation failed: {0}", u_errorName(status)));
}

/// Never closed, so that it outlives every static that compares texts. Comparing with it is thread-safe.
const UCollator* RootCollator() {
    static const UCollator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UCollator* opened = ucol_open("", &status);
        ThrowOnFailure(status);
        return opened;
    }();
    return collator;
}

} // namespace

int CompareLinguistic(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = ucol_strcollUTF8(RootCollator(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                    static_cast<int32_t>(b.size()), &status);
    ThrowOnFailure(status);
    return order;
}

} // namespace Vantor
