/*
 * Puts a QR code over an item's view, or refreshes the one already there. AddTo finds or makes the
 * overlay through QrExtensions, then Initialize has the item's state encoded and hands the picture
 * to the QrCodeImage that the overlay stands on.
 */
#include "client/board/qr/item_qr_code_overlay.h"

#include "client/board/qr/qr_extensions.h"
#include "logic/board/items/item_definition.h"

namespace Client {

ItemQrCodeOverlay* ItemQrCodeOverlay::AddTo(QQuickItem* target, const GameLogic::ItemDefinition& item,
                                            GameLogic::ItemVisibility visibility, ItemInteractionState interactionState,
                                            bool inBubble) {
    auto* overlay = QrExtensions::AddTo<ItemQrCodeOverlay>(
        target, QString::fromStdString("Overlay" + ToString(item.ConfigKey)), {Size, Size});
    // Runs for a re-used overlay too, so calling AddTo again brings a changed state into the code.
    overlay->Initialize(item, visibility, interactionState, inBubble);
    return overlay;
}

void ItemQrCodeOverlay::RemoveFrom(QQuickItem* target) {
    QrExtensions::RemoveFrom<ItemQrCodeOverlay>(target);
}

void ItemQrCodeOverlay::Initialize(const GameLogic::ItemDefinition& item, GameLogic::ItemVisibility visibility,
                                   ItemInteractionState interactionState, bool inBubble) {
    imageComponent().SetTexture(
        QrExtensions::GenerateQrCode(item.ConfigKey, visibility, interactionState, inBubble, PixelsPerBlock));
}

QrCodeImage& ItemQrCodeOverlay::imageComponent() const {
    return QrCodeImage::Of(*this);
}

} // namespace Client
