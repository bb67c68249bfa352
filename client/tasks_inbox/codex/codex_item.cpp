/*
 * Builds one chain's row from the player's progress and handles taps on its cells and its
 * completion reward. Setup stores the inputs and calls Rebuild, which redraws everything from the
 * current state, so a claim only needs to call it again. Cells are taken from the owning list's
 * shared spares and given back before each redraw. Claims report back through callbacks that hold
 * a Ref to the row and check it before use.
 */
#include "client/tasks_inbox/codex/codex_item.h"

#include "client/board/indicators/codex_indicators.h"
#include "client/board/popups/item_info_openers.h"
#include "client/tasks_inbox/codex/codex_item_list.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/texts/loc_man.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr int LineHeight = 220;
constexpr int HeightWithoutCompletionReward = 460;
constexpr int HeightWithCompletionReward = 785;

bool IsEmpty(const Shared<const PlayerReward>& reward) {
    return !reward || reward.As<EmptyReward>();
}

} // namespace

int CodexItem::GetPreferredHeight(const MergeChainDefinition& mergeChain) {
    // Counts the lines beyond the first, which the base heights already include. Four levels give
    // 0 extra lines, five give 1. Nine levels without a completion reward need 2 * 220 + 460 =
    // 900.
    const int lines = (mergeChain.Length() - 1) / CellsPerLine;
    return lines * LineHeight + (IsEmpty(mergeChain.GetDiscoveryCompletionReward()) ? HeightWithoutCompletionReward
                                                                                    : HeightWithCompletionReward);
}

void CodexItem::Setup(CodexItemList& list, const CodexMenuState& menuState,
                      Ptr<const MergeChainDefinition> mergeChain) {
    _list = &list;
    _codexMenuState = menuState;
    _mergeChainDefinition = mergeChain;
    Rebuild();
}

// Stops a celebration that is still running and undoes its effects, since a punch cut short can
// leave the row at a scale other than 1.
void CodexItem::ResetAnimation() {
    _celebrationTween.Kill();
    SetActive(_celebration, false);
    SetLocalScale(this, Vector2(1, 1));
}

void CodexItem::Rebuild() {
    ResetAnimation();
    // The animation is reset even when there is nothing to draw; the old cells then stay as they
    // are.
    if (!_mergeChainDefinition || !_codexMenuState || !_codexMenuState->PlayerModel) return;
    const MergeChainDefinition& chain = *_mergeChainDefinition;
    const PlayerModel& player = *_codexMenuState->PlayerModel;
    const SharedGameConfig& config = player.Config();

    Object()->setObjectName(QString::fromStdString("CodexChain_" + chain.ConfigKey.ToString()));
    // The title comes from the pool tag of the chain's first item; if the config lacks that item,
    // the text key ends after the prefix.
    const ItemDefinition* first = config.Items.TryGetValue(chain.First());
    _text->SetText(QString::fromStdString(LocMan::Get("ItemCategory_" + (first ? first->PoolTag : std::string()))));

    // Done before the loop, so the row can take back its own old cells instead of instantiating
    // new ones.
    RecycleCells();
    for (int32_t index = 0; index < chain.Length(); ++index) {
        const ItemType type = chain.PrimaryChain[static_cast<size_t>(index)]->FirstType();
        const ItemDefinition* item = config.Items.TryGetValue(type);
        // A level whose item is not in the config gets no cell, but later levels keep their own
        // index and number.
        if (!item) continue;
        QQuickItem* cellObject = TakeCell();
        cellObject->setObjectName(QStringLiteral("CodexLevel%1").arg(index + 1));
        auto* cell = RequireComponent<SkeletonCodexItemIndicator>(cellObject);
        const Ref<SkeletonCodexItemIndicator> cellRef(cell);
        // An arrow points to the next cell on the same line, so the fourth cell of a line and the
        // last level have none. With six levels, indexes 0, 1, 2 and 4 get one.
        const bool arrow = (index + 1) % CellsPerLine != 0 && index != chain.Length() - 1;
        cell->SetIndicator(
            chain, *item,
            [this, cellRef](Ptr<const MergeChainDefinition> tappedChain, const ItemDefinition& tapped, CurrentPopup) {
                if (tappedChain && cellRef) OnClickItem(*tappedChain, tapped, *cellRef);
            },
            index, arrow);
    }

    const Shared<const PlayerReward> completion = chain.GetDiscoveryCompletionReward();
    // Uses the same test as GetPreferredHeight, so the hidden bottom part and the smaller height
    // go together.
    if (IsEmpty(completion)) {
        SetActive(_bottomContainer, false);
        SetActive(_descriptionContainer, false);
        SetActive(_completionRewardContainer, false);
        return;
    }
    // Once paid out, the reward's place is taken by the chain's description.
    if (player.ProgressState->IsItemDiscoveryCompletionRewardClaimed(chain.ConfigKey)) {
        RefreshDescription();
    } else {
        SetActive(_descriptionContainer, false);
        SetActive(_completionRewardContainer, true);
        if (MenuController* menus = MenuController::Instance()) {
            _completionReward->SetIndicator(completion, player, *menus, DefaultIconLibrary());
        }
        const CodexCount count = Codex::CountDiscovered(chain, *player.ProgressState);
        const bool whole = count.Discovered == count.Total;
        _completionRewardLabel->SetTextKey(whole ? "Codex_CompletionReward" : "Codex_CompletionRewardGoal");
        // The claim button appears only when every level is discovered; until then the label
        // states the goal.
        SetActive(_completionRewardClaimButton, whole);
    }
    SetActive(_bottomContainer, true);
}

