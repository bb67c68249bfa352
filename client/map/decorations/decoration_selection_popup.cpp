/*
 * Runs the decorating mode in three modes: picking a slot, choosing among the slot's decorations,
 * and previewing a single one. The menu state decides where `ShowMenu` starts; a droplet tap leads
 * from picking to choosing, and confirming leads back to picking. Trials change only the scene, so
 * the popup remembers the original decoration and shows it again on cancel, on closing while
 * choosing and at the end of a preview. A state must be set before `ShowMenu`, which reads it
 * without a test.
 */
#include "client/map/decorations/decoration_selection_popup.h"

#include "client/app/session/player_data_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/map/camera/map_camera.h"
#include "client/map/decorations_library.h"
#include "client/map/map_popups.h"
#include "client/ui/navigation/hud.h"
#include "engine/scene/type_name.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;

namespace {

constexpr const char* PopupName = "DecorationSelectionPopup";

/// The map hides its task markers while the player decorates, as the HUD makes way.
void SetMapEditing(bool editing) {
    if (DecorationController* decorations = DecorationController::Singleton()) decorations->SetEditing(editing);
}

} // namespace

DecorationSelectionMenuState DecorationSelectionMenuState::SelectSlot(IDecorations& decorations) {
    return {.Decorations = &decorations};
}

// `restore` is not shown now: it is kept as the original decoration and put into the slot when the
// preview closes.
DecorationSelectionMenuState DecorationSelectionMenuState::Preview(int zeroBasedSlot, DecorationId preview,
                                                                   DecorationId restore, IDecorations& decorations) {
    return {.DoOverrides = true,
            .Mode = DecorationMenuMode::PreviewDecorativeElement,
            .ZeroBasedSlotNumber = zeroBasedSlot,
            .DecorationIdToPreview = preview,
            .DecorationIdToRestoreOnCancel = restore,
            .Decorations = &decorations};
}

void EventDecorButton::SetHintIcon(const QString& sprite) {
    SetActive(_hintIcon, !sprite.isEmpty());
    if (!sprite.isEmpty()) _hintIcon->SetSource(sprite);
}

void EventDecorButton::SetButtonAction(std::function<void()> action) {
    // Buttons are reused for other decorations, so the earlier handlers go first; otherwise one
    // tap would run the old action and the new one. This removes every handler of the button's
    // click, whoever connected it.
    QObject::disconnect(_buttonLogicToEdit.Get(), &Button::clicked, nullptr, nullptr);
    QObject::connect(_buttonLogicToEdit.Get(), &Button::clicked, this, std::move(action));
}

void DecorationSelectionPopup::Install(MenuController& stack, std::string tag) {
    _stack = &stack;
    _tag = std::move(tag);
    HideAllElements();
}

void DecorationSelectionPopup::SetMenuState(const AnyMenuState& state) {
    if (!state.has_value()) return _menuState.reset();

    // The pointer form of the cast gives null for another type instead of throwing by itself. The
    // exception leaves before the assignment, so a wrong state does not disturb the one already
    // held.
    const auto* own = std::any_cast<DecorationSelectionMenuState>(&state);
    if (!own) {
        throw Vantor::InvalidCastException(
            Vantor::Format("{0} cannot show a {1}", PopupName, ShortTypeName(state.type())));
    }
    _menuState = *own;
}

IDecorations& DecorationSelectionPopup::Decorations() const {
    // Without a state, or with one that names no decorations, the controller of the scene is used.
    if (_menuState && _menuState->Decorations) return *_menuState->Decorations;
    return *Vantor::Ptr<DecorationController>(DecorationController::Singleton());
}

void DecorationSelectionPopup::AllowMapInput(bool allow) {
    MapCamera* camera = MapCamera::Instance();
    if (!camera) return;
    if (allow) {
        camera->AllowInputMenus();
    } else {
        camera->DisableInputMenus();
    }
}

void DecorationSelectionPopup::ShowMenu(bool, bool) {
    // The token keeps the droplet taps coming until `HideMenu` resets it.
    _slotClicks = Decorations().SubscribeToDecorationSpotClicked([this](int slotIndex) { OnSlotClicked(slotIndex); });
    SetActive(_editorContainer, true);
    SetMapEditing(true);

    const DecorationSelectionMenuState& state = *_menuState;
    if (state.DoOverrides) {
        if (state.Mode == DecorationMenuMode::PreviewDecorativeElement) {
            DecorationSelectedForPreview(state.ZeroBasedSlotNumber, state.DecorationIdToPreview,
                                         state.DecorationIdToRestoreOnCancel);
        } else if (state.Mode == DecorationMenuMode::ChooseDecorativeElement) {
            // The given decoration is shown first and then passed on as the current one, which
            // also makes it the original that a cancel returns to. A state without a list of
            // decorations gives no buttons to choose from.
            Decorations().ChangeDecorationForSlot(state.ZeroBasedSlotNumber, state.DecorationIdToPreview);
            SlotIsSelected(state.ZeroBasedSlotNumber, state.DecorationIdToPreview,
                           state.AvailableDecorations.value_or(std::vector<DecorationId>{}));
        }
    } else {
        // Clears what the last opening left. The buttons come after it because they are shown by
        // the mode that this sets.
        Reset();
        ShowButtonsOfMode();
        AllowMapInput(true);
    }
    // Until the transition is completed, `RefusesClick` turns away the confirm and cancel buttons.
    _stack->CompleteTransition();
}

