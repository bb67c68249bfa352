// The base of every item that the engine draws. A graphic shows images painted on the CPU at the screen's resolution,
// so it looks the same under every renderer, and it costs nothing in a frame in which it does not change.
#pragma once

#include <QColor>
#include <QQuickItem>

#include "engine/graphics/image_nodes.h"

namespace Engine {

class Graphic : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a Picture, Plate, Label or Skeleton")
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// Paints this many times finer, for a graphic that is shown enlarged by its own scale or a parent's.
    Q_PROPERTY(qreal resolution MEMBER _resolution NOTIFY lookChanged)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

    /// The colour's alpha fades this graphic alone, unlike `opacity`, which its children share.
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    qreal Alpha() const { return _color.alphaF(); }
    void SetAlpha(qreal alpha);

    void Repaint();

Q_SIGNALS:
    void colorChanged();
    void lookChanged();

protected:
    /// Adds what to draw, back to front. Runs before the next drawn frame once `Repaint` was called.
    virtual void Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) = 0;

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* root, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QColor _color = Qt::white;
    qreal _resolution = 1;
    std::vector<PlacedImage> _images;
    bool _stale = true;
};

} // namespace Engine
