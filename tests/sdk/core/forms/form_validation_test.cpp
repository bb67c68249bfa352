/*
 * Runs passing and failing values through several validators that share one context, then checks
 * which reasons were recorded, in what order, and under which path.
 */
#include "sdk/core/forms/form_validation.h"

#include <gmock/gmock.h>

#include "tests/support/sdk/manual_clock.h"

namespace Vantor {
namespace {

TEST(FormValidation, RecordsEachFailureAtItsPath) {
    const ManualClock clock;
    FormValidationContext context;
    context.CurrentPath = {"Mail", "Body"};
    // Both bounds belong to the range, so just 0 and 6 fail.
    for (const int32_t value : {0, 1, 5, 6}) VantValidateInRange{1, 5, "range"}.Validate(value, context);
    // The clock stands still, so this value equals the present and passes, while one millisecond
    // earlier fails.
    VantValidateInFuture{"now"}.Validate(VantTime::Now(), context);
    VantValidateInFuture{"past"}.Validate(VantTime::Now() - VantDuration::FromMilliseconds(1), context);
    VantValidateRequired{"null"}.Validate(nullptr, context);
    const std::map<std::string, std::string> translations{{"en", "Hello"}, {"fi", ""}};
    VantValidateRequired{"empty"}.ValidateLocalizations(translations, context);

    std::vector<std::string> reasons;
    for (const FormValidationResult& result : context.Results) reasons.push_back(result.Reason);
    ASSERT_THAT(reasons, testing::ElementsAre("range", "range", "past", "null", "empty"));
    EXPECT_EQ(context.Results.back().ToString(),
              "ValidationFailure at Path: Mail/Body/Localizations/fi, Reason: empty");
}

} // namespace
} // namespace Vantor