void DecorationSelectionPopup::HideMenu(bool, bool) {
    SetMapEditing(false);
    // The markers and the HUD come back over the view that the decorating left, which may cut a marker or hide it.
    if (MapCamera* camera = MapCamera::Instance()) camera->KeepMarkersAndCharactersClearOfHud();
    if (_menuState) {
        // Droplet taps are cut off before the close begins, so none can select a slot while it
        // runs. The state is cleared last because the close still tests it.
        _slotClicks.Reset();
        ActualCloseAction();
    } else {
        HideAllElements();
    }
    _menuState.reset();
}

// Forgets the slot and both decorations without touching the scene, so anything to be stored or
// restored must be handled before this is called.
void DecorationSelectionPopup::Reset() {
    _mode = DecorationMenuMode::SelectDecorationSlot;
    _zeroBasedSlotIndex = 0;
    _currentDecorationId = DecorationController::NoneDecorationId;
    _originalDecorationId = DecorationController::NoneDecorationId;
    _availableDecorationsForChosenSlot.clear();
}

void DecorationSelectionPopup::ShowButtonsOfMode() {
    const bool choosing = _mode == DecorationMenuMode::ChooseDecorativeElement;
    SetActive(_backButton, !choosing);
    SetActive(_cancelSelectButton, choosing);
    SetActive(_scrollListParent, choosing);
    SetActive(_confirmSelectedButton, choosing);
    // The list is built here from the available decorations, the slot index and the current
    // decoration, which must all be set by now.
    if (choosing) RequireScrollButtons(_availableDecorationsForChosenSlot.size(), _availableDecorationsForChosenSlot);
}

void DecorationSelectionPopup::OnSlotClicked(int slotIndex) {
    const Vantor::Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    const DecorationController* controller = DecorationController::Singleton();
    if (!progress || !controller) return;

    // Progress takes the tapped index as it is, while the controller's list counts from 1: index 2
    // asks for slot number 3.
    SlotIsSelected(slotIndex, progress->GetDecorationInSlot(slotIndex),
                   controller->FindAllDecorationsThatPlayerHasForSlot(slotIndex + 1));
}

void DecorationSelectionPopup::SlotIsSelected(int slot, DecorationId current, std::vector<DecorationId> available) {
    // Both start equal. Trying a decoration moves only the current one, so the original stays what
    // a cancel shows.
    _currentDecorationId = _originalDecorationId = current;
    _mode = DecorationMenuMode::ChooseDecorativeElement;
    _zeroBasedSlotIndex = slot;
    _availableDecorationsForChosenSlot = std::move(available);
    ShowButtonsOfMode();
    Decorations().DisableAllDecorationDroplets();
    AllowMapInput(false);
}

void DecorationSelectionPopup::RequireScrollButtons(size_t count, const std::vector<DecorationId>& ids) {
    // The buttons are kept between slots and only the difference is made or destroyed: with three
    // at hand, five ids add two and two ids remove one. `count` must equal the number of ids,
    // since both are walked with one index.
    while (_clonedButtons.size() < count) {
        _clonedButtons.emplace_back(Instantiate<EventDecorButton>(_cloneButton.Get(), _cloneUnderParent));
    }
    while (_clonedButtons.size() > count) {
        DestroyObject(_clonedButtons.back());
        _clonedButtons.pop_back();
    }

    const DecorationId marked = _currentDecorationId;
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    for (size_t index = 0; index < ids.size(); ++index) {
        EventDecorButton* button = _clonedButtons[index];
        const DecorationId id = ids[index];
        SetActive(button, true);
        // Slot and id are captured by value, so a tap acts on the slot for which the list was
        // built, whatever the members hold by then.
        button->SetButtonAction([this, slot = _zeroBasedSlotIndex, id, button = Ref(button)] {
            if (button) SelectionButtonClick(slot, id, button);
        });

        // Without a player or a library entry the button falls back to the "none" picture and
        // shows no hint.
        const auto entry = player ? DecorationsLibrary::GetEntry(id, *player) : std::nullopt;
        button->SetIcon(entry ? entry->Icon : _noneSprite);
        button->SetSelected(id == marked);
        button->SetHintIcon(entry ? entry->HintIcon : QString());
        if (id == marked) _currentlySelectedButton = button;
    }
}

