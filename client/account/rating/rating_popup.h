// A question with a good and a bad answer, closed by either. One instance asks whether the player enjoys the game, the
// other, after a bad answer, whether the player would tell support why.
#pragma once

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

struct RatingPopupMenuState {
    std::string LocalizedTitle;
    std::string LocalizedQuestion;
    std::string LocalizedGoodRatingButtonText;
    std::string LocalizedBadRatingButtonText;
    /// Both run after the popup has begun to close, from the popup's own object.
    std::function<void(Engine::Component& host)> GoodRatingAction;
    std::function<void(Engine::Component& host)> NegativeRatingAction;
};

class RatingPopup : public PopupBase<RatingPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, goodRatingButton)
    ENGINE_REFERENCE(Engine::Label, badRatingButton)

public:
    Q_INVOKABLE void PositiveActionDone();
    /// The bad answer, and also a tap beside the popup.
    Q_INVOKABLE void NegativeActionDone() override;

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void Close();
};

} // namespace Client
