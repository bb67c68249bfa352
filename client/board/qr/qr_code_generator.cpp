/*
 * Turns text into a QR code picture in two steps: Encode copies the library's modules into a grid,
 * and ToTexture paints each module as a square block of pixels. GenerateQrCode joins the two and
 * keeps the finished picture in a map keyed by the text alone.
 */
#include "client/board/qr/qr_code_generator.h"

#include <qrencode.h>

#include <map>

#include "sdk/core/exceptions.h"

namespace Client {

namespace {

// The library allocates the code, so QRcode_free has to release it; as a unique_ptr's deleter it
// also runs when copying the modules throws.
struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

constexpr int SmallestVersion = 0; // the encoder chooses the smallest that fits
constexpr int CaseSensitive = 1;
// The other bits of a module's byte do not hold its colour, so they are masked off.
constexpr unsigned char DarkBit = 1;

} // namespace

TextureQrCode TextureQrCode::Encode(const std::string& text) {
    const std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString(text.c_str(), SmallestVersion, QR_ECLEVEL_Q, QR_MODE_8, CaseSensitive));
    if (!code) throw Vantor::ArgumentException("The text does not fit into a QR code: " + text, "text");

    TextureQrCode qr;
    qr._modules.assign(code->width, std::vector<bool>(code->width));
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            qr._modules[row][column] = (code->data[row * code->width + column] & DarkBit) != 0;
        }
    }
    return qr;
}

QImage TextureQrCode::ToTexture(int resolution, const QColor& dark, const QColor& light) const {
    const int side = ModuleCount() * resolution;
    QImage texture(side, side, QImage::Format_ARGB32);
    for (int row = 0; row < ModuleCount(); ++row) {
        for (int column = 0; column < ModuleCount(); ++column) {
            const QRgb colour = (IsDark(row, column) ? dark : light).rgba();
            // The texture's origin is its lower-left corner, a picture's its upper-left one.
            const int left = row * resolution;
            const int bottom = side - column * resolution;
            for (int y = bottom - resolution; y < bottom; ++y) {
                auto* line = reinterpret_cast<QRgb*>(texture.scanLine(y));
                std::fill(line + left, line + left + resolution, colour);
            }
        }
    }
    return texture;
}

std::vector<QColor> TextureQrCode::GetBlock(int width, int height, const QColor& color) {
    return std::vector<QColor>(static_cast<std::size_t>(width) * height, color);
}

std::shared_ptr<const QImage> QrCodeGenerator::GenerateQrCode(const std::string& text, int resolution) {
    // Immutable pictures, shared by every scene of the process: a test may find one made by an earlier test.
    static std::map<std::string, std::shared_ptr<const QImage>> cache;
    if (const auto found = cache.find(text); found != cache.end()) return found->second;

    // When encoding throws, nothing has been stored yet, so the next call with that text tries
    // again.
    auto texture = std::make_shared<const QImage>(TextureQrCode::Encode(text).ToTexture(resolution));
    cache.emplace(text, texture);
    return texture;
}

} // namespace Client
