/*
 * Draws one item of a daily task with its icon, name, multiplier and doable mark. InitializeItem
 * passes its values on to Show, which falls back to Hide when there is no item.
 */
#include "client/tasks_inbox/daily_tasks/daily_task_menu_item.h"

#include "client/ui/texts/loc_man.h"
#include "logic/board/items/item_definition.h"

namespace Client {

using namespace Engine;

void DailyTaskMenuItem::InitializeItem(const GameLogic::ItemDefinition* definition, int value,
                                       const GameLogic::ItemDefinition* rewardDefinition, bool doable) {
    if (_isRequirement) SetActive(_multiplierObject, false);
    _reward = rewardDefinition;
    _rewardMultiplier = value;
    Show(definition, value, doable, true);
}

void DailyTaskMenuItem::Show(const GameLogic::ItemDefinition* definition, int amountOrMultiplier, bool taskDoable,
                             bool showInfoButton) {
    _itemDefinition = definition;
    // The null definition is stored before this return, so ItemDefinition() gives null too, which
    // DailyTask::CompleteDailyTask checks before it hands anything in.
    if (!definition) return Hide();

    _itemIcon->SetHideCurrentViewFirst(true);
    _itemIcon->SetItem(*definition);
    _itemName->SetText(QString::fromStdString(LocMan::GetItemName(definition->ConfigKey)));
    // The multiplier appears from 2 upwards: 3 shows "x 3", while for 1 or 0 the label's text is
    // set but its object stays hidden.
    SetActive(_multiplierObject, amountOrMultiplier > 1);
    _multiplierLabel->SetText(QStringLiteral("x %1").arg(amountOrMultiplier));
    SetActive(_infoButton, showInfoButton);
    SetActive(_dailyTaskDoableIcon, taskDoable);
}

void DailyTaskMenuItem::Hide() {
    _itemIcon->ReleaseItem();
    _itemDefinition = nullptr;
    _itemName->SetText(QString());
    SetActive(_dailyTaskDoableIcon, false);
}

} // namespace Client
