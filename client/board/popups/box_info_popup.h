// What may come out of a box or a chest.
#pragma once

#include <optional>

#include "client/board/popups/item_info_popup.h"

namespace Client {

class BoxInfoItem : public PooledSkeletonUiMergeItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, background)
    ENGINE_REFERENCE(QQuickItem, oddsGroup)
    ENGINE_REFERENCE(Engine::Label, oddsLabel)

public:
    /// A dusty item lies under cobwebs. The odds are in percent.
    void Setup(const GameLogic::ItemDefinition& itemDefinition, bool showBackground, bool isDustyItem,
               std::optional<float> odds = std::nullopt);
    void DisposeSkeleton() override;

private:
    void SetupFog();
    void DisposeFog();

    Engine::Ref<QQuickItem> _fog;
};

class BoxInfoPopup : public PopupBase<ItemInfoPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Client::BoxInfoItem, targetItem)
    ENGINE_REFERENCE(Engine::Template, childPrefab)
    ENGINE_REFERENCE(QQuickItem, scrollListContent)

protected:
    void PopulateContent() override;
    void DisposeContent() override;
};

} // namespace Client
