// The code of the board's corners over the bar, with which a test that reads the screen finds the cells.
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/qr/coordinate_qr_code_overlay.h"
#include "sdk/core/events/event.h"

namespace Client {

namespace {

// One switch for the process, as the developer tooling that sets it expects.
bool qrCodeEnabled = false;
Vantor::Event<bool> qrCodeToggled;

} // namespace

void ItemInfoArea::SetQrCodeEnabled(bool enabled) {
    qrCodeEnabled = enabled;
    qrCodeToggled.Invoke(enabled);
}

void ItemInfoArea::Awake() {
    _qrCodeToggled = qrCodeToggled.Subscribe([this](bool enabled) { ToggleQrCode(enabled); });
}

void ItemInfoArea::OnDestroy() {
    _qrCodeToggled = {};
}

void ItemInfoArea::ApplyQrCodeSwitch() {
    if (qrCodeEnabled) ToggleQrCode(true);
}

void ItemInfoArea::ToggleQrCode(bool enabled) {
    if (!enabled) return CoordinateQrCodeOverlay::RemoveFrom(Object());

    const EngineBoardController* board = EngineBoardController::Existing();
    if (!board) return;
    const BoardGeometry corners = board->ScreenGeometry();
    const std::array points{corners.TopLeft, corners.BottomRight};
    CoordinateQrCodeOverlay::AddTo(Object(), points);
}

} // namespace Client
