// One thing that a to-do entry asks for: an item, with how many of it lie on the boards, or an amount of a currency
// against what the wallet holds.
#pragma once

#include "client/ui/art/sprite.h"
#include "client/ui/items/item_frame.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "logic/player/requirements/player_requirement.h"

namespace Client {

struct EventPrefab;

class ToDoRequirementCell : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, itemView)
    ENGINE_REFERENCE(Client::ItemAmountFrame, itemFrame)
    ENGINE_REFERENCE(QQuickItem, currencyView)
    ENGINE_REFERENCE(Engine::Picture, currencyIcon)
    ENGINE_REFERENCE(Engine::Label, currencyAmount)
    /// The standard check mark of an item that is at hand; the check mark of a board event takes its place and size.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, checkmark)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, checkmarkParent)

public:
    /// The items on every board of the player, those of the board events included. For the task of a board event,
    /// enough of them wear the check mark of the running event that wants them.
    void ShowItem(const GameLogic::ItemDefinition& item, int required, const GameLogic::PlayerModel& player,
                  bool isBoardEvent = false);
    void ShowCurrency(const Sprite& icon, int64_t owned, int64_t required);
    /// False, with a warning, for a kind that the list cannot show; the cell is hidden then.
    bool Show(const GameLogic::PlayerRequirement& requirement, const GameLogic::PlayerModel& player,
              bool isBoardEvent = false);
    void Hide();

    /// The board event's check mark on show, or null.
    QQuickItem* InstantiatedCheckmark() const { return _instantiatedCheckmark; }

protected:
    void OnDisable() override { DisposeCheckmark(); }

private:
    /// In place of the standard check mark, which shows again once the copy is gone.
    void ShowEventCheckmark(const EventPrefab* eventCheckmark);
    void DisposeCheckmark();

    Engine::Ref<QQuickItem> _instantiatedCheckmark;
};

} // namespace Client
