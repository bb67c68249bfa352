// A group of HUD buttons, one for each event of a kind that the player can see. It keeps the buttons in step with the
// kind's manager, and shows them only on the house view. The kinds differ in their manager, art, taps, in whether
// each button's phase decides that it is shown, and in whether a button has a dot for something to do.
#pragma once

#include <vector>

#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/events/hud/event_art_library.h"
#include "client/events/hud/event_button_item.h"
#include "engine/scene/templates.h"
#include "logic/events/game_event_extensions.h"
#include "logic/player/player_model.h"
#include "sdk/core/events/subscription.h"
#include "sdk/core/logging/clog.h"

namespace Client {

/// The part of the groups that QML sees.
class EventButtonGroupBase : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The buttons' parent; it is shown and hidden with the group.
    ENGINE_REFERENCE(QQuickItem, targetParent)

protected:
    QQuickItem* TargetParent() const { return _targetParent; }
};

template <class TManager, class TRow>
class EventButtonGroup : public EventButtonGroupBase {
public:
    using Row = Vantor::Ptr<const TRow>;
    using Rows = std::vector<Row>;

    struct Button {
        Row EventInfo;
        Engine::Ref<EventButtonItem> Item;
    };

    /// Called once by the HUD when it starts.
    void Initialize() {
        TManager& manager = *TManager::Instance();
        _subscriptions += manager.OnChange.Subscribe(
            [this](const Rows& added, const Rows& removed) { InstanceOnOnChange(added, removed); });
        // An extension brings a board event back from its review, where its button was hidden.
        _subscriptions += manager.OnExtended.Subscribe([this](const Row&) {
            if (PassesVisibilityOnChange()) UpdateButtonVisibility();
        });
        // So does an event that comes to be owed its end in review: its button is the way back to its claim.
        _subscriptions += manager.OnResolvable.Subscribe([this](const Row&) {
            if (PassesVisibilityOnChange()) UpdateButtonVisibility();
        });
        _subscriptions += EngineBoardController::Instance()->OnTransition.Subscribe(
            [this](MenuStatus status) { OnMergeBoardTransition(status); });
        SetVisible(true);
        // The first buttons wait for the next change or board transition to be judged.
        CreateItems(manager.VisibleEvents());
    }

    const std::vector<Button>& Buttons() const { return _instantiatedItems; }

    void SetVisible(bool visible) {
        Engine::SetActive(TargetParent(), visible);
        UpdateButtonVisibility();
    }

protected:
    virtual EventTemplateType TemplateType() const = 0;
    virtual const EventPrefabLibrary& Library() const = 0;
    virtual void Tap(const TRow& row) const = 0;
    /// Whether a change of the visible set also judges each button's phase.
    virtual bool PassesVisibilityOnChange() const = 0;
    virtual void UpdateVisibility(Button& button) const {}
    /// Whether a shown button is judged again when the first popup opens or the last one closes.
    virtual bool FollowsPopupVisibility() const { return false; }

    /// Shows the button while the rule of its kind holds for its event.
    void ShowIf(Button& button, bool (*isShown)(const TRow&, const GameLogic::PlayerModel&)) const {
        const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
        if (!button.Item) return;
        button.Item->SetVisible(player && button.EventInfo && isShown(*button.EventInfo, *player));
    }
    /// Empty for buttons without a dot.
    virtual std::function<bool(const GameLogic::PlayerModel&)> SomethingToDo(const Row& row) const { return {}; }

    void UpdateButtonVisibility() {
        for (Button& button : _instantiatedItems) UpdateVisibility(button);
    }

    void OnDestroy() override {
        _subscriptions.Clear();
        DisposeAll();
    }

private:
    void InstanceOnOnChange(const Rows& added, const Rows& removed) {
        DisposeItems(removed);
        CreateItems(added);
        if (PassesVisibilityOnChange()) UpdateButtonVisibility();
    }

    void OnMergeBoardTransition(MenuStatus status) {
        if (status == MenuStatus::InTransition) return;
        SetVisible(status == MenuStatus::Hidden);
    }

    void DisposeItems(const Rows& removed) {
        for (const Row& row : removed) {
            const auto found = std::ranges::find(_instantiatedItems, row, &Button::EventInfo);
            if (found == _instantiatedItems.end()) continue;

            if (found->Item) Engine::DestroyObject(found->Item);
            _instantiatedItems.erase(found);
        }
    }

    void CreateItems(const Rows& added) {
        for (const Row& row : added) {
            const EventPrefab* prefab = Library().GetPrefab(TemplateType(), row->HudButtonId);
            if (!prefab) continue;

            auto* item = Engine::Instantiate<EventButtonItem>(prefab->Template, TargetParent());
            item->Initialize(PhasesOf(row), [this, row] { Tap(*row); }, prefab->Icon);
            _instantiatedItems.push_back({row, item});
            if (FollowsPopupVisibility()) item->FollowPopupVisibility([this, row] { JudgeButtonOf(row); });
        }
    }

    void JudgeButtonOf(Row row) {
        const auto found = std::ranges::find(_instantiatedItems, row, &Button::EventInfo);
        if (found != _instantiatedItems.end()) UpdateVisibility(*found);
    }

    void DisposeAll() {
        for (const Button& button : _instantiatedItems) {
            if (button.Item) Engine::DestroyObject(button.Item);
        }
        _instantiatedItems.clear();
    }

    EventButtonPhases PhasesOf(Row row) const {
        using namespace GameLogic::GameEventExtensions;
        return {
            .IsEndingSoon = [row](const GameLogic::PlayerModel& player) { return IsEndingSoon(*row, player); },
            .IsInPreview = [row](const GameLogic::PlayerModel& player) { return IsInPreview(*row, player); },
            .StartOrEnd = [row](const GameLogic::PlayerModel& player) { return GetActivationStartOrEnd(*row, player); },
            .HasSomethingToDo = SomethingToDo(row),
        };
    }

    std::vector<Button> _instantiatedItems;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
