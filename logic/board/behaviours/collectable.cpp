/*
 * Carries out what happens when a player uses up an item: it pays currency, skips time, turns into
 * another item, advances an event or grants infinite energy. ConstructCollectAction picks the
 * action from the config text and the item's features then hold it. The actions themselves are
 * constant; all effects go through the collection context to the wallet, board, player or
 * statistics. CanBeCollected is the question to ask before Collect, which doesn't repeat the
 * check.
 */
#include "logic/board/behaviours/collectable.h"

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/collection_context.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/analytics_context.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/config/cells/csv_reader.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(ICollectAction, "GameLogic.Player.Items");

VANT_CLASS(CollectCurrencyAction, "GameLogic.Player.Items",
    Base(ICollectAction),
    TypeCode(1),
    Member(1, ValueCalculator));

VANT_CLASS(TimeSkipCollectAction, "GameLogic.Player.Items",
    Base(ICollectAction),
    TypeCode(2),
    Member(1, DurationToSkip));

VANT_CLASS(TransformCollectAction, "GameLogic.Player.Items",
    Base(ICollectAction),
    TypeCode(3),
    Member(1, TransformsInto));

VANT_CLASS(CollectEventProgressAction, "GameLogic.Player.Items",
    Base(ICollectAction),
    TypeCode(4),
    Member(1, ProgressItem));

VANT_CLASS(InfiniteEnergyCollectAction, "GameLogic.Player.Items",
    Base(ICollectAction),
    TypeCode(5),
    Member(1, Duration));

VANT_CLASS(CollectableFeatures, "GameLogic.Player.Items",
    Member(1, Collectable),
    Member(2, CollectAction));

VANT_RECORD(CollectableFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(ActionType),
    Field(ActionArg));

namespace {

// Compares two actions by one field. The member pointer lets the actions with a single field share
// this; an action of another kind fails the cast and is unequal.
template <class Action, class Value>
bool HasSame(const Action& action, const ICollectAction& other, Value Action::* member) {
    const auto* sameKind = dynamic_cast<const Action*>(&other);
    return sameKind && sameKind->*member == action.*member;
}

// Builds an action from its first argument, read as `Argument`; further arguments are ignored. The
// empty check has to precede `front`, which is undefined on an empty vector.
template <class Action, class Argument>
Shared<const ICollectAction> ParseAction(std::string_view actionType, const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw InvalidOperationException(Format("The action {0} needs an argument", actionType));
    return MakeShared<Action>(CsvReader::ParseCell<Argument>(arguments.front()));
}

} // namespace

// The default for actions that set no condition of their own. Of the actions here, only the
// currency one overrides it.
bool ICollectAction::CanBeCollected(ICollectionContext&, const MergeItem&, VantTime) const {
    return true;
}

bool CollectCurrencyAction::CanBeCollected(ICollectionContext& context, const MergeItem&, VantTime) const {
    // Keeps an item from being used up while the wallet is full. The question names no currency,
    // so it is the same whichever currency the calculator would pay.
    return !context.Wallet().IsWalletAtMax();
}

MergeBoardActs CollectCurrencyAction::Collect(ICollectionContext& context, Coordinate, const MergeItem& item,
                                              VantTime) const {
    // Only this one item type feeds the statistic, whatever amount it pays.
    if (item.ItemType() == ItemType::Experience_01) context.Statistics().IncreaseCollectedLevel1ExperienceAmount();

    // The calculator must be set; a default-built action has none.
    const auto [currency, amount] = ValueCalculator->CalculateCollectValue(item.Definition());
    context.Wallet().AddCurrency(currency, amount, CurrencySource::ItemCollected, item.ItemType(), nullptr,
                                 AnalyticsContext::ForItem(context.Board().GetBoardIdentifier(), item.ItemType()));
    return {};
}

bool CollectCurrencyAction::Equals(const ICollectAction& other) const {
    const auto* sameKind = dynamic_cast<const CollectCurrencyAction*>(&other);
    if (!sameKind) return false;
    // Two missing calculators are equal, one missing is not. This also guards the call below,
    // which compares by content because equal calculators may be separate objects.
    if (!ValueCalculator || !sameKind->ValueCalculator) return ValueCalculator == sameKind->ValueCalculator;
    return ValueCalculator->Equals(*sameKind->ValueCalculator);
}

MergeBoardActs TimeSkipCollectAction::Collect(ICollectionContext& context, Coordinate, const MergeItem& item,
                                              VantTime timestamp) const {
    // The skip applies to the whole board, not just to the collected item's cell.
    context.Board().SkipGameTime(DurationToSkip, timestamp);
    context.ReportBoosterUsed(item.ItemType(), DurationToSkip);
    return {};
}

