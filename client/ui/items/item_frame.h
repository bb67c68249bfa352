// The cells in which popups list items. Each borrows the item's skeleton from the scene's pools. `ItemCell`,
// `ItemAmountCell` and `InfoItemCell` are their objects.
#pragma once

#include <memory>

#include "client/app/pools/object_pool_extensions.h"
#include "client/ui/animation/animation_runner.h"
#include "engine/graphics/label.h"
#include "engine/tween/tween.h"
#include "logic/vocabulary.h"

namespace Client {

class ItemFrame : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, itemRoot)
    /// Whether the current popup hides when the item's information opens.
    ENGINE_PROPERTY(bool, hideCurrentViewFirst)

public:
    /// Gives back the view of the item before.
    void SetItem(const GameLogic::ItemDefinition& item);
    void ReleaseItem();
    /// Null while the frame is empty.
    Vantor::Ptr<const GameLogic::ItemDefinition> Item() const { return _item; }

    /// Does nothing while it is still playing.
    void AnimateAppear();

    void SetHideCurrentViewFirst(bool hide) { _hideCurrentViewFirst = hide; }
    Q_INVOKABLE void ShowItemInfo();

protected:
    void OnDisable() override { _appearTween.Complete(); }
    void OnDestroy() override { ReleaseItem(); }

private:
    Vantor::Ptr<const GameLogic::ItemDefinition> _item;
    std::unique_ptr<ILoanedGameObject> _loan;
    Engine::Ref<QQuickItem> _itemFromPool;
    Engine::Tween _appearTween;
};

/// An item with how many there are, or how many of those that are needed.
class ItemAmountFrame : public ItemFrame {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, amount)
    ENGINE_REFERENCE(Client::AnimationRunner, checkmark)

public:
    ItemAmountFrame() { SetHideCurrentViewFirst(true); }

    /// The checkmark shows once the limit is reached, and never without one.
    void SetAmount(int newAmount, int limit);
    void SetAmount(int newAmount);
    /// These leave the checkmark as it is.
    void UpdateAmount(int newAmount, int limit);
    void UpdateAmount(int newAmount);
};

/// The frame around one level of a chain. Its owner puts the item in.
class InfoItemFrame : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::AnimationRunner, animationRunner)
    ENGINE_REFERENCE(Engine::Label, levelText)
    ENGINE_REFERENCE(QQuickItem, highlight)

public:
    void SetLevel(int level);
    void SetDiscovered(bool discovered);
    void SetHighlight(bool state) { Engine::SetActive(_highlight, state); }

private:
    int _currentLevel = 0;
};

} // namespace Client