// Expects a chain to be set; both callers check this before they get here.
void CodexItem::RefreshDescription() {
    SetActive(_completionRewardContainer, false);
    SetActive(_descriptionContainer, true);
    _descriptionLabel->SetText(QString::fromStdString(
        LocMan::Get("ItemCategory_" + _mergeChainDefinition->ConfigKey.ToString() + "_Description")));
}

void CodexItem::RecycleCells() {
    // Works on a separate vector, so moving or destroying a child doesn't disturb the loop.
    const std::vector<QQuickItem*> children = ChildrenOf(_itemParent);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GetComponent<SkeletonCodexItemIndicator>(*child) && _list) {
            _list->PutSpareCell(*child);
        } else {
            // Children that aren't chain cells must not enter the shared pool, where another row
            // would take them for cells.
            DestroyObject(*child);
        }
    }
}

QQuickItem* CodexItem::TakeCell() {
    if (_list) {
        if (QQuickItem* spare = _list->TakeSpareCell(_itemParent)) return spare;
    }
    return Instantiate(_chainCell.Get(), _itemParent);
}

void CodexItem::OnClickItem(const MergeChainDefinition& chain, const ItemDefinition& item,
                            SkeletonCodexItemIndicator& cell) {
    if (!_codexMenuState) return;
    MenuController* menus = MenuController::Instance();
    if (menus && menus->RefusesClick(this)) return;

    const Ref<CodexItem> self(this);
    // Claiming comes first: a tap that starts a claim does nothing else, and the row is redrawn
    // when the claim reports back.
    if (_codexMenuState->TryClaimDiscoveryReward(chain, item, WorldPosition(&cell), [self](const auto&) {
            if (self) self->Rebuild();
        })) {
        return;
    }
    const Ptr<PlayerModel> player = _codexMenuState->PlayerModel;
    // With nothing to claim, the tap opens the item's information, but only for a discovered item.
    // Undiscovered ones stay silent.
    if (menus && player && player->ProgressState->HasItemBeenDiscovered(item.ConfigKey)) {
        ShowItemInfoPopupMenu(*menus, &chain, item, CurrentPopup::StaysVisible);
    }
}

void CodexItem::OnClickCompletionReward() {
    if (!_codexMenuState || !_mergeChainDefinition) return;
    MenuController* menus = MenuController::Instance();
    if (menus && menus->RefusesClick(this)) return;

    const Ref<CodexItem> self(this);
    _codexMenuState->TryClaimDiscoveryCompletionReward(
        *_mergeChainDefinition, WorldPosition(_completionReward), [self](const auto&) {
            if (!self) return;
            // The description replaces the reward at once, while the full Rebuild waits for the
            // punch to end. Rebuilding here would stop the celebration through ResetAnimation.
            self->RefreshDescription();
            SetActive(self->_celebration, true);
            self->_celebrationTween =
                PunchLocalScale(self.Get(), Punch{.Direction = Vector2(0.06f, 0.06f), .Vibration = 4},
                                self->_celebrationSeconds)
                    .OnComplete([self] {
                        if (self) self->OnChainCompletionAnimationFinished();
                    });
        });
}

void CodexItem::OnChainCompletionAnimationFinished() {
    SetActive(_celebration, false);
    // Draws the row again from the progress as it now stands, with the reward claimed.
    Rebuild();
}

} // namespace Client
