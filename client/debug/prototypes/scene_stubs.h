// The scene components among the substitute services of a popup workbench: a purchase processor whose purchases all
// succeed, reward flights that only wait, pools that make labelled placeholders, and a popup stack that shows nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/app/pools/game_object_pool_manager.h"
#include "client/board/flights/rewards_animations.h"
#include "client/shop/purchase_manager.h"
#include "client/story/director/story_menus.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/property.h"
#include "engine/scene/templates.h"

namespace GameLogic {
class SharedGameConfig;
}

namespace Client {

class PurchaseProcessorStub : public Engine::Component, public IPurchaseManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double PurchaseSeconds = 0.5;

    bool ReadyForPurchases() const override { return true; }
    /// Succeeds half a second later, whatever the product.
    StartPurchaseResult BuyProductID(const GameLogic::InAppProductInfo& productToBuy,
                                     Vantor::OfferPlacementId placementId) override;
    void OnGameSessionStarted() override {}
    void HandlePurchaseValidationFailure(const Vantor::InAppPurchaseEvent&) override {}
    void CompletePendingPurchase(const Vantor::InAppPurchaseEvent&) override {}
    void ClearDuplicatePendingPurchase(const Vantor::InAppPurchaseEvent&) override {}
    std::string GetPrice(const GameLogic::InAppProductInfo&) const override { return "$0.01"; }

    /// Loaded when the component is enabled.
    const GameLogic::SharedGameConfig* Config() const { return _config.Get(); }

protected:
    void OnEnable() override;

private:
    Vantor::Shared<GameLogic::SharedGameConfig> _config;
};

/// Both flights wait `pretendAnimationDelay` seconds and then complete.
class RewardsAnimationStub : public Engine::Component, public IRewardsAnimations {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, pretendAnimationDelay, 0.5f)

public:
    void AnimateRewardsCollection(Engine::Vector2 from, const GameLogic::RewardList& rewards,
                                  std::optional<Engine::Vector2> overrideTarget, Callback onCompletion) override;
    void AnimateRewardsCollection(const std::vector<PlacedReward>& rewards, Callback onCompletion) override;
    void AddEventCurrencyDestination(GameLogic::EventCurrencyId, Engine::ObjectArg) override {}
    void SetEventPointsTarget(Engine::ObjectArg, GameLogic::EventId) override {}

private:
    void CompleteLater(Callback onCompletion);
};

/// The placeholder that a stub pool hands out, labelled with the tag that it was asked for.
class StubVisualElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, label)

public:
    void Label(const std::string& text);
    const std::string& LabelText() const { return _labelText; }
    /// The pool element component of the object.
    ObjectPoolElement* PoolElement() const;

private:
    std::string _labelText;
};

/// One template of the stub's list, for one tag.
class StubPoolEntry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StubPool)
    ENGINE_STRING(tag)
    ENGINE_REFERENCE(Engine::Template, element)

    friend class PoolStub;
};

/// A pool for every tag: each loan is a new copy of the tag's template, or of `defaultElement`, labelled with the
/// tag; a returned one is destroyed.
class PoolStub : public Engine::Component, public IPoolsManager {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::StubPoolEntry, existingPools)
    ENGINE_REFERENCE(Engine::Template, defaultElement)

public:
    std::shared_ptr<ElementPool> TryGetPool(std::string_view poolTag) const override;

protected:
    void Awake() override;

private:
    std::map<std::string, Engine::Template*, std::less<>> _knownMappings;
};

/// A popup stack on which nothing is ever open. Going back runs the authored `onNavigateBack`.
class MenuControllerStub : public Engine::Component, public IMenuController {
    Q_OBJECT
    QML_ELEMENT

public:
    bool AnyPopupIsVisible() const override { return false; }
    bool HasMenuOpen() const override { return false; }
    std::optional<std::string> OpenMenuTag() const override { return std::nullopt; }
    GameLogic::HotspotId GetCurrentlyShownHotspotId() const override { return GameLogic::HotspotId::None; }
    void ShowTOSv2PopupMenu() override {}
    void HoldTapsForAPopup() override {}
    void ShowRatingPopupMenu() override {}
    void ForceCloseAllPopups() override {}
    void ShowGameEventDebugPopup() {}

    bool IsInTransition() const { return false; }
    bool ShouldShowUpdateSuggestion() const { return false; }
    bool TryAutoShowShopOffersPopupMenu() { return false; }
    bool HasOpenedSettingsMenuAtLeastOnceDuringSession() const { return true; }

    /// Tells the listeners that a popup became visible.
    void CompleteTransition() { OnMenuVisibilityChange.Invoke(true); }
    bool CloseCurrentMenu();
    bool NavigateBack();

    Vantor::Event<bool> OnMenuVisibilityChange;

    Q_SIGNAL void navigateBack();
};

} // namespace Client
