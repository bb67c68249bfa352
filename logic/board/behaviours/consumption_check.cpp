/*
 * Defines the shared check results, which the tool logics return by reference. They have static
 * storage, so callers may keep the reference, and comparing addresses works because there is one
 * object for each reason.
 */
#include "logic/board/behaviours/consumption_check.h"

#include "sdk/core/text/format.h"

namespace GameLogic {

const IConsumptionCheckResult ConsumptionCanProceed(true, "");
const IConsumptionCheckResult BoardIsFullResult(false, "BoardIsFull");
const IConsumptionCheckResult CannotSplitFurtherResult(false, "CannotSplitFurther");
const IConsumptionCheckResult InsideBubbleResult(false, "InsideBubble");
const IConsumptionCheckResult ItemIsMaxLevelResult(false, "ItemIsMaxLevel");
const IConsumptionCheckResult MissingMergeChainResult(false, "MissingMergeChain");
const IConsumptionCheckResult NonConsumableResult(false, "NonConsumable");
const IConsumptionCheckResult NotRechargeableResult(false, "NotRechargeable");

// Two instances of one class share an error key; ExpectedVisibility tells them apart.
const WrongVisibilityResult WrongVisibilityResult::ExpectingVisible(ItemVisibility::Visible);
const WrongVisibilityResult WrongVisibilityResult::ExpectingPartiallyVisible(ItemVisibility::PartiallyVisible);

WrongVisibilityResult::WrongVisibilityResult(ItemVisibility expectedVisibility)
    : IConsumptionCheckResult(false, "WrongVisibility"), ExpectedVisibility(expectedVisibility) {}

// The base class is initialised before the member, so the key is joined from the tags before they
// are moved into ExpectedTags.
TagsMismatchResult::TagsMismatchResult(std::vector<std::string> expectedTags)
    : IConsumptionCheckResult(false, "ExpectedTags_" + Join("", expectedTags)), ExpectedTags(std::move(expectedTags)) {}

} // namespace GameLogic
