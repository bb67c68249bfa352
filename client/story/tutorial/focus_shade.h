// Darkens the screen but for one area, to draw the eye to a button. It is shown and hidden at once, by switching its
// children, and takes no input of its own.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace Client {

class FocusShade : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Found by name below the shade when not set: "_UIMaskImage", "UIMask" and "UIMasked".
    ENGINE_OPTIONAL_REFERENCE(Engine::Picture, refFocusImage)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, refFocusTransform)
    /// Anything with a `color`: the darkening around the focus area.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, refFocusBackground)
    Q_PROPERTY(QColor focusColor READ FocusColor WRITE SetFocusColor)
    Q_PROPERTY(QString focusSprite READ FocusSprite WRITE SetFocusSprite)
    Q_PROPERTY(QVector2D focusPosition READ FocusPosition WRITE SetFocusPosition)
    Q_PROPERTY(QVector2D focusScale READ FocusScale WRITE SetFocusScale)
    Q_PROPERTY(float focusRotation READ FocusRotation WRITE SetFocusRotation)

public:
    QColor FocusColor() const { return _focusColor; }
    void SetFocusColor(const QColor& color);
    QString FocusSprite() const { return _focusSprite; }
    void SetFocusSprite(const QString& sprite);
    Engine::Vector2 FocusPosition() const { return _focusPosition; }
    /// A world position.
    void SetFocusPosition(Engine::Vector2 position);
    Engine::Vector2 FocusScale() const { return _focusScale; }
    void SetFocusScale(Engine::Vector2 scale);
    float FocusRotation() const { return _focusRotation; }
    void SetFocusRotation(float degrees);

    void Init();
    void Show();
    void ShowAtPosition(Engine::Vector2 position);
    void Hide();

    /// Depth first, each child before its own children.
    static QQuickItem* FindChildByName(QQuickItem* tr, QStringView childName);

protected:
    /// QML sets the values before the parts are found, so they are given to the parts again.
    void Awake() override;

private:
    QColor _focusColor = QColor::fromRgbF(0, 0, 0, 0.6f);
    QString _focusSprite;
    Engine::Vector2 _focusPosition;
    Engine::Vector2 _focusScale{1, 1};
    float _focusRotation = 0;
};

} // namespace Client
