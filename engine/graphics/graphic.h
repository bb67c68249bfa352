// The base of every item that the engine draws. A graphic shows images painted on the CPU at the screen's resolution,
// so it looks the same under every renderer, and it costs nothing in a frame in which it does not change.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QSGNode>
#include <memory>

#include "engine/graphics/image_nodes.h"

namespace Engine {

class Graphic : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a Picture, Plate, Label or Skeleton")
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// Paints this many times finer, for a graphic that is shown enlarged by its own scale or a parent's.
    Q_PROPERTY(qreal resolution MEMBER _resolution NOTIFY lookChanged)
    /// Whether the graphics inside this one may tell the software renderer what their images hide, so that it paints
    /// nothing below them. Off for a frame whose content is laid out anew while it shows: the renderer keeps the claim
    /// of an image that has moved where the image was, and leaves the old pixels there.
    Q_PROPERTY(bool coversContent MEMBER _coversContent NOTIFY lookChanged)

public:
    explicit Graphic(QQuickItem* parent = nullptr);
    ~Graphic() override;

    /// The colour's alpha fades this graphic alone, unlike `opacity`, which its children share.
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    qreal Alpha() const { return _color.alphaF(); }
    void SetAlpha(qreal alpha);

    void Repaint();
    /// Where its images fall, in its own units, as last composed: empty while it shows none.
    QRectF DrawnRect() const { return _drawnRect; }
    /// A culled graphic is not drawn, and the software renderer does not walk it: its node waits aside, with the copies
    /// of its images, for the graphic to be shown again as it was. For a view that lies wholly outside the items that
    /// clip it; under other renderers it is drawn.
    void SetCulled(bool culled);
    bool IsCulled() const { return _culled; }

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
    void releaseResources() override;

private:
    /// False inside a graphic whose content is not to be covered.
    bool MayCover() const;

    QColor _color = Qt::white;
    qreal _resolution = 1;
    bool _coversContent = true;
    bool _culled = false;
    QRectF _drawnRect;
    /// The node of a culled graphic, out of the scene.
    std::unique_ptr<QSGNode> _asideNode;
    std::vector<PlacedImage> _images;
    bool _stale = true;
};

} // namespace Engine
