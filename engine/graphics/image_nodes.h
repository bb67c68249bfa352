// How a graphic's images get into Qt's scene graph: as shared textures for a graphics card, and painted directly for
// the software renderer.
#pragma once

#include <QImage>
#include <QTransform>
#include <vector>

class QQuickWindow;
class QSGNode;

namespace Engine {

struct PlacedImage {
    QImage Image;
    QRectF Rect;
    QTransform Transform = {};
    qreal Opacity = 1;
};

/// Gives the node that shows the images, back to front. `root` is what an earlier call gave, or null. `mayCover` lets
/// the software renderer know which part of the scene a large opaque image hides.
QSGNode* UpdateImageNodes(QSGNode* root, QQuickWindow& window, const std::vector<PlacedImage>& images, qreal alpha,
                          bool mayCover = true);

/// What the software renderer's copies of images at the sizes at which they are shown take up.
qsizetype ResizedCopyBytes();

} // namespace Engine
