// The shop's and the offers' one-button message: a title, a description and a button that closes it.
#pragma once

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

/// The texts are already translated, and shown as they are.
struct ShopWarningOrErrorPopupMenuState {
    std::string Topic;
    std::string Description;
    std::string ButtonLabel;
};

class ShopWarningOrErrorPopup : public PopupBase<ShopWarningOrErrorPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, buttonActionLabelText)

public:
    /// Goes back to the popup that this one hid.
    Q_INVOKABLE void CloseMenuWithoutActionButton();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

} // namespace Client
