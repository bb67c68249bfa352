// A task of a board event: hand in items, get rewards, and open further tasks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/config/validatable.h"
#include "logic/events/event_ids.h"
#include "logic/events/event_sheet_rows.h"

namespace GameLogic {

class PlayerItemRequirement;

struct EventTaskInfo final : IGameConfigData<EventTaskId>, IValidatable {
    using ItemRequirements = std::vector<Shared<const PlayerItemRequirement>>;

    GameLogic::EventTaskId EventTaskId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    Nullable<RewardList> Rewards;
    Nullable<ItemRequirements> Requirements;
    Nullable<std::vector<GameLogic::EventTaskId>> UnlockTasks;
    Nullable<std::string> TaskTitleLocId;

    EventTaskInfo() = default;
    /// Needs the id, the three texts and at least one requirement.
    EventTaskInfo(GameLogic::EventTaskId eventTaskId, Nullable<std::string> displayName,
                  Nullable<std::string> description, Nullable<RewardList> rewards, ItemRequirements requirements,
                  Nullable<std::vector<GameLogic::EventTaskId>> unlockTasks, Nullable<std::string> taskTitleLocId);

    GameLogic::EventTaskId ConfigKey() const { return EventTaskId; }
    void Validate(const SharedGameConfig& config) const override;
    std::string ToString() const;

    /// Each required item with its amount.
    std::vector<std::pair<Ptr<const ItemDefinition>, int32_t>> RequiredItems() const;
    /// The same as two lists that go index by index.
    std::pair<std::vector<ItemType>, std::vector<int32_t>> ConvertRequirements() const;
};
VANT_DECLARE(EventTaskInfo);

struct EventTaskConfigSourceItem : EventRewardColumns {
    GameLogic::EventTaskId EventTaskId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    Nullable<std::string> TaskTitleLocId;
    OptionalTextColumn RequirementType;
    OptionalTextColumn RequirementId;
    OptionalAmountColumn RequirementAmount;
    OptionalTextColumn RequirementAux0;
    Nullable<std::vector<GameLogic::EventTaskId>> UnlocksTasks;

    /// Requirements of anything but items are left out.
    EventTaskInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(EventTaskConfigSourceItem);

} // namespace GameLogic
