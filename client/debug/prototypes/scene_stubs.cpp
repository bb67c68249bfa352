/*
 * Plays the parts of a purchase processor, reward flights, a pool manager and a popup stack, so
 * that popups can be worked on alone. Purchases and flights share one pattern: the call returns at
 * once, and a routine of the component reports the outcome after a delay. Pools are built from the
 * list of templates that `Awake` turns into a map, which `TryGetPool` then reads. Going back shows
 * nothing and only raises a signal for the scene to handle.
 */
#include "client/debug/prototypes/scene_stubs.h"

#include "client/debug/dumps/editor_config_extensions.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "logic/config/shared_game_config.h"
#include "logic/shop/in_app_product_info.h"

namespace Client {

using namespace Vantor;

namespace {

/// Loans are made on demand and destroyed on return, so the pool holds nothing to count.
class PlaceholderPool final : public ElementPool {
public:
    PlaceholderPool(std::string tag, Engine::Template* element, QQuickItem* parent)
        : _tag(std::move(tag)), _element(element), _parent(parent) {}

    // The template must carry an `ObjectPoolElement`, which is required here, while the label is
    // optional: a template without `StubVisualElement` is simply lent unlabelled.
    ObjectPoolElement* Get() override {
        QQuickItem* object = Engine::Instantiate(_element, _parent);
        if (auto* visual = Engine::GetComponent<StubVisualElement>(object)) visual->Label(_tag);
        return Engine::RequireComponent<ObjectPoolElement>(object);
    }
    void Return(ObjectPoolElement* item) override { Engine::DestroyObject(item->Object()); }
    void Dispose() override {}
    std::optional<ObjectPoolStats> Stats() const override { return ObjectPoolStats{}; }

private:
    std::string _tag;
    Engine::Template* _element;
    // A caller can hold the pool longer than the item lives, so the parent is a QPointer, which
    // turns null when the item is destroyed.
    QPointer<QQuickItem> _parent;
};

} // namespace

void PurchaseProcessorStub::OnEnable() {
    _config = EditorConfigExtensions::LoadLocalConfig();
}

StartPurchaseResult PurchaseProcessorStub::BuyProductID(const GameLogic::InAppProductInfo& productToBuy,
                                                        OfferPlacementId) {
    // The product id is copied into the routine, because the caller's reference need not live
    // until the wait is over. The caller therefore gets `Ok` first and `PurchaseCompleted` 0.5
    // seconds later.
    StartRoutine([this, product = productToBuy.ProductId]() -> Engine::Routine {
        co_await Engine::WaitSeconds(PurchaseSeconds);
        PurchaseCompleted.Invoke(PurchaseResult(PurchaseResultStatus::Success, product, FailureReason::None));
    });
    return StartPurchaseResult::Ok;
}

void RewardsAnimationStub::AnimateRewardsCollection(Engine::Vector2, const GameLogic::RewardList&,
                                                    std::optional<Engine::Vector2>, Callback onCompletion) {
    CompleteLater(std::move(onCompletion));
}

void RewardsAnimationStub::AnimateRewardsCollection(const std::vector<PlacedReward>&, Callback onCompletion) {
    CompleteLater(std::move(onCompletion));
}

void RewardsAnimationStub::CompleteLater(Callback onCompletion) {
    StartRoutine([this, onCompletion = std::move(onCompletion)]() -> Engine::Routine {
        co_await Engine::WaitSeconds(_pretendAnimationDelay);
        // An empty callback is allowed; calling an empty `std::function` would throw.
        if (onCompletion) onCompletion();
    });
}

void StubVisualElement::Label(const std::string& text) {
    // The text is kept even when no label is set, so `LabelText` still tells which tag was asked
    // for.
    _labelText = text;
    if (_label) _label->SetText(QString::fromStdString(text));
}

ObjectPoolElement* StubVisualElement::PoolElement() const {
    return Engine::GetComponent<ObjectPoolElement>(Object());
}

void PoolStub::Awake() {
    // `emplace` keeps the first entry of a tag: with "Coin" listed for template A and then for B,
    // "Coin" gives A. The map is filled once, so entries added later are not seen.
    for (StubPoolEntry* entry : _existingPools) _knownMappings.emplace(entry->_tag, entry->_element.Get());
}

// Gives a new pool at each call and never null; a tag that is not in the map gets the default
// template but still its own label.
std::shared_ptr<ElementPool> PoolStub::TryGetPool(std::string_view poolTag) const {
    const auto known = _knownMappings.find(poolTag);
    Engine::Template* element = known == _knownMappings.end() ? _defaultElement.Get() : known->second;
    return std::make_shared<PlaceholderPool>(std::string(poolTag), element, Object());
}

// Reports success although `HasMenuOpen` is false throughout, so the caller goes on as if a menu
// had closed.
bool MenuControllerStub::CloseCurrentMenu() {
    Q_EMIT navigateBack();
    return true;
}

bool MenuControllerStub::NavigateBack() {
    Q_EMIT navigateBack();
    return true;
}

} // namespace Client
