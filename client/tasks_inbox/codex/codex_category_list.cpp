/*
 * Fills a dynamic list with one entry per listed codex category and hands the caller's select
 * callback on to the entries. Setup stores that callback and marks the list dirty; Populate then
 * picks the categories and numbers them, and the number decides the place in the list.
 */
#include "client/tasks_inbox/codex/codex_category_list.h"

#include "client/app/session/vantor_client.h"
#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "logic/board/chains/codex_info.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr int64_t FirstUndiscoveredPriority = 100000;

} // namespace

void CodexCategoryList::Setup(CodexCategoryEntry::SelectCallback selectCallback) {
    // Stored before the list is marked dirty, because entries are given this member when they are
    // bound.
    _onSelectCategoryCallback = std::move(selectCallback);
    MarkDirty();
}

bool CodexCategoryList::Populate() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return true;

    const QSize size(static_cast<int>(_entrySize.x()), static_cast<int>(_entrySize.y()));
    const auto entries = std::make_shared<ItemClass<CodexCategoryInfo, CodexCategoryEntry>>(
        [this] { return Instantiate<CodexCategoryEntry>(_categoryEntry.Get()); },
        [this](DynamicItem&, CodexCategoryEntry& entry, const CodexCategoryInfo* category, int) {
            entry.Setup(category, _onSelectCategoryCallback);
        },
        nullptr, size);

    // Two counters keep the config's order within each group. With A undiscovered and B and C
    // discovered, they get 100000, 0 and 1, so the order is B, C, A. This holds while fewer than
    // 100000 categories have discoveries.
    int64_t discoveredPriority = 0;
    int64_t undiscoveredPriority = FirstUndiscoveredPriority;
    for (const CodexCategoryInfo& category : player->Config().CodexCategories.Values()) {
        if (Codex::IsDebugCategory(category)) continue;
        const bool has =
            Codex::CountDiscovered(Codex::ChainsIn(player->Config(), category), *player->ProgressState).Discovered > 0;
        if (_showOnlyDiscovered && !has) continue;
        AddItem(std::make_shared<DynamicItem>(*this, entries, entries, &category,
                                              has ? discoveredPriority++ : undiscoveredPriority++));
    }
    return true;
}

} // namespace Client
