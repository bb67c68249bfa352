/*
 * Holds the pieces from which the bar's states are put together. BeginState stores the item and
 * sets its picture and title, and RefreshItemData then describes that stored item, so the order
 * matters. What can be done with the item is shown in feature groups, switched through
 * SetGroupEnabled, which may refuse those with a price. A routine started on enabling keeps the
 * bar up to date. The seasonal strip has a life of its own, apart from the selected item: it is
 * made at the first setup, then reused, hidden or destroyed.
 */
#include "client/board/bar/item_info_area.h"

#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/board/merge_board_library.h"
#include "client/board/popups/item_info_openers.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/animation/tweened_objects.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/timer_control.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/collect_value.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/game_feature_id.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float RefreshSeconds = 0.5f;

std::string TitleOf(const MergeItem& item) {
    const int level = item.Definition().LevelNumber;
    // The bubble is asked first, so a locked item inside a bubble gets the bubble's title.
    if (item.Bubble().IsInsideBubble()) return LocMan::GetItemWithLevelTextInBubble(item.ItemType(), level);
    if (item.IsItemLocked()) return LocMan::GetItemWithLevelTextLocked(item.ItemType(), level);
    return LocMan::GetItemWithLevelText(item.ItemType(), level);
}

// The first match wins: a collectable item is described by its worth even if it also supports
// activation, and the plain description is left for the rest.
std::string DescriptionOf(const MergeItem& item) {
    const ItemDefinition& definition = item.Definition();
    const int level = definition.LevelNumber;
    if (item.IsCollectable()) {
        // A collect action that gives no currency yields null here, and the amount is then 0.
        const auto* currency = definition.CollectableFeatures->CollectAction.As<CollectCurrencyAction>();
        const int amount = currency ? currency->ValueCalculator->CalculateCollectValue(definition).second : 0;
        return LocMan::GetDescriptionForCollectable(item.ItemType(), level, amount);
    }
    if (item.Activation().SupportsActivation()) {
        return LocMan::GetDescriptionForActivable(item.ItemType(), level, item.Activation().CanBeActivated());
    }
    return LocMan::GetDescription(item.ItemType(), level);
}

void SetShown(TweenedItem& element, bool shown) {
    // An element already in the wanted state is left alone, so that repeated calls do not play its
    // entrance again. Hiding takes effect at once.
    if (shown == IsActiveSelf(&element)) return;
    if (shown) return element.Show();
    SetActive(&element, false);
}

} // namespace

// The model is dereferenced unchecked, so the bar needs a player model whenever it calls this.
PlayerModel& ItemInfoArea::Player() {
    return *VantorClient::PlayerModel();
}

void ItemInfoArea::Start() {
    // The bar starts a frame after the board is first shown, by when the strip of an event's board is up.
    if (!_currentItem) ClearSelection();
    ApplyQrCodeSwitch();
}

void ItemInfoArea::OnEnable() {
    StartRoutine(RefreshRegularly());
}

Routine ItemInfoArea::RefreshRegularly() {
    for (;;) {
        // Refreshing before the wait brings a bar that is enabled again up to date at once.
        Refresh();
        co_await WaitSeconds(RefreshSeconds);
    }
}

void ItemInfoArea::SetupSeasonalInfo(const BoardEventModel& boardEventModel, const MergeBoardLibrary& library) {
    // An existing strip is kept whatever board is passed, so a board with another top panel needs
    // ClearSeasonalInfo first. Without a panel or a parent no strip is made.
    if (!_seasonalEventInfoPanel) {
        Template* panel = library.GetTopPanelPrefab(boardEventModel.GetBoardIdentifier(), Player());
        if (!panel || !_infoPanelParent) return;
        _seasonalEventInfoPanel = Instantiate<SeasonalEventInfoPanel>(panel, _infoPanelParent);
        SetLocalPosition(_seasonalEventInfoPanel->Object(), {0, 0});
    }
    const EventId eventId = boardEventModel.ActivableId;
    // The id is captured by value, because the strip keeps the callback after the event model's
    // reference has gone out of scope.
    const auto openInfo = [eventId] { EventsFromBoard::ShowInfo(*MenuController::Instance(), eventId); };
    const auto& activation = boardEventModel.LatestActivation;
    _seasonalEventInfoPanel->Activate(openInfo, activation ? activation->EndAt : nullptr, *boardEventModel.Info());
    // Fills in the strip for the current time straight away.
    _seasonalEventInfoPanel->UpdateElement(Player().CurrentTime());
}

void ItemInfoArea::DisableSeasonalInfo() {
    if (_seasonalEventInfoPanel) _seasonalEventInfoPanel->Disable();
}

void ItemInfoArea::ClearSeasonalInfo() {
    if (_seasonalEventInfoPanel) DestroyObject(_seasonalEventInfoPanel->Object());
    // The empty reference lets the next setup make a new strip.
    _seasonalEventInfoPanel = nullptr;
}

bool ItemInfoArea::BeginState(Item item, bool hasInfoButton, bool countsDown) {
    // This compares with the item shown before, so it must precede the assignment below. Going
    // from one item to another of the same type swaps the item without animating; after an empty
    // bar it animates.
    const bool animate = !_currentItem || _currentItem->ItemType() != item->ItemType();
    _currentItem = std::move(item);
    SetCountsDown(countsDown);
    // The argument has been moved from by now, so the stored item is used from here on.
    SetIcon(*_currentItem, animate);
    SetTitle(TitleOf(*_currentItem), animate);
    SetInfoButtonEnabled(hasInfoButton);
    _itemTimer->Hide();
    return animate;
}

