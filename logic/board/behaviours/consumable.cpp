/*
 * Carries out the use of one item as a tool on another. The tool's definition holds a shared,
 * const logic object, built from config text by ConstructLogic; the views on the item fetch it and
 * pass the call on. DoesConsumeWorkWithItem asks the logic whether the target is suitable, and
 * DoConsumeAction then lets it do the work. Apply does not repeat the check, so the check must
 * have passed for the same target and board state just before. As the logic objects are shared,
 * charges and stored time are spent on the source item, not on them.
 */
#include "logic/board/behaviours/consumable.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IConsumptionLogic, "GameLogic.Player.Items");

// The tags live inside _tagsMismatch, so they go through an accessor pair. The setter rebuilds the
// whole result, which keeps its error key in step with the tags.
VANT_CLASS(LevelUpConsumptionLogic, "GameLogic.Player.Items",
    Base(IConsumptionLogic),
    TypeCode(1),
    Property(1, ApplicableTags, SetApplicableTags));

// There are no fields to write, which AllowNoMembers admits; the next three logics are alike.
VANT_CLASS(ScissorsConsumptionLogic, "GameLogic.Player.Items",
    Base(IConsumptionLogic),
    TypeCode(2),
    AllowNoMembers);

VANT_CLASS(RechargerConsumptionLogic, "GameLogic.Player.Items",
    Base(IConsumptionLogic),
    TypeCode(3),
    AllowNoMembers);

VANT_CLASS(DustRemoverConsumptionLogic, "GameLogic.Player.Items",
    Base(IConsumptionLogic),
    TypeCode(4),
    AllowNoMembers);

VANT_CLASS(WebRemovalConsumptionLogic, "GameLogic.Player.Items",
    Base(IConsumptionLogic),
    TypeCode(5),
    AllowNoMembers);

VANT_CLASS(ConsumableFeatures, "GameLogic.Player.Items",
    Member(1, IsConsumable),
    Member(2, Logic),
    Member(3, AllowNearMatching),
    Member(4, DragSafeAreaEnabled));

VANT_RECORD(ConsumableFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(LogicType),
    Field(LogicArgs),
    Field(AllowNearMatching),
    Field(DragSafeAreaEnabled));

namespace {

// The test shared by both removers. A target that is not locked gets the result that names
// PartiallyVisible as the expected visibility.
const IConsumptionCheckResult& CheckIsLocked(const MergeItem& target) {
    if (!target.IsItemLocked()) return WrongVisibilityResult::ExpectingPartiallyVisible;
    return ConsumptionCanProceed;
}

} // namespace

// The tags go straight into the mismatch result, from which ApplicableTags reads them back, so the
// filter and the reported tags are one list.
LevelUpConsumptionLogic::LevelUpConsumptionLogic(std::vector<std::string> applicableTags)
    : _tagsMismatch(std::move(applicableTags)) {}

// An empty tag list skips the tag test; otherwise one matching tag is enough. The mismatch is
// returned as a reference to a member, so it is valid only as long as this logic object lives.
const IConsumptionCheckResult& LevelUpConsumptionLogic::CanBeUsedTo(const MergeItem& target,
                                                                    IConsumptionContext&) const {
    if (!target.IsItemVisible()) return WrongVisibilityResult::ExpectingVisible;
    if (target.Bubble().IsInsideBubble()) return InsideBubbleResult;
    if (!ApplicableTags().empty() && !target.Definition().HasAnyTag(ApplicableTags())) return _tagsMismatch;
    if (!target.CanBeUpgraded()) return ItemIsMaxLevelResult;
    return ConsumptionCanProceed;
}

MergeBoardActs LevelUpConsumptionLogic::Apply(MergeItem& source, MergeItem&, Coordinate coord, VantTime timestamp,
                                              IConsumptionContext& context) const {
    source.ConsumeCharges(1);
    MergeBoardActs acts = context.Board().ProcessLevelUpItem(coord, timestamp, context);
    // Looked up again after the level-up, so that the new type is marked as discovered and not the
    // old one. This relies on an item still lying at coord.
    context.ProgressState().SetItemDiscovered(context.Board().GetItemAtPosition(coord)->ItemType());
    return acts;
}

