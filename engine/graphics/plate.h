// A rounded, shaded slab: the stuff of panels, buttons and bars. Unlike a `Rectangle` it has a soft shadow and stays
// smooth when the software renderer scales it.
#pragma once

#include "engine/graphics/graphic.h"

class QPainter;

namespace Engine {

class Plate : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    /// The face runs from `color` at the top to this; unset, it is even.
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY lookChanged)
    /// The thickness that shows below the face; a negative one shows above it, which makes a hollow.
    Q_PROPERTY(qreal lip MEMBER _lip NOTIFY lookChanged)
    Q_PROPERTY(QColor lipColor MEMBER _lipColor NOTIFY lookChanged)
    /// The strength, 0 to 1, of a highlight on the upper half.
    Q_PROPERTY(qreal gloss MEMBER _gloss NOTIFY lookChanged)
    /// How far a shadow spreads beyond the item.
    Q_PROPERTY(qreal shadow MEMBER _shadow NOTIFY lookChanged)

public:
    using Graphic::Graphic;

private:
    void Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) override;
    QString LookKey(QSize pixels) const;
    void PaintShadow(QPainter& painter, qreal radius) const;
    void PaintBody(QPainter& painter, qreal radius) const;

    qreal _radius = 0;
    QColor _bottomColor;
    QColor _borderColor = Qt::black;
    qreal _borderWidth = 0;
    qreal _lip = 0;
    QColor _lipColor = Qt::gray;
    qreal _gloss = 0;
    qreal _shadow = 0;
};

} // namespace Engine
