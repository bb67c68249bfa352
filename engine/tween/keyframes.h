// A value that runs through timed keys. Skeleton animations and animator states are made of these.
#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <vector>

class QJsonArray;

namespace Engine {

class Keyframes {
public:
    Keyframes() = default;

    /// A key is [seconds, value] or [seconds, x, y], optionally followed by the name of the ease that leads up to it.
    /// A single value stands for both x and y. Throws for a malformed key or for times that go back.
    explicit Keyframes(const QJsonArray& keys);

    bool IsEmpty() const { return _keys.empty(); }
    float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }

    /// The first value holds before its key and the last one after it. There must be a key.
    QPointF At(float seconds) const;

private:
    struct Key {
        float Time;
        QPointF Value;
        QEasingCurve Approach;
    };

    std::vector<Key> _keys;
};

} // namespace Engine
