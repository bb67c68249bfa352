/*
 * Lends out pooled objects by tag, either bare or inside a loan that gives them back by itself.
 * Borrowing goes through FindPool and throws when the manager or the pool is missing, while
 * ReturnToPool only logs these cases. A bare object has no such owner, so its borrower has to call
 * ReturnToPool with the same tag.
 */
#include "client/app/pools/object_pool_extensions.h"

#include "client/app/pools/reward_sprite.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/frame/guard.h"
#include "logic/board/items/item_definition.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/logging/engine_log.h"

namespace Client::ObjectPoolExtensions {

using namespace Engine;
using namespace Vantor;

namespace {

constexpr std::string_view LogTag = "ObjectPool";

class LoanedGameObject : public ILoanedGameObject {
public:
    // The element is fetched through _sourcePool because the parameter has been moved from by
    // then. This relies on _sourcePool being declared before _loanedElement, as members are
    // initialized in declaration order.
    explicit LoanedGameObject(std::shared_ptr<ElementPool> pool)
        : _sourcePool(std::move(pool)), _loanedElement(_sourcePool->Get()) {}
    ~LoanedGameObject() override {
        // A destructor is noexcept by default, so an exception that escaped from Dispose here
        // would terminate the program.
        Guarded([this] { LoanedGameObject::Dispose(); });
    }

    ObjectPoolElement* Element() const { return _loanedElement; }

    QQuickItem* AttachTo(ObjectArg parent) override {
        if (!_loanedElement) throw InvalidOperationException("Cannot attach disposed pool element");

        SetParent(_loanedElement, parent, Keep::Local);
        // Keep::Local carries over the position and scale of the previous use, so both are set
        // anew.
        SetLocalPosition(_loanedElement, {});
        SetLocalScale(_loanedElement, GetComponent<SkeletonHandler>(_loanedElement) ? SkeletonScale : 1);
        return _loanedElement->Object();
    }

    void Dispose() override {
        // Both members are emptied before Return runs, so a second Dispose, or the destructor
        // after an explicit one, finds no element and does nothing. The local pointer keeps the
        // pool alive until Return has finished.
        const auto pool = std::exchange(_sourcePool, nullptr);
        if (ObjectPoolElement* element = std::exchange(_loanedElement, nullptr)) pool->Return(element);
    }

private:
    static constexpr float SkeletonScale = 1.4f;

    std::shared_ptr<ElementPool> _sourcePool;
    Ref<ObjectPoolElement> _loanedElement;
};

// A missing manager throws here, but a pool that is not found comes back as null for the caller to
// report.
std::shared_ptr<ElementPool> FindPool(const IPoolsManager* manager, std::string_view tag) {
    if (!manager) throw ArgumentNullException("manager", Format("There is no pools manager to take '{0}' from", tag));
    return manager->TryGetPool(tag);
}

std::unique_ptr<LoanedGameObject> Borrow(const IPoolsManager* manager, std::string_view tag) {
    auto pool = FindPool(manager, tag);
    if (!pool) throw InvalidOperationException(Format("Unable to retrieve pool for [tag={0}]", tag));
    return std::make_unique<LoanedGameObject>(std::move(pool));
}

void Warn(const std::string& text) {
    EngineLog::Write(EngineLogType::Warning, text);
}

} // namespace

QQuickItem* GetFromPool(const IPoolsManager* manager, std::string_view tag) {
    const auto pool = FindPool(manager, tag);
    if (!pool) throw InvalidOperationException(Format("Unable to locate pool [poolTag={0}]", tag));
    return pool->Get()->Object();
}

QQuickItem* GetFromPool(const IPoolsManager* manager, std::string_view tag, ObjectArg parent) {
    QQuickItem* object = GetFromPool(manager, tag);
    SetParent(object, parent, Keep::Local);
    SetLocalPosition(object, {});
    SetLocalScale(object, 1);
    return object;
}

void ReturnToPool(const IPoolsManager* manager, std::string_view tag, QQuickItem* object) {
    if (!manager) {
        return Warn(Format("[{0}] attempt to return to pool via no longer existing pool manager [tag={1}][object={2}]",
                           LogTag, tag, object ? NameOf(object) : ""));
    }
    if (!object) return Warn(Format("[{0}] attempt to return to pool null object [tag={1}]", LogTag, tag));

    if (const auto pool = manager->TryGetPool(tag)) {
        pool->Return(GetComponent<ObjectPoolElement>(object));
    } else {
        CLog::Error("[{0}] Attempt to return [object={1}] to a unknown pool [tag={2}]", LogTag, NameOf(object), tag);
    }
}

std::unique_ptr<ILoanedGameObject> Get(const IPoolsManager* manager, const GameLogic::ItemDefinition& item) {
    auto loan = Borrow(manager, item.PoolTag);
    // The loan already owns the object, so if the component is missing or the skin change throws,
    // unwinding returns the object to its pool. Level 3 selects the skin named "3".
    RequireComponent<SkeletonAwareObjectPoolElement>(loan->Element())->ChangeSkin(std::to_string(item.LevelNumber));
    return loan;
}

std::pair<std::unique_ptr<ILoanedGameObject>, RewardSprite*> GetSpriteContainer(const IPoolsManager* manager) {
    auto loan = Borrow(manager, SpritePoolTag);
    // Fetched before the loan is moved into the result. The pointer owns nothing and should be
    // used only while the loan is held.
    auto* sprite = RequireComponent<RewardSprite>(loan->Element());
    return {std::move(loan), sprite};
}

} // namespace Client::ObjectPoolExtensions
