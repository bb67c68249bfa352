// The code over an item's view, which tells a test that reads the screen what the view shows.
#include "client/board/items/board_item_handler.h"
#include "client/board/qr/item_qr_code_overlay.h"
#include "client/ui/animation/skeleton_handler.h"

namespace Client {

namespace {

// One switch for every view of the process, as the developer tooling that sets it expects.
bool initializeQrImage = false;
Vantor::Event<bool> qrImagesToggled;

} // namespace

bool BoardItemHandler::DebugInitializeQrImage() {
    return initializeQrImage;
}

void BoardItemHandler::SetDebugInitializeQrImage(bool on) {
    initializeQrImage = on;
    qrImagesToggled.Invoke(on);
}

void BoardItemHandler::Awake() {
    _qrImagesToggled = qrImagesToggled.Subscribe([this](bool on) { ToggleQrImage(on); });
}

void BoardItemHandler::OnDestroy() {
    _qrImagesToggled = {};
}

void BoardItemHandler::ToggleQrImage(bool shouldBePresent) {
    if (!_itemSkeleton) return;

    if (shouldBePresent) {
        _qrCodeOverlay =
            ItemQrCodeOverlay::AddTo(Object(), *_currentItem, _itemVisibility, _interactionState, _inBubble);
    } else {
        ItemQrCodeOverlay::RemoveFrom(Object());
        _qrCodeOverlay = nullptr;
    }
}

void BoardItemHandler::PutQrImageToFront() {
    if (_qrCodeOverlay) Engine::SetAsLastSibling(_qrCodeOverlay->Object());
}

} // namespace Client
