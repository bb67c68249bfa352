// A code over an item's view that says what the view shows: the item, how visible it is, whether a tap does something
// and whether it is in a bubble.
#pragma once

#include "client/board/qr/item_interaction_state.h"
#include "engine/scene/component.h"
#include "logic/board/items/item_visibility.h"
#include "logic/vocabulary.h"

namespace Client {

class QrCodeImage;

class ItemQrCodeOverlay : public Engine::Component {
public:
    static constexpr int PixelsPerBlock = 5;
    /// The size of a new overlay object, in units.
    static constexpr float Size = 100;

    /// Over the target, made or re-used; a re-used one keeps its object and name.
    static ItemQrCodeOverlay* AddTo(QQuickItem* target, const GameLogic::ItemDefinition& item,
                                    GameLogic::ItemVisibility visibility, ItemInteractionState interactionState,
                                    bool inBubble);
    static void RemoveFrom(QQuickItem* target);

    void Initialize(const GameLogic::ItemDefinition& item, GameLogic::ItemVisibility visibility,
                    ItemInteractionState interactionState, bool inBubble);

    QrCodeImage& imageComponent() const;
};

} // namespace Client