void ItemInfoArea::SetCountsDown(bool countsDown) {
    if (countsDown == _countsDown) return;
    _countsDown = countsDown;
    Q_EMIT countsDownChanged();
}

void ItemInfoArea::SetIcon(const MergeItem& item, bool animate) {
    _itemIcon->DisposeSkeleton();
    _itemIcon->SetupSkeleton(item.Definition());
    // The tint goes on after the setup, since it is applied to the handler of the new skeleton.
    if (item.IsItemLocked()) _itemIcon->SkeletonHandler()->SetPartiallyVisibleColor();
    if (animate) _itemIconTweenedItem->Show();
}

void ItemInfoArea::SetTitle(std::string_view text, bool animate) {
    _titleText->SetText(text);
    if (animate) _titleTweenedItem->Show();
}

void ItemInfoArea::SetDescription(std::string_view text, bool animate) {
    _descriptionText->SetText(text);
    if (animate) _descriptionTweenedItem->Show();
}

void ItemInfoArea::SetInfoButtonEnabled(bool enabled) {
    SetShown(*_infoButton, enabled);
}

TweenedItem& ItemInfoArea::GroupOf(FeatureGroup group) const {
    // There is no default case, so a compiler can warn about a group that is added but not
    // handled. Action leaves by the break and takes the return below.
    switch (group) {
        case FeatureGroup::Currency: return *_currencyGroup;
        case FeatureGroup::Undo: return *_undoGroup;
        case FeatureGroup::SpeedUp: return *_speedUpGroup;
        case FeatureGroup::Sink: return *_sinkGroup;
        case FeatureGroup::TimerActivation: return *_timerActivationGroup;
        case FeatureGroup::Timer: return *_timerGroup;
        case FeatureGroup::Amount: return *_amountGroup;
        case FeatureGroup::Action: break;
    }
    return *_genericActionGroup;
}

void ItemInfoArea::SetGroupEnabled(FeatureGroup group, bool enabled) {
    const bool showsPrice = group == FeatureGroup::Currency || group == FeatureGroup::SpeedUp;
    // Without the shop feature, a request to show a price group hides it instead. Requests to hide
    // need no look at the player.
    if (enabled && showsPrice) enabled = PlayerExtensions::FeatureEnabled(Player(), GameFeatureId::Shop);
    // Hiding a group also stops its timer, and gives back the views of its items.
    SetShown(GroupOf(group), enabled);
}

void ItemInfoArea::DeactivateGroups(FeatureGroups keep) {
    using enum FeatureGroup;
    // A new group has to be added to this list, or it would stay visible from one state to the
    // next. Kept groups are not touched, so one that is hidden stays hidden.
    for (const FeatureGroup group : {Currency, Undo, SpeedUp, Sink, TimerActivation, Timer, Amount, Action}) {
        if (std::ranges::find(keep, group) == keep.end()) SetGroupEnabled(group, false);
    }
}

void ItemInfoArea::ShowOnlyGroup(FeatureGroup group) {
    // The wanted group is left out of the hiding, so that if it is already up it does not vanish
    // and play its entrance again.
    DeactivateGroups({group});
    SetGroupEnabled(group, true);
}

void ItemInfoArea::ShowSinkItems(const MergeItem& sink) {
    // This sink may want fewer types than the last one, so cells left over from before are cleared
    // first.
    for (SkeletonInfoItemIndicator* cell : _sinkItems) SetActive(cell, false);
    SetGroupEnabled(FeatureGroup::Sink, true);

    const ISinkState& state = *sink.Sink().GetSinkState();
    const auto* multiTarget = dynamic_cast<const MultiTargetSinkState*>(&state);
    const auto showInfo = std::bind_front(ShowItemInfoPopupMenu, std::ref(*MenuController::Instance()));
    auto nextCell = _sinkItems.begin();
    for (const auto& [type, score] : state.GetItemTypeScores()) {
        // Types beyond the number of cells are left out.
        if (nextCell == _sinkItems.end()) break;

        SkeletonInfoItemIndicator* cell = *nextCell++;
        const ItemDefinition& wanted = Player().Config().Items[type];
        SetActive(cell, true);
        // A sink with targets shows the score against the target, such as 2 of 5; for other sinks
        // the amount is hidden.
        if (multiTarget) {
            cell->SetIndicator(wanted, score, *multiTarget->GetItemTypeScoreTargets().TryGetValue(type), showInfo);
        } else {
            cell->SetIndicator(wanted, 0, 0, showInfo);
            cell->HideAmount();
        }
    }
}

// Needs a current item. The two flags are stored along with the description, so that they tell in
// which condition the item was described.
void ItemInfoArea::RefreshItemData(bool animate) {
    const MergeItem& item = *_currentItem;
    _selectedItemCanBeActivated = item.Activation().SupportsActivation() && item.Activation().CanBeActivated();
    _selectedItemCanSpawn = item.Spawning().CanSpawn();
    // This only brings the sink group up; for an item that is no sink, the group is left as it is.
    if (item.Sink().IsSink()) ShowSinkItems(item);
    SetDescription(DescriptionOf(item), animate);
}

} // namespace Client
