// Parts of the HUD that come and go as a group form a tree. On the way down, each element decides whether it may show.
#pragma once

#include <optional>

#include "client/ui/transitions/transition.h"
#include "logic/vocabulary.h"

namespace GameLogic {
class PlayerGarageCleanupEventsModel;
}

namespace Client {

class IOffersManager;

class IUiContext {
public:
    /// Null outside a session.
    virtual Vantor::Ptr<GameLogic::PlayerGarageCleanupEventsModel> GarageCleanupModel() const = 0;
    /// Null where the scene has none.
    virtual IOffersManager* OffersManager() const { return nullptr; }

protected:
    ~IUiContext() = default;
};

class IAvailabilityCheck {
public:
    virtual void Initialize(const IUiContext& context) = 0;
    virtual bool IsAvailable() const = 0;

protected:
    ~IAvailabilityCheck() = default;
};

/// Uses the `IAvailabilityCheck` and the `ITransition` of its object. Without the one it is always available, and
/// without the other it switches the object. Its children are the elements of the object's direct children.
class UiElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = ITransition::Callback;

    void Initialize(const IUiContext& context);
    /// The children begin once this element has appeared, and the callback waits for the last of them.
    void TryEnable(Callback onCompletion = {});
    /// The callback does not wait for the children.
    void Disable(Callback onCompletion = {});

private:
    bool IsAvailable() const;
    ITransition& OwnTransition();
    std::vector<UiElement*> Children() const;
    void EnableChildren(Callback onCompletion);

    std::optional<DefaultTransition> _defaultTransition;
};

class EventCalendarCheck : public Engine::Component, public IAvailabilityCheck {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const IUiContext&) override {}
    bool IsAvailable() const override;
};

} // namespace Client
