// Keeps a label that lies on the map, such as an area's name on the estate's plan, within the part of the screen that
// the buttons leave free, while the camera moves and zooms the map under it. The label never leaves the place that it
// names: it slides within the part of that place that lies in the free part of the screen, and is hidden while that
// part is too small to hold it. A label wider or taller than the free part shrinks to fit it. Where a task's marker,
// which stands over everything on the map, would cover it, it slides the least way beside the markers, if its room
// has space there.
#pragma once

#include <QRectF>
#include <QTransform>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace Client {

class FreeAreaKeeper : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The free part of the screen; without it the label stays where the map puts it.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, freeArea)
    /// The place that the label names, in its parent's own coordinates; an empty one is the whole map.
    ENGINE_PROPERTY(QRectF, place)

public:
    /// Whether the label shows, and how far it moves and how much it shrinks, all on the screen. `label` is where the
    /// map puts it, and `pivot` the point about which it shrinks, from (0, 0) at its bottom left to (1, 1).
    struct Placement {
        bool Shown = false;
        Engine::Vector2 Shift;
        float Scale = 1;
    };
    static Placement Place(const Engine::Rect& label, Engine::Vector2 pivot, const Engine::Rect& place,
                           const Engine::Rect& free, const std::vector<Engine::Rect>& markers = {});

    /// How often the label has been placed again. A frame in which neither the map, the free part nor the label
    /// moved places nothing.
    int Placements() const { return _placements; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// All that the placement depends on, read without going through the whole tree more than once for each item.
    struct Inputs {
        QTransform Parent;
        QSizeF ParentSize;
        QTransform Free;
        QSizeF FreeSize;
        QSizeF LabelSize;
        int LabelOrigin = 0;
        QPointF LabelPosition;
        qreal LabelScale = 1;
        qreal LabelOpacity = 0;
        qreal CanvasHeight = 0;
        QRectF Place;
        std::vector<Engine::Rect> Markers;
        bool operator==(const Inputs&) const = default;
    };
    Inputs ReadInputs(const QQuickItem& parent) const;
    /// Beside the tasks' markers as they stood when the inputs were read.
    void PlaceLabel(QQuickItem& label, const QQuickItem& parent, const std::vector<Engine::Rect>& markers);

    /// The label's own position, from which each frame starts.
    Engine::Vector2 _home;
    /// What the label was last placed for, as it stood after the placement.
    std::optional<Inputs> _placedFor;
    int _placements = 0;
};

} // namespace Client
