// The levels of an item's chain, as far as the player knows them or is asked for them.
#pragma once

#include <vector>

#include "client/board/items/pooled_skeleton_ui_merge_item.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

/// Also the state of the popup of a box.
struct ItemInfoPopupMenuState {
    Vantor::Ptr<const GameLogic::MergeChainDefinition> MergeChain;
    Vantor::Ptr<const GameLogic::ItemDefinition> Item;
    bool OpenedFromShop = false;
};

class ItemInfoPopupItem : public PooledSkeletonUiMergeItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, label)
    ENGINE_REFERENCE(QQuickItem, undiscovered)
    ENGINE_REFERENCE(QQuickItem, highlight)
    ENGINE_REFERENCE(QQuickItem, nextSeparator)

public:
    enum class VisibleState { Unknown, Required, Discovered };

    /// An item that is not discovered is dimmed, or not shown at all if it is neither required nor selected.
    void SetIndicator(const GameLogic::ItemDefinition& type, QAnyStringView text, VisibleState state,
                      bool isSelectedItem, bool showNextSeparator);
};

class ItemInfoPopup : public PopupBase<ItemInfoPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, additionalItemInfoLabel)
    ENGINE_REFERENCE(QQuickItem, infoItemParent)
    ENGINE_REFERENCE(Engine::Template, infoItemPrefab)
    /// Shown only for a chain that a producer makes, with a cell for each producer under `producerParent`.
    ENGINE_REFERENCE(QQuickItem, producersGroup)
    ENGINE_REFERENCE(QQuickItem, producerParent)
    ENGINE_REFERENCE(Engine::Template, producerPrefab)

public:
    static constexpr int MaxProducersShown = 4;

    /// The producers whose taps or timers give an item of the chain: of each chain of producers its lowest level that
    /// does, in the config's order.
    static std::vector<const GameLogic::ItemDefinition*> ProducersOf(const GameLogic::SharedGameConfig& config,
                                                                     const GameLogic::MergeChainDefinition& chain);

protected:
    void PopulateContent() override;
    void DisposeContent() override;
};

} // namespace Client