// The first failing test decides which reason is reported. The chain is tested first because the
// index test needs it; an index below 1 means there is no lower level to split into.
const IConsumptionCheckResult& ScissorsConsumptionLogic::CanBeUsedTo(const MergeItem& target,
                                                                     IConsumptionContext& context) const {
    const Ptr<const MergeChainDefinition> chain = target.MergeChain();
    if (!chain) return MissingMergeChainResult;
    if (chain->GetItemIndex(target.ItemType()) < 1) return CannotSplitFurtherResult;
    if (!target.IsItemVisible()) return WrongVisibilityResult::ExpectingVisible;
    if (target.Bubble().IsInsideBubble()) return InsideBubbleResult;
    if (!context.Board().HasEmptySpace()) return BoardIsFullResult;
    return ConsumptionCanProceed;
}

MergeBoardActs ScissorsConsumptionLogic::Apply(MergeItem& source, MergeItem& target, Coordinate coord,
                                               VantTime timestamp, IConsumptionContext& context) const {
    const MergeChainDefinition& chain = *target.MergeChain();
    // One step down the chain: an item at index 3 is replaced by two at index 2. The check has
    // ruled out index 0, which would ask for index -1 here.
    const ItemDefinition& lower = context.GameConfig().Items[chain.GetItem(chain.GetItemIndex(target.ItemType()) - 1)];

    MergeBoard& board = context.Board();
    // The first half is placed while the target still fills its own cell. If the target were
    // removed first, this search could return coord itself, and both halves would be meant for the
    // same cell.
    if (const Coordinate free = board.FindFirstEmptySlot(); !free.IsInvalid()) {
        board.AddItem(free, lower, context, timestamp, ItemVisibility::Visible, false);
    }
    // The second half takes the target's cell, so that cell has to be emptied first. The
    // definition in lower comes from the config and does not depend on the removed item.
    board.RemoveItem(coord, timestamp);
    board.AddItem(coord, lower, context, timestamp, ItemVisibility::Visible, false);
    source.ConsumeCharges(1);
    return {};
}

// Either ability is enough: the conditional operator applies to the result of the whole "or".
const IConsumptionCheckResult& RechargerConsumptionLogic::CanBeUsedTo(const MergeItem& target,
                                                                      IConsumptionContext&) const {
    return target.Activation().SupportsActivation() || target.Spawning().SupportsSpawning() ? ConsumptionCanProceed
                                                                                            : NotRechargeableResult;
}

MergeBoardActs RechargerConsumptionLogic::Apply(MergeItem& source, MergeItem& target, Coordinate, VantTime timestamp,
                                                IConsumptionContext&) const {
    const VantTime due = target.NextEvent([](const IPlacement&) { return true; }).Time;
    // An event that is already due cannot be brought closer, so the tool keeps its stored time.
    if (due < timestamp) return {};

    // Spends no more than the tool holds and no more than the wait. With 30 minutes stored and an
    // event 45 minutes away, 30 are used and the tool is empty; with 60 stored, 45 are used and 15
    // remain.
    const VantDuration used = VantDuration::Min(source.RemainingTimeContained(), due - timestamp);
    source.ConsumeTime(used);
    target.SkipGameTime(used);
    return {};
}

const IConsumptionCheckResult& DustRemoverConsumptionLogic::CanBeUsedTo(const MergeItem& target,
                                                                        IConsumptionContext&) const {
    return CheckIsLocked(target);
}

// The board does the work by coordinate and returns the acts, so neither item is needed here.
MergeBoardActs DustRemoverConsumptionLogic::Apply(MergeItem&, MergeItem&, Coordinate coord, VantTime timestamp,
                                                  IConsumptionContext& context) const {
    return context.Board().ProcessUnlockItemForCoordinate(coord, timestamp);
}

