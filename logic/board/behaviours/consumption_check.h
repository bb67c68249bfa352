// Whether a tool may be used on an item, and if not, the key of the text that tells the player why.
#pragma once

#include "logic/board/items/item_visibility.h"
#include "logic/vocabulary.h"

namespace GameLogic {

/// Results are handed out by reference and told apart by their address or their class.
struct IConsumptionCheckResult {
    bool Success = false;
    std::string ErrorLocKey;

    IConsumptionCheckResult(bool success, std::string errorLocKey)
        : Success(success), ErrorLocKey(std::move(errorLocKey)) {}
    virtual ~IConsumptionCheckResult() = default;
};

extern const IConsumptionCheckResult ConsumptionCanProceed;
extern const IConsumptionCheckResult BoardIsFullResult;
extern const IConsumptionCheckResult CannotSplitFurtherResult;
extern const IConsumptionCheckResult InsideBubbleResult;
extern const IConsumptionCheckResult ItemIsMaxLevelResult;
extern const IConsumptionCheckResult MissingMergeChainResult;
extern const IConsumptionCheckResult NonConsumableResult;
extern const IConsumptionCheckResult NotRechargeableResult;

struct WrongVisibilityResult : IConsumptionCheckResult {
    static const WrongVisibilityResult ExpectingVisible;
    static const WrongVisibilityResult ExpectingPartiallyVisible;

    ItemVisibility ExpectedVisibility;

    explicit WrongVisibilityResult(ItemVisibility expectedVisibility);
};

struct TagsMismatchResult : IConsumptionCheckResult {
    std::vector<std::string> ExpectedTags;

    explicit TagsMismatchResult(std::vector<std::string> expectedTags = {});
};

} // namespace GameLogic
