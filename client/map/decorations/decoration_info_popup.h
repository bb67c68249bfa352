// What a decoration is: its name, description and icon, as a decoration reward shows it. Its button closes it, moves
// the map camera to the decoration's slot and shows the decoration there until the player goes back.
#pragma once

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "logic/player/decorations/decoration_info.h"

namespace Client {

struct DecorationInfoMenuState {
    std::string HeaderText;
    std::string ButtonText;
    std::string Description;
    QString ImageSprite;
    Vantor::Ptr<const GameLogic::DecorationInfo> DecorationInfo;

    /// Fills the texts and the icon from the row.
    static DecorationInfoMenuState For(const GameLogic::DecorationInfo& decoration);
};

class DecorationInfoPopup : public PopupBase<DecorationInfoMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Picture, itemIcon)
    ENGINE_REFERENCE(Engine::Label, descriptionLabel)
    ENGINE_REFERENCE(Engine::Label, actionButtonLabel)

public:
    Q_INVOKABLE void ShowItemInfo();
    static void OpenDecorationPreviewMenu(int zeroBasedSlotNumber, GameLogic::DecorationId rewardDecorationIdForPreview,
                                          GameLogic::DecorationId decorationIdToRestoreOnCancel);

protected:
    void PopulateContent() override;
    void DisposeContent() override {}

private:
    /// With the house in sight: hides the HUD for the preview, and opens it once the camera is over the slot.
    static void ScrollToSlotAndPreview(int slotNumber, GameLogic::DecorationId id);
};

void ShowDecorationInfoPopup(MenuController& menus, const GameLogic::DecorationInfo& decoration);

} // namespace Client
