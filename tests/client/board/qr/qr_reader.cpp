/*
 * Turns a picture into tightly packed grey bytes and has ZBar decode the QR codes in them; the
 * overload for an area first copies that part onto a white frame and then takes the same path.
 */
#include "tests/client/board/qr/qr_reader.h"

#include <zbar.h>

#include <QPainter>

namespace Client {

std::vector<std::string> ReadQrCodes(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(grey.width()) * grey.height());
    // QImage may pad its scan lines, while Y800 data has none, so each row is copied by its width
    // alone.
    for (int y = 0; y < grey.height(); ++y)
        pixels.insert(pixels.end(), grey.constScanLine(y), grey.constScanLine(y) + grey.width());

    zbar::ImageScanner scanner;
    // ZBAR_NONE addresses all symbologies, so this must come before QR codes are enabled.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(grey.width(), grey.height(), "Y800", pixels.data(), pixels.size());
    scanner.scan(image);

    std::vector<std::string> texts;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol)
        texts.push_back(symbol->get_data());
    return texts;
}

std::vector<std::string> ReadQrCodes(const QImage& picture, const QRect& area) {
    // An area of 80 by 40 gets a margin of 20 and a frame of 120 by 80.
    const int margin = std::max(area.width(), area.height()) / 4;
    QImage framed(area.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(QPoint(margin, margin), picture, area);
    painter.end();
    return ReadQrCodes(framed);
}

} // namespace Client
