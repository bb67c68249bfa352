/*
 * Builds, checks and describes the tasks of board events. A sheet row resolves its reward and
 * requirement columns, keeps the item requirements and passes them to the EventTaskInfo
 * constructor, which refuses incomplete tasks. Validate later checks what needs the whole config,
 * namely the rewards and the unlocked ids. RequiredItems is the common source for the requirement
 * lists, in the order of the requirements.
 */
#include "logic/events/board_events/event_task_info.h"

#include "logic/board/items/item_definition.h"
#include "logic/config/build/config_extensions.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(EventTaskInfo, "Code.GameLogic.GameEvents",
    Member(1, EventTaskId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, Rewards),
    Member(5, Requirements),
    Member(6, UnlockTasks),
    Member(7, TaskTitleLocId));

// The reward and requirement columns are raw here; ToConfigData resolves them into objects.
// UnlocksTasks becomes UnlockTasks in the finished task.
VANT_RECORD(EventTaskConfigSourceItem, "Code.GameLogic.GameEvents",
    Field(EventTaskId, Attribute(RequiredColumn())),
    Field(DisplayName),
    Field(Description),
    Field(TaskTitleLocId),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount),
    Field(RequirementType),
    Field(RequirementId),
    Field(RequirementAmount),
    Field(RequirementAux0),
    Field(UnlocksTasks));

// Rewards and unlocked tasks may be missing: a task can pay nothing or be the last of its chain.
EventTaskInfo::EventTaskInfo(GameLogic::EventTaskId eventTaskId, Nullable<std::string> displayName,
                             Nullable<std::string> description, Nullable<RewardList> rewards,
                             ItemRequirements requirements, Nullable<std::vector<GameLogic::EventTaskId>> unlockTasks,
                             Nullable<std::string> taskTitleLocId)
    : EventTaskId(Required(eventTaskId, "eventTaskId")),
      DisplayName(Required(std::move(displayName), "displayName")),
      Description(Required(std::move(description), "description")),
      Rewards(std::move(rewards)),
      Requirements(std::move(requirements)),
      UnlockTasks(std::move(unlockTasks)),
      TaskTitleLocId(Required(std::move(taskTitleLocId), "taskTitleLocId")) {
    // Looks at the member because the parameter has been moved from. A task without requirements
    // could be completed for nothing.
    if (Requirements->empty()) {
        throw ArgumentOutOfRangeException(
            Format("Task needs at least a single requirement, cannot be zero [task={0}]", EventTaskId), "requirements");
    }
}

void EventTaskInfo::Validate(const SharedGameConfig& config) const {
    for (const auto& reward : Rewards.OrEmpty()) reward->Validate(config);

    for (const auto unlocked : UnlockTasks.OrEmpty()) {
        // This covers the whole config only. That the unlocked task is also in the same event is
        // checked by BoardEventInfo::Validate, which knows the event's list.
        if (!config.EventTasks.ContainsKey(unlocked)) {
            throw Exception(Format("Missing reference in: [{0}], UnlockTasks ->{1} not found in EventTasks",
                                   EventTaskId, unlocked));
        }
        // CompleteTask removes a task and then inserts what it unlocks, so a task that unlocks
        // itself would come straight back and could be paid again and again.
        if (unlocked == EventTaskId)
            throw Exception(Format("Cannot assign same task id [{0}] to the UnlockTasks", unlocked));
    }
}

std::string EventTaskInfo::ToString() const {
    std::vector<std::string> requirements;
    for (const auto& requirement : Requirements.OrEmpty()) {
        // Uses the key of the item reference, not the item itself. Key 12 with an amount of 3
        // prints as "12 x3".
        requirements.push_back(Format("{0} x{1}", requirement->ItemRef.Key(), requirement->Requirement));
    }
    return Format("EventTaskInfo:{0} Rewards: {1} Requirements: {2}", EventTaskId, Join(",", Rewards.OrEmpty()),
                  Join(",", requirements));
}

// The pointers refer to the item definitions themselves, not to copies, so they must not outlive
// the config. Two requirements for the same item stay two entries.
std::vector<std::pair<Ptr<const ItemDefinition>, int32_t>> EventTaskInfo::RequiredItems() const {
    std::vector<std::pair<Ptr<const ItemDefinition>, int32_t>> items;
    for (const auto& requirement : Requirements.OrEmpty())
        items.emplace_back(&requirement->Item(), requirement->Requirement);
    return items;
}

// Amount i belongs to type i: A with 2 and B with 1 become the lists [A, B] and [2, 1].
std::pair<std::vector<ItemType>, std::vector<int32_t>> EventTaskInfo::ConvertRequirements() const {
    std::vector<ItemType> types;
    std::vector<int32_t> amounts;
    for (const auto& [item, amount] : RequiredItems()) {
        types.push_back(ConfigKeyOf(*item));
        amounts.push_back(amount);
    }
    return {types, amounts};
}

EventTaskInfo EventTaskConfigSourceItem::ToConfigData(IConfigurationResolver& resolver) const {
    const RewardList rewards = ResolveRewards(resolver, CurrencySource::BoardEventTaskClaim);
    const RequirementList requirements = ConfigExtensions::ResolveRequirements(
        RequirementType.OrEmpty(), RequirementId.OrEmpty(), RequirementAmount.OrEmpty(), RequirementAux0.OrEmpty());

    EventTaskInfo::ItemRequirements items;
    for (const auto& requirement : requirements) {
        // The cast gives null for a requirement of another kind, which is then skipped. If a row
        // has no item requirement at all, the list stays empty and the constructor throws.
        if (const auto item = requirement.ShareAs<PlayerItemRequirement>()) items.push_back(item);
    }
    return {EventTaskId, DisplayName, Description, rewards, items, UnlocksTasks, TaskTitleLocId};
}

} // namespace GameLogic
