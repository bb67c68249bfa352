// The depth rule of one map object: whether a point lies behind it, judged against sloped lines through its position.
// Nothing calls it while the game runs; it is there for placing objects and for tools.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class SortableObject : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, slope, 0.6f)
    ENGINE_PROPERTY(bool, increasing, false)
    ENGINE_PROPERTY(bool, decreasing, false)
    /// Only drawn by tools.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, debugTarget)

public:
    /// `point` and the object's position are both in the map's world.
    bool IsPointBehind(Engine::Vector2 point) const;
    static bool IsPointBehind(Engine::Vector2 point, Engine::Vector2 position, float slope, bool increasing,
                              bool decreasing);
    /// The point of the line of slope `slope` through `point` whose x is `t`.
    static Engine::Vector2 GetPointOnLine(Engine::Vector2 point, float slope, float t);
    /// Sets the object's drawing order among its siblings.
    void SetSortOrder(int order);
};

} // namespace Client