const IConsumptionCheckResult& WebRemovalConsumptionLogic::CanBeUsedTo(const MergeItem& target,
                                                                       IConsumptionContext&) const {
    return CheckIsLocked(target);
}

// Changes the target directly without going through the board, so there are no acts to return.
MergeBoardActs WebRemovalConsumptionLogic::Apply(MergeItem&, MergeItem& target, Coordinate, VantTime timestamp,
                                                 IConsumptionContext&) const {
    target.UpdateVisibility(timestamp);
    return {};
}

// A source row makes its item a consumable by existing, as IsConsumable is not read from it. A
// logic name that is not known makes the conversion throw.
ConsumableFeatures ConsumableFeaturesSource::ToConfigData(const IProducerFactory&) const {
    return {.IsConsumable = true,
            .Logic = ItemsConfigExtensions::ConstructLogic(LogicType, LogicArgs),
            .AllowNearMatching = AllowNearMatching,
            .DragSafeAreaEnabled = DragSafeAreaEnabled};
}

// Names must match exactly, including case. The arguments are used as tags by LevelUp and ignored
// by the other logics. An unknown name throws, so a typing error shows when the logic is built and
// not when a player uses the tool.
Shared<const IConsumptionLogic> ItemsConfigExtensions::ConstructLogic(std::string_view type,
                                                                      const std::vector<std::string>& arguments) {
    if (type == "Scissors") return MakeShared<ScissorsConsumptionLogic>();
    if (type == "LevelUp") return MakeShared<LevelUpConsumptionLogic>(arguments);
    if (type == "WebRemoval") return MakeShared<WebRemovalConsumptionLogic>();
    if (type == "DustRemoval") return MakeShared<DustRemoverConsumptionLogic>();
    if (type == "Recharger") return MakeShared<RechargerConsumptionLogic>();
    throw InvalidOperationException(Format("Don't know how to parse [logic={0}]", QuotedValue(type)));
}

bool ConsumableView::IsConsumable() const {
    return _item.Definition().ConsumableFeatures->IsConsumable;
}

// Ask IsConsumable first: the features from NoConsumable have no Logic, and it is dereferenced
// here.
const IConsumptionCheckResult& ConsumableView::DoesConsumeWorkWithItem(const MergeItem& itemToCheck,
                                                                       IConsumptionContext& context) const {
    return _item.Definition().ConsumableFeatures->Logic->CanBeUsedTo(itemToCheck, context);
}

// A missing definition or missing features count as allowed, which agrees with the value that
// NoConsumable sets.
bool ConsumableView::AllowNearMatching() const {
    const ItemDefinition* definition = _item.DefinitionRef().MaybeRef();
    return !definition || !definition->ConsumableFeatures || definition->ConsumableFeatures->AllowNearMatching;
}

// Here missing data means false, the opposite default to AllowNearMatching.
bool ConsumableView::IsDragSafeAreaEnabled() const {
    const ItemDefinition* definition = _item.DefinitionRef().MaybeRef();
    return definition && definition->ConsumableFeatures && definition->ConsumableFeatures->DragSafeAreaEnabled;
}

// Adds the new acts to the caller's list, so acts gathered earlier stay in it. The const_cast is
// valid because this view can be constructed only from a non-const item; the base class merely
// stores it as const.
void MutableConsumableView::DoConsumeAction(MergeItem& itemToModify, Coordinate itemPosition, VantTime timestamp,
                                            IConsumptionContext& consumptionContext, MergeBoardActs& mergeBoardActs) {
    const IConsumptionLogic& logic = *_item.Definition().ConsumableFeatures->Logic;
    AddAll(mergeBoardActs,
           logic.Apply(const_cast<MergeItem&>(_item), itemToModify, itemPosition, timestamp, consumptionContext));
}

} // namespace GameLogic
