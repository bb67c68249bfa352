// The title of a section of the shop, and its countdown to the next refresh or to the end of a sale.
#pragma once

#include "client/app/time/wall_clock_time.h"
#include "client/ui/buttons/currency_button.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

class ShopCategoryTitle : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_REFERENCE(Engine::Label, refreshText)

public:
    enum class TextMode { RefreshIn = 0, EndsAt = 1, TimeLeft = 2 };
    Q_ENUM(TextMode)

    /// The countdown is rewritten at most this often, while the game's clock decides what it says.
    static constexpr Vantor::VantDuration TextUpdateDelta = Vantor::VantDuration::FromSeconds(1);

    /// Also empties the countdown.
    void Show(std::string_view titleTextId);
    /// An end at the epoch, or no player, shows no countdown.
    void SetupTimer(TextMode textMode, Vantor::VantTime endTime);
    void SetRefreshInText(Vantor::VantTime endTime) { SetupTimer(TextMode::RefreshIn, endTime); }
    void SetEndsAtText(Vantor::VantTime endTime) { SetupTimer(TextMode::EndsAt, endTime); }
    void SetTimeLeftText(Vantor::VantTime endTime) { SetupTimer(TextMode::TimeLeft, endTime); }
    void Hide() {}

    Vantor::VantTime WillBeRefreshedTime() const { return _willBeRefreshedTime; }

protected:
    void Update() override;

private:
    void UpdateText(Vantor::VantTime now, WallClockTime wallNow);

    TextMode _textMode = TextMode::RefreshIn;
    Vantor::VantTime _willBeRefreshedTime = Vantor::VantTime::Epoch;
    WallClockTime _lastTextUpdateTime = WallClockTime::Epoch;
};

/// The button under the rotating offers that buys a new stock, after asking. It shows the price of a new stock.
class ShopCategoryRefresh : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyButton, priceButton)

public:
    void SetPositiveCallback(std::function<void()> action) { _positiveCallback = std::move(action); }
    Q_INVOKABLE void RefreshButtonClicked();

protected:
    void Awake() override;

private:
    std::function<void()> _positiveCallback;
};

} // namespace Client
