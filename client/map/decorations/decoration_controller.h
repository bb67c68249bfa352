// The decoration slots of the estate: which object shows which decoration in each slot, the player's stored choice
// shown at map start, previews that change only the scene, the stored choice through a player action, and the
// droplets that the player taps to pick a slot. The story and the decoration popups reach it through `IDecorations`.
//
// The scene numbers slots from 1; stored choices, the player action, the popups and `DecorationSpotClicked` count
// from 0. Each operation says which it takes.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "client/app/singleton.h"
#include "client/map/camera/camera_sources.h"
#include "client/map/decorations/decoration_binder.h"
#include "client/map/decorations/decoration_spot_clickable.h"
#include "engine/skeleton/animator.h"
#include "sdk/core/events/event.h"
#include "sdk/core/events/subscription.h"

namespace Client {

/// What showing a decoration gave: lets its animator play a state, when the shown object has one.
class IDecorationVisual {
public:
    virtual IDecorationVisual& Animate(QAnyStringView animationName) = 0;

protected:
    ~IDecorationVisual() = default;
};

class DecorationVisual final : public IDecorationVisual {
public:
    /// Shows nothing: what a failed or empty showing gives.
    DecorationVisual() = default;
    explicit DecorationVisual(Engine::Animator* animator) : _animator(animator) {}

    DecorationVisual& Animate(QAnyStringView animationName) override;
    Engine::Animator* Animator() const { return _animator; }

private:
    Engine::Ref<Engine::Animator> _animator;
};

class IDecorations {
public:
    /// The slot, from 1, whose objects include the decoration.
    virtual bool TryGetDecorationSlot(GameLogic::DecorationId decorationId, int& slot) const = 0;
    /// Shows the decoration at once and plays its "Appear". The stored choice stays as it is.
    virtual DecorationVisual ChangeDecorationForSlot(int zeroBasedSlotNumber, GameLogic::DecorationId decorationId) = 0;
    /// Stores the choice; the scene stays as it is.
    virtual void SetDecorationInSlot(int slotIndex, GameLogic::DecorationId decorationId) = 0;
    virtual void DisableAllDecorationDroplets() = 0;
    /// Shows the droplet of every slot for which the player owns something, and hides none.
    virtual void EnableAllWantedDecorationDroplets() = 0;
    /// The handler gets the zero-based slot index; it is called until the token ends.
    [[nodiscard]] virtual Vantor::Subscription SubscribeToDecorationSpotClicked(std::function<void(int)> handler) = 0;

protected:
    ~IDecorations() = default;
};

class DecorationController : public SceneBoundSingleton<DecorationController>,
                             public IDecorations,
                             public IDecorationSlotPositions {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::DecorationBinder, slotBinders)
    ENGINE_REFERENCES(Client::DecorationSpotClickable, droplets)
    /// True while the player decorates: the map then hides the markers of its tasks, which would stand over the
    /// droplets.
    Q_PROPERTY(bool editing READ Editing NOTIFY editingChanged)

public:
    /// The id of the objects that stand in an empty slot.
    static const GameLogic::DecorationId NoneDecorationId;

    /// Null until the map's controller is made. Its slots are known from the map's first frame on.
    static DecorationController* Singleton() { return Instance(); }

    // IDecorations
    bool TryGetDecorationSlot(GameLogic::DecorationId decorationId, int& slot) const override;
    DecorationVisual ChangeDecorationForSlot(int zeroBasedSlotNumber, GameLogic::DecorationId decorationId) override;
    void SetDecorationInSlot(int slotIndex, GameLogic::DecorationId decorationId) override;
    void DisableAllDecorationDroplets() override;
    void EnableAllWantedDecorationDroplets() override;
    Vantor::Subscription SubscribeToDecorationSpotClicked(std::function<void(int)> handler) override {
        return DecorationSpotClicked.Subscribe(std::move(handler));
    }

    // Slot numbers from 1.
    Engine::Vector2 GetSlotWorldPosition(int slotNumber) const override;
    /// The nearest droplet in x and y; ties keep the earlier one. The origin when none qualifies.
    Engine::Vector2 GetClosestDropletPosition(Engine::Vector2 position,
                                              bool allowOnlySlotsWithDecorations) const override;
    bool CheckIfPlayerHasDecorationForSlot(int slotNumber) const;
    /// -1, with an error, for a decoration that no slot binds.
    int FindSlotWithDecorationId(GameLogic::DecorationId decorationId) const;
    /// "None" first, then what the player owns of the slot, in the scene's order.
    std::vector<GameLogic::DecorationId> FindAllDecorationsThatPlayerHasForSlot(int slotNumber) const;

    bool Editing() const { return _editing; }
    /// Set by the decoration editing popup as it opens and closes.
    void SetEditing(bool editing);

    /// What each droplet's tap raises, with the zero-based index.
    Q_INVOKABLE void DecorationSlotClicked(int slotIndex);

    /// For code; the signal `decorationSpotClicked` is for the scene.
    Vantor::Event<int> DecorationSpotClicked;

Q_SIGNALS:
    void decorationSpotClicked(int slotIndex);
    void editingChanged();

protected:
    void Start() override;

private:
    struct SlotObjects {
        int SlotNumber;
        /// One object per decoration id, in the binders' order.
        std::vector<std::pair<GameLogic::DecorationId, Engine::Ref<QQuickItem>>> Objects;
    };

    SlotObjects* FindSlot(int slotNumber);
    const SlotObjects* FindSlot(int slotNumber) const;
    void BuildMaps();
    void ShowStoredDecorations();
    /// A point of the map's own world.
    static Engine::Vector2 MapPositionOf(QQuickItem* object);

    /// In the order in which the slots first occur among the binders.
    std::vector<SlotObjects> _decorationsForSlot;
    std::map<int, Engine::Ref<QQuickItem>> _decorationDroplets;
    std::map<GameLogic::DecorationId, int> _slotsForDecorations;
    bool _editing = false;
};

} // namespace Client
