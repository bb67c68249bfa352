// One item of a daily task: the item that the task wants, with how many it still wants and a mark when one lies on the
// garage board, or the item that it pays, with how many.
#pragma once

#include "client/ui/items/item_frame.h"
#include "engine/graphics/label.h"

namespace Client {

class DailyTaskMenuItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::ItemFrame, itemIcon)
    ENGINE_REFERENCE(Engine::Label, itemName)
    ENGINE_REFERENCE(QQuickItem, infoButton)
    ENGINE_REFERENCE(QQuickItem, dailyTaskDoableIcon)
    ENGINE_REFERENCE(QQuickItem, multiplierObject)
    ENGINE_REFERENCE(Engine::Label, multiplierLabel)
    ENGINE_PROPERTY(bool, isRequirement)

public:
    /// `value` is the amount still wanted, or how many the task pays.
    void InitializeItem(const GameLogic::ItemDefinition* definition, int value,
                        const GameLogic::ItemDefinition* rewardDefinition, bool doable);
    void Show(const GameLogic::ItemDefinition* definition, int amountOrMultiplier, bool taskDoable,
              bool showInfoButton);
    void Hide();
    void DisableDoableIcon() { SetActive(_dailyTaskDoableIcon, false); }

    const GameLogic::ItemDefinition* ItemDefinition() const { return _itemDefinition; }

private:
    const GameLogic::ItemDefinition* _itemDefinition = nullptr;
    const GameLogic::ItemDefinition* _reward = nullptr;
    int _rewardMultiplier = 0;
};

} // namespace Client
