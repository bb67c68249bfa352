// The languages of the game, each by its own name. A language that the device has is switched to at once, and the
// session is built again in it; another is recorded with the player, and the texts follow once they have been fetched.
#pragma once

#include <QQuickItem>
#include <string>
#include <vector>

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "engine/scene/templates.h"
#include "sdk/config/language_info.h"

namespace Client {

struct ChooseLanguagePopupMenuState {
    /// In the order of the game's table of languages.
    std::vector<std::string> LanguageNames;
    /// The languages that the config offers; the others are left out of the list.
    std::vector<Vantor::LanguageId> Offered;
};

class ChooseLanguagePopup : public PopupBase<ChooseLanguagePopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(QQuickItem, scrollListContent)
    ENGINE_REFERENCE(Engine::Template, buttonToClone)

public:
    /// The button's name ends in the language's place in the table.
    Q_INVOKABLE void LanguageSelectPressed(QQuickItem* button);

protected:
    void PopulateContent() override;
    void DisposeContent() override {}

private:
    void CloneButtons();

    bool _buttonsHaveBeenCloned = false;
};

/// Over the settings, which stay visible beneath.
void ShowChooseLanguagePopupMenu(MenuController& menus);

} // namespace Client