bool TimeSkipCollectAction::Equals(const ICollectAction& other) const {
    return HasSame(*this, other, &TimeSkipCollectAction::DurationToSkip);
}

TransformCollectAction::TransformCollectAction(ItemType transformsInto)
    : TransformsInto(VantRef<ItemDefinition>::FromKey(transformsInto)) {}

MergeBoardActs TransformCollectAction::Collect(ICollectionContext& context, Coordinate coordinate,
                                               const MergeItem& item, VantTime timestamp) const {
    // The new item is built from the target definition together with the collected item, then put
    // in the cell that the latter has just left. `item` must therefore still be alive although it
    // is off the board.
    context.Board().AddMergeItem(coordinate, MakeShared<MergeItem>(*TransformsInto, item, timestamp), timestamp,
                                 context);

    const auto& reportedTags = context.GameConfig().SharedGlobals->ItemTagsRequiringBoosterAnalytics;
    // Only items with one of the configured tags are reported, and a missing tag list counts as
    // empty. The duration is zero because the change itself grants no time.
    if (item.Definition().HasAnyTag(reportedTags.OrEmpty()))
        context.ReportBoosterUsed(item.ItemType(), VantDuration::Zero);
    return {};
}

bool TransformCollectAction::Equals(const ICollectAction& other) const {
    return HasSame(*this, other, &TransformCollectAction::TransformsInto);
}

CollectEventProgressAction::CollectEventProgressAction(ItemType progressItem)
    : ProgressItem(VantRef<ItemDefinition>::FromKey(progressItem)) {}

MergeBoardActs CollectEventProgressAction::Collect(ICollectionContext& context, Coordinate, const MergeItem&,
                                                   VantTime) const {
    ProgressState& progress = *context.Player().ProgressState;
    // The amount comes from the level of ProgressItem through the shared value table: a progress
    // item of level 4 adds 20 to the current story event.
    progress.IncrementEventProgress(progress.GetCurrentStoryEventBoardId(),
                                    EventProgressCollectValue::CalculateCollectValue(*ProgressItem));
    return {};
}

bool CollectEventProgressAction::Equals(const ICollectAction& other) const {
    return HasSame(*this, other, &CollectEventProgressAction::ProgressItem);
}

MergeBoardActs InfiniteEnergyCollectAction::Collect(ICollectionContext& context, Coordinate, const MergeItem& item,
                                                    VantTime) const {
    PlayerExtensions::AddInfiniteEnergy(context.Player(), Duration);
    // The report carries the same duration that the player was granted.
    context.ReportBoosterUsed(item.ItemType(), Duration);
    return {};
}

bool InfiniteEnergyCollectAction::Equals(const ICollectAction& other) const {
    return HasSame(*this, other, &InfiniteEnergyCollectAction::Duration);
}

CollectableFeatures CollectableFeaturesSource::ToConfigData(const IProducerFactory&) const {
    // A row in this config is enough to make an item collectable, and the producer factory isn't
    // needed. A bad action text throws here, during conversion, rather than when a player taps the
    // item.
    return {true, ItemsConfigExtensions::ConstructCollectAction(ActionType, ActionArg)};
}

Shared<const ICollectAction> ItemsConfigExtensions::ConstructCollectAction(std::string_view actionType,
                                                                           const std::vector<std::string>& actionArgs) {
    if (actionType == "Transform") return ParseAction<TransformCollectAction, ItemType>(actionType, actionArgs);
    // The only action that passes on its whole argument list, since a calculator needs a kind, a
    // currency and a number; the others take a single value. Names must match exactly, including
    // case.
    if (actionType == "Currency") return MakeShared<CollectCurrencyAction>(ConstructCalculator(actionArgs));
    if (actionType == "EventProgress") return ParseAction<CollectEventProgressAction, ItemType>(actionType, actionArgs);
    if (actionType == "TimeSkip") return ParseAction<TimeSkipCollectAction, VantDuration>(actionType, actionArgs);
    if (actionType == "InfiniteEnergy")
        return ParseAction<InfiniteEnergyCollectAction, VantDuration>(actionType, actionArgs);
    throw InvalidOperationException(Format("Don't know how to parse [action={0}]", QuotedValue(actionType)));
}

bool MergeItem::IsCollectable() const {
    // A bubble blocks collecting even if the definition allows it.
    return !Bubble().IsInsideBubble() && Definition().CollectableFeatures->Collectable;
}

Nullable<VantDuration> MergeItem::InfiniteEnergyDuration() const {
    // Null for an item whose action is of another kind. Neither the bubble nor the Collectable
    // flag is looked at, so a duration here doesn't mean that the item can be collected now.
    const auto* action = Definition().CollectableFeatures->CollectAction.As<InfiniteEnergyCollectAction>();
    if (!action) return nullptr;
    return action->Duration;
}

} // namespace GameLogic
