/*
 * Writes an item's state or a list of points as one line of text and gets the picture for it from
 * QrCodeGenerator. The text is also the key of the picture cache, so equal states share one
 * picture.
 */
#include "client/board/qr/qr_extensions.h"

#include <cstdio>

#include "client/board/qr/qr_code_generator.h"
#include "sdk/core/text/format.h"

namespace Client::QrExtensions {

namespace {

/// The general format of a 32-bit number: seven significant digits, and an exponent only where that is shorter.
std::string GeneralNumber(float value) {
    char text[32];
    // 12.5 stays "12.5", while 12345678 becomes "1.234568E+07". Even a negative number with an
    // exponent takes far fewer than 32 characters.
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

} // namespace

std::string ItemCodeText(GameLogic::ItemType itemType, GameLogic::ItemVisibility visibility,
                         ItemInteractionState interactionState, bool inBubble) {
    // The enums go in as numbers, so renumbering a value changes the text that a reader has to
    // match. Visibility 2, CanBeActivated and a bubble end in "-2-1-1".
    return Vantor::Format("{0}-{1}-{2}-{3}", ToString(itemType), static_cast<int32_t>(visibility),
                          static_cast<int32_t>(interactionState), inBubble ? 1 : 0);
}

std::string CoordinateCodeText(std::span<const QVector2D> points) {
    // An empty span leaves just this prefix.
    std::string text = "Coords-";
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (index > 0) text += ",";
        text += "(" + GeneralNumber(points[index].x()) + "," + GeneralNumber(points[index].y()) + ")";
    }
    return text;
}

std::shared_ptr<const QImage> GenerateQrCode(GameLogic::ItemType itemType, GameLogic::ItemVisibility visibility,
                                             ItemInteractionState interactionState, bool inBubble, int resolution) {
    return QrCodeGenerator::GenerateQrCode(ItemCodeText(itemType, visibility, interactionState, inBubble), resolution);
}

std::shared_ptr<const QImage> GenerateQrCode(std::span<const QVector2D> points, int resolution) {
    return QrCodeGenerator::GenerateQrCode(CoordinateCodeText(points), resolution);
}

} // namespace Client::QrExtensions
