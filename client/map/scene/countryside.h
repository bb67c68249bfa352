// The fields and meadows around the estate: a checkerboard of tiles that alternate between the pictures of
// `sources`, drawn as one graphic, so that the renderer has one node to keep up with rather than one for each tile.
// A tile that `covered` holds whole is left out, as the estate's own ground lies over it.
#pragma once

#include <QStringList>

#include "engine/graphics/graphic.h"

namespace Client {

class Countryside : public Engine::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sources MEMBER _sources NOTIFY lookChanged)
    Q_PROPERTY(int columns MEMBER _columns NOTIFY lookChanged)
    Q_PROPERTY(int rows MEMBER _rows NOTIFY lookChanged)
    /// The side of a tile.
    Q_PROPERTY(qreal tile MEMBER _tile NOTIFY lookChanged)
    /// In this item's own coordinates.
    Q_PROPERTY(QRectF covered MEMBER _covered NOTIFY lookChanged)

public:
    using Graphic::Graphic;

    /// The tiles that are drawn, in this item's coordinates, with the picture of each.
    std::vector<std::pair<QRectF, QString>> Tiles() const;

private:
    void Compose(std::vector<Engine::PlacedImage>& images, qreal pixelsPerUnit) override;

    QStringList _sources;
    int _columns = 0;
    int _rows = 0;
    qreal _tile = 0;
    QRectF _covered;
};

} // namespace Client
