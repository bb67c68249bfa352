// Puts a price on a button: a currency's icon, and an amount or a text. `CostButton` is the kit's button with one.
#pragma once

#include <functional>
#include <optional>

#include "client/ui/art/sprite.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"

namespace Client {

class CurrencyButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, buttonLabel)
    ENGINE_REFERENCE(Engine::Picture, currencyImage)

public:
    void SetCurrency(GameLogic::Currencies currency);
    void SetCurrency(GameLogic::EventCurrencyId eventCurrencyId, const GameLogic::PlayerModel& player);
    void SetCurrencyAsTime();
    void HideCurrency();

    /// Below 1 the button says that it is free, and shows no currency. Cheap to call in every frame.
    void SetAmount(int64_t amount);
    void SetNoCostCurrency() { SetAmount(0); }
    void SetButtonText(QAnyStringView text);

    void SetCurrencyAndAmount(GameLogic::Currencies currency, int64_t amount);
    void SetCurrencyAndText(GameLogic::Currencies currency, QAnyStringView text);

    /// Adds a listener to the `TweenedButton` of the same object.
    void AssignAction(std::function<void()> action);

private:
    void ShowIcon(const Sprite& icon);
    void ShowIconUnlessFree();

    /// Empty while the label shows something else.
    std::optional<int64_t> _currentAmount;
    /// The currency's, shown beside any amount but a free one.
    Sprite _icon;
};

} // namespace Client
