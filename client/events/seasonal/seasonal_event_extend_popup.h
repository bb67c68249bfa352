// The offer of more time for a seasonal event that ran out with tasks left, under the event's name: how many days it
// adds, how long the event still runs or that it has ended, how long the offer stays, and the price. Declining lets the
// event end, so that its rewards can be claimed. The player leaves it only through its buttons.
#pragma once

#include "client/events/seasonal/seasonal_openers.h"
#include "client/shop/purchase_result.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

class SeasonalEventExtendPopup : public PopupBase<SeasonalEventExtendMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, eventNameLabel)
    ENGINE_REFERENCE(Engine::Label, extensionDurationLabel)
    ENGINE_REFERENCE(Engine::Label, timeLeftLabel)
    ENGINE_REFERENCE(Engine::Label, offerTimerLabel)
    ENGINE_REFERENCE(Engine::Label, priceLabel)

public:
    static constexpr double UpdateInterval = 1.0;

    bool DoesSupportHardwareBackButton() const override { return false; }
    /// A tap beside it leaves it open: closed without an answer, the event would neither go on nor end.
    Q_INVOKABLE void NegativeActionDone() override {}

    Q_INVOKABLE void ExtendTimeButtonClicked();
    Q_INVOKABLE void FinalizeRelatedEvents();

    void UpdateText();
    std::string GetActivationTimeLeft() const;
    std::string GetReviewTimeLeft() const;

protected:
    void PopulateContent() override;
    void DisposeContent() override { _updates.Stop(); }

private:
    void PurchaseHasFailed(const PurchaseResult& result);
    /// Notes the review, then runs the opener's callback.
    void Dismiss() const;

    Engine::RoutineHandle _updates;
};

} // namespace Client
