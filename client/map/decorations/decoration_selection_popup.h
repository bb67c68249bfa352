// The map's decoration editing mode. Opened from the HUD, it waits for a tap on a slot's droplet, lists what the
// player owns for that slot, shows each choice at once in the scene, and stores one on confirm or puts the slot back
// on cancel. Opened from a decoration's info popup, it only shows that decoration in its slot until the player goes
// back. It is a popup of the stack, but no panel over the map: the map stays in sight and, between slots, in reach.
#pragma once

#include <optional>
#include <vector>

#include "client/map/decorations/decoration_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_section.h"
#include "engine/controls/button.h"
#include "engine/graphics/picture.h"

namespace Client {

enum class DecorationMenuMode { SelectDecorationSlot = 0, ChooseDecorativeElement = 1, PreviewDecorativeElement = 2 };

struct DecorationSelectionMenuState {
    /// Without it the popup opens in slot selection, whatever the other fields say.
    bool DoOverrides = false;
    DecorationMenuMode Mode = DecorationMenuMode::SelectDecorationSlot;
    int ZeroBasedSlotNumber = 0;
    GameLogic::DecorationId DecorationIdToPreview;
    GameLogic::DecorationId DecorationIdToRestoreOnCancel;
    std::optional<std::vector<GameLogic::DecorationId>> AvailableDecorations;
    IDecorations* Decorations = nullptr;

    /// Waits for the player to pick a slot.
    static DecorationSelectionMenuState SelectSlot(IDecorations& decorations);
    /// Shows one decoration in its slot, and puts `restore` back when the player goes back.
    static DecorationSelectionMenuState Preview(int zeroBasedSlot, GameLogic::DecorationId preview,
                                                GameLogic::DecorationId restore, IDecorations& decorations);
};

/// One entry of the list of decorations: its icon, a hint and the mark of the one shown.
class EventDecorButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Picture, decorToEdit)
    ENGINE_REFERENCE(Engine::Picture, hintIcon)
    ENGINE_REFERENCE(Engine::Button, buttonLogicToEdit)
    ENGINE_REFERENCE(QQuickItem, selectionMarker)

public:
    void SetIcon(const QString& sprite) { _decorToEdit->SetSource(sprite); }
    /// Hidden without a sprite.
    void SetHintIcon(const QString& sprite);
    void SetSelected(bool selected) { Engine::SetActive(_selectionMarker, selected); }
    bool IsSelected() const { return Engine::IsActiveSelf(_selectionMarker); }
    /// The only thing that a click does from now on.
    void SetButtonAction(std::function<void()> action);
};

class DecorationSelectionPopup : public Engine::Component, public IMenuSection {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, editorContainer)
    ENGINE_REFERENCE(QQuickItem, backButton)
    ENGINE_REFERENCE(QQuickItem, cancelSelectButton)
    ENGINE_REFERENCE(QQuickItem, confirmSelectedButton)
    ENGINE_REFERENCE(QQuickItem, scrollListParent)
    ENGINE_REFERENCE(QQuickItem, cloneUnderParent)
    ENGINE_REFERENCE(Engine::Template, cloneButton)
    /// The icon of a decoration without art, "None" among them.
    ENGINE_PROPERTY(QString, noneSprite, "decorations/none")

public:
    // IMenuSection
    void Install(MenuController& stack, std::string tag) override;
    const std::string& MenuTag() const override { return _tag; }
    QQuickItem* GetGameObject() const override { return Object(); }
    void SetMenuState(const AnyMenuState& state) override;
    bool HasMenuState() const override { return _menuState.has_value(); }
    void ShowMenu(bool showImmediately, bool fadePanelBackground) override;
    void HideMenu(bool hideImmediately, bool fadePanelBackground) override;
    /// The back key.
    Q_INVOKABLE void NegativeActionDone() override { ActualCloseAction(); }
    bool NeedsBlockingLayer() const override { return false; }
    bool DoesSupportHardwareBackButton() const override { return true; }

    // The buttons.
    Q_INVOKABLE void CloseMenuButton() { ActualCloseAction(); }
    Q_INVOKABLE void CancelButton();
    Q_INVOKABLE void ConfirmButton();

    DecorationMenuMode Mode() const { return _mode; }
    int ZeroBasedSlotIndex() const { return _zeroBasedSlotIndex; }
    GameLogic::DecorationId CurrentDecorationId() const { return _currentDecorationId; }
    const std::vector<Engine::Ref<EventDecorButton>>& ClonedButtons() const { return _clonedButtons; }

private:
    void OnSlotClicked(int slotIndex);
    void SlotIsSelected(int slot, GameLogic::DecorationId current, std::vector<GameLogic::DecorationId> available);
    void DecorationSelectedForPreview(int slot, GameLogic::DecorationId preview, GameLogic::DecorationId restore);
    void SelectionButtonClick(int slot, GameLogic::DecorationId decorationId, EventDecorButton* button);
    void RequireScrollButtons(size_t count, const std::vector<GameLogic::DecorationId>& ids);
    void Reset();
    void ShowButtonsOfMode();
    void HideAllElements();
    void ActualCloseAction();
    /// Logs and refuses a click during a transition.
    bool RefusesClick() const;
    IDecorations& Decorations() const;
    static void AllowMapInput(bool allow);

    MenuController* _stack = nullptr;
    std::string _tag;
    std::optional<DecorationSelectionMenuState> _menuState;
    DecorationMenuMode _mode = DecorationMenuMode::SelectDecorationSlot;
    int _zeroBasedSlotIndex = 0;
    GameLogic::DecorationId _currentDecorationId = DecorationController::NoneDecorationId;
    GameLogic::DecorationId _originalDecorationId = DecorationController::NoneDecorationId;
    std::vector<GameLogic::DecorationId> _availableDecorationsForChosenSlot;
    /// Kept between openings; only a later slot that needs fewer destroys some.
    std::vector<Engine::Ref<EventDecorButton>> _clonedButtons;
    Engine::Ref<EventDecorButton> _currentlySelectedButton;
    bool _closingMenu = false;
    Vantor::Subscription _slotClicks;
};

/// The popup stack's way to it: with no state, slot selection.
void ShowDecorationSelectionMenu(MenuController& menus, std::optional<DecorationSelectionMenuState> state = {});

} // namespace Client
