// The debris groups of the map scene: objects tagged "DebrisGroup", each bound to one hotspot, each with an ordered
// list of items that say what the hotspot's completion does to one scene object. Skeleton groups animate through
// skeletons, engine groups through animators.
#pragma once

#include "engine/scene/component.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class DebrisAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration")

public:
    enum Value {
        None = 0,
        RemoveFast = 1,
        RemoveWithAnimation = 2,
        AddFast = 3,
        AddWithAnimation = 4,
        PlayAnimation = 5
    };
    Q_ENUM(Value)
};
using DebrisActionValue = DebrisAction::Value;

/// The state before a completion, and the state after it reached at once.
struct DebrisActionHelper {
    static DebrisActionValue Inverse(DebrisActionValue action);
    static DebrisActionValue Instant(DebrisActionValue action);
};

struct DebrisConstants {
    /// The wait after a group's last item before its end is reported.
    static constexpr float DoActionForGroupFinishedDelay = 1.0f;
};

class DebrisItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, target)
    ENGINE_PROPERTY(Client::DebrisAction::Value, action, Client::DebrisAction::None)
    ENGINE_PROPERTY(float, delayBeforeNext, 0)
    /// Empty for a fade.
    ENGINE_STRING(skeletonEventName)
    ENGINE_STRING(skeletonTrackName)
    ENGINE_STRING(skeletonAnimationEndStateName)

public:
    QQuickItem* Target() const { return _target; }
    DebrisActionValue Action() const { return _action; }
    float DelayBeforeNext() const { return _delayBeforeNext; }
    const std::string& SkeletonEventName() const { return _skeletonEventName; }
    const std::string& SkeletonTrackName() const { return _skeletonTrackName; }
    const std::string& SkeletonAnimationEndStateName() const { return _skeletonAnimationEndStateName; }
};

class DebrisEngineItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, target)
    ENGINE_PROPERTY(Client::DebrisAction::Value, action, Client::DebrisAction::None)
    ENGINE_PROPERTY(float, delayBeforeNext, 0)
    ENGINE_STRING(animationName)
    ENGINE_STRING(afterAnimationStateName)

public:
    QQuickItem* Target() const { return _target; }
    DebrisActionValue Action() const { return _action; }
    float DelayBeforeNext() const { return _delayBeforeNext; }
    const std::string& AnimationName() const { return _animationName; }
    const std::string& AfterAnimationStateName() const { return _afterAnimationStateName; }
};

class DebrisDefinition : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::DebrisItem, debrisItems)

public:
    const Engine::RefList<DebrisItem>& Items() const { return _debrisItems; }
};

class DebrisEngineDefinition : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::DebrisEngineItem, debrisEngineItems)

public:
    const Engine::RefList<DebrisEngineItem>& Items() const { return _debrisEngineItems; }
};

class DebrisToHotspotBinder : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The hotspot's name; empty binds the group to none.
    ENGINE_PROPERTY(QString, hotspotId)

public:
    GameLogic::HotspotId HotspotId() const;
};

} // namespace Client
