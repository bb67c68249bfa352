/*
 * Lays out a grid of square tiles from the item's origin and rasterizes a picture for each one
 * that is not wholly covered.
 */
#include "client/map/scene/countryside.h"

#include "engine/frame/guard.h"
#include "engine/graphics/picture_cache.h"

namespace Client {

using namespace Engine;

std::vector<std::pair<QRectF, QString>> Countryside::Tiles() const {
    std::vector<std::pair<QRectF, QString>> tiles;
    // The check for no sources also keeps the modulo below from dividing by zero.
    if (_sources.isEmpty() || _tile <= 0) return tiles;

    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const QRectF rect(column * _tile, row * _tile, _tile, _tile);
            // With two sources, row 0 runs 0, 1, 0 and row 1 runs 1, 0, 1.
            if (!_covered.contains(rect)) tiles.emplace_back(rect, _sources[(column + row) % _sources.size()]);
        }
    }
    return tiles;
}

void Countryside::Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) {
    for (const auto& [rect, source] : Tiles()) {
        // A missing picture is logged, and its tiles are left out.
        Guarded([&] { images.push_back({RasterizePicture(source, PixelsFor(rect.size(), pixelsPerUnit)), rect}); });
    }
}

} // namespace Client
