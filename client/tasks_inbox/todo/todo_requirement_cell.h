// One thing that a to-do entry asks for: an item, with how many of it lie on the boards, or an amount of a currency
// against what the wallet holds.
#pragma once

#include "client/ui/art/sprite.h"
#include "client/ui/items/item_frame.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "logic/player/requirements/player_requirement.h"

namespace Client {

class ToDoRequirementCell : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, itemView)
    ENGINE_REFERENCE(Client::ItemAmountFrame, itemFrame)
    ENGINE_REFERENCE(QQuickItem, currencyView)
    ENGINE_REFERENCE(Engine::Picture, currencyIcon)
    ENGINE_REFERENCE(Engine::Label, currencyAmount)

public:
    /// The items on every board of the player, those of the board events included.
    void ShowItem(const GameLogic::ItemDefinition& item, int required, const GameLogic::PlayerModel& player);
    void ShowCurrency(const Sprite& icon, int64_t owned, int64_t required);
    /// False, with a warning, for a kind that the list cannot show; the cell is hidden then.
    bool Show(const GameLogic::PlayerRequirement& requirement, const GameLogic::PlayerModel& player);
    void Hide();
};

} // namespace Client
