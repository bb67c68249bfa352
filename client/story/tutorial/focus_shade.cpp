/*
 * Keeps the look of the focus area in fields and passes it on to up to three child parts. Each
 * setter stores its value first and skips a part that is not there, so a value set early is not
 * lost. `Init` finds the parts, and showing or hiding switches the direct children while the shade
 * itself stays as it is.
 */
#include "client/story/tutorial/focus_shade.h"

namespace Client {

using namespace Engine;

void FocusShade::SetFocusColor(const QColor& color) {
    _focusColor = color;
    if (_refFocusBackground) _refFocusBackground->setProperty("color", color);
    if (_refFocusImage) _refFocusImage->SetColor(color);
}

void FocusShade::SetFocusSprite(const QString& sprite) {
    _focusSprite = sprite;
    if (_refFocusImage) _refFocusImage->SetSource(sprite);
}

void FocusShade::SetFocusPosition(Vector2 position) {
    _focusPosition = position;
    if (_refFocusTransform) SetWorldPosition(_refFocusTransform, position);
}

void FocusShade::SetFocusScale(Vector2 scale) {
    _focusScale = scale;
    if (_refFocusTransform) SetLocalScale(_refFocusTransform, scale);
}

void FocusShade::SetFocusRotation(float degrees) {
    _focusRotation = degrees;
    if (_refFocusTransform) SetWorldRotation(_refFocusTransform, degrees);
}

QQuickItem* FocusShade::FindChildByName(QQuickItem* tr, QStringView childName) {
    for (QQuickItem* child : ChildrenOf(tr)) {
        // If the children are A and X, and A holds an X too, the inner one is returned, as A's
        // subtree is searched before A's sibling.
        if (QString::fromStdString(NameOf(child)) == childName) return child;
        if (QQuickItem* found = FindChildByName(child, childName)) return found;
    }
    return nullptr;
}

void FocusShade::Init() {
    // Only empty references are searched for, so one set in QML wins and `Init` may run
    // repeatedly.
    if (!_refFocusImage)
        if (QQuickItem* found = FindChildByName(Object(), u"_UIMaskImage"))
            _refFocusImage = qobject_cast<Picture*>(found);
    if (!_refFocusTransform) _refFocusTransform = FindChildByName(Object(), u"UIMask");
    if (!_refFocusBackground)
        if (QQuickItem* found = FindChildByName(Object(), u"UIMasked"))
            _refFocusBackground = qobject_cast<Graphic*>(found);
}

void FocusShade::Awake() {
    Init();
    SetFocusColor(_focusColor);
    // An empty sprite is skipped, which leaves the picture the source it came with.
    if (!_focusSprite.isEmpty()) SetFocusSprite(_focusSprite);
    SetFocusScale(_focusScale);
    SetFocusRotation(_focusRotation);
}

void FocusShade::Show() {
    Init();
    for (QQuickItem* child : ChildrenOf(Object())) SetActive(child, true);
}

void FocusShade::ShowAtPosition(Vector2 position) {
    Init();
    SetFocusPosition(position);
    Show();
}

void FocusShade::Hide() {
    for (QQuickItem* child : ChildrenOf(Object())) SetActive(child, false);
}

} // namespace Client
