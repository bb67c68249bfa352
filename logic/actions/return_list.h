// How an action hands its results to the view that started it.
//
//     const auto acts = MakeReturnList<MergeBoardAct>();
//     executor.ExecuteAction(TryMergeBoardMerge(boardId, from, to, acts));
//     Animate(*acts);
#pragma once

#include "logic/vocabulary.h"

#include <utility>
#include <vector>

namespace GameLogic {

/// Shared with the action, which stays in the journal long after the caller has returned.
template <class T>
using ReturnList = Shared<std::vector<T>>;

template <class T>
ReturnList<T> MakeReturnList() {
    return MakeShared<std::vector<T>>();
}

/// An action's hold on its caller's list, if there is one. Delivering lets go of the list, so that no replay of the
/// action writes into it again. It is never serialized, which is why an action may change it while executing.
template <class T>
class ReturnSlot {
public:
    ReturnSlot() = default;
    explicit ReturnSlot(ReturnList<T> list) : _list(std::move(list)) {}

    void Deliver(const std::vector<T>& results) const {
        const ReturnList<T> list = std::exchange(_list, nullptr);
        if (list) list->insert(list->end(), results.begin(), results.end());
    }

    void Deliver(const T& result) const { Deliver(std::vector<T>{result}); }

private:
    mutable ReturnList<T> _list;
};

} // namespace GameLogic
