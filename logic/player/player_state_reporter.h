// Turns what happens to a player into analytics events and entries of the event log. It never changes the model.
#pragma once

#include "logic/player/wallet/wallet_events.h"

namespace Vantor {
struct AuthenticationKey;
struct InAppPurchaseEvent;
struct InAppPurchaseReport;
} // namespace Vantor

namespace GameLogic {

class PlayerStateReporter final : public IWalletOwner {
public:
    explicit PlayerStateReporter(PlayerModel& player) : _player(player) {}

    /// Changes of the wallet and discoveries are reported from here on. A copy made for a replay never gets this far.
    void StartWatching();
    bool IsWatching() const { return _isWatching; }

    /// Spares the work of an event, such as a snapshot of the board, that no handler would receive.
    bool IsHeard() const;

    void ReportFirstOpen() const;
    void ReportSessionStart() const;
    void ReportSessionEnd() const;
    void ReportAuthentication(const AuthenticationKey& key) const;
    void ReportBoardActs(const std::vector<MergeBoardAct>& acts) const;
    void ReportPurchase(const InAppPurchaseReport& report) const;
    void ReportRevenue(const InAppPurchaseEvent& purchase) const;

    bool MayChangeState() const override;
    void OnCurrencyAdded(const CurrencyGain& gain) override;
    void OnCurrencyRemoved(const CurrencyLoss& loss) override;
    void OnPocketChanged(const PocketChange& change) override;

private:
    void ReportGain(const CurrencyGain& gain) const;
    void ReportLoss(const CurrencyLoss& loss) const;
    void ReportPocketAddition(const PocketChange& change) const;
    void ReportDiscovery(ItemType item) const;

    PlayerModel& _player;
    bool _isWatching = false;
    Subscription _discoveries;
};

} // namespace GameLogic