void DecorationSelectionPopup::SelectionButtonClick(int slot, DecorationId decorationId, EventDecorButton* button) {
    _currentDecorationId = decorationId;
    Decorations().ChangeDecorationForSlot(slot, decorationId).Animate("Appear");
    // The old mark goes before the new one is set. In the other order, tapping the button that is
    // already marked would leave it unmarked.
    if (_currentlySelectedButton) _currentlySelectedButton->SetSelected(false);
    button->SetSelected(true);
    _currentlySelectedButton = button;
}

bool DecorationSelectionPopup::RefusesClick() const {
    if (!_stack->IsInTransition()) return false;

    CLog::Log("{0} received click before transition was completed!", PopupName);
    return true;
}

void DecorationSelectionPopup::ConfirmButton() {
    if (RefusesClick()) return;

    // "None" stores an empty slot.
    Decorations().SetDecorationInSlot(_zeroBasedSlotIndex, _currentDecorationId);
    // Only after storing: a choice for index 2 would otherwise be stored as "None" in index 0, the
    // values that the reset leaves. The popup stays open for the next slot.
    Reset();
    ShowButtonsOfMode();
    Decorations().EnableAllWantedDecorationDroplets();
    AllowMapInput(true);
}

void DecorationSelectionPopup::CancelButton() {
    if (RefusesClick()) return;

    // Undoes the trial while the slot and the original are still known. The reset then returns to
    // picking, so a close that follows from the pop does not restore the slot again.
    Decorations().ChangeDecorationForSlot(_zeroBasedSlotIndex, _originalDecorationId);
    Reset();
    ShowButtonsOfMode();
    Decorations().EnableAllWantedDecorationDroplets();
    AllowMapInput(true);

    _stack->PopMenuAndShowPrevious();
    // Tested after the pop, because hiding this menu clears the state; the transition is completed
    // here only if the state is still held.
    if (_menuState) _stack->CompleteTransition();
}

void DecorationSelectionPopup::DecorationSelectedForPreview(int slot, DecorationId preview, DecorationId restore) {
    _mode = DecorationMenuMode::PreviewDecorativeElement;
    _zeroBasedSlotIndex = slot;
    _originalDecorationId = restore;
    // "Selected" is played after the "Appear" that the change itself starts.
    Decorations().ChangeDecorationForSlot(slot, preview).Animate("Selected");
    ShowButtonsOfMode();
}

void DecorationSelectionPopup::HideAllElements() {
    for (QQuickItem* element :
         {_backButton.Get(), _cancelSelectButton.Get(), _confirmSelectedButton.Get(), _editorContainer.Get()}) {
        SetActive(element, false);
    }
    // The copies are only hidden, so the next slot can use them again.
    for (EventDecorButton* button : _clonedButtons) {
        if (button) SetActive(button, false);
    }
}

void DecorationSelectionPopup::ActualCloseAction() {
    // A second call during a running close, such as one that comes through the pop below, must not
    // restore the slot or pop another menu.
    if (_closingMenu) {
        CLog::Log("{0} menu has not finished closing!", PopupName);
        if (_menuState) _stack->CompleteTransition();
        return;
    }

    _closingMenu = true;
    SetMapEditing(false);
    const bool preview = _mode == DecorationMenuMode::PreviewDecorativeElement;
    if (preview) {
        // A preview switched no droplets on, so it only puts the earlier decoration back.
        Decorations().ChangeDecorationForSlot(_zeroBasedSlotIndex, _originalDecorationId);
    } else {
        // A decoration that was tried but not stored goes, and the slot shows what it holds again.
        if (_mode == DecorationMenuMode::ChooseDecorativeElement) {
            Decorations().ChangeDecorationForSlot(_zeroBasedSlotIndex, _originalDecorationId);
        }
        Decorations().DisableAllDecorationDroplets();
    }
    HideAllElements();

    if (_menuState) {
        _stack->PopMenuAndShowPrevious();
        if (_menuState) _stack->CompleteTransition();
    }

    Hud* navigation = Hud::Instance();
    // Each way in has its own way of hiding the HUD, and the matching call must bring it back. Map
    // input is allowed again only outside a preview, as choosing a slot is what switched it off.
    if (preview) {
        if (navigation) navigation->ShowHiddenNavigationElementsForDecorationPreview();
    } else {
        if (navigation) navigation->ShowHiddenNavigationElements();
        AllowMapInput(true);
    }
    // Released at the very end, so the guard also covers the pop and the return of the HUD.
    _closingMenu = false;
}

void ShowDecorationSelectionMenu(MenuController& menus, std::optional<DecorationSelectionMenuState> state) {
    DecorationController* decorations = DecorationController::Singleton();
    // Without a controller nothing is opened and only a warning is logged, so callers that hide
    // the HUD beforehand test for it themselves.
    if (!decorations) return CLog::Warning("There are no decoration slots in this scene");

    menus.Open(MenuTags::decorationSelectionMenuTag,
               state.value_or(DecorationSelectionMenuState::SelectSlot(*decorations)));
}

} // namespace Client
