// What the engine knows about an item beyond what Qt does. QML reaches it as attached properties, such as
// `SceneObject.tag: "Debris"`; C++ through the functions of object.h, geometry.h and input.h.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVector2D>
#include <optional>
#include <vector>

namespace Engine {

class Component;
class Stretch;

class SceneObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SceneObject only offers attached properties")
    QML_ATTACHED(SceneObject)
    Q_PROPERTY(QString tag MEMBER Tag)
    Q_PROPERTY(bool hitTarget READ IsMarkedHitTarget WRITE MarkHitTarget)
    Q_PROPERTY(bool ignoresPointer MEMBER IgnoresPointer)
    Q_PROPERTY(QVector2D anchor READ Anchor WRITE SetAnchor)
    Q_PROPERTY(QVector2D anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition)

public:
    static SceneObject& Of(QQuickItem& item);
    /// Null for an item that has never needed a record.
    static SceneObject* Find(const QQuickItem& item);
    static SceneObject* qmlAttachedProperties(QObject* object);

    ~SceneObject() override;

    bool IsMarkedHitTarget() const { return HitTarget.value_or(false); }
    void MarkHitTarget(bool hitTarget) { HitTarget = hitTarget; }

    QVector2D Anchor() const { return _anchor; }
    void SetAnchor(QVector2D anchor);
    QVector2D AnchoredPosition() const;
    void SetAnchoredPosition(QVector2D position);
    /// The anchor in the parent's Qt coordinates.
    QPointF AnchorPoint() const;
    void FillParent();

    QString Tag;
    std::vector<QPointer<Component>> Components;
    /// The last known own activity. Qt reveals it only while the parent is visible.
    std::optional<bool> ActiveSelf;
    /// Unset: a hit target exactly when it handles pointer events.
    std::optional<bool> HitTarget;
    bool IgnoresPointer = false;
    bool Persistent = false;
    bool Doomed = false;
    /// Present once the item has had a scale that differs between the axes.
    Stretch* UnevenScale = nullptr;

private:
    explicit SceneObject(QQuickItem& item);

    void Pin();
    void FollowParent();
    void Place();

    QQuickItem& _item;
    QVector2D _anchor{0.5f, 0.5f};
    /// While set, the pivot stays at this offset from the anchor, whatever the item's and the parent's sizes become.
    std::optional<QVector2D> _pinnedAt;
    bool _fillsParent = false;
    bool _watching = false;
    bool _placing = false;
    QPointer<QQuickItem> _followedParent;
};

} // namespace Engine
