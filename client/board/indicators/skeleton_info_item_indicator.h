// The cell of a requirement: an item or an icon, how many there are of how many that are needed, and a check mark once
// that is enough. `RequirementCell` is its object.
#pragma once

#include <functional>

#include "client/board/items/pooled_skeleton_ui_merge_item.h"
#include "client/ui/art/sprite.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"

namespace Client {

enum class CurrentPopup;

class SkeletonInfoItemIndicator : public PooledSkeletonUiMergeItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, checkmark)
    /// Takes the check mark of a board event, which is given its size.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, checkmarkParent)
    ENGINE_REFERENCE(Engine::Picture, image)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, amountLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, levelLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, nameLabel)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, infoImage)

public:
    using ViewAction = std::function<void(Vantor::Ptr<const GameLogic::MergeChainDefinition>,
                                          const GameLogic::ItemDefinition&, CurrentPopup)>;

    /// `eventCheckmark` is the mark of the board event that wants the item; it replaces the standard one.
    void SetIndicator(const GameLogic::ItemDefinition& definition, int amountAvailable, int amountNeeded,
                      ViewAction viewAction, Engine::Template* eventCheckmark = nullptr);
    void SetIndicator(const Sprite& sprite, QAnyStringView nameText, int amountAvailable, int amountNeeded,
                      bool showName);
    /// For a cell that only names an item.
    void HideAmount();

    // These three do nothing without an item.
    void SetIconFillColor(const QColor& color);
    void ClearIconFillColor();
    void SetAlpha(float alpha);

    void DisposeSkeleton() override;
    void DisableImage();
    void ClearViewCallback();
    void DisposeCheckmark();

    Q_INVOKABLE virtual void InfoButtonPressed();

protected:
    void OnDisable() override;

private:
    void ShowAmount(int amountAvailable, int amountNeeded, Engine::Template* eventCheckmark);

    Engine::Ref<QQuickItem> _instantiatedCheckmark;
    ViewAction _viewCallback;
};

} // namespace Client
