// Tells the player how much of a currency is missing.
#pragma once

#include "client/ui/art/sprite.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"

namespace Client {

/// The texts are already translated.
struct NotEnoughSomethingState {
    std::string TitleText;
    std::string DescriptionText;
    std::string ButtonText;
    Sprite CurrencyIcon;
    /// Leads to where the currency can be had. Without it the button goes back.
    std::function<void()> PositiveAction = {};
};

class NotEnoughPopup : public PopupBase<NotEnoughSomethingState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Picture, currencyIcon)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, buttonLabel)

public:
    Q_INVOKABLE void PositiveActionButton();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

} // namespace Client
