// Opening the board's two questions.
#pragma once

#include <functional>

#include "logic/board/merge_result.h"
#include "logic/vocabulary.h"

namespace Client {

class MenuController;

/// The question is the same for every item.
void PromptSellConfirmation(MenuController& menus, Vantor::Ptr<const GameLogic::MergeItem> soldItem,
                            std::function<void()> confirmationAction);

/// Exactly one of the two actions runs: any close without an answer cancels. Either item may be null.
void PromptMergeConfirmation(MenuController& menus, GameLogic::MergeResult mergeResult,
                             Vantor::Ptr<const GameLogic::MergeItem> fromItem,
                             Vantor::Ptr<const GameLogic::MergeItem> toItem, std::function<void()> confirmationAction,
                             std::function<void()> cancelAction);

} // namespace Client
