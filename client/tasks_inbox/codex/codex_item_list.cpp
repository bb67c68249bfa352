/*
 * Lists the chains handed to Setup as rows of differing heights, and pools the cells those rows
 * are made of. Setup stores the state and the chains, then refreshes, which leads to Populate;
 * each row binds through CodexItem::Setup and gets a reference to this list. Through it the rows
 * return cells with PutSpareCell and fetch them with TakeSpareCell.
 */
#include "client/tasks_inbox/codex/codex_item_list.h"

#include "client/app/session/vantor_client.h"
#include "client/tasks_inbox/codex/codex_item.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr int64_t CompleteWithRewardPriority = 0;
constexpr int64_t InProgressPriority = 10000;
constexpr int64_t PaidOutPriority = 100000;

} // namespace

void CodexItemList::Setup(const CodexMenuState& menuState, MergeChains mergeChains) {
    // Both members must be in place before the refresh, because Populate reads them.
    _codexMenuState = menuState;
    _data = std::move(mergeChains);
    MarkDirtyAndRefresh();
}

QQuickItem* CodexItemList::TakeSpareCell(QQuickItem* parent) {
    while (!_freeInstanceQueue.empty()) {
        const Ref<QQuickItem> cell = _freeInstanceQueue.front();
        _freeInstanceQueue.pop_front();
        // A pooled cell may have been destroyed while it waited, so dead references are dropped
        // until a live one turns up.
        if (!cell) continue;
        SetParent(cell, parent);
        SetActive(cell, true);
        // A cell may come from another row with a changed scale, so it starts again at 1.
        SetLocalScale(cell, Vector2(1, 1));
        return cell;
    }
    return nullptr;
}

void CodexItemList::PutSpareCell(QQuickItem* cell) {
    SetActive(cell, false);
    SetParent(cell, _spareCells);
    _freeInstanceQueue.emplace_back(cell);
}

bool CodexItemList::Populate() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player || !_codexMenuState) return true;

    const ProgressState& progress = *player->ProgressState;
    const auto rows = std::make_shared<ItemClass<MergeChainDefinition, CodexItem>>(
        [this] { return Instantiate<CodexItem>(_chainRow.Get()); },
        [this](DynamicItem&, CodexItem& row, const MergeChainDefinition* chain, int) {
            // The same function sizes the list's slot in Populate; if the two differed, rows would
            // overlap or leave gaps.
            row.Object()->setHeight(static_cast<qreal>(CodexItem::GetPreferredHeight(*chain)));
            row.Setup(*this, *_codexMenuState, chain);
        },
        nullptr, QSize(static_cast<int>(_rowWidth), 0));

    int64_t complete = CompleteWithRewardPriority;
    int64_t inProgress = InProgressPriority;
    int64_t paidOut = PaidOutPriority;
    for (const Ptr<const MergeChainDefinition>& chain : _data) {
        const CodexCount count = Codex::CountDiscovered(*chain, progress);
        // Also drops a chain without levels, which would otherwise count as complete below with 0
        // of 0.
        if (count.Discovered == 0) continue;

        int64_t priority = 0;
        // Tested before completeness, since a paid-out chain normally has every level discovered
        // and would land in the first group. Chains in progress, complete, paid out and in
        // progress get 10000, 0, 100000 and 10001, so the complete one leads.
        if (progress.IsItemDiscoveryCompletionRewardClaimed(chain->ConfigKey)) {
            priority = paidOut++;
        } else if (count.Discovered == count.Total) {
            priority = complete++;
        } else {
            priority = inProgress++;
        }
        auto item = std::make_shared<DynamicItem>(*this, rows, rows, chain.Get(), priority);
        const QSize size(static_cast<int>(_rowWidth), CodexItem::GetPreferredHeight(*chain));
        // The shared row class has height 0, because heights depend on the chain. This override
        // carries only the size; creating and binding rows stays with the shared class.
        item->ItemConfigOverride = std::make_shared<ItemClass<MergeChainDefinition, CodexItem>>(
            nullptr, nullptr, nullptr, typeid(MergeChainDefinition), size);
        AddItem(std::move(item));
    }
    return true;
}

} // namespace Client
