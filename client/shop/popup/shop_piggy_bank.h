// The piggy bank of the daily deals. It is free once a day: taken, it is empty, and it fills over the rest of the local
// day until it is ready again at midnight. Its icon shows how full it is, drops a coin in as it fills, glows while it
// can be taken, and shakes when it is tapped before then.
#pragma once

#include "client/shop/offers/piggy_bank.h"
#include "client/shop/popup/shop_entry_merge_board_item.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

class ShopPiggyBank : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::PiggyBankNavigationIcon, icon)

public:
    /// How full the bank is, from 0 just after it was taken to 1 when it can be taken again.
    static float Fill(const GameLogic::PlayerModel& player);

    /// A tap on the bank: it shakes while it is still filling.
    Q_INVOKABLE void Poke();
    Q_INVOKABLE void Refresh();

protected:
    void Start() override;

private:
    /// A coin drops in each time the bank has filled by this much more.
    static constexpr float CoinStep = 1.0f / 24;

    bool _ready = false;
    float _lastCoinFill = -1;
};

} // namespace Client
