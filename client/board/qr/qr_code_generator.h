// QR codes as pictures, for tests that read the screen. Each distinct text is encoded once per process.
#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace Client {

/// One encoded code: its modules, rows of dark (true) or light, as the encoder gives them, without a quiet zone.
class TextureQrCode {
public:
    /// Level Q, the smallest version that fits. Throws `ArgumentException` when the text does not fit in any.
    static TextureQrCode Encode(const std::string& text);

    int ModuleCount() const { return static_cast<int>(_modules.size()); }
    bool IsDark(int row, int column) const { return _modules[row][column]; }

    /// A square of `ModuleCount() * resolution` pixels. The row of a module runs along x and its column along y,
    /// counted from the lower left.
    QImage ToTexture(int resolution) const { return ToTexture(resolution, Qt::black, Qt::white); }
    QImage ToTexture(int resolution, const QColor& dark, const QColor& light) const;

    static std::vector<QColor> GetBlock(int width, int height, const QColor& color);

private:
    std::vector<std::vector<bool>> _modules;
};

class QrCodeGenerator {
public:
    /// The same picture for the same text, whatever resolution it was first made with.
    static std::shared_ptr<const QImage> GenerateQrCode(const std::string& text, int resolution);
};

} // namespace Client
